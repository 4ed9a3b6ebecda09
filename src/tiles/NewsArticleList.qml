import QtQuick
import QtQuick.Controls
import Strova

// An article and its comments as one list: above the comments the article (title,
// source, update time, picture, paragraphs) or what the page says instead of it, and
// the comments' heading; below them the comment form when the article takes comments.
// Header, rows and footer reach the page's model through the list (ListView.view).
ListView {
    id: list

    required property NewsViewModel newsModel
    readonly property StrovaNews article: newsModel.article
    readonly property int gap: Math.max(10, Math.round(StrovaConstant.dataLabelSize16 * 0.9))
    // The form, while the footer shows one.
    property NewsCommentForm form: null
    // Try again, after the article could not be loaded.
    signal retry()

    //% "Comments"
    readonly property string commentsText: qsTrId("News.Comments")

    Accessible.role: Accessible.List
    Accessible.name: commentsText
    model: newsModel.comments
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    // After a post the comments come anew: the list then shows its end, where the new
    // comment and the form's report are, rather than its top.
    property bool endAfterReload: false
    Connections {
        target: list.newsModel
        function onPostStatusChanged() {
            if (list.newsModel.postStatus === NewsViewModel.Ready)
                list.endAfterReload = true
        }
        function onCommentsStatusChanged() {
            if (!list.endAfterReload || list.newsModel.commentsStatus === NewsViewModel.Loading)
                return
            list.endAfterReload = false
            list.positionViewAtEnd()
        }
    }

    // A header that grows while the reader has not scrolled yet (the article, or the
    // head news, coming in) shows from its top rather than growing out of sight.
    property bool scrolledByReader: false
    onMovementStarted: scrolledByReader = true
    Connections {
        target: list.headerItem
        function onHeightChanged() {
            if (!list.scrolledByReader)
                list.positionViewAtBeginning()
        }
    }

    header: Column {
        id: head
        readonly property NewsArticleList page: ListView.view as NewsArticleList
        readonly property NewsViewModel newsModel: page ? page.newsModel : null
        readonly property StrovaNews article: page ? page.article : null
        readonly property int gap: page ? page.gap : 10
        width: page ? page.width : 0

        Rectangle {
            objectName: "articleBody"
            width: parent.width
            height: body.height + 2 * head.gap
            color: StrovaStyle.cardColor
            visible: head.article !== null

            Column {
                id: body
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: head.gap }
                spacing: 8
                Text {
                    objectName: "articleTitle"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: head.article ? head.article.title : ""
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
                        text: head.article ? head.article.source : ""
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
                        text: head.newsModel ? head.newsModel.articleTime : ""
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
                    // An article without a picture address has no picture; one the app
                    // may not load keeps the placeholder.
                    visible: head.article !== null && head.article.picURL.length > 0
                    source: head.newsModel ? head.newsModel.articlePicture : ""
                    //% "Picture: %1"
                    description: qsTrId("News.Picture").arg(head.article ? head.article.title : "")
                }
                Repeater {
                    model: head.newsModel ? head.newsModel.articleParagraphs : []
                    Text {
                        required property string modelData
                        objectName: "paragraph"
                        width: parent ? parent.width : 0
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
            message: head.newsModel ? head.newsModel.articleMessage : ""
            busy: head.newsModel !== null && head.newsModel.articleStatus === NewsViewModel.Loading
            canRetry: head.newsModel !== null && head.newsModel.articleStatus === NewsViewModel.Failed
            onRetry: head.page.retry()
        }

        // The comments' heading and state, once there is an article to comment on.
        Item {
            width: parent.width
            height: commentsHead.height + 2 * head.gap
            visible: head.article !== null
            Column {
                id: commentsHead
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: head.gap }
                spacing: 6
                Text {
                    objectName: "commentsHeading"
                    // The article's count from the service (the comments shown may be
                    // only its newest), never fewer than are shown.
                    readonly property int total: head.page && head.article
                                                 ? Math.max(head.article.reviewCount, head.page.count) : 0
                    text: head.page ? head.page.commentsText + (total > 0 ? "  " + total : "") : ""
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
                    text: head.newsModel ? head.newsModel.commentsMessage : ""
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
        readonly property NewsArticleList page: ListView.view as NewsArticleList
        width: page ? page.width : 0
        comment: modelData as Comment
        timeText: comment && page ? page.newsModel.timeText(comment) : ""
    }

    footer: Column {
        id: foot
        readonly property NewsArticleList page: ListView.view as NewsArticleList
        readonly property NewsViewModel newsModel: page ? page.newsModel : null
        readonly property int gap: page ? page.gap : 10
        width: page ? page.width : 0
        topPadding: gap
        bottomPadding: gap

        NewsCommentForm {
            id: form
            objectName: "commentForm"
            width: parent.width
            visible: foot.newsModel !== null && foot.newsModel.takesComments
            height: visible ? implicitHeight : 0
            model: foot.newsModel
            onVisibleChanged: if (foot.page) foot.page.form = visible ? form : null
            Component.onCompleted: if (foot.page && visible) foot.page.form = form
        }
        Text {
            objectName: "commentsClosed"
            x: foot.gap
            width: parent.width - 2 * foot.gap
            visible: foot.newsModel !== null && foot.newsModel.articleStatus === NewsViewModel.Ready
                     && !foot.newsModel.takesComments
            //% "This article takes no comments."
            text: qsTrId("News.CommentsClosed")
            font.pixelSize: StrovaConstant.dataLabelSize14
            color: StrovaStyle.mutedTextColor
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
