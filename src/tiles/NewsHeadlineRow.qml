import QtQuick
import Strova

// One headline of a news category: its picture, title, summary, source, time in the
// device's time and comment count. A tap opens the article. For a screen reader the
// row is one list item that speaks title, time, source and comments.
Item {
    id: row

    property StrovaNews news
    // The picture's image source and the time text, from the page's model.
    property string pictureSource
    property string timeText
    signal tapped()

    //% "Comments: %1"
    readonly property string commentsText: news ? qsTrId("News.CommentCount").arg(news.reviewCount) : ""
    readonly property int gap: Math.max(8, Math.round(StrovaConstant.dataLabelSize16 * 0.75))
    readonly property int pictureHeight: Math.round(StrovaConstant.dataLabelSize16 * 4.6)

    Accessible.role: Accessible.ListItem
    Accessible.name: {
        if (!news)
            return ""
        const parts = [news.title, row.timeText, news.source, row.commentsText]
        return parts.filter(p => p.length > 0).join(", ")
    }
    Accessible.onPressAction: row.tapped()

    implicitHeight: Math.max(pictureBox.height, texts.implicitHeight) + 2 * gap

    Rectangle {
        anchors.fill: parent
        color: tapArea.pressed ? StrovaStyle.pressedRowColor : StrovaStyle.cardColor
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: row.gap }
        height: 1
        color: StrovaStyle.separatorColor
    }

    NewsPicture {
        id: pictureBox
        objectName: "headlinePicture"
        anchors { left: parent.left; top: parent.top; margins: row.gap }
        height: row.pictureHeight
        width: Math.round(height * 1.45)
        fitsHeight: true
        source: row.pictureSource
        // The title says what the picture shows; the row speaks for both.
        Accessible.ignored: true
    }

    Column {
        id: texts
        anchors { left: pictureBox.right; right: parent.right; top: parent.top; margins: row.gap }
        spacing: 3
        Text {
            objectName: "headlineTitle"
            width: parent.width
            textFormat: Text.PlainText
            text: row.news ? row.news.title : ""
            font.pixelSize: StrovaConstant.dataLabelSize16
            font.bold: true
            color: StrovaStyle.textColor
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            objectName: "headlineSummary"
            width: parent.width
            visible: text.length > 0
            textFormat: Text.PlainText
            text: row.news ? row.news.summary : ""
            font.pixelSize: StrovaConstant.dataLabelSize14
            color: StrovaStyle.mutedTextColor
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Item {
            width: parent.width
            height: Math.max(meta.implicitHeight, countRow.height)
            Text {
                id: meta
                objectName: "headlineMeta"
                anchors { left: parent.left; right: countRow.left; rightMargin: row.gap; verticalCenter: parent.verticalCenter }
                textFormat: Text.PlainText
                // The time first: when the line is too long, the source gives way.
                text: {
                    const parts = row.news ? [row.timeText, row.news.source] : []
                    return parts.filter(p => p.length > 0).join("  ·  ")
                }
                font.pixelSize: StrovaConstant.dataLabelSize12
                color: StrovaStyle.faintTextColor
                elide: Text.ElideRight
            }
            NewsCommentCount {
                id: countRow
                objectName: "commentCount"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                visible: row.news !== null
                count: row.news ? row.news.reviewCount : 0
            }
        }
    }

    MouseArea {
        id: tapArea
        anchors.fill: parent
        onClicked: row.tapped()
    }
}
