import QtQuick
import QtTest
import Strova
import StrovaTest

// The match row on its own: running minute and state texts, the blinking marker, the
// cards, the half-time score, the goal glow and the follow control.
//
// Qt 6.4's qmllint knows QVariantMap, QVariantList and QStringList (what Accessibility and
// the fixture return) as types without members: reading a field of one or calling an
// array method on it is a type warning there, turned off on those lines only.
Item {
    id: root
    width: 400
    height: 200

    Component {
        id: rowComponent
        LiveScoreItemRenderer { width: 400 }
    }

    TestCase {
        id: tc
        name: "LiveScoreRow"
        when: windowShown

        function makeRow(fields) {
            const record = ScreenFixture.match(fields)
            const row = createTemporaryObject(rowComponent, root, { rowData: record })
            verify(row !== null)
            return row
        }
        function child(item, name) {
            const found = findChild(item, name)
            verify(found !== null, "no child " + name)
            return found
        }

        function init() {
            ScreenFixture.setServerMinutesLater(0)
            ScreenFixture.setLocale("en_US")
        }

        function test_minuteTexts_data() {
            return [
                { tag: "first half 47 min", state: 1, start: 47, text: "1st half 45" },
                { tag: "state 7 after 47 min", state: 7, start: 47, text: " 45+" },
                { tag: "state 9 after 47 min", state: 9, start: 47, text: " 45+" },
                { tag: "second half 50 min", state: 3, start: 110, half: 50, text: "2nd half 90" },
                { tag: "state 8 second half 50 min", state: 8, start: 110, half: 50, text: " 90+'" },
                { tag: "state 7 half start 40 min ago", state: 7, start: 100, half: 40, text: "" },
                { tag: "start later than server", state: 1, start: -20, text: "1st half 0" },
                { tag: "half-time", state: 2, start: 50, text: "Half-time" },
                { tag: "finished", state: 4, start: 120, text: "Full time" },
                { tag: "cancelled", state: 5, start: 120, text: "Cancelled" },
                { tag: "postponed", state: 6, start: 120, text: "Postponed" },
            ]
        }
        function test_minuteTexts(data) {
            const fields = { state: data.state, startMinutesAgo: data.start }
            if (data.half !== undefined)
                fields.halfMinutesAgo = data.half
            const row = makeRow(fields)
            compare(row.timeString, data.text)
            compare(child(row, "timeLabel").text, data.text)
        }

        // Half-time: state text, half-time score and the blinking marker; finished: the
        // state text, the half-time score and no marker.
        function test_markerAndHalfScore_data() {
            return [
                { tag: "half-time", state: 2, blinks: true, text: "Half-time" },
                { tag: "finished", state: 4, blinks: false, text: "Full time" },
            ]
        }
        function test_markerAndHalfScore(data) {
            const row = makeRow({ state: data.state, startMinutesAgo: 60, homeHalf: 1, awayHalf: 2 })
            const marker = child(row, "secondMarker")
            compare(child(row, "halfScore").text, "HT 1:2")
            compare(child(row, "timeLabel").text, data.text)
            compare(marker.visible, data.blinks)
            // The marker shows the second clock's phase, and flips without a fade.
            compare(row.needShowSecond, data.blinks && ScreenFixture.clockPhase())
            verify(ScreenFixture.fireClock(row.clock))
            compare(row.needShowSecond, data.blinks && ScreenFixture.clockPhase())
            const lit = row.needShowSecond
            verify(ScreenFixture.fireClock(row.clock))
            compare(row.needShowSecond, data.blinks && !lit)
            if (data.blinks) {
                // Lit in full, dimmed to 0.15 of its colour.
                if (!row.needShowSecond)
                    verify(ScreenFixture.fireClock(row.clock))
                compare(marker.color.a, 1)
                verify(ScreenFixture.fireClock(row.clock))
                fuzzyCompare(marker.color.a, 0.15, 0.005)
                compare(Qt.rgba(marker.color.r, marker.color.g, marker.color.b, 1), StrovaStyle.inPlayColor)
                compare(marker.opacity, 1)
            }
        }

        function test_teamsScoresAndCards() {
            const row = makeRow({ state: 3, startMinutesAgo: 70, halfMinutesAgo: 10,
                                  home: "Arsenal", guest: "Chelsea", league: "Premier League", leagueId: 39,
                                  homeScore: 2, guestScore: 1, homeYellow: 2, awayRed: 1 })
            compare(child(row, "homeName").text, "Arsenal")
            compare(child(row, "guestName").text, "Chelsea")
            compare(child(row, "leagueName").text, "Premier League")
            compare(child(row, "homeScore").text, "2")
            compare(child(row, "guestScore").text, "1")
            verify(child(row, "homeYellowCard").visible)
            verify(!child(row, "homeRedCard").visible)
            verify(child(row, "awayRedCard").visible)
            verify(!child(row, "awayYellowCard").visible)
            verify(child(row, "startTime").text.match(/^\d\d:\d\d$/))
            // A change of the record shows at once.
            row.liveScore.hometeamsource = 3
            row.liveScore.awayyellowcardnum = 1
            compare(child(row, "homeScore").text, "3")
            verify(child(row, "awayYellowCard").visible)
        }

        // A short name keeps one line at full size; a long one takes two lines and is
        // shown whole, and the row grows to hold it.
        function test_longTeamNames_data() {
            return [
                { tag: "short", name: "Lazio", lines: 1 },
                { tag: "long", name: "Brighton and Hove Albion", lines: 2 },
            ]
        }
        function test_longTeamNames(data) {
            const plain = makeRow({ state: 0 })
            const row = makeRow({ state: 0, home: data.name, guest: data.name })
            for (const name of ["homeName", "guestName"]) {
                const label = child(row, name)
                compare(label.text, data.name)
                compare(label.lineCount, data.lines)
                verify(!label.truncated, name + " cut")
                verify(label.y >= 0 && label.y + label.height <= label.parent.height, name + " outside its group")
                if (data.lines === 1)
                    compare(label.font.pixelSize, StrovaConstant.getDataLabelSize_16())
            }
            if (data.lines === 2)
                verify(row.height > plain.height)
            else
                compare(row.height, plain.height)
        }

        // In the narrowest window (360 wide), a team name of twelve Chinese characters
        // takes at most two lines and is shown whole; so does a long English one.
        // The league badge shows its whole name (up to 16 Latin or 4 Chinese characters).
        function test_longNamesInTheNarrowestWindow_data() {
            return [
                { tag: "twelve Chinese characters", name: "塔恩维尔流浪者二队预备队", league: "维德预备", locale: "zh_CN" },
                { tag: "long English name", name: "Wolverhampton Wanderers", league: "Champions League", locale: "en_US" },
            ]
        }
        function test_longNamesInTheNarrowestWindow(data) {
            ScreenFixture.setLocale(data.locale)
            const row = createTemporaryObject(rowComponent, root,
                                              { width: 360, rowData: ScreenFixture.match({ state: 3, startMinutesAgo: 70, halfMinutesAgo: 10,
                                                                                     home: data.name, guest: data.name,
                                                                                     league: data.league, leagueId: 900 + data.league.length }) })
            compare(child(row, "leagueName").text, data.league)
            verify(!child(row, "leagueName").truncated, "badge cut")
            for (const name of ["homeName", "guestName"]) {
                const label = child(row, name)
                verify(label.lineCount <= 2, name + ": " + label.lineCount + " lines")
                verify(!label.truncated, name + " cut")
            }
            // The minute column and the league badge do not meet.
            const badge = child(row, "leagueName").parent
            const column = child(row, "minuteGroup")
            verify(badge.mapToItem(row, badge.width, 0).x <= column.x, "badge runs into the minute column")
        }

        // In the narrowest window every row writes its names in one size, and a name that
        // needs two lines splits about evenly: never one character alone on the second
        // line, never inside a word of a name made of words.
        function test_namesOneSizeTwoEvenLines_data() {
            return [
                { tag: "Chinese", locale: "zh_CN", short: "里尔", long: "费尔迈尔流浪者二队" },
                { tag: "English", locale: "en_US", short: "Lille", long: "Brannock City Rovers" },
            ]
        }
        function test_namesOneSizeTwoEvenLines(data) {
            ScreenFixture.setLocale(data.locale)
            const make = name => createTemporaryObject(rowComponent, root,
                                                       { width: 360, rowData: ScreenFixture.match({ state: 0, home: name, guest: name }) })
            const shortRow = make(data.short)
            const longRow = make(data.long)
            for (const name of ["homeName", "guestName"]) {
                compare(child(longRow, name).font.pixelSize, child(shortRow, name).font.pixelSize)
                compare(child(longRow, name).font.pixelSize, StrovaConstant.getDataLabelSize_16())
                compare(child(shortRow, name).lineCount, 1)
            }
            const label = child(longRow, "guestName")
            tryCompare(label, "lineCount", 2)
            verify(!label.truncated)
            const whole = createTemporaryObject(metricsComponent, tc, { font: label.font, text: label.text })
            // The longer line holds about half the name: the other holds the rest, not a
            // character left over.
            verify(label.contentWidth <= Math.ceil(whole.advanceWidth / 2) + label.font.pixelSize + 1,
                   label.contentWidth + " of " + whole.advanceWidth)
            // No word is cut: the wrap width holds the longest one.
            const words = label.text.split(" ")
            if (words.length > 1) {
                const longest = createTemporaryObject(metricsComponent, tc,
                                                      { font: label.font, text: words.reduce((a, b) => b.length > a.length ? b : a) })
                verify(label.width >= longest.advanceWidth)
            }
        }

        // The minute or state sits in one column, whatever the league's name and the state.
        function test_minuteColumnIsFixed() {
            const rows = [makeRow({ state: 3, startMinutesAgo: 70, halfMinutesAgo: 10, league: "CSL", leagueId: 801 }),
                          makeRow({ state: 4, startMinutesAgo: 120, league: "Champions League", leagueId: 802 }),
                          makeRow({ state: 0, startMinutesAgo: -30, league: "Scottish Prem", leagueId: 803 })]
            const column = child(rows[0], "minuteGroup")
            for (const r of rows) {
                compare(child(r, "minuteGroup").x, column.x)
                compare(child(r, "minuteGroup").width, column.width)
                const label = child(r, "timeLabel")
                compare(label.mapToItem(r, label.width, 0).x, child(rows[0], "timeLabel").mapToItem(rows[0], label.width, 0).x)
                verify(!label.truncated, label.text + " cut")
            }
        }

        // A score shows once the match has kicked off; before that, and for a cancelled
        // or postponed match, a dash. Only a match in play blinks.
        function test_scoreByState_data() {
            return [
                { tag: "not begun", state: 0, score: "-", blinks: false },
                { tag: "first half", state: 1, score: "2", blinks: true },
                { tag: "finished", state: 4, score: "2", blinks: false },
                { tag: "cancelled", state: 5, score: "-", blinks: false },
                { tag: "state 8", state: 8, score: "2", blinks: true },
                { tag: "state 17", state: 17, score: "-", blinks: false },
            ]
        }
        function test_scoreByState(data) {
            const row = makeRow({ state: data.state, startMinutesAgo: 30, homeScore: 2, guestScore: 2 })
            compare(child(row, "homeScore").text, data.score)
            compare(child(row, "guestScore").text, data.score)
            compare(child(row, "secondMarker").visible, data.blinks)
            row.liveScore.state = 4
            compare(child(row, "homeScore").text, "2")
            verify(!child(row, "secondMarker").visible)
        }

        function test_featuredMark() {
            verify(child(makeRow({ state: 0, grounder: true }), "grounder").visible)
            verify(!child(makeRow({ state: 0, grounder: false }), "grounder").visible)
        }

        // The side that scored glows; the other does not.
        function test_goalGlow() {
            const row = makeRow({ state: 1, startMinutesAgo: 20 })
            verify(!child(row, "homeGlow").visible)
            row.liveScore.isGuestTeamGoal = true
            verify(child(row, "guestGlow").visible)
            verify(!child(row, "homeGlow").visible)
            compare(child(row, "guestScore").color, "#ff0000")
            row.liveScore.isGuestTeamGoal = false
            verify(!child(row, "guestGlow").visible)
        }

        // New data recomputes at once; other values keep the match.
        function test_dataAssignment() {
            const row = makeRow({ state: 4 })
            compare(row.timeString, "Full time")
            const other = ScreenFixture.match({ state: 1, startMinutesAgo: 5 })
            row.rowData = other
            compare(row.liveScore, other)
            compare(row.timeString, "1st half 5")
            row.rowData = ScreenFixture
            compare(row.liveScore, other)
            compare(row.timeString, "1st half 5")
        }

        // The minute follows the server time at the next tick only.
        function test_minuteAdvancesWithServerTime() {
            const row = makeRow({ state: 1, startMinutesAgo: 10 })
            compare(row.timeString, "1st half 10")
            ScreenFixture.setServerMinutesLater(3)
            compare(row.timeString, "1st half 10")
            verify(ScreenFixture.fireClock(row.clock))
            compare(row.timeString, "1st half 13")
        }

        // The follow control toggles the follow mark and nothing else: the row's own tap
        // (which opens the details) does not fire.
        function test_followToggle() {
            const row = makeRow({ state: 0 })
            const follow = child(row, "followGroup")
            const rowTaps = createTemporaryObject(spyComponent, tc, { target: row, signalName: "tapped" })
            verify(!row.liveScore.isUserLike)
            compare(child(row, "likeIcon").visible, false)
            mouseClick(follow)
            verify(row.liveScore.isUserLike)
            compare(child(row, "likeIcon").visible, true)
            compare(rowTaps.count, 0)
            mouseClick(follow)
            verify(!row.liveScore.isUserLike)
            compare(rowTaps.count, 0)
            // A tap elsewhere on the row does reach it.
            mouseClick(row, 10, row.height - 6)
            compare(rowTaps.count, 1)
        }

        // A screen reader meets the row as one list item that says league, home team,
        // score, guest team and then the minute or state.
        function test_spokenName_data() {
            return [
                { tag: "in play", fields: { state: 1, startMinutesAgo: 30, homeScore: 2, guestScore: 0, league: "Coast League 1", leagueId: 901,
                                            home: "Harbour Town 1", guest: "Harbour Town 2" },
                  name: "Coast League 1, Harbour Town 1 2 : 0 Harbour Town 2, 1st half 30" },
                { tag: "not begun: no score", fields: { state: 0, league: "EPL", home: "Lazio", guest: "Roma" },
                  name: "EPL, Lazio : Roma, Not started" },
                { tag: "finished", fields: { state: 4, startMinutesAgo: 120, homeScore: 3, guestScore: 1, league: "EPL", home: "Lazio", guest: "Roma" },
                  name: "EPL, Lazio 3 : 1 Roma, Full time" },
                { tag: "cancelled", fields: { state: 5, startMinutesAgo: 120, league: "EPL", home: "Lazio", guest: "Roma" },
                  name: "EPL, Lazio : Roma, Cancelled" },
                { tag: "postponed", fields: { state: 6, startMinutesAgo: 120, league: "EPL", home: "Lazio", guest: "Roma" },
                  name: "EPL, Lazio : Roma, Postponed" },
                { tag: "added time", fields: { state: 8, startMinutesAgo: 110, halfMinutesAgo: 50, homeScore: 1, guestScore: 1,
                                               league: "EPL", home: "Lazio", guest: "Roma" },
                  name: "EPL, Lazio 1 : 1 Roma, 90+'" },
                { tag: "no minute to say", fields: { state: 7, startMinutesAgo: 100, halfMinutesAgo: 40, homeScore: 1, guestScore: 1,
                                                     league: "EPL", home: "Lazio", guest: "Roma" },
                  name: "EPL, Lazio 1 : 1 Roma" },
            ]
        }
        function test_spokenName(data) {
            const row = makeRow(data.fields)
            const item = Accessibility.describe(row)
            compare(item.role, Accessible.ListItem)
            compare(item.name, data.name)
            // The follow check box is the row's one accessible part.
            compare(Accessibility.find(row).map(c => c.role), [Accessible.CheckBox])
        }

        // The name follows the match: a goal, the next minute, another language.
        function test_spokenNameFollowsTheMatch() {
            const row = makeRow({ state: 1, startMinutesAgo: 30, homeScore: 0, guestScore: 0, league: "EPL", home: "Lazio", guest: "Roma" })
            compare(Accessibility.describe(row).name, "EPL, Lazio 0 : 0 Roma, 1st half 30") // qmllint disable type
            row.liveScore.hometeamsource = 1
            compare(Accessibility.describe(row).name, "EPL, Lazio 1 : 0 Roma, 1st half 30")
            ScreenFixture.setServerMinutesLater(2)
            verify(ScreenFixture.fireClock(row.clock))
            compare(Accessibility.describe(row).name, "EPL, Lazio 1 : 0 Roma, 1st half 32")
            ScreenFixture.setLocale("zh_CN")
            verify(ScreenFixture.fireClock(row.clock))
            compare(Accessibility.describe(row).name, "EPL, Lazio 1 : 0 Roma, 上半场 32")
        }

        // The follow control is a check box named "Follow" in the user's language; its
        // checked state is the follow mark, and its toggle action follows as a tap does.
        function test_followCheckBox() {
            const row = makeRow({ state: 0 })
            const rowTaps = createTemporaryObject(spyComponent, tc, { target: row, signalName: "tapped" })
            const follow = child(row, "followGroup")
            let box = Accessibility.describe(follow)
            compare(box.role, Accessible.CheckBox) // qmllint disable type
            compare(box.name, "Follow")
            verify(box.checkable)
            verify(!box.checked)

            mouseClick(follow)
            verify(row.liveScore.isUserLike)
            verify(Accessibility.describe(follow).checked)
            verify(Accessibility.act(follow, "Toggle"))
            verify(!row.liveScore.isUserLike)
            verify(!Accessibility.describe(follow).checked)
            verify(Accessibility.act(follow, "Press"))
            verify(row.liveScore.isUserLike)
            compare(rowTaps.count, 0)
            verify(Accessibility.act(follow, "Toggle"))
            verify(!row.liveScore.isUserLike)

            ScreenFixture.setLocale("zh_CN")
            compare(Accessibility.describe(follow).name, "关注")
            ScreenFixture.setLocale("zh_TW")
            compare(Accessibility.describe(follow).name, "關注")
        }

        // What the row shows follows its match and the density class by itself: the
        // kick-off time, the half-time score, the text sizes and the pictures.
        function test_rowFollowsItsSources() {
            const row = makeRow({ state: 1, startMinutesAgo: 30, homeHalf: 1, awayHalf: 0 })
            const minutes = text => Number(text.slice(0, 2)) * 60 + Number(text.slice(3, 5))
            const start = minutes(child(row, "startTime").text)
            row.liveScore.factstarttime = new Date(row.liveScore.factstarttime.getTime() + 15 * 60000)
            compare((minutes(child(row, "startTime").text) - start + 1440) % 1440, 15)
            compare(child(row, "halfScore").text, "")
            row.liveScore.state = 2
            compare(child(row, "halfScore").text, "HT 1:0")
            row.liveScore.awayhalfmatchsource = 2
            compare(child(row, "halfScore").text, "HT 1:2")

            const before = ScreenFixture.dpi()
            for (const d of [{ dpi: 160, football: "football_16.png" }, { dpi: 320, football: "football_24.png" }]) {
                ScreenFixture.setDpi(d.dpi)
                compare(child(row, "homeName").font.pixelSize, StrovaConstant.getDataLabelSize_16())
                compare(child(row, "timeLabel").font.pixelSize, StrovaConstant.getDataLabelSize_12())
                compare(child(row, "grounder").source.toString().split("/").pop(), d.football)
                compare(child(row, "likeIcon").source.toString().split("/").pop(), "like_" + d.dpi + ".png")
            }
            ScreenFixture.setDpi(before)
        }

        // Texts follow a change of language.
        function test_languageSwitch() {
            const row = makeRow({ state: 4 })
            compare(child(row, "timeLabel").text, "Full time")
            ScreenFixture.setLocale("zh_CN")
            verify(ScreenFixture.fireClock(row.clock))
            compare(child(row, "timeLabel").text, "完场")
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
    Component {
        id: metricsComponent
        TextMetrics {}
    }
}
