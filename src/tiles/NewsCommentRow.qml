import QtQuick
import Strova

// One reader's comment under an article: nickname, time in the device's time and the
// text. For a screen reader one list item: "nickname, time: text".
Item {
    id: row

    property Comment comment
    property string timeText
    readonly property int gap: Math.max(8, Math.round(StrovaConstant.dataLabelSize16 * 0.75))

    Accessible.role: Accessible.ListItem
    Accessible.name: {
        if (!comment)
            return ""
        const who = [comment.petname, row.timeText]
        return who.filter(p => p.length > 0).join(", ") + ": " + comment.content
    }

    implicitHeight: column.implicitHeight + 2 * gap

    Rectangle {
        anchors.fill: parent
        color: StrovaStyle.cardColor
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: row.gap }
        height: 1
        color: StrovaStyle.separatorColor
    }
    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: row.gap }
        spacing: 4
        Item {
            width: parent.width
            height: Math.max(name.implicitHeight, time.implicitHeight)
            Text {
                id: name
                objectName: "commentName"
                anchors { left: parent.left; right: time.left; rightMargin: row.gap }
                textFormat: Text.PlainText
                text: row.comment ? row.comment.petname : ""
                font.pixelSize: StrovaConstant.dataLabelSize14
                font.bold: true
                color: StrovaStyle.accentColor
                elide: Text.ElideRight
            }
            Text {
                id: time
                objectName: "commentTime"
                anchors.right: parent.right
                text: row.timeText
                font.pixelSize: StrovaConstant.dataLabelSize12
                color: StrovaStyle.faintTextColor
            }
        }
        Text {
            objectName: "commentText"
            width: parent.width
            textFormat: Text.PlainText
            text: row.comment ? row.comment.content : ""
            font.pixelSize: StrovaConstant.dataLabelSize14
            color: StrovaStyle.textColor
            wrapMode: Text.Wrap
        }
    }
}
