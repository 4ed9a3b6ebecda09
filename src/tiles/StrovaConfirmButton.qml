import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Strova

// A two-step button for what cannot be undone: one button at first; a tap puts a
// confirm and a cancel button in its place. Confirm reports confirmed(), cancel
// cancelled(); both return to the first button.
Item {
    id: control

    property string text
    property string confirmText
    //% "Cancel"
    property string cancelText: qsTrId("Button.Cancel")
    // True while confirm and cancel are shown.
    property bool confirming: false
    readonly property alias firstButton: firstButton
    readonly property alias confirmButton: confirmButton
    readonly property alias cancelButton: cancelButton

    signal confirmed()
    signal cancelled()

    implicitWidth: confirming ? confirmRow.implicitWidth : firstButton.implicitWidth
    implicitHeight: Math.max(firstButton.implicitHeight, confirmRow.implicitHeight)

    // Back to the first button (the screen changed under it, say).
    function reset() {
        confirming = false
    }

    Button {
        id: firstButton
        objectName: "firstButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: !control.confirming
        text: control.text
        font.pixelSize: StrovaConstant.dataLabelSize14
        Material.foreground: StrovaStyle.dangerColor
        Accessible.role: Accessible.Button
        Accessible.name: text
        onClicked: {
            control.confirming = true
            confirmButton.forceActiveFocus()
        }
    }
    Row {
        id: confirmRow
        anchors.verticalCenter: parent.verticalCenter
        visible: control.confirming
        spacing: 6
        Button {
            id: confirmButton
            objectName: "confirmButton"
            text: control.confirmText
            highlighted: true
            font.pixelSize: StrovaConstant.dataLabelSize14
            Material.accent: StrovaStyle.dangerColor
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: {
                control.confirming = false
                control.confirmed()
            }
        }
        Button {
            id: cancelButton
            objectName: "cancelButton"
            text: control.cancelText
            flat: true
            font.pixelSize: StrovaConstant.dataLabelSize14
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: {
                control.confirming = false
                control.cancelled()
            }
        }
    }
}
