pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Strova
import StrovaTest

// Strova by the keyboard alone, in the whole tab shell on the bundled feed: Tab and
// Shift+Tab through the action buttons, the match rows and their follow boxes and the tab
// bar, each with its focus ring; Enter and Space; Ctrl+1 ... Ctrl+4 (also past the date
// chooser and the filter, not past the alert), F5 and Ctrl+R, Left and Right on the
// schedule, Escape. What has the focus is read as a screen reader
// reads it.
TestCase {
    id: testCase
    name: "Keyboard"
    width: 400
    height: 700
    when: windowShown

    Component {
        id: shellComponent
        StrovaTabShell { width: 400; height: 700 }
    }
    Component {
        id: alertComponent
        StrovaAlertDialog { parent: testCase.Window.window.contentItem }
    }

    property var shell: null
    property ScoresView scores: null

    function init() {
        ShellFixture.setLocale("en_US")
        // Shells of earlier tests must be gone: two live shells would share the keys.
        wait(0)
        shell = createTemporaryObject(shellComponent, testCase.parent)
        verify(shell)
        testCase.Window.window.requestActivate()
        tryVerify(() => testCase.Window.active)
        scores = shell.currentNavigator.activeScreen
        tryVerify(() => scores.svModel.hasDownLoadData && scores.scoreList.count > 0, 10000, "today's matches arrive")
        waitForRendering(scores)
    }
    function cleanup() { ShellFixture.setLocale("en_US") }

    function focused() { return testCase.Window.window.activeFocusItem }
    // What a screen reader hears of the item the keyboard is on.
    function spoken() { return Accessibility.describe(focused()) }
    function ringShown(item) {
        for (let i = 0; i < item.children.length; ++i)
            if (item.children[i].objectName === "focusRing")
                return item.children[i].visible
        const background = item.background
        return background ? ringShown(background) : false
    }
    function tab(times, backwards) {
        for (let i = 0; i < (times || 1); ++i)
            keyClick(Qt.Key_Tab, backwards ? Qt.ShiftModifier : Qt.NoModifier)
    }

    // Shift+Tab first reaches the tab bar, from its last tab; Tab goes on round to the action
    // buttons, then to the first row in view and its follow box, then the next row;
    // Shift+Tab goes back the same way. Each shows its ring.
    function test_tabReachesEverything() {
        tab(1, true)
        compare(spoken().role, Accessible.PageTab)
        compare(spoken().name, "More")
        verify(ringShown(focused()), "ring on the tab")
        tab(1, true)
        compare(spoken().name, "Favourites")
        tab(2)
        compare(spoken().role, Accessible.Button)
        compare(spoken().name, "Refresh")
        verify(ringShown(focused()), "ring on Refresh")
        tab()
        compare(spoken().name, "Filter matches")
        verify(ringShown(focused()), "ring on the filter")
        tab()
        compare(spoken().role, Accessible.ListItem)
        const row = focused()
        const rowMatch = row.liveScore
        verify(rowMatch !== null)
        compare(spoken().name, row.spokenText)
        const at = row.mapToItem(scores.scoreList, 0, 0).y
        verify(at > -row.height && at < scores.scoreList.height, "the first row in view")
        verify(ringShown(row), "ring on the row")
        tab()
        compare(spoken().role, Accessible.CheckBox)
        compare(spoken().name, "Follow")
        verify(ringShown(focused()), "ring on the follow box")
        verify(!ringShown(row), "the row's ring is gone")
        tab()
        compare(spoken().role, Accessible.ListItem)
        verify(focused().liveScore !== rowMatch, "the next row")
        tab(2, true)
        compare(focused().liveScore, rowMatch)
        // Down the list row by row: each row the keyboard reaches is scrolled into view.
        const list = scores.scoreList
        const startY = list.contentY
        for (let i = 0; i < 30; ++i) {
            tab()
            const info = spoken()
            verify(info.role === Accessible.ListItem || info.role === Accessible.CheckBox, "still in the list")
            const item = info.role === Accessible.CheckBox ? focused().parent : focused()
            const top = item.mapToItem(list, 0, 0).y
            verify(top >= -1 && top + item.height <= list.height + 1, "the focused row is in view " + i + " " + top + " " + item.y + " " + list.contentY + " " + list.originY + " " + item.visible)
        }
        verify(list.contentY > startY, "the list scrolled with the keyboard")
    }

    // The rows wholly in the list's view, top to bottom.
    function rowsInView(list) {
        const rows = []
        const items = list.contentItem.children
        for (let i = 0; i < items.length; ++i) {
            const item = items[i]
            if (!item.visible || !item.liveScore)
                continue
            const top = item.mapToItem(list, 0, 0).y
            if (top >= -0.5 && top + item.height <= list.height + 0.5)
                rows.push({ item: item, top: top })
        }
        return rows.sort((a, b) => a.top - b.top).map(r => r.item)
    }

    // Shift+Tab from the tab bar comes into the list at its last stop in view, the follow box
    // of the last row wholly in view, and goes on up the rows (the list stays where it
    // was). At the list's top and scrolled down it.
    function test_shiftTabEntersAtTheLastRowInView_data() {
        return [ { tag: "at the top", scrollTo: -1 }, { tag: "scrolled down", scrollTo: 12 } ]
    }
    function test_shiftTabEntersAtTheLastRowInView(data) {
        const list = scores.scoreList
        verify(list.count > 20, "a list longer than its view")
        if (data.scrollTo >= 0) {
            list.positionViewAtIndex(data.scrollTo, ListView.Beginning)
            waitForRendering(list)
        }
        tab(4, true)
        compare(spoken().role, Accessible.PageTab)
        compare(spoken().name, "Scores")
        // The rows in view just before the key: the feed plays on, and a row that changes
        // (a half-time line, a card) moves the ones below it.
        const contentY = list.contentY
        const inView = rowsInView(list)
        verify(inView.length > 2)
        const last = inView[inView.length - 1]
        const beforeLast = inView[inView.length - 2]
        tab(1, true)
        compare(spoken().role, Accessible.CheckBox)
        compare(spoken().name, "Follow")
        compare(focused().parent, last)
        verify(ringShown(focused()), "ring on the follow box")
        fuzzyCompare(list.contentY, contentY, 1)
        tab(1, true)
        compare(focused(), last)
        tab(1, true)
        compare(focused().parent, beforeLast)
        tab(1, true)
        compare(focused(), beforeLast)

        // And Tab leads down again the same way.
        tab(2)
        compare(focused(), last)
    }

    // Enter and Space do what a tap does: a row opens its match (Escape leads back), the
    // follow box follows, a button presses, a tab is chosen.
    function test_enterAndSpaceActivate_data() {
        return [ { tag: "Enter", key: Qt.Key_Return }, { tag: "Space", key: Qt.Key_Space } ]
    }
    function test_enterAndSpaceActivate(data) {
        const nav = shell.currentNavigator
        tab(3)
        const match = focused().liveScore
        keyClick(data.key)
        compare(nav.depth, 2)
        compare(nav.activeScreen.viewData.livesourceid, match.livesourceid)
        keyClick(Qt.Key_Escape)
        compare(nav.depth, 1)
        // Back on the row that opened the match.
        compare(spoken().role, Accessible.ListItem)
        compare(focused().liveScore, match)

        tab()
        compare(spoken().role, Accessible.CheckBox)
        const box = focused()
        const wasFollowed = box.parent.liveScore.isUserLike
        keyClick(data.key)
        compare(box.parent.liveScore.isUserLike, !wasFollowed)
        compare(nav.depth, 1, "following opens nothing")
        keyClick(data.key)
        compare(box.parent.liveScore.isUserLike, wasFollowed)

        // Up the rows (two stops each: the list opens at the first match in play, which
        // may be far down) to the action buttons.
        for (let i = 0; i < 2 * scores.scoreList.count + 8 && spoken().name !== "Filter matches"; ++i)
            tab(1, true)
        compare(spoken().name, "Filter matches")
        keyClick(data.key)
        tryVerify(() => scores.filterPopUp !== null && scores.filterPopUp.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !scores.filterPopUp.opened)

        // Back round to the tab bar's last tab.
        for (let i = 0; i < 6 && spoken().role !== Accessible.PageTab; ++i)
            tab(1, true)
        compare(spoken().role, Accessible.PageTab)
        compare(spoken().name, "More")
        keyClick(data.key)
        compare(shell.currentIndex, 3)
    }

    // Ctrl+1 ... Ctrl+4 choose the tabs; on the schedule Escape closes the date chooser.
    function test_ctrlDigitsChooseTabs() {
        keyClick(Qt.Key_2, Qt.ControlModifier)
        compare(shell.currentIndex, 1)
        const schedule = shell.currentNavigator.activeScreen
        tryVerify(() => schedule.dateChoise !== null && schedule.dateChoise.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !schedule.dateChoise.visible)
        keyClick(Qt.Key_4, Qt.ControlModifier)
        compare(shell.currentIndex, 3)
        keyClick(Qt.Key_3, Qt.ControlModifier)
        compare(shell.currentIndex, 2)
        keyClick(Qt.Key_1, Qt.ControlModifier)
        compare(shell.currentIndex, 0)
    }

    // Ctrl+1 ... Ctrl+4 reach past the pop-overs that make way for the tabs: the schedule's
    // date chooser (open on arrival) closes as on Escape, the scores filter as on Cancel
    // (a choice not confirmed is dropped), and the tab is chosen.
    function test_ctrlDigitsLeaveThePopOvers() {
        keyClick(Qt.Key_2, Qt.ControlModifier)
        const schedule = shell.currentNavigator.activeScreen
        tryVerify(() => schedule.dateChoise !== null && schedule.dateChoise.opened)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_1, Qt.ControlModifier)
        compare(shell.currentIndex, 0)
        tryVerify(() => !schedule.dateChoise.visible)
        compare(schedule.sceduleModel.requestDateString, "", "no day chosen")

        mouseClick(findChild(shell.currentNavigator.actionBar, "gameChoiseBtn"))
        tryVerify(() => scores.filterPopUp !== null && scores.filterPopUp.opened)
        const popUp = scores.filterPopUp
        const before = popUp.logic.confirmedFilter
        mouseClick(findChild(popUp.contentItem, "ft"))
        compare(popUp.logic.stateChoice, 2)
        keyClick(Qt.Key_3, Qt.ControlModifier)
        compare(shell.currentIndex, 2)
        tryVerify(() => !popUp.visible)
        compare(popUp.logic.confirmedFilter.stateGroup, before.stateGroup)
        compare(popUp.logic.stateChoice, before.stateGroup, "the choice is dropped")
        // And the shell's own keys answer again.
        keyClick(Qt.Key_1, Qt.ControlModifier)
        compare(shell.currentIndex, 0)
    }

    // The alert answers first: open over the shell, or over the date chooser, it keeps
    // Ctrl+1 ... Ctrl+4 from the tabs and what lies beneath stays; once it is answered the
    // keys work again.
    function test_alertKeepsTheTabKeys_data() {
        return [ { tag: "over the shell", chooser: false }, { tag: "over the date chooser", chooser: true } ]
    }
    function test_alertKeepsTheTabKeys(data) {
        ShellFixture.clearAnswers()
        const alert = createTemporaryObject(alertComponent, testCase.parent)
        let chooser = null
        if (data.chooser) {
            keyClick(Qt.Key_2, Qt.ControlModifier)
            const schedule = shell.currentNavigator.activeScreen
            tryVerify(() => schedule.dateChoise !== null && schedule.dateChoise.opened)
            chooser = schedule.dateChoise
        }
        const tab = shell.currentIndex
        ShellFixture.alert("k", "Update Version", "A newer Strova is out.", ["Yes", "No"])
        tryCompare(alert, "opened", true)
        keyClick(Qt.Key_3, Qt.ControlModifier)
        keyClick(Qt.Key_4, Qt.ControlModifier)
        compare(shell.currentIndex, tab)
        verify(alert.opened)
        if (chooser)
            verify(chooser.opened && chooser.logic.opened, "the chooser stays under the alert")
        compare(ShellFixture.answers, [])

        keyClick(Qt.Key_Escape)
        compare(ShellFixture.answers, ["k:1"])
        tryCompare(alert, "visible", false)
        if (chooser)
            verify(chooser.opened, "Escape answered the alert only")
        keyClick(Qt.Key_3, Qt.ControlModifier)
        compare(shell.currentIndex, 2)
        if (chooser)
            tryVerify(() => !chooser.visible)
    }

    // F5 and Ctrl+R load the shown screen again, like its refresh button.
    function test_refreshKeys_data() {
        return [ { tag: "F5", key: Qt.Key_F5, modifiers: Qt.NoModifier },
                 { tag: "Ctrl+R", key: Qt.Key_R, modifiers: Qt.ControlModifier } ]
    }
    function test_refreshKeys(data) {
        const model = scores.svModel
        keyClick(data.key, data.modifiers)
        verify(!model.hasDownLoadData, "the day is loading again")
        tryVerify(() => model.hasDownLoadData && scores.scoreList.count > 0, 10000, "and is back")
    }

    // Left and Right step the schedule's day, over today; not while the chooser is open.
    function test_leftRightStepTheDay() {
        keyClick(Qt.Key_2, Qt.ControlModifier)
        const schedule = shell.currentNavigator.activeScreen
        const model = schedule.sceduleModel
        tryVerify(() => schedule.dateChoise !== null && schedule.dateChoise.opened)
        keyClick(Qt.Key_Right)
        compare(model.requestDateString, "", "the chooser has the keys")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !schedule.dateChoise.visible)
        const dayOf = (offset) => {
            const d = new Date()
            d.setDate(d.getDate() + offset)
            return d.toDateString()
        }
        keyClick(Qt.Key_Right)
        compare(model.selectedDate.toDateString(), dayOf(1))
        keyClick(Qt.Key_Left)
        compare(model.selectedDate.toDateString(), dayOf(-1))
        keyClick(Qt.Key_Left)
        compare(model.selectedDate.toDateString(), dayOf(-2))
        compare(shell.currentIndex, 1)
    }
}
