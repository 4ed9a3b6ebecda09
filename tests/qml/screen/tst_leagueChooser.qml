import QtQuick
import QtTest
import Strova
import StrovaTest

// The league chooser screen: its tiles and buttons edit the pending flags of the screen
// that opened it, OK applies them, pops and calls back, Cancel puts them back to what
// applies and pops, select all and invert act on what the search shows, and the search
// field narrows the tiles.
//
// Qt 6.4's qmllint knows QVariantMap, QVariantList and QStringList (what Accessibility and
// the fixture return) as types without members: reading a field of one or calling an
// array method on it is a type warning there, turned off on those lines only.
Item {
    id: root
    width: 400
    height: 700

    Component {
        id: chooserComponent
        LeagueChoiseView { anchors.fill: parent }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: tc
        name: "LeagueChooser"
        when: windowShown

        property var leagues: []

        function init() {
            ScreenFixture.resetShell()
            ScreenFixture.resetCallbacks()
            leagues = [ScreenFixture.leagueRecord(101, "英超"), ScreenFixture.leagueRecord(102, "Serie A"),
                       ScreenFixture.leagueRecord(103, "西甲")]
            for (const l of leagues) {
                l.temporarySelected = true; l.selectedForUser = true
                l.temporarySelected_schedule = true; l.selectedForUser_schedule = true
            }
        }
        function openChooser(isSourceView) {
            const view = createTemporaryObject(chooserComponent, root,
                                               { viewData: ScreenFixture.chooserData(leagues, isSourceView) })
            view.activated()
            compare(view.allLeagues.count, 3)
            waitForRendering(view)
            return view
        }
        function tiles(view) {
            const grid = findChild(view, "datasList")
            const out = []
            for (let i = 0; i < grid.count; ++i) {
                grid.currentIndex = i
                out.push(grid.currentItem.children[0])
            }
            return out
        }
        function button(view, name) {
            const b = findChild(view, name)
            verify(b !== null, name)
            return b
        }

        function test_kinds_data() {
            return [{ tag: "scores", isSourceView: true }, { tag: "schedule", isSourceView: false }]
        }
        // Select all then invert unchecks everything; a tile tap rechecks one; OK applies
        // only to the opener's kind, pops and calls back.
        function test_kinds(data) {
            const view = openChooser(data.isSourceView)
            const t = tiles(view)
            compare(t.length, 3)
            compare(t[0].checkBox.checked, true)
            mouseClick(button(view, "selectAllBtn"))
            mouseClick(button(view, "invertBtn"))
            for (const tile of t)
                compare(tile.checkBox.checked, false)

            const tileSpy = createTemporaryObject(spyComponent, tc, { target: t[1], signalName: "leagueSelectedChangeEvent" })
            mouseClick(t[1])
            compare(tileSpy.count, 1)
            compare(t[1].checkBox.checked, true)

            for (const l of leagues) {
                compare(l.selectedForUser, true)
                compare(l.selectedForUser_schedule, true)
            }
            mouseClick(button(view, "okBtn"))
            compare(ScreenFixture.pops, 1)
            compare(ScreenFixture.callbacks, 1)
            const expected = [false, true, false]
            for (let i = 0; i < 3; ++i) {
                const l = leagues[i]
                if (data.isSourceView) {
                    compare(l.temporarySelected, expected[i]); compare(l.selectedForUser, expected[i])
                    compare(l.temporarySelected_schedule, true); compare(l.selectedForUser_schedule, true)
                } else {
                    compare(l.temporarySelected_schedule, expected[i]); compare(l.selectedForUser_schedule, expected[i])
                    compare(l.temporarySelected, true); compare(l.selectedForUser, true)
                }
            }
        }

        // Cancel pops without calling back and puts the ticks back to what applies, so the
        // next opening shows the applied choice.
        function test_cancel() {
            let view = openChooser(true)
            mouseClick(tiles(view)[0])
            compare(tiles(view)[0].checkBox.checked, false)
            mouseClick(button(view, "cancelBtn"))
            compare(ScreenFixture.pops, 1)
            compare(ScreenFixture.callbacks, 0)
            compare(leagues[0].selectedForUser, true)
            compare(leagues[0].temporarySelected, true)
            view.deactivated()
            compare(view.allLeagues.count, 0)
            view.destroy()

            view = openChooser(true)
            compare(tiles(view)[0].checkBox.checked, true)
            mouseClick(button(view, "okBtn"))
            compare(leagues[0].selectedForUser, true)
        }

        // While a search is on, select all and invert act on the leagues it found.
        function test_buttonsActOnSearchResult() {
            const view = openChooser(true)
            findChild(view, "searchField").text = "甲"
            tryCompare(findChild(view, "datasList"), "count", 1)
            mouseClick(button(view, "invertBtn"))
            compare([leagues[0].temporarySelected, leagues[1].temporarySelected, leagues[2].temporarySelected],
                    [true, true, false])
            mouseClick(button(view, "selectAllBtn"))
            compare(leagues[2].temporarySelected, true)
            findChild(view, "searchField").text = ""
            mouseClick(button(view, "invertBtn"))
            compare([leagues[0].temporarySelected, leagues[1].temporarySelected, leagues[2].temporarySelected],
                    [false, false, false])
        }

        function test_search() {
            const view = openChooser(true)
            const field = findChild(view, "searchField")
            mouseClick(field)
            keyClick(Qt.Key_S); keyClick(Qt.Key_E); keyClick(Qt.Key_R)
            compare(view.chooser.shownLeagues.count, 1)
            tryCompare(findChild(view, "datasList"), "count", 1)
            compare(tiles(view)[0].league, leagues[1])
            field.text = "甲"
            compare(view.chooser.shownLeagues.count, 1)
            compare(view.chooser.shownLeagues.get(0), leagues[2])
            field.text = ""
            compare(view.chooser.shownLeagues.count, 3)
        }

        // For a screen reader the tiles are check boxes named after their leagues (the box
        // drawn inside is not a second one), toggled like a tap; the search field and the
        // buttons carry their names.
        function test_controlsForScreenReaders() {
            const view = openChooser(true)
            const boxes = Accessibility.find(findChild(view, "datasList"), Accessible.CheckBox)
            compare(boxes.map(b => b.name), ["英超", "Serie A", "西甲"]) // qmllint disable type
            compare(boxes.map(b => b.checked), [true, true, true])
            verify(Accessibility.act(boxes[1].item, "Toggle"))
            compare(leagues[1].temporarySelected, false)
            compare(Accessibility.describe(boxes[1].item).checked, false)

            const field = Accessibility.describe(findChild(view, "searchField"))
            compare(field.role, Accessible.EditableText)
            compare(field.name, "Search leagues")
            const buttons = Accessibility.find(findChild(view, "butGroup"), Accessible.Button)
            compare(buttons.map(b => b.name), ["Select all", "Invert", "Cancel", "OK"])
            findChild(view, "searchField").text = "zz"
            compare(Accessibility.describe(findChild(view, "clearSearch")).name, "Clear search")
            ScreenFixture.setLocale("zh_TW")
            compare(Accessibility.describe(findChild(view, "clearSearch")).name, "清除搜尋")
            ScreenFixture.setLocale("en_US")
        }

        // A day without leagues (the schedule before a day is chosen) says so, in the
        // user's language.
        function test_noLeaguesSaysSo() {
            const view = createTemporaryObject(chooserComponent, root,
                                               { viewData: ScreenFixture.chooserData([], false) })
            view.activated()
            waitForRendering(view)
            const empty = findChild(view, "emptyText")
            verify(empty.visible)
            compare(empty.text, "No leagues to choose from")
            ScreenFixture.setLocale("zh_CN")
            compare(empty.text, "没有可选的联赛")
            ScreenFixture.setLocale("en_US")
        }

        // A search that finds nothing shows the empty mark; the clear button brings every
        // tile back.
        function test_searchNothingThenClear() {
            const view = openChooser(true)
            const field = findChild(view, "searchField")
            const clear = findChild(view, "clearSearch")
            const grid = findChild(view, "datasList")
            verify(!clear.visible)
            verify(!findChild(view, "emptyMark").visible)
            verify(!findChild(view, "emptyText").visible)
            field.text = "zz"
            tryCompare(grid, "count", 0)
            verify(findChild(view, "emptyMark").visible)
            compare(findChild(view, "emptyText").text, "No league matches the search")
            verify(findChild(view, "emptyText").visible)
            verify(clear.visible)
            mouseClick(clear)
            compare(field.text, "")
            tryCompare(grid, "count", 3)
            verify(!findChild(view, "emptyMark").visible)
            verify(!clear.visible)
        }
    }
}
