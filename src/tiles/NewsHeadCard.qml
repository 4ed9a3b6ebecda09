import QtQuick
import Strova

// The head news above the headlines: a large card with its picture, the "Top story"
// mark, title, summary, time, source and comment count. A tap opens the article.
Item {
    id: card

    property StrovaNews news
    property string pictureSource
    property string timeText
    signal tapped()

    readonly property int gap: Math.max(8, Math.round(StrovaConstant.dataLabelSize16 * 0.75))

    //% "Top story"
    readonly property string markText: qsTrId("News.TopStory")
    readonly property string commentsText: news ? qsTrId("News.CommentCount").arg(news.reviewCount) : ""

    Accessible.role: Accessible.ListItem
    Accessible.name: {
        if (!news)
            return ""
        const parts = [card.markText, news.title, card.timeText, news.source, card.commentsText]
        return parts.filter(p => p.length > 0).join(", ")
    }
    Accessible.onPressAction: card.tapped()

    implicitHeight: body.height + 2 * gap

    Rectangle {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: card.gap }
        height: column.height
        radius: 8
        color: tapArea.pressed ? StrovaStyle.pressedRowColor : StrovaStyle.cardColor
        border.width: 1
        border.color: StrovaStyle.borderColor
        clip: true

        Column {
            id: column
            width: parent.width
            NewsPicture {
                objectName: "headPicture"
                width: parent.width
                height: Math.round(width * 9 / 16)
                source: card.pictureSource
                Accessible.ignored: true
                Rectangle {
                    anchors { left: parent.left; top: parent.top; margins: card.gap }
                    width: markLabel.implicitWidth + 16
                    height: markLabel.implicitHeight + 8
                    radius: height / 2
                    color: StrovaStyle.accentColor
                    Text {
                        id: markLabel
                        anchors.centerIn: parent
                        text: card.markText
                        font.pixelSize: StrovaConstant.dataLabelSize12
                        font.bold: true
                        color: StrovaStyle.lightTextColor
                    }
                }
            }
            Item { width: 1; height: card.gap }
            Text {
                objectName: "headTitle"
                x: card.gap
                width: parent.width - 2 * card.gap
                textFormat: Text.PlainText
                text: card.news ? card.news.title : ""
                font.pixelSize: StrovaConstant.dataLabelSize18
                font.bold: true
                color: StrovaStyle.textColor
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            Item { width: 1; height: 4 }
            Text {
                objectName: "headSummary"
                x: card.gap
                width: parent.width - 2 * card.gap
                visible: text.length > 0
                textFormat: Text.PlainText
                text: card.news ? card.news.summary : ""
                font.pixelSize: StrovaConstant.dataLabelSize14
                color: StrovaStyle.mutedTextColor
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            Item { width: 1; height: 6 }
            Item {
                x: card.gap
                width: parent.width - 2 * card.gap
                height: Math.max(headMeta.implicitHeight, headCount.height)
                Text {
                    id: headMeta
                    objectName: "headMeta"
                    anchors { left: parent.left; right: headCount.left; rightMargin: card.gap; verticalCenter: parent.verticalCenter }
                    textFormat: Text.PlainText
                    // The time first, as on the headlines: when the line is too long, the source gives way.
                    text: {
                        const parts = card.news ? [card.timeText, card.news.source] : []
                        return parts.filter(p => p.length > 0).join("  ·  ")
                    }
                    font.pixelSize: StrovaConstant.dataLabelSize12
                    color: StrovaStyle.faintTextColor
                    elide: Text.ElideRight
                }
                NewsCommentCount {
                    id: headCount
                    objectName: "headCommentCount"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    visible: card.news !== null
                    count: card.news ? card.news.reviewCount : 0
                }
            }
            Item { width: 1; height: card.gap }
        }
    }

    MouseArea {
        id: tapArea
        anchors.fill: body
        onClicked: card.tapped()
    }
}
