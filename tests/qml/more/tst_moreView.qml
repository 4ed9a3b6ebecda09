import QtQuick
import QtTest
import Strova
import StrovaTest

// The More menu: four entries with their pictures and names, each acting at the first
// tap (settings, feedback and news push their screens, exit ends the run without
// storing anything), a second tap on the selected entry doing nothing, and the news
// entry waiting until its screen exists.
TestCase {
    id: tc
    name: "MoreView"
    width: 400
    height: 700
    when: windowShown

    Component {
        id: navComponent
        BaseViewNavigator {
            width: 400
            height: 700
            firstView: "MoreView"
            active: true
        }
    }

    function makeMenu() {
        const nav = createTemporaryObject(navComponent, tc.parent)
        verify(nav)
        tryVerify(() => nav.activeScreen !== null)
        const view = nav.activeScreen
        compare(view.objectName, "MoreView")
        waitForRendering(view)
        return { nav: nav, view: view }
    }
    function entry(view, index) {
        const buttons = view.btnBar.barButtons()
        compare(buttons.length, 4)
        return buttons[index]
    }

    function init() {
        MoreFixture.reset()
    }

    Component {
        id: sizedNavComponent
        BaseViewNavigator {
            height: 700
            firstView: "MoreView"
            active: true
        }
    }

    // The menu, settings and feedback keep the other screens' column: full width but a
    // margin on a phone, at most the shared column width and centred on a wide window.
    function test_centredColumn_data() {
        const rows = []
        for (const w of [360, 1280]) {
            rows.push({ tag: "More " + w, width: w, screen: "", column: "moreColumn" })
            rows.push({ tag: "Settings " + w, width: w, screen: "SettingsView", column: "settingsColumn" })
            rows.push({ tag: "Feedback " + w, width: w, screen: "UserFeedBackView", column: "feedbackColumn" })
        }
        return rows
    }
    function test_centredColumn(data) {
        const nav = createTemporaryObject(sizedNavComponent, tc.parent, { width: data.width })
        verify(nav)
        tryVerify(() => nav.activeScreen !== null)
        if (data.screen.length > 0)
            nav.push(data.screen, null)
        const view = nav.activeScreen
        tryVerify(() => view.width === data.width)
        const column = findChild(view, data.column)
        verify(column, data.column)
        const expected = Math.min(data.width - 24, StrovaConstant.columnWidth)
        compare(column.width, expected)
        const left = column.mapToItem(view, 0, 0).x
        fuzzyCompare(left, (data.width - expected) / 2, 0.5)
        if (data.width === 1280)
            verify(column.width < data.width - 24)
    }

    function test_fourEntriesLaidOutWithTheirPictures() {
        const m = makeMenu()
        const names = ["Settings", "Feedback", "News", "Exit"]
        const pictures = ["set", "fd", "news", "exit"]
        let x = 0
        for (let i = 0; i < 4; ++i) {
            const b = entry(m.view, i)
            compare(b.text, names[i])
            verify(String(b.iconSource).endsWith("assets/" + pictures[i] + "_" + StrovaConstant.densitySuffix() + ".png"),
                   String(b.iconSource))
            // Side by side, a quarter of the bar each.
            compare(b.x, x)
            fuzzyCompare(b.width, m.view.btnBar.width / 4, 0.5)
            verify(b.height > 0)
            x += b.width
            compare(b.checked, false)
        }
        compare(m.view.btnBar.selectedIndex, -1)
        // News stays disabled until its screen is part of Strova.
        compare(entry(m.view, 2).enabled, m.view.hasNewsView)
        for (const i of [0, 1, 3])
            verify(entry(m.view, i).enabled)
    }

    function test_entryPushesItsScreen_data() {
        return [
            { tag: "settings", index: 0, kind: "SettingsView" },
            { tag: "feedback", index: 1, kind: "UserFeedBackView" },
            { tag: "news", index: 2, kind: "NewsView" },
        ]
    }
    function test_entryPushesItsScreen(data) {
        const m = makeMenu()
        const b = entry(m.view, data.index)
        mouseClick(b)
        if (!b.enabled) {
            // Without its screen the entry opens nothing.
            compare(m.nav.depth, 1)
            return
        }
        compare(m.nav.depth, 2)
        compare(m.nav.kindAt(1), data.kind)
        verify(m.nav.activeScreen !== null)
        compare(m.nav.activeScreen, m.nav.screenAt(1))
    }

    // Exit ends the run at the first tap, stops new name look-ups and stores nothing
    // itself; a second tap on it (now selected) does nothing.
    function test_exitAtTheFirstTap() {
        const m = makeMenu()
        const before = MoreFixture.storedText()
        mouseClick(entry(m.view, 3))
        compare(MoreFixture.exits, 1)
        verify(StrovaModel.isToExit)
        compare(m.nav.depth, 1)
        compare(MoreFixture.storedText(), before)
        compare(m.view.btnBar.selectedIndex, 3)
        mouseClick(entry(m.view, 3))
        compare(MoreFixture.exits, 1)
        compare(m.view.btnBar.selectedIndex, -1)
    }

    function test_entriesSpeakTheirNames() {
        const m = makeMenu()
        const buttons = Accessibility.find(m.view, Accessible.Button)
        compare(buttons.map(b => b.name), ["Settings", "Feedback", "News", "Exit"])
        StrovaModel.settings.language = "zh_CN"
        compare(Accessibility.find(m.view, Accessible.Button).map(b => b.name), ["设置", "意见反馈", "新闻", "退出"])
    }
}
