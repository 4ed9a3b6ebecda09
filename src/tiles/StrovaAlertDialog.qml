pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Strova

// The modal alert of the shell: shows what StrovaAlert asks for (title, text, buttons
// labelled as given) one at a time, and reports the button that closed it. Alerts that
// come while one is open wait in order. A tap outside does not close it; Escape and the Back
// key press its last button (OK, or No of Yes / No). An alert with a text to copy (an address
// no browser could open) shows it selectable, with a Copy button.
Dialog {
    id: dialog

    // The alert shown now: { id, title, text, buttons, copyText }, or null.
    property var current: null
    property var pending: []
    readonly property int queued: pending.length
    // The shown alert's text to copy, and whether it has been put on the clipboard.
    readonly property string copyText: current ? current.copyText : ""
    property bool copied: false

    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 320, 420)
    padding: 20
    topPadding: 18
    title: current ? current.title : ""

    // Queues one alert; shown at once when none is open.
    function request(alertId, title, text, buttons, copyText) {
        //% "OK"
        const list = buttons && buttons.length > 0 ? Array.from(buttons) : [qsTrId("Button.OK")]
        pending = pending.concat([{ id: alertId, title: title || "", text: text || "", buttons: list,
                                    copyText: copyText || "" }])
        if (!current)
            showNext()
    }

    // Closes the shown alert with the button at index and reports it.
    function choose(index) {
        if (!current)
            return
        const shown = current
        current = null
        close()
        StrovaAlert.answer(shown.id, index)
        if (!current)
            showNext()
    }

    function showNext() {
        if (pending.length === 0)
            return
        current = pending[0]
        pending = pending.slice(1)
        copied = false
        open()
    }

    Connections {
        target: StrovaAlert
        function onAlertRequested(alertId, title, text, buttons, copyText) {
            dialog.request(alertId, title, text, buttons, copyText)
        }
    }

    header: Label {
        visible: dialog.title.length > 0
        textFormat: Text.PlainText
        text: dialog.title
        padding: 20
        bottomPadding: 0
        font.pixelSize: StrovaConstant.dataLabelSize18
        font.bold: true
        color: StrovaStyle.textColor
        wrapMode: Text.Wrap
    }

    contentItem: ColumnLayout {
        spacing: 12

        // Escape and the device's Back key answer with the last button, the one that
        // declines. The shell's own Back key is blocked by the modal alert, so it is taken here.
        Shortcut {
            sequences: ["Back", "Esc"]
            enabled: dialog.opened && dialog.current !== null
            onActivated: dialog.choose(dialog.current.buttons.length - 1)
        }
        Label {
            objectName: "alertText"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: dialog.current ? dialog.current.text : ""
            wrapMode: Text.Wrap
            font.pixelSize: StrovaConstant.dataLabelSize16
            color: StrovaStyle.textColor
            lineHeight: 1.15
        }
        RowLayout {
            objectName: "alertCopyRow"
            visible: dialog.copyText.length > 0
            Layout.fillWidth: true
            spacing: 8
            TextField {
                objectName: "alertCopyText"
                Layout.fillWidth: true
                readOnly: true
                selectByMouse: true
                text: dialog.copyText
                font.pixelSize: StrovaConstant.dataLabelSize14
                color: StrovaStyle.textColor
                Accessible.role: Accessible.EditableText
                Accessible.name: text
                // The start of the address shows, not its end.
                onTextChanged: cursorPosition = 0
            }
            Button {
                objectName: "alertCopyButton"
                //% "Copy"
                readonly property string copyLabel: qsTrId("Button.Copy")
                //% "Copied"
                readonly property string copiedLabel: qsTrId("Button.Copied")
                text: dialog.copied ? copiedLabel : copyLabel
                Accessible.role: Accessible.Button
                Accessible.name: copyLabel
                flat: true
                font.pixelSize: StrovaConstant.dataLabelSize14
                onClicked: {
                    StrovaDesktop.copyText(dialog.copyText)
                    dialog.copied = true
                }
            }
        }
    }

    footer: Item {
        implicitHeight: buttonRow.implicitHeight + 20
        RowLayout {
            id: buttonRow
            anchors { right: parent.right; rightMargin: 12; top: parent.top }
            spacing: 4
            Repeater {
                model: dialog.current ? dialog.current.buttons : []
                Button {
                    required property int index
                    required property string modelData
                    objectName: "alertButton" + index
                    text: modelData
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData
                    flat: index > 0
                    highlighted: index === 0
                    font.pixelSize: StrovaConstant.dataLabelSize14
                    onClicked: dialog.choose(index)
                }
            }
        }
    }
}
