import QtQuick
import QtQuick.Controls
import Strova

// A message over a whole screen: its parent dimmed (black at half opacity), a card with
// the text and one button that closes it. Not a modal alert of the alert service: the
// screen that owns it opens it with open(text).
Rectangle {
    id: panel

    // The text shown.
    property string showMessage
    //% "OK"
    property string buttonText: qsTrId("Button.OK")
    readonly property alias closeButton: closeButton

    signal closed()

    anchors.fill: parent
    z: 100
    visible: false
    color: StrovaStyle.dimColor

    function open(text) {
        if (text !== undefined)
            showMessage = text
        visible = true
        closeButton.forceActiveFocus()
    }
    function closePop() {
        if (!visible)
            return
        visible = false
        closed()
    }

    // Taps beside the card go nowhere.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        height: column.implicitHeight + 40
        radius: 8
        color: StrovaStyle.cardColor

        Column {
            id: column
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 20 }
            spacing: 16
            Label {
                objectName: "messageLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: panel.showMessage
                color: StrovaStyle.textColor
                font.pixelSize: StrovaConstant.dataLabelSize16
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Button {
                id: closeButton
                objectName: "closeButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: panel.buttonText
                highlighted: true
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: panel.closePop()
            }
        }
    }
}
