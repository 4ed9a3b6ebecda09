pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Strova

// The news: the categories as a tab row, the head news as a large card and the
// headlines of the chosen category. Pulling the list down past its top (or the Refresh
// button) loads the page again; a headline opens its article. NewsViewModel does the
// work. Kept while it is in its stack, so an article's Back returns to the same place.
StrovaScreen {
    id: view
    objectName: "NewsView"

    keepAlive: true
    navigationContent: backNavigation
    actionContent: refreshAction

    readonly property alias nvModel: nvModel
    readonly property alias categoryBar: categoryBar
    readonly property alias headlineList: headlineList
    // How far the list is pulled past its top before letting go loads the page again.
    readonly property int pullDistance: Math.round(StrovaConstant.dataLabelSize16 * 3)
    readonly property bool pulledFar: headlineList.verticalOvershoot < -pullDistance
    //% "Pull down to refresh"
    readonly property string pullText: qsTrId("News.PullToRefresh")
    //% "Release to refresh"
    readonly property string releaseText: qsTrId("News.ReleaseToRefresh")

    NewsViewModel { id: nvModel }
    Component.onCompleted: nvModel.refresh()

    function openArticle(news: StrovaNews) {
        if (news && news.id > 0 && navigator)
            navigator.push(StrovaScreens.newsArticle, news.id)
    }
    function back() {
        if (navigator)
            navigator.pop()
    }

    Component {
        id: backNavigation
        StrovaBackNavigation {
            //% "News"
            title: qsTrId("News.Title")
            onBack: view.back()
        }
    }
    // F5 / Ctrl+R: as the refresh button.
    onRefreshRequested: nvModel.refresh()
    Component {
        id: refreshAction
        StrovaActionButton {
            objectName: "refreshBtn"
            iconSource: StrovaPictures.of("refush", [320, 480, 720])
            //% "Refresh"
            Accessible.name: qsTrId("News.Refresh")
            onClicked: nvModel.refresh()
        }
    }

    Rectangle { anchors.fill: parent; color: StrovaStyle.pageColor }

    TabBar {
        id: categoryBar
        objectName: "categoryBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: count > 0
        height: visible ? implicitHeight : 0
        Accessible.role: Accessible.PageTabList
        //% "News categories"
        Accessible.name: qsTrId("News.Categories")

        // Each tab's share of the room the names leave free.
        readonly property real spare: {
            let needed = 0
            for (let i = 0; i < count; ++i) {
                const tab = itemAt(i)
                if (tab)
                    needed += tab.implicitWidth
            }
            return Math.max(0, (width - needed) / Math.max(1, count))
        }
        // After the row's own bookkeeping of the tabs coming and going.
        onCountChanged: followLater.restart()
        Timer {
            id: followLater
            objectName: "followLater"
            interval: 0
            onTriggered: categoryBar.follow()
        }
        // The row shows the page's category; only a chosen tab changes the page's. A
        // refresh makes the tabs anew: the chosen one is marked again even where the
        // index stayed the same.
        function follow() {
            if (currentIndex !== nvModel.currentIndex)
                setCurrentIndex(nvModel.currentIndex)
            const chosen = itemAt(nvModel.currentIndex) as NewsCategoryTab
            if (chosen && !chosen.checked)
                chosen.checked = true
        }
        Connections {
            target: nvModel
            function onCurrentIndexChanged() { categoryBar.follow() }
        }

        background: Rectangle {
            color: StrovaStyle.cardColor
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: StrovaStyle.separatorColor
            }
        }
        Repeater {
            model: nvModel.categories
            NewsCategoryTab {
                required property int index
                required property QtObject modelData
                text: (modelData as NewsType)?.typeName ?? ""
                spare: categoryBar.spare
                onChosen: nvModel.currentIndex = index
            }
        }
    }

    Item {
        id: listArea
        anchors { left: parent.left; right: parent.right; top: categoryBar.bottom; bottom: parent.bottom }

        // Under the list's top edge, seen while the list is pulled down.
        Column {
            objectName: "pullNotice"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
            visible: headlineList.verticalOvershoot < 0
            spacing: 4
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.pulledFar ? view.releaseText : view.pullText
                font.pixelSize: StrovaConstant.dataLabelSize12
                color: StrovaStyle.mutedTextColor
            }
        }
        NewsHeadlineList {
            id: headlineList
            objectName: "headlineList"
            // On a large screen the headlines keep a readable width, centred.
            width: Math.min(parent.width, StrovaConstant.columnWidth)
            height: parent.height
            x: (parent.width - width) / 2
            clip: true
            newsModel: nvModel
            onDragEnded: if (view.pulledFar) nvModel.refresh()
            onArticleChosen: news => view.openArticle(news)
        }

        // A reload under the rows already shown.
        BusyIndicator {
            objectName: "refreshing"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
            width: 40
            height: 40
            visible: nvModel.refreshing && nvModel.headlines.count > 0
            running: visible
        }
    }
}
