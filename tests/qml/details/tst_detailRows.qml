pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Strova
import StrovaTest

// The rows of the details screen on their own: an event row's arrangement, icon, minute
// and player text, a row reused for an event without a picture, and the statistics bar
// rows drawn where their geometry says.
Item {
    id: root
    width: 400
    height: 400

    Component {
        id: eventRowComponent
        GameEventItemRenderer { width: 200 }
    }
    Component {
        id: homeBarComponent
        ColorGroupRenderer { height: 20 }
    }
    Component {
        id: guestBarComponent
        ColorGroupRenderer_2 { height: 20 }
    }
    Component {
        id: eventListComponent
        ListView {
            id: list
            property ScheduleDetailsModel details: ScheduleDetailsModel {}
            property int made: 0
            property int reused: 0
            width: 200
            height: 100
            cacheBuffer: 0
            reuseItems: true
            model: details.homeTeamGameEvents
            delegate: GameEventItemRenderer {
                required property QtObject modelData
                width: list.width
                rowData: modelData
                Component.onCompleted: ++list.made
                ListView.onReused: ++list.reused
            }
        }
    }

    TestCase {
        name: "DetailRows"
        when: windowShown

        function init() {
            DetailsFixture.setLocale("en_US")
        }

        // Each kind's picture in the density's size; a kind outside the seven shows none.
        function test_eventRow_data() {
            return [
                { tag: "goal", row: "67,0,0,Diego Silva,null", icon: "football_16.png", minute: "67'", player: "Diego Silva", side: "home" },
                { tag: "own goal", row: "12,1,1,Ivan Xu,null", icon: "pen_16.png", minute: "12'", player: "Ivan Xu", side: "guest" },
                { tag: "penalty", row: "30,2,0,Tom Reed,null", icon: "dq_16.png", minute: "30'", player: "Tom Reed", side: "home" },
                { tag: "yellow", row: "44,3,1,Jun Kim,null", icon: "yel_16.png", minute: "44'", player: "Jun Kim", side: "guest" },
                { tag: "red", row: "50,4,0,Min Zhang,null", icon: "redC_16.png", minute: "50'", player: "Min Zhang", side: "home" },
                { tag: "second yellow", row: "81,5,1,Carlos Ueda,null", icon: "y2r_16.png", minute: "81'", player: "Carlos Ueda", side: "guest" },
                { tag: "substitution", row: "60,6,0,Ivan Xu,Jun Kim", icon: "updown_16.png", minute: "60'", player: "Ivan Xu↑ \nJun Kim ↓", side: "home" },
                { tag: "type 9", row: "90,9,1,Tom Reed,null", icon: "", minute: "90'", player: "Tom Reed", side: "guest" },
                { tag: "player null", row: "3,0,0,null,null", icon: "football_16.png", minute: "3'", player: "", side: "home" },
                { tag: "markup in a name", row: "8,3,1,<b>Bold</b> & Co,null", icon: "yel_16.png", minute: "8'", player: "<b>Bold</b> & Co", side: "guest" },
            ]
        }
        function test_eventRow(data) {
            const row = createTemporaryObject(eventRowComponent, root, { rowData: DetailsFixture.event(data.row) })
            verify(row)
            const icon = findChild(row, "eventIcon")
            compare(String(icon.source).split("/").pop(), data.icon)
            compare(icon.visible, data.icon.length > 0)
            if (data.icon.length > 0)
                tryCompare(icon, "status", Image.Ready)
            compare(findChild(row, "minute").text, data.minute)
            compare(row.playerText, data.player)
            // One text per line, each plain text.
            const lines = []
            const player = findChild(row, "player")
            for (let i = 0; i < player.children.length; ++i)
                if (player.children[i].objectName === "playerLine") {
                    lines.push(player.children[i].text)
                    compare(player.children[i].textFormat, Text.PlainText)
                }
            compare(lines.join("\n"), data.player)
            verify(findChild(row, data.side + "Arrangement"), "the " + data.side + " arrangement")
            compare(row.height, 50)
        }

        // Each kind's picture in the size of the density class: 12, 16 or 24 px, 12 at any
        // other density; the picture is there.
        function test_eventIconByDensity_data() {
            return [
                { tag: "goal 160", type: 0, dpi: 160, file: "football_12.png", size: 12 },
                { tag: "own goal 240", type: 1, dpi: 240, file: "pen_16.png", size: 16 },
                { tag: "penalty 320", type: 2, dpi: 320, file: "dq_24.png", size: 24 },
                { tag: "second yellow 160", type: 5, dpi: 160, file: "y2r_12.png", size: 12 },
                { tag: "substitution 320", type: 6, dpi: 320, file: "updown_24.png", size: 24 },
                { tag: "other density", type: 0, dpi: 480, file: "football_12.png", size: 12 },
                { tag: "negative kind has none", type: -1, dpi: 240, file: "", size: 16 },
            ]
        }
        function test_eventIconByDensity(data) {
            const before = DetailsFixture.dpi()
            DetailsFixture.setDpi(data.dpi)
            const row = createTemporaryObject(eventRowComponent, root, { rowData: DetailsFixture.event("5," + data.type + ",0,A,B") })
            const icon = findChild(row, "eventIcon")
            compare(String(icon.source).split("/").pop(), data.file)
            compare(icon.width, data.size)
            if (data.file.length > 0)
                tryCompare(icon, "status", Image.Ready)
            else
                verify(!icon.visible)
            DetailsFixture.setDpi(before)
        }

        // The minute sits next to the middle line: at the right end of a home row, at the
        // left end of a guest row.
        function test_minuteBesideTheMiddleLine() {
            const home = createTemporaryObject(eventRowComponent, root, { rowData: DetailsFixture.event("67,0,0,A,null") })
            const guest = createTemporaryObject(eventRowComponent, root, { rowData: DetailsFixture.event("67,0,1,B,null") })
            const homeMinute = findChild(home, "minute")
            const guestMinute = findChild(guest, "minute")
            verify(homeMinute.mapToItem(home, homeMinute.width, 0).x > home.width - 20)
            verify(guestMinute.mapToItem(guest, 0, 0).x < 20)
        }

        // A row that showed a goal and is given an event without a picture shows no ball,
        // in place and when the list reuses it while scrolling.
        function test_rowAfterAGoalShowsNoBall() {
            const row = createTemporaryObject(eventRowComponent, root, { rowData: DetailsFixture.event("10,0,0,A,null") })
            verify(findChild(row, "eventIcon").visible)
            row.rowData = DetailsFixture.event("20,9,0,B,null")
            compare(findChild(row, "eventIcon").visible, false)
            compare(String(findChild(row, "eventIcon").source), "")
            compare(findChild(row, "minute").text, "20'")

            // Ten goals, then ten events of a kind without a picture; two rows fit the list.
            const list = createTemporaryObject(eventListComponent, root)
            const records = []
            for (let i = 0; i < 20; ++i)
                records.push((i + 1) + "," + (i < 10 ? 0 : 9) + ",0,P" + i + ",null")
            DetailsFixture.deliverEvents(list.details, records.join("_"))
            tryCompare(list, "count", 20)
            verify(findChild(list.itemAtIndex(0), "eventIcon").visible)
            // Row by row, as a finger scrolls: the rows that leave the top come back below.
            while (!list.atYEnd) {
                list.contentY = Math.min(list.contentY + 25, list.contentHeight - list.height)
                waitForRendering(list)
            }
            const shown = [list.itemAtIndex(18), list.itemAtIndex(19)]
            verify(shown.every(r => r !== null))
            // Fewer rows were made than the ten goals: every row shown now first showed a goal.
            verify(list.made <= 10 && list.reused > 0, "made " + list.made + ", reused " + list.reused)
            for (const r of shown) {
                compare(findChild(r, "eventIcon").visible, false)
                compare(String(findChild(r, "eventIcon").source), "")
            }
        }

        // A pair of values drawn as the panel draws it: the larger bar fills the room
        // beside its number, the other its share, a 0 none; the number keeps clear of its
        // bar and the two sides take the pie's colours.
        function test_barRows_data() {
            return [
                { tag: "16 : 9", value: 16, other: 9 },
                { tag: "9 : 16", value: 9, other: 16 },
                { tag: "0 : 5", value: 0, other: 5 },
                { tag: "5 : 0", value: 5, other: 0 },
                { tag: "0 : 0", value: 0, other: 0 },
            ]
        }
        function test_barRows(data) {
            for (const guest of [false, true]) {
                const row = createTemporaryObject(guest ? guestBarComponent : homeBarComponent, root,
                                                  { width: 200, value: data.value, otherValue: data.other })
                verify(row)
                const bar = findChild(row, "bar")
                const number = findChild(row, "number")
                compare(number.text, String(data.value))
                const room = 200 - number.width - 6
                if (data.value === 0) {
                    verify(!bar.visible)
                } else {
                    verify(bar.visible)
                    fuzzyCompare(bar.width, room * data.value / Math.max(data.value, data.other), 0.001)
                }
                // Anchored at the row's inner edge, the number beside the bar with a gap.
                if (guest) {
                    compare(bar.x, 0)
                    verify(number.x >= bar.x + bar.width + 6 - 0.001)
                } else {
                    fuzzyCompare(bar.x + bar.width, 200, 0.001)
                    verify(number.x + number.width <= bar.x - 6 + 0.001)
                    verify(number.x >= -0.001)
                }
                verify(number.contentWidth <= number.width)
                compare(bar.color, guest ? StrovaStyle.guestShareColor : StrovaStyle.homeShareColor)
            }
        }
    }
}
