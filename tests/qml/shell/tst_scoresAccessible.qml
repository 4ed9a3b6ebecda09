import QtQuick
import QtTest
import Strova
import StrovaTest

// The scores tab as a screen reader meets it, in the whole tab shell on the bundled feed:
// the four tabs, the scores screen's two action buttons, one list item per match row with
// its follow check box, all named in the user's language.
//
// Qt 6.4's qmllint knows QVariantMap, QVariantList and QStringList (what Accessibility and
// the fixture return) as types without members: reading a field of one or calling an
// array method on it is a type warning there, turned off on those lines only.
TestCase {
    id: testCase
    name: "ScoresAccessible"
    width: 400
    height: 700
    when: windowShown

    Component {
        id: shellComponent
        StrovaTabShell { width: 400; height: 700 }
    }

    property var shell: null
    property ScoresView scores: null

    function init() {
        shell = createTemporaryObject(shellComponent, testCase.parent)
        verify(shell)
        ShellFixture.setLocale("en_US")
        scores = shell.currentNavigator.activeScreen
        compare(scores.objectName, "")
        verify(scores.svModel)
    }
    function cleanup() { ShellFixture.setLocale("en_US") }

    function names(items) { return items.map(i => i.name) }
    function followed(match) {
        const list = StrovaModel.userLikeLiveScore
        for (let i = 0; i < list.count; ++i)
            if (list.get(i) === match)
                return true
        return false
    }

    function test_tabsArePageTabsNamedInTheUsersLanguage_data() {
        return [
            { tag: "en_US", locale: "en_US", names: ["Scores", "Schedule", "Favourites", "More"] },
            { tag: "zh_CN", locale: "zh_CN", names: ["即时比分", "赛程", "关注", "更多"] },
        ]
    }
    function test_tabsArePageTabsNamedInTheUsersLanguage(data) {
        ShellFixture.setLocale(data.locale)
        const tabs = Accessibility.find(shell.tabBar, Accessible.PageTab)
        compare(names(tabs), data.names)
        compare(tabs.map(t => t.checked), [true, false, false, false])
        shell.selectTab(2)
        compare(Accessibility.find(shell.tabBar, Accessible.PageTab).map(t => t.checked), [false, false, true, false])
        // The tab's press action selects it.
        verify(Accessibility.act(tabs[3].item, "Press"))
        compare(shell.currentIndex, 3)
    }

    function test_actionButtonsAreNamedButtons() {
        const buttons = Accessibility.find(shell.currentNavigator.actionBar, Accessible.Button)
        compare(names(buttons), ["Refresh", "Filter matches"])
        ShellFixture.setLocale("zh_TW")
        compare(names(Accessibility.find(shell.currentNavigator.actionBar, Accessible.Button)), ["刷新", "篩選賽事"])
        // Pressing the filter button the way a screen reader does opens the filter pop-up.
        verify(Accessibility.act(buttons[1].item, "Press"))
        tryVerify(() => scores.filterPopUp !== null && scores.filterPopUp.opened)
        scores.filterPopUp.close()
    }

    // Over the scores, the details screen's back button is a named button whose press
    // action leads back.
    function test_backButtonOfTheDetails() {
        const nav = shell.currentNavigator
        shell.pushView("ScheduleDetailsView", null)
        compare(nav.depth, 2)
        const buttons = Accessibility.find(nav.actionBar, Accessible.Button)
        compare(names(buttons), ["Back"])
        verify(Accessibility.act(buttons[0].item, "Press"))
        compare(nav.depth, 1)
        compare(nav.activeScreen, scores)
    }

    // Every match row on screen is one list item of the list, named after its match, and
    // holds the follow check box of that match.
    function test_rowsAreListItemsWithAFollowCheckBox() {
        tryVerify(() => scores.svModel.hasDownLoadData, 10000, "today's matches arrive")
        const list = Accessibility.describe(scores.scoreList)
        compare(list.role, Accessible.List) // qmllint disable type
        compare(list.name, "Today's matches")
        let rows = []
        // Names the store had to ask the service for arrive a little later.
        tryVerify(() => {
            rows = Accessibility.find(scores.scoreList, Accessible.ListItem)
            return rows.length > 0 && rows.every(r => r.item.liveScore && r.item.liveScore.league
                                                 && r.item.liveScore.homeTeam && r.item.liveScore.guestTeam)
        }, 10000, "rows with their names")
        for (const row of rows) {
            const match = row.item.liveScore
            verify(match)
            const name = row.name
            verify(name.startsWith(match.league.shortname + ", "), name)
            const home = name.indexOf(match.homeTeam.teamname)
            const guest = name.indexOf(match.guestTeam.teamname, home + match.homeTeam.teamname.length)
            verify(home > 0 && guest > home, name)
            if (row.item.hasKickedOff)
                verify(name.indexOf(" " + match.hometeamsource + " : " + match.guestteamsource + " ") > 0, name)

            const boxes = Accessibility.find(row.item, Accessible.CheckBox)
            compare(names(boxes), ["Follow"])
            compare(boxes[0].checked, match.isUserLike)
        }

        // Following through the check box marks the match and fills the favourites.
        const first = rows[0].item.liveScore
        const box = Accessibility.find(rows[0].item, Accessible.CheckBox)[0]
        const wasFollowed = first.isUserLike
        verify(Accessibility.act(box.item, "Toggle"))
        compare(first.isUserLike, !wasFollowed)
        compare(Accessibility.describe(box.item).checked, !wasFollowed)
        compare(followed(first), !wasFollowed)
        verify(Accessibility.act(box.item, "Toggle"))
        compare(first.isUserLike, wasFollowed)
        compare(shell.currentNavigator.depth, 1, "toggling opens nothing")
    }
}
