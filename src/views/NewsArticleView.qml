pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Strova

// One news article, pushed with its id: title, source, update time in the device's
// time, picture and text in its paragraphs, then the readers' comments and, when the
// article takes comments, the form to post one. A comment the service took shows once
// the comments are loaded again, which follows the post at once. Rebuilt each time it
// becomes active; the tab bar stays hidden meanwhile.
StrovaScreen {
    id: view
    objectName: "NewsArticleView"

    hidesTabBar: true
    navigationContent: backNavigation

    readonly property alias nvModel: nvModel
    readonly property alias articleList: articleList
    readonly property int articleId: Number(viewData) || 0
    readonly property StrovaNews article: nvModel.article
    readonly property int gap: Math.max(10, Math.round(StrovaConstant.dataLabelSize16 * 0.9))
    //% "Comments"
    readonly property string commentsText: qsTrId("News.Comments")
    // The form, once the list has made it (null while the article takes no comments).
    property NewsCommentForm form: null

    NewsViewModel { id: nvModel }
    onActivated: nvModel.openArticle(articleId)

    function back() {
        if (navigator)
            navigator.pop()
    }

    Component {
        id: backNavigation
        NewsBackNavigation {
            title: qsTrId("News.Title")
            onBack: view.back()
        }
    }

    Rectangle { anchors.fill: parent; color: StrovaStyle.pageColor }

    ListView {
        id: articleList
        objectName: "articleList"
        width: Math.min(parent.width, 760)
        height: parent.height
        x: (parent.width - width) / 2
        clip: true
        Accessible.role: Accessible.List
        Accessible.name: view.commentsText
        model: nvModel.comments
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds

        header: Column {
            width: ListView.view ? ListView.view.width : 0

            Rectangle {
                objectName: "articleBody"
                width: parent.width
                height: body.height + 2 * view.gap
                color: StrovaStyle.cardColor
                visible: view.article !== null

                Column {
                    id: body
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: view.gap }
                    spacing: 8
                    Text {
                        objectName: "articleTitle"
                        width: parent.width
                        textFormat: Text.PlainText
                        text: view.article ? view.article.title : ""
                        font.pixelSize: Math.round(StrovaConstant.dataLabelSize18 * 1.2)
                        font.bold: true
                        color: StrovaStyle.textColor
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Flow {
                        width: parent.width
                        spacing: 12
                        Text {
                            objectName: "articleSource"
                            visible: text.length > 0
                            textFormat: Text.PlainText
                            text: view.article ? view.article.source : ""
                            font.pixelSize: StrovaConstant.dataLabelSize12
                            font.bold: true
                            color: StrovaStyle.accentColor
                            Accessible.role: Accessible.StaticText
                            //% "Source: %1"
                            Accessible.name: qsTrId("News.Source").arg(text)
                        }
                        Text {
                            objectName: "articleTime"
                            visible: text.length > 0
                            text: nvModel.articleTime
                            font.pixelSize: StrovaConstant.dataLabelSize12
                            color: StrovaStyle.faintTextColor
                            Accessible.role: Accessible.StaticText
                            //% "Updated %1"
                            Accessible.name: qsTrId("News.Updated").arg(text)
                        }
                    }
                    NewsPicture {
                        objectName: "articlePicture"
                        width: parent.width
                        height: Math.round(width * 9 / 16)
                        // An article without a picture address has no picture; one the
                        // app may not load keeps the placeholder.
                        visible: view.article !== null && view.article.picURL.length > 0
                        source: nvModel.articlePicture
                        //% "Picture: %1"
                        description: qsTrId("News.Picture").arg(view.article ? view.article.title : "")
                    }
                    Repeater {
                        model: nvModel.articleParagraphs
                        Text {
                            required property string modelData
                            objectName: "paragraph"
                            width: body.width
                            textFormat: Text.PlainText
                            text: modelData
                            font.pixelSize: StrovaConstant.dataLabelSize16
                            lineHeight: 1.25
                            color: StrovaStyle.textColor
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.Paragraph
                            Accessible.name: text
                        }
                    }
                }
            }

            NewsStateNotice {
                objectName: "articleNotice"
                x: 24
                width: parent.width - 48
                topPadding: 40
                bottomPadding: 40
                message: nvModel.articleMessage
                busy: nvModel.articleStatus === NewsViewModel.Loading
                canRetry: nvModel.articleStatus === NewsViewModel.Failed
                onRetry: nvModel.openArticle(view.articleId)
            }

            // The comments' heading and state, once there is an article to comment on.
            Item {
                width: parent.width
                height: commentsHead.height + 2 * view.gap
                visible: view.article !== null
                Column {
                    id: commentsHead
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: view.gap }
                    spacing: 6
                    Text {
                        objectName: "commentsHeading"
                        text: view.commentsText + (nvModel.comments.count > 0 ? "  " + nvModel.comments.count : "")
                        font.pixelSize: StrovaConstant.dataLabelSize16
                        font.bold: true
                        color: StrovaStyle.textColor
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        objectName: "commentsMessage"
                        width: parent.width
                        visible: text.length > 0
                        text: nvModel.commentsMessage
                        font.pixelSize: StrovaConstant.dataLabelSize14
                        color: StrovaStyle.mutedTextColor
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }

        delegate: NewsCommentRow {
            required property QtObject modelData
            width: ListView.view ? ListView.view.width : 0
            comment: modelData as Comment
            timeText: comment ? nvModel.timeText(comment) : ""
        }

        footer: Column {
            width: ListView.view ? ListView.view.width : 0
            topPadding: view.gap
            bottomPadding: view.gap
            Loader {
                width: parent.width
                active: nvModel.takesComments
                sourceComponent: NewsCommentForm {
                    id: commentForm
                    objectName: "commentForm"
                    model: nvModel
                    Component.onCompleted: view.form = commentForm
                    Component.onDestruction: if (view.form === commentForm) view.form = null
                }
            }
            Text {
                objectName: "commentsClosed"
                x: view.gap
                width: parent.width - 2 * view.gap
                visible: nvModel.articleStatus === NewsViewModel.Ready && !nvModel.takesComments
                //% "This article takes no comments."
                text: qsTrId("News.CommentsClosed")
                font.pixelSize: StrovaConstant.dataLabelSize14
                color: StrovaStyle.mutedTextColor
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        ScrollIndicator.vertical: ScrollIndicator {}
    }
}
