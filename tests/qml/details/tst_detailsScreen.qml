pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Strova
import StrovaTest

// The details screen pushed on the schedule tab of the real tab shell with a match of
// today: its leave routine, the statistics refresh, the header bound to the match, the
// notices, the panels, a screen popped with requests still out, and what a screen reader
// reaches.
//
// Qt 6.4's qmllint knows QVariantMap, QVariantList and QStringList (what Accessibility and
// the fixture return) as types without members: reading a field of one or calling an
// array method on it is a type warning there, turned off on those lines only.
TestCase {
    id: testCase
    name: "DetailsScreen"
    width: 400
    height: 700
    when: windowShown

    readonly property int id: 7001
    // Events of both sides: a goal, a card, a substitution, and a side 2 record that no
    // list shows.
    readonly property string eventsReply: "12,0,0,Diego Silva,null_30,3,1,Min Zhang,null_"
                                          + "55,6,0,Ivan Xu,Jun Kim_60,0,2,Nobody,null_77,1,1,Carlos Ueda,null"
    // Two starters and a substitute a side, and one entry of a third team.
    readonly property string lineupsReply: "Diego Silva,9,1001,4,0_Tom Reed,10,1001,3,0_Ivan Xu,18,1001,3,1_"
                                           + "Min Zhang,7,1002,4,0_Carlos Ueda,11,1002,2,0_Jun Kim,21,1002,3,1_"
                                           + "Stray Player,5,3003,2,0"

    function statistics(homeShare, guestShare) {
        const f = []
        for (let k = 0; k < 26; ++k)
            f.push(k === 20 ? homeShare : k === 21 ? guestShare : String(k < 20 ? k + 1 : k))
        return f.join(",")
    }

    Component {
        id: shellComponent
        StrovaTabShell { width: testCase.width; height: testCase.height }
    }

    function make() {
        // Shells of earlier tests must be gone: two live shells would share the Back key.
        wait(0)
        const shell = createTemporaryObject(shellComponent, testCase.parent)
        verify(shell)
        testCase.Window.window.requestActivate()
        tryVerify(() => testCase.Window.active)
        shell.selectTab(1)
        return shell
    }
    // The details of a fresh match, with their first loads answered.
    function open(shell, fields) {
        const match = DetailsFixture.match(Object.assign({ scheduleid: testCase.id, homeScore: 1, guestScore: 0 }, fields || {}))
        shell.pushView("ScheduleDetailsView", match)
        const view = shell.currentNavigator.activeScreen
        compare(view.objectName, "ScheduleDetailsView")
        tryVerify(() => view.sdMdel.selectedScheduled === match, 2000, "the match reaches the model after the frame")
        return view
    }
    function rowsNamed(parent, name) {
        const out = []
        for (let i = 0; i < parent.children.length; ++i)
            if (parent.children[i].objectName === name)
                out.push(parent.children[i])
        return out
    }
    // What a screen reader says of the panel switch's entries: checked or not, in order.
    function switchStates(view) {
        return Accessibility.find(view.btnBar, Accessible.PageTab).map(e => e.checked)
    }
    function names(found) {
        return found.map(e => e.name)
    }
    function entry(view, index) {
        const button = findChild(view.btnBar, "btnBarEntry" + index)
        verify(button, "no panel switch entry " + index)
        return button
    }

    function init() {
        DetailsFixture.resetService()
        DetailsFixture.setLocale("en_US")
        DetailsFixture.script(testCase.id, eventsReply, lineupsReply, statistics("0.55", "0.45"))
    }

    // Every way out runs the leave routine once: the statistics refresh stops, the tab bar
    // comes back once and the action bar gets its flat look again.
    function test_leaveRoutineRunsOnce_data() {
        return [
            { tag: "back button twice", way: "backTwice" },
            { tag: "back button, then the deactivation again", way: "backThenDeactivation" },
            { tag: "device Back key", way: "backKey" },
            { tag: "another tab", way: "tab" },
        ]
    }
    function test_leaveRoutineRunsOnce(data) {
        const shell = make()
        const nav = shell.currentNavigator
        const view = open(shell)
        const logic = view.gameEventNavigator.logic
        verify(!shell.tabBarShown)
        compare(nav.buttonLook, "beveled")
        tryVerify(() => DetailsFixture.timerActive(logic))

        let leaves = 0
        let timerRanAtLeave = true
        view.hasPopChanged.connect(() => { ++leaves; timerRanAtLeave = DetailsFixture.timerActive(logic) })
        let shown = 0
        shell.tabBarShownChanged.connect(() => { if (shell.tabBarShown) ++shown })
        const back = findChild(nav.actionBar, "backBtn")
        verify(back)

        if (data.way === "backTwice") {
            mouseClick(back)
            view.back()
        } else if (data.way === "backThenDeactivation") {
            mouseClick(back)
            view.deactivated()
        } else if (data.way === "backKey") {
            keyClick(Qt.Key_Back)
        } else {
            StrovaShell.selectTab(3)
        }

        compare(leaves, 1, "the leave routine ran once")
        verify(!timerRanAtLeave, "the statistics refresh was stopped")
        compare(shown, 1, "the tab bar was shown once")
        verify(shell.tabBarShown)
        compare(nav.buttonLook, "normal")
        if (data.way === "tab")
            compare(nav.depth, 2, "a tab change leaves the screen in its stack")
        else
            compare(nav.depth, 1)
    }

    // Events and line-ups once; statistics at once and every 30000 ms on one timer that
    // belongs to the panel area; back from the line-up the statistics are asked at once
    // again; choosing the statistics while they show sends nothing.
    function test_statisticsRefresh() {
        const shell = make()
        const view = open(shell)
        const area = view.gameEventNavigator
        const logic = area.logic
        const stats = DetailsFixture.statisticsTarget(testCase.id)
        tryCompare(view.homeEventList, "count", 2)
        compare(DetailsFixture.requests(DetailsFixture.eventsTarget(testCase.id)), 1)
        tryCompare(area.homeLineups, "count", 3)
        compare(DetailsFixture.requests(DetailsFixture.lineupsTarget(testCase.id)), 1)
        tryVerify(() => DetailsFixture.requests(stats) === 1)
        verify(DetailsFixture.timerOwnedBy(logic, area), "the timer is the panel area's")
        compare(DetailsFixture.timerInterval(logic), 30000)
        verify(DetailsFixture.timerActive(logic))
        compare(area.state, "statistics")
        compare(switchStates(view), [true, false])

        mouseClick(entry(view, 1))
        compare(area.state, "lineUp")
        verify(!DetailsFixture.timerActive(logic), "no refresh behind the line-up")
        verify(area.lineupList && area.lineupList.visible)
        verify(!area.dataChart.visible)
        compare(switchStates(view), [false, true])

        mouseClick(entry(view, 0))
        compare(area.state, "statistics")
        tryVerify(() => DetailsFixture.requests(stats) === 2, 3000, "asked at once on coming back")
        verify(DetailsFixture.timerActive(logic))
        verify(DetailsFixture.fireTimer(logic))
        tryVerify(() => DetailsFixture.requests(stats) === 3, 3000, "and again when the period is over")

        // The statistics entry again: nothing new. The next request is the timer's.
        mouseClick(entry(view, 0))
        verify(DetailsFixture.fireTimer(logic))
        tryVerify(() => DetailsFixture.requests(stats) >= 4)
        compare(DetailsFixture.requests(stats), 4)
        compare(DetailsFixture.requests(DetailsFixture.eventsTarget(testCase.id)), 1, "events are asked once")
        compare(DetailsFixture.requests(DetailsFixture.lineupsTarget(testCase.id)), 1, "line-ups are asked once")
        view.back()
    }

    // The header is bound to the match: a goal or a new state shows at once, in the
    // user's language.
    function test_headerFollowsTheMatch() {
        const shell = make()
        const view = open(shell, { homeHalf: 1, awayHalf: 0, state: 3, league: "Coast <b>League</b>" })
        const match = view.match
        compare(findChild(view, "score").text, "1 : 0")
        compare(findChild(view, "stateText").text, "2nd half")
        compare(findChild(view, "halfText").text, "HT 1:0")
        compare(findChild(view, "homeName").text, "Harbour City")
        compare(findChild(view, "guestName").text, "Northvale")
        compare(findChild(view, "leagueName").text, "Coast <b>League</b>")
        compare(findChild(view, "leagueName").textFormat, Text.PlainText)
        verify(findChild(view, "startTime").text.length > 0)
        compare(findChild(view, "hImage").status, Image.Ready)
        compare(findChild(view, "gImage").status, Image.Ready)
        match.hometeamsource = 2
        compare(findChild(view, "score").text, "2 : 0")
        match.state = 4
        compare(findChild(view, "stateText").text, "Full time")
        DetailsFixture.setLocale("zh_CN")
        compare(findChild(view, "stateText").text, "完场")
        view.back()
    }

    // The action bar beside the back button names the league and the two teams.
    function test_barTitleNamesTheMatch() {
        const shell = make()
        const view = open(shell, { league: "Coast League" })
        const bar = shell.currentNavigator.actionBar
        const title = findChild(bar, "barTitle")
        verify(title && title.visible)
        compare(findChild(bar, "barLeague").text, "Coast League")
        compare(findChild(bar, "barTeams").text, "Harbour City \u2013 Northvale")
        const back = findChild(bar, "backBtn")
        verify(title.mapToItem(bar, 0, 0).x >= back.mapToItem(bar, 0, 0).x + back.width)
        verify(title.mapToItem(bar, 0, 0).x + title.width <= bar.width)
        compare(Accessibility.find(bar, Accessible.Heading).map(e => e.name), ["Coast League, Harbour City \u2013 Northvale"])
        view.back()
    }

    // A cancelled or postponed match says so in its header and in the statistics panel,
    // which waits for no kick-off; in each language.
    function test_cancelledAndPostponed_data() {
        return [
            { tag: "cancelled, English", locale: "en_US", state: 5, name: "Cancelled",
              statistics: "No statistics: the match was cancelled" },
            { tag: "postponed, English", locale: "en_US", state: 6, name: "Postponed",
              statistics: "No statistics: the match was postponed" },
            { tag: "cancelled, simplified Chinese", locale: "zh_CN", state: 5, name: "取消",
              statistics: "比赛已取消，没有技术统计" },
            { tag: "postponed, traditional Chinese", locale: "zh_TW", state: 6, name: "延期",
              statistics: "比賽已延期，沒有技術統計" },
        ]
    }
    function test_cancelledAndPostponed(data) {
        DetailsFixture.setLocale(data.locale)
        const shell = make()
        const view = open(shell, { state: data.state })
        compare(findChild(view, "stateText").text, data.name)
        compare(findChild(view, "score").text, "- : -")
        verify(Accessibility.find(view, Accessible.Grouping).some(e => e.name.indexOf(data.name) >= 0)) // qmllint disable type
        compare(findChild(view.gameEventNavigator.dataChart, "statisticsNotice").text, data.statistics)
        view.back()
        DetailsFixture.setLocale("en_US")
    }

    // Before kick-off, with no events or line-ups announced: a notice in each place, and
    // the same words in the other languages.
    function test_noticesBeforeKickOff_data() {
        return [
            { tag: "English", locale: "en_US", events: "No events yet", lineups: "Line-ups not announced yet",
              statistics: "No statistics before kick-off" },
            { tag: "simplified Chinese", locale: "zh_CN", events: "暂无比赛事件", lineups: "阵容尚未公布",
              statistics: "开赛前暂无技术统计" },
        ]
    }
    function test_noticesBeforeKickOff(data) {
        DetailsFixture.resetService()
        DetailsFixture.setLocale(data.locale)
        const shell = make()
        const scheduleid = testCase.id + 1
        const match = DetailsFixture.match({ scheduleid: scheduleid, state: 0 })
        shell.pushView("ScheduleDetailsView", match)
        const view = shell.currentNavigator.activeScreen
        tryVerify(() => view.sdMdel.selectedScheduled === match)
        tryVerify(() => DetailsFixture.requests(DetailsFixture.lineupsTarget(scheduleid).replace("en_US", data.locale)) === 1)
        compare(findChild(view, "score").text, "- : -")
        const events = findChild(view, "eventsNotice")
        verify(events.visible)
        compare(events.text, data.events)
        const area = view.gameEventNavigator
        compare(findChild(area.dataChart, "statisticsNotice").text, data.statistics)
        verify(!findChild(area.dataChart, "bars").visible)
        verify(!area.dataChart.chart.visible)
        mouseClick(entry(view, 1))
        const lineupNotice = findChild(area.lineupList, "lineupNotice")
        verify(lineupNotice.visible)
        compare(lineupNotice.text, data.lineups)
        // Kick-off: bars and pie replace the notice.
        match.state = 1
        mouseClick(entry(view, 0))
        verify(findChild(area.dataChart, "bars").visible)
        verify(area.dataChart.chart.visible)
        view.back()
    }

    // The panel switch speaks the user's language, and follows a change of it.
    function test_switchLabelsFollowTheLanguage() {
        const shell = make()
        const view = open(shell)
        compare(entry(view, 0).text, "Statistics")
        compare(entry(view, 1).text, "Line-ups")
        DetailsFixture.setLocale("zh_TW")
        compare(entry(view, 0).text, "技術統計")
        compare(entry(view, 1).text, "陣容")
        DetailsFixture.setLocale("en_US")
        compare(entry(view, 0).text, "Statistics")
        view.back()
    }

    // Events, line-ups and statistics of the replies in their places: the side 2 event and
    // the third team's player nowhere, starters and substitutes apart, twelve bar rows a
    // side and the pie with its percentages.
    function test_panelsShowTheReplies() {
        const shell = make()
        const view = open(shell)
        const area = view.gameEventNavigator
        tryCompare(view.homeEventList, "count", 2)
        compare(view.guestEventList.count, 2)
        const chart = area.dataChart
        tryVerify(() => chart.pieDrawable)
        compare(findChild(chart, "homeShareLabel").text, "55%")
        compare(findChild(chart, "guestShareLabel").text, "45%")
        verify(!findChild(chart, "noChartData").visible)
        compare(rowsNamed(chart.dataList, "homeBarRow").length, 12)
        compare(rowsNamed(chart.guestDataList, "guestBarRow").length, 12)
        compare(rowsNamed(chart.dataList, "homeBarRow")[2].value, 5)
        compare(chart.home_statisData[2], 5)
        compare(chart.guest_statisData[11], 25)

        mouseClick(entry(view, 1))
        const lineups = area.lineupList
        tryVerify(() => rowsNamed(findChild(lineups, "homeLineupColumn"), "lineupRow").length === 3
                  && rowsNamed(findChild(lineups, "guestLineupColumn"), "lineupRow").length === 3)
        const rows = []
        for (const column of ["homeLineupColumn", "guestLineupColumn"])
            for (const row of rowsNamed(findChild(lineups, column), "lineupRow"))
                rows.push(row.Accessible.name)
        compare(rows, ["Number 9, Diego Silva", "Number 10, Tom Reed", "Number 18, Ivan Xu",
                       "Number 7, Min Zhang", "Number 11, Carlos Ueda", "Number 21, Jun Kim"])
        verify(findChild(findChild(lineups, "homeLineupColumn"), "substitutesHeading").visible)
        view.back()
    }

    // A pie needs two known shares with a sum above 0; otherwise an empty ring says so.
    function test_pieOrNoData_data() {
        return [
            { tag: "55 / 45", home: "0.55", guest: "0.45", drawn: true, sweep: 198 },
            { tag: "0.29 / 0.71 rounds", home: "0.29", guest: "0.71", drawn: true, sweep: 104.4 },
            { tag: "zero shares", home: "0", guest: "0", drawn: false },
            { tag: "one share missing", home: "0.6", guest: "x", drawn: false },
        ]
    }
    function test_pieOrNoData(data) {
        DetailsFixture.resetService()
        DetailsFixture.script(testCase.id, eventsReply, lineupsReply, statistics(data.home, data.guest))
        const shell = make()
        const view = open(shell)
        const chart = view.gameEventNavigator.dataChart
        tryVerify(() => chart.home_statisData[0] === 1, 3000, "the reply reached the panel")
        compare(findChild(chart, "pie").visible, data.drawn)
        compare(findChild(chart, "noChartData").visible, !data.drawn)
        if (data.drawn) {
            fuzzyCompare(chart.homeShareSweep, data.sweep, 0.01)
            compare(findChild(chart, "homeShareLabel").text, Math.round(Number(data.home) * 100) + "%")
        } else {
            compare(findChild(chart, "noChartData").text, "No data")
        }
        view.back()
    }

    // Popped while all three requests are still out; the late replies change nothing,
    // reach no destroyed object and print no warning.
    function test_poppedWhileRequestsAreOut() {
        const events = DetailsFixture.eventsTarget(testCase.id)
        const lineups = DetailsFixture.lineupsTarget(testCase.id)
        const stats = DetailsFixture.statisticsTarget(testCase.id)
        for (const t of [events, lineups, stats])
            DetailsFixture.hold(t)
        const shell = make()
        const view = open(shell)
        tryVerify(() => DetailsFixture.held(events) === 1 && DetailsFixture.held(lineups) === 1 && DetailsFixture.held(stats) === 1)
        DetailsFixture.clearWarnings()
        const before = DetailsFixture.answered
        view.back()
        compare(shell.currentNavigator.depth, 1)
        wait(0) // the screen's deferred delete
        for (const t of [events, lineups, stats])
            DetailsFixture.release(t)
        tryVerify(() => DetailsFixture.answered >= before + 3, 5000, "the three replies came back")
        wait(0)
        compare(DetailsFixture.warnings, [])
    }

    // What a screen reader reaches: the back button, the two switch entries, every event
    // row (minute, kind, player) and every line-up row, by role and name.
    function test_accessibility() {
        const shell = make()
        const view = open(shell)
        const area = view.gameEventNavigator
        tryCompare(view.guestEventList, "count", 2)
        const back = Accessibility.find(shell.currentNavigator.actionBar, Accessible.Button)
        compare(names(back), ["Back"])
        compare(names(Accessibility.find(view.btnBar, Accessible.PageTab)), ["Statistics", "Line-ups"])
        // Each event row is one item: minute, kind and players (the rows are made as the
        // lists lay out, which on a busy machine can come after the counts).
        tryVerify(() => Accessibility.find(view.homeEventList, Accessible.ListItem).length === 2
                  && Accessibility.find(view.guestEventList, Accessible.ListItem).length === 2)
        compare(names(Accessibility.find(view.homeEventList, Accessible.ListItem)),
                ["Minute 12, Goal, Diego Silva", "Minute 55, Substitution, Ivan Xu on, Jun Kim off"])
        compare(names(Accessibility.find(view.guestEventList, Accessible.ListItem)),
                ["Minute 30, Yellow card, Min Zhang", "Minute 77, Own goal, Carlos Ueda"])
        // Pressed through the accessibility interface, the line-up entry shows its panel.
        verify(Accessibility.act(Accessibility.find(view.btnBar, Accessible.PageTab)[1].item, "Press"))
        compare(area.state, "lineUp")
        tryCompare(area.guesLineups, "count", 3)
        compare(names(Accessibility.find(area.lineupList, Accessible.ListItem)),
                ["Number 9, Diego Silva", "Number 10, Tom Reed", "Number 18, Ivan Xu",
                 "Number 7, Min Zhang", "Number 11, Carlos Ueda", "Number 21, Jun Kim"])
        // In the user's language.
        DetailsFixture.setLocale("zh_CN")
        compare(names(Accessibility.find(view.btnBar, Accessible.PageTab)), ["技术统计", "阵容"])
        compare(names(Accessibility.find(shell.currentNavigator.actionBar, Accessible.Button)), ["返回"])
        compare(names(Accessibility.find(view.homeEventList, Accessible.ListItem))[0], "第12分钟，进球，Diego Silva")
        view.back()
    }

    // Portrait and landscape differ in the header only: compact in landscape.
    function test_layoutFollowsTheOrientation() {
        const shell = make()
        const view = open(shell)
        compare(view.state, "portrait")
        const tall = findChild(view, "header").height
        shell.width = 700
        shell.height = 400
        compare(view.state, "landscape")
        verify(findChild(view, "header").height < tall)
        verify(findChild(view, "startTimeCompact").visible)
        shell.width = testCase.width
        shell.height = testCase.height
        compare(view.state, "portrait")
        compare(findChild(view, "header").height, tall)
        view.back()
    }
}
