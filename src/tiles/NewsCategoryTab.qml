import QtQuick
import QtQuick.Controls
import Strova

// One news category in the tab row above the headlines: its name, marked when chosen.
// chosen() tells of a tap, a key or a screen reader's press; the page then shows the
// category, and the row follows the page.
TabButton {
    id: tab

    signal chosen()

    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: tab.chosen()
    onClicked: tab.chosen()

    // The row's room beyond what the names need, shared out so the tabs fill the row;
    // names that need more than the row has are never cut (the row then scrolls).
    property real spare: 0
    width: implicitWidth + spare
    leftPadding: 14
    rightPadding: 14
    focusPolicy: Qt.TabFocus

    contentItem: Text {
        // The category's name comes from the service: plain text.
        textFormat: Text.PlainText
        text: tab.text
        font.pixelSize: StrovaConstant.dataLabelSize16
        font.bold: tab.checked
        color: tab.checked ? StrovaStyle.accentColor : StrovaStyle.mutedTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideNone
    }
    background: Rectangle {
        implicitHeight: Math.round(StrovaConstant.dataLabelSize16 * 2.8)
        color: tab.down ? StrovaStyle.pressedRowColor : StrovaStyle.cardColor
        Rectangle {
            objectName: "chosenMark"
            visible: tab.checked
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 10; rightMargin: 10 }
            height: 3
            radius: 1.5
            color: StrovaStyle.accentLightColor
        }
    }
}
