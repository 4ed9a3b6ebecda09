pragma ComponentBehavior: Bound
import QtQuick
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

    NewsViewModel { id: nvModel }
    onActivated: nvModel.openArticle(articleId)

    function back() {
        if (navigator)
            navigator.pop()
    }

    Component {
        id: backNavigation
        StrovaBackNavigation {
            title: qsTrId("News.Title")
            onBack: view.back()
        }
    }

    Rectangle { anchors.fill: parent; color: StrovaStyle.pageColor }

    NewsArticleList {
        id: articleList
        objectName: "articleList"
        // On a large screen the article keeps a readable width, centred.
        width: Math.min(parent.width, StrovaConstant.columnWidth)
        height: parent.height
        x: (parent.width - width) / 2
        clip: true
        newsModel: nvModel
        onRetry: nvModel.openArticle(view.articleId)
    }
}
