import QtQuick
import QtQuick.Controls
import Strova

// The headlines of the news page as a list: the head news card above them and what the
// page says when it has none (loading, empty, failed) below them. Header, rows and
// footer reach the page's model through the list they are in (ListView.view).
ListView {
    id: list

    required property NewsViewModel newsModel
    // The head news leads the first category.
    readonly property bool showsHeadNews: newsModel.headNews !== null && newsModel.currentIndex <= 0
    signal articleChosen(StrovaNews news)

    Accessible.role: Accessible.List
    //% "Headlines"
    Accessible.name: qsTrId("News.Headlines")
    model: newsModel.headlines
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    reuseItems: true
    ScrollIndicator.vertical: ScrollIndicator {}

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

    header: NewsHeadCard {
        readonly property NewsHeadlineList headlines: ListView.view as NewsHeadlineList
        objectName: "headCard"
        width: headlines ? headlines.width : 0
        visible: headlines !== null && headlines.showsHeadNews
        height: visible ? implicitHeight : 0
        news: headlines ? headlines.newsModel.headNews : null
        pictureSource: news ? headlines.newsModel.pictureSource(news.picURL) : ""
        timeText: news ? headlines.newsModel.timeText(news) : ""
        onTapped: if (headlines) headlines.articleChosen(news)
    }
    delegate: NewsHeadlineRow {
        required property QtObject modelData
        readonly property NewsHeadlineList headlines: ListView.view as NewsHeadlineList
        // The head news card above stands for its own headline.
        readonly property bool isHeadNews: headlines !== null && headlines.showsHeadNews && news !== null
                                           && news.id === headlines.newsModel.headNews.id
        width: headlines ? headlines.width : 0
        visible: !isHeadNews
        height: visible ? implicitHeight : 0
        news: modelData as StrovaNews
        pictureSource: news && headlines ? headlines.newsModel.pictureSource(news.picURL) : ""
        timeText: news && headlines ? headlines.newsModel.timeText(news) : ""
        onTapped: if (headlines) headlines.articleChosen(news)
    }
    footer: Item {
        readonly property NewsHeadlineList headlines: ListView.view as NewsHeadlineList
        width: headlines ? headlines.width : 0
        height: notice.visible ? notice.height + 80 : 0
        NewsStateNotice {
            id: notice
            objectName: "headlinesNotice"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
            width: parent.width - 48
            message: parent.headlines ? parent.headlines.newsModel.headlinesMessage : ""
            busy: parent.headlines !== null && parent.headlines.newsModel.headlinesStatus === NewsViewModel.Loading
            canRetry: parent.headlines !== null && parent.headlines.newsModel.headlinesStatus === NewsViewModel.Failed
            onRetry: parent.headlines.newsModel.refresh()
        }
    }
}
