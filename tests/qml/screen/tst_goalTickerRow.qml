import QtQuick
import QtTest
import Strova
import StrovaTest

// One line of the goal ticker: the word, the teams, the score and the minute; a line whose
// teams nobody has named yet still says "Goal" and the score (no empty band).
Item {
    id: root
    width: 400
    height: 60

    Component {
        id: rowComponent
        GoalTickerRow { width: 400; height: 50 }
    }

    TestCase {
        name: "GoalTickerRow"
        when: windowShown

        function init() {
            ScreenFixture.setLocale("en_US")
        }
        function text(row, name) {
            const item = findChild(row, name)
            verify(item !== null, "no " + name)
            return item.visible ? item.text : ""
        }

        function test_line_data() {
            return [
                { tag: "named", unnamed: false, disallowed: false, word: "Goal", home: "Lions", guest: "Tigers", spoken: "Goal Lions 2 - 1 Tigers 67'" },
                { tag: "disallowed", unnamed: false, disallowed: true, word: "Goal disallowed", home: "Lions", guest: "Tigers", spoken: "Goal disallowed Lions 2 - 1 Tigers 67'" },
                { tag: "no team named", unnamed: true, disallowed: false, word: "Goal", home: "", guest: "", spoken: "Goal 2 - 1 67'" },
            ]
        }
        function test_line(data) {
            const line = ScreenFixture.tickerLine({ home: "Lions", guest: "Tigers", homeScore: 2, guestScore: 1, minute: 67,
                                              unnamed: data.unnamed }, true, data.disallowed)
            const row = createTemporaryObject(rowComponent, root, { line: line })
            verify(row !== null)
            compare(text(row, "tickerWord"), data.word)
            compare(text(row, "tickerHome"), data.home)
            compare(text(row, "tickerGuest"), data.guest)
            compare(text(row, "tickerScore"), "2 - 1")
            compare(text(row, "tickerMinute"), "67'")
            compare(row.spoken, data.spoken)
            // Something is drawn inside the band.
            const score = findChild(row, "tickerScore")
            verify(score.visible && score.width > 0)
            const inRow = score.mapToItem(row, 0, 0)
            verify(inRow.x >= 0 && inRow.x + score.width <= row.width)
        }
    }
}
