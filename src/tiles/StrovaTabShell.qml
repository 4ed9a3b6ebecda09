import QtQuick
import QtQuick.Layouts
import Strova

// The tab shell: four tabs, each with its own navigator (live scores, schedule,
// favourites, More), the tab bar below them, the Back key, and the StrovaShell service
// through which models select tabs and push or pop screens on the shown tab.
Item {
    id: shell

    readonly property alias currentIndex: tabBar.currentIndex
    readonly property var navigators: [scoreNavgator, scheduleNavigator, likeNavigator, moreNavigator]
    readonly property BaseViewNavigator currentNavigator: navigators[Math.max(0, tabBar.currentIndex)] || null
    readonly property alias tabBar: tabBar
    readonly property bool tabBarShown: tabBar.visible

    readonly property url scoreIcon: StrovaPictures.of("score")
    readonly property url scheduleIcon: StrovaPictures.of("schedule")
    readonly property url likeBtnIcon: StrovaPictures.of("like")
    readonly property url moreIcon: StrovaPictures.of("more")

    function selectTab(index) {
        if (index >= 0 && index < navigators.length)
            tabBar.setCurrentIndex(index)
    }
    function pushView(kind, viewData) {
        if (currentNavigator)
            currentNavigator.push(kind, viewData)
    }
    function popView() {
        return currentNavigator ? currentNavigator.pop() : false
    }

    // Tab changes: the old tab's screen hears of it before the new one is shown.
    property int shownIndex: -1
    function showTab(index) {
        if (index === shownIndex)
            return
        if (shownIndex >= 0 && shownIndex < navigators.length)
            navigators[shownIndex].active = false
        shownIndex = index
        if (index >= 0 && index < navigators.length)
            navigators[index].active = true
    }
    Component.onCompleted: showTab(tabBar.currentIndex)

    Connections {
        target: StrovaShell
        function onSelectTabRequested(index) { shell.selectTab(index) }
        function onPushViewRequested(kind, viewData) { shell.pushView(kind, viewData) }
        function onPopViewRequested() { shell.popView() }
    }

    // The device Back key (and Escape on a desktop) pops the shown tab's top screen;
    // on a first screen it is left to the platform.
    Shortcut {
        sequences: ["Back", "Esc"]
        enabled: shell.visible && shell.enabled && shell.currentNavigator !== null && shell.currentNavigator.depth > 1
        onActivated: shell.popView()
    }

    // The keyboard: Ctrl+1 ... Ctrl+4 choose a tab (pop-overs that make way for the tabs
    // hold their own set); F5 and Ctrl+R refresh the shown screen.
    StrovaTabKeys { onChosen: (index) => shell.selectTab(index) }
    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: shell.visible && shell.enabled && shell.currentNavigator !== null && shell.currentNavigator.activeScreen !== null
        onActivated: shell.currentNavigator.activeScreen.refreshRequested()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabBar.currentIndex

            BaseViewNavigator { id: scoreNavgator; objectName: "scoreNavgator"; firstView: StrovaScreens.scores }
            BaseViewNavigator { id: scheduleNavigator; objectName: "scheduleNavigator"; firstView: StrovaScreens.schedule }
            BaseViewNavigator { id: likeNavigator; objectName: "likeNavigator"; firstView: StrovaScreens.favourites }
            BaseViewNavigator { id: moreNavigator; objectName: "moreNavigator"; firstView: StrovaScreens.more }
        }

        ShellTabBarSkin {
            id: tabBar
            objectName: "tabBar"
            Layout.fillWidth: true
            visible: !(shell.currentNavigator && shell.currentNavigator.hidesTabBar)
            onCurrentIndexChanged: shell.showTab(currentIndex)

            ShellTabSkin {
                objectName: "scoreTab"
                //% "Scores"
                text: qsTrId("Tab.Scores")
                iconSource: shell.scoreIcon
            }
            ShellTabSkin {
                objectName: "scheduleTab"
                //% "Schedule"
                text: qsTrId("Tab.Schedule")
                iconSource: shell.scheduleIcon
            }
            ShellTabSkin {
                objectName: "likeTab"
                //% "Favourites"
                text: qsTrId("Tab.Favourites")
                iconSource: shell.likeBtnIcon
            }
            ShellTabSkin {
                objectName: "moreTab"
                //% "More"
                text: qsTrId("Tab.More")
                iconSource: shell.moreIcon
            }
        }
    }
}
