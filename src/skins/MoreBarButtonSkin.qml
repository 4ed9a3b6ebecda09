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

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    readonly property url backgroundPicture: StrovaPictures.of(down || checked ? "tab_selected" : "btn_middle")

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
            font.pixelSize: StrovaConstant.dataLabelSize14
            color: button.checked ? StrovaStyle.accentColor : StrovaStyle.textColor
        }
    }
}
