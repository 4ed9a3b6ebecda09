import QtQuick
import QtQuick.Controls
import Strova

// One button of the More menu's button bar: square corners on a chrome-coloured
// rectangle, the middle-button picture at rest and the selected-tab picture when
// pressed or selected (the 160 dpi pictures at densities other than 240 and 320),
// icon over label.
AbstractButton {
    id: button

    property url iconSource

    readonly property int densityClass: StrovaConstant.dpi
    readonly property string density: densityClass === 240 ? "240" : densityClass === 320 ? "320" : "160"
    readonly property string backgroundPicture: (down || checked)
        ? "../assets/tab_selected_" + density + ".png"
        : "../assets/btn_middle_" + density + ".png"

    padding: 8
    implicitWidth: Math.max(96, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    background: Rectangle {
        radius: 0
        color: StrovaStyle.chromeColor
        Image {
            objectName: "buttonPicture"
            anchors.fill: parent
            source: button.backgroundPicture
            fillMode: Image.Stretch
        }
    }

    contentItem: Column {
        spacing: 4
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: button.iconSource
            visible: String(button.iconSource).length > 0
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.text
            font.pixelSize: StrovaConstant.getDataLabelSize_14()
            color: button.checked ? StrovaStyle.accentColor : StrovaStyle.textColor
        }
    }
}
