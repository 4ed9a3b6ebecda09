import QtQuick
import QtTest
import Strova
import StrovaTest

// The tab shell with its four real first screens: tabs, kept and rebuilt screens, the
// details screen's hold on the tab bar, the Back key and the StrovaShell service.
TestCase {
    id: testCase
    name: "TabShell"
    width: 400
    height: 700
    when: windowShown

    Component {
        id: shellComponent
        StrovaTabShell { width: 400; height: 700 }
    }

    // The shell of the test before (gone once its deferred deletion has run).
    property var previousShell: null

    function make() {
        // Shells of earlier tests must be gone: two live shells would share the Back key.
        tryVerify(() => previousShell === null, 2000, "the shell of the test before is gone")
        const shell = createTemporaryObject(shellComponent, testCase.parent)
        verify(shell)
        previousShell = shell
        // Shortcuts such as the Back key reach only the focused window.
        testCase.Window.window.requestActivate()
        tryVerify(() => testCase.Window.active)
        return shell
    }
    function tabButton(shell, index) {
        return shell.tabBar.itemAt(index)
    }

    function test_fourTabsWithTheirFirstScreens() {
        const shell = make()
        compare(shell.tabBar.count, 4)
        compare(shell.currentIndex, 0)
        const firsts = ["ScoresView", "ScheduleView", "MyLikeView", "MoreView"]
        const labels = [qsTrId("Tab.Scores"), qsTrId("Tab.Schedule"), qsTrId("Tab.Favourites"), qsTrId("Tab.More")]
        const icons = ["score", "schedule", "like", "more"]
        for (let i = 0; i < 4; ++i) {
            compare(shell.navigators[i].firstView, firsts[i])
            compare(tabButton(shell, i).text, labels[i])
            verify(tabButton(shell, i).iconSource.toString().endsWith("assets/" + icons[i] + "_" + StrovaConstant.densitySuffix() + ".png"))
        }
        compare(shell.navigators[0].objectName, "scoreNavgator")
        verify(shell.navigators[0].active)
        // Only the shown tab has a screen; the others are built when first shown.
        for (let i = 1; i < 4; ++i)
            compare(shell.navigators[i].depth, 0)
        for (let i = 1; i < 4; ++i) {
            shell.selectTab(i)
            compare(shell.currentIndex, i)
            compare(shell.currentNavigator, shell.navigators[i])
            verify(shell.currentNavigator.activeScreen)
            compare(shell.currentNavigator.activeScreen.objectName, firsts[i])
            verify(!shell.navigators[i - 1].active)
        }
        verify(shell.tabBarShown)
    }

    function test_tabIconsFollowTheDensityClass_data() {
        return [ { tag: "160", dpi: 160, d: "160" }, { tag: "320", dpi: 320, d: "320" }, { tag: "120", dpi: 120, d: "160" } ]
    }
    function test_tabIconsFollowTheDensityClass(data) {
        const before = ShellFixture.dpi()
        ShellFixture.setDpi(data.dpi)
        const shell = make()
        compare(shell.scoreIcon.toString().split("/").pop(), "score_" + data.d + ".png")
        compare(shell.likeBtnIcon.toString().split("/").pop(), "like_" + data.d + ".png")
        const icon = findChild(tabButton(shell, 3), "tabIcon")
        tryCompare(icon, "status", Image.Ready)
        ShellFixture.setDpi(before)
    }

    function test_keptScheduleScreenSurvivesTabChangesAndPushes() {
        const shell = make()
        shell.selectTab(1)
        const schedule = shell.currentNavigator.activeScreen
        compare(schedule.objectName, "ScheduleView")
        shell.pushView("ScheduleDetailsView", { tag: "m" })
        compare(shell.currentNavigator.screenAt(0), schedule)
        shell.selectTab(2)
        shell.selectTab(1)
        shell.popView()
        compare(shell.currentNavigator.activeScreen, schedule)
        shell.selectTab(0)
        shell.selectTab(1)
        compare(shell.currentNavigator.activeScreen, schedule)
        verify(schedule.visible)
    }

    // Picking today on the schedule tab hands over to tab 0: the scores screen as it was left.
    function test_scoresScreenIsTheSameAfterAnotherTab() {
        const shell = make()
        const scores = shell.currentNavigator.activeScreen
        verify(scores)
        verify(scores.keepAlive)
        shell.selectTab(1)
        shell.pushView("ScheduleDetailsView", null)
        StrovaShell.selectTab(0)
        compare(shell.currentIndex, 0)
        compare(shell.currentNavigator.activeScreen, scores)
        verify(scores.visible)
    }

    function test_favouritesScreenIsBuiltAnewEachTime() {
        const shell = make()
        shell.selectTab(2)
        const first = shell.currentNavigator.activeScreen
        compare(first.objectName, "MyLikeView")
        shell.selectTab(3)
        compare(shell.navigators[2].screenAt(0), null)
        shell.selectTab(2)
        const second = shell.currentNavigator.activeScreen
        verify(second)
        verify(second !== first)
        compare(second.objectName, "MyLikeView")
    }

    // Every way of leaving the details screen gives the tab bar and the flat look back.
    function test_detailsScreenHidesTheTabBarUntilLeft_data() {
        return [ { tag: "back button", way: "button" }, { tag: "Back key", way: "backKey" },
                 { tag: "Escape", way: "escape" }, { tag: "tab change", way: "tab" },
                 { tag: "shell pop", way: "service" } ]
    }
    function test_detailsScreenHidesTheTabBarUntilLeft(data) {
        const shell = make()
        shell.selectTab(1)
        const nav = shell.currentNavigator
        const match = { tag: "match" }
        shell.pushView("ScheduleDetailsView", match)
        const details = nav.activeScreen
        compare(details.objectName, "ScheduleDetailsView")
        verify(details.viewData === match)
        verify(!shell.tabBarShown)
        compare(nav.buttonLook, "beveled")
        let leaves = 0
        details.hasPopChanged.connect(() => ++leaves)
        const back = findChild(nav.actionBar, "backBtn")
        verify(back)
        tryVerify(() => findChild(nav.actionBar, "Logo") === null, 1000, "the back button replaces the logo")

        if (data.way === "button")
            mouseClick(back)
        else if (data.way === "backKey")
            keyClick(Qt.Key_Back)
        else if (data.way === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.way === "tab")
            StrovaShell.selectTab(3)
        else
            StrovaShell.popView()

        verify(shell.tabBarShown)
        compare(nav.buttonLook, "normal")
        compare(leaves, 1, "the leave routine ran once")
        if (data.way === "tab") {
            compare(shell.currentIndex, 3)
            compare(nav.depth, 2, "the details screen stays in the schedule tab's stack")
            shell.selectTab(1)
            verify(nav.activeScreen !== details, "built anew")
            compare(nav.activeScreen.objectName, "ScheduleDetailsView")
            verify(nav.activeScreen.viewData === match)
            verify(!shell.tabBarShown)
            compare(nav.buttonLook, "beveled")
        } else {
            compare(nav.depth, 1)
            compare(nav.activeScreen.objectName, "ScheduleView")
            tryVerify(() => findChild(nav.actionBar, "Logo") !== null)
        }
    }

    function test_backKeyOnAFirstScreenIsLeftAlone() {
        const shell = make()
        shell.selectTab(3)
        const more = shell.currentNavigator.activeScreen
        keyClick(Qt.Key_Back)
        keyClick(Qt.Key_Escape)
        compare(shell.currentNavigator.depth, 1)
        compare(shell.currentNavigator.activeScreen, more)
    }

    function test_backKeyPopsOnlyTheShownTab() {
        const shell = make()
        shell.selectTab(2)
        shell.pushView("StrovaPlaceholderPage", null)
        shell.selectTab(3)
        shell.pushView("StrovaPlaceholderPage", null)
        keyClick(Qt.Key_Back)
        compare(shell.navigators[3].depth, 1)
        compare(shell.navigators[2].depth, 2)
    }

    function test_theShellServiceDrivesTheShownTab() {
        const shell = make()
        StrovaShell.selectTab(1)
        compare(shell.currentIndex, 1)
        const data = { tag: "from a model" }
        StrovaShell.pushView("ScheduleDetailsView", data)
        compare(shell.navigators[1].depth, 2)
        verify(shell.navigators[1].activeScreen.viewData === data)
        compare(shell.navigators[0].depth, 1, "only the current tab gets the screen")
        StrovaShell.popView()
        compare(shell.navigators[1].depth, 1)
        StrovaShell.selectTab(0)
        compare(shell.currentIndex, 0)
        StrovaShell.selectTab(7)
        compare(shell.currentIndex, 0, "an index outside the tabs is ignored")
    }

    function test_tappingATabSelectsIt() {
        const shell = make()
        mouseClick(tabButton(shell, 2))
        compare(shell.currentIndex, 2)
        compare(shell.currentNavigator.activeScreen.objectName, "MyLikeView")
    }
}
