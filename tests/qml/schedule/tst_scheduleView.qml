import QtQuick
import QtTest
import Strova
import StrovaTest

// The schedule tab in the real tab shell on the in-process feed (days of four matches):
// the date chooser on arrival, its buttons and the ways out that count as today, the
// wheel's day loaded, the date row's steps and their ends, taps on the list, a followed
// match, the league chooser's choice across a refresh, and what a screen reader finds.
TestCase {
    id: tc
    name: "ScheduleView"
    width: 1280
    height: 800
    when: windowShown

    Component {
        id: shellComponent
        StrovaTabShell { width: 400; height: 700 }
    }
    // The window holds the widest screen the wheel is tried on; a shell takes its size
    // from its test.
    Component {
        id: spyComponent
        SignalSpy {}
    }

    // 02:00 UTC on 5 March: 10:00 that day in UTC+8, 21:00 the evening before in New York.
    function devices() {
        return [ { tag: "UTC+8", zone: "Asia/Shanghai", utc: "2026-03-05T02:00:00Z", today: "2026-03-05" },
                 { tag: "New York", zone: "America/New_York", utc: "2026-03-05T02:00:00Z", today: "2026-03-04" } ]
    }
    function device() { return devices()[0] }

    function addDays(iso, n) {
        const d = new Date(iso + "T12:00:00Z")
        d.setUTCDate(d.getUTCDate() + n)
        return d.toISOString().slice(0, 10)
    }
    // The offered day at a wheel index: the week before today, then the week after it.
    function offeredDay(today, index) {
        return addDays(today, index < 7 ? index - 7 : index - 6)
    }

    function init() {
        ScheduleFixture.reset()
    }
    function cleanup() {
        ScheduleFixture.setLocale("en_US")
    }

    function make(size) {
        // Shells of earlier tests must be gone: two live shells would share the Back key.
        wait(0)
        const shell = createTemporaryObject(shellComponent, tc.parent, size || {})
        verify(shell)
        // Shortcuts such as the Back key reach only the focused window.
        tc.Window.window.requestActivate()
        tryVerify(() => tc.Window.active)
        return shell
    }
    // The schedule tab is shown; its screen's model runs on the device's pinned clock
    // before the deferred arrival comes round.
    function arrive(shell, dev) {
        shell.selectTab(1)
        const view = shell.currentNavigator.activeScreen
        compare(view.objectName, "ScheduleView")
        verify(ScheduleFixture.pin(view.sceduleModel, dev.utc, dev.zone))
        compare(ScheduleFixture.today(view.sceduleModel), dev.today)
        return view
    }
    function openedChooser(view) {
        tryVerify(() => view.dateChoise !== null && view.dateChoise.opened, 3000, "the date chooser opens")
        waitForRendering(view.dateChoise.contentItem)
        return view.dateChoise
    }
    // Runs after whatever was deferred before it.
    function afterTheFrame() {
        let ran = false
        Qt.callLater(() => { ran = true })
        tryVerify(() => ran)
    }
    // A finger stroke over the wheel by about `rows` rows (positive: to later days); the
    // wheel settles on whichever day the stroke leaves in its middle.
    function strokeWheel(popup, rows) {
        const wheel = popup.dateList
        const rowHeight = wheel.height / wheel.visibleItemCount
        const x = wheel.width / 2
        const dy = -rows * rowHeight
        const y0 = wheel.height / 2 - dy / 2
        mousePress(wheel, x, y0)
        for (let i = 1; i <= 12; ++i)
            mouseMove(wheel, x, y0 + dy * i / 12, 16, Qt.LeftButton)
        // Held still before letting go, so the wheel settles instead of flinging on.
        for (let i = 0; i < 4; ++i)
            mouseMove(wheel, x, y0 + dy + (i % 2 ? 0.5 : 0), 40, Qt.LeftButton)
        mouseRelease(wheel, x, y0 + dy, Qt.LeftButton, Qt.NoModifier, 40)
        tryVerify(() => !wheel.moving, 5000, "the wheel settles")
    }
    // The wheel turned to a row (the way round it takes is the wheel's own).
    function turnWheelTo(popup, index) {
        popup.dateList.currentIndex = index
        tryVerify(() => !popup.dateList.moving)
        compare(popup.logic.currentIndex, index)
    }
    // Confirms the wheel's day; returns its ISO date once the day is loaded.
    function confirmDay(view, popup, dev) {
        const index = popup.dateList.currentIndex
        const day = offeredDay(dev.today, index)
        compare(popup.logic.currentLabel, ScheduleFixture.formatDay(day))
        mouseClick(popup.okBtn)
        // From the request until its reply: the busy indicator, over an empty list.
        verify(findChild(view, "busy").visible)
        compare(view.scoreList.count, 0)
        tryVerify(() => !popup.opened && !popup.visible, 3000, "the chooser closes")
        tryVerify(() => !view.sceduleModel.loading && view.scoreList.count > 0, 5000, "the day is shown")
        verify(!findChild(view, "busy").visible)
        return day
    }
    // The matches that kick off on a device's day, in kick-off order: from the service
    // days around it, each row's kick-off (actual, else planned) read in UTC+8.
    function localDayIds(view, day) {
        const rows = []
        for (const serviceDate of [addDays(day, -1), day, addDays(day, 1)]) {
            const xhr = new XMLHttpRequest()
            xhr.open("GET", ScheduleFixture.dayUrl(serviceDate))
            xhr.send()
            tryVerify(() => xhr.readyState === XMLHttpRequest.DONE, 5000)
            if (xhr.status !== 200)
                continue
            const ymd = serviceDate.split("-").map(Number)
            for (const record of xhr.responseText.split("_")) {
                const fields = record.split(",")
                if (fields.length !== 15)
                    break
                const time = /^\d{1,2}:\d{2}/.test(fields[3]) ? fields[3] : fields[9]
                const hm = time.split(":").map(Number)
                const at = Date.UTC(ymd[0], ymd[1] - 1, ymd[2], hm[0] - 8, hm[1])
                if (ScheduleFixture.dayOf(view.sceduleModel, at) === day)
                    rows.push({ id: Number(fields[14]), at: at, order: rows.length })
            }
        }
        rows.sort((a, b) => a.at - b.at || a.order - b.order)
        return rows.map(r => r.id)
    }
    function shownIds(view) {
        const list = view.sceduleModel.showScheduleScores
        const ids = []
        for (let i = 0; i < list.count; ++i)
            ids.push(list.get(i).scheduleid)
        return ids
    }
    function rowAt(view, index) {
        const list = view.scoreList
        list.positionViewAtIndex(index, ListView.Contain)
        const items = list.contentItem.children
        for (let i = 0; i < items.length; ++i)
            if (items[i].visible && items[i].index === index && items[i].liveScore)
                return items[i]
        return null
    }
    function actionButton(shell, name) {
        const button = findChild(shell.currentNavigator.actionBar, name)
        verify(button !== null, name)
        return button
    }

    // On a wide window the wheel keeps a phone's width, still pointing at the date row.
    function test_wheelNoWiderThanAPhoneOnAWideWindow() {
        const shell = make({ width: 1280, height: 800 })
        const view = arrive(shell, device())
        const popup = openedChooser(view)
        verify(view.width * 0.8 > 480)
        compare(popup.width, 480)
        const row = view.showDateGroup.mapToItem(popup.parent, 0, 0)
        fuzzyCompare(popup.x + popup.width / 2, row.x + view.showDateGroup.width / 2, 1)
    }

    function test_chooserOnEveryArrivalWhileNoDayIsChosen_data() { return devices() }
    function test_chooserOnEveryArrivalWhileNoDayIsChosen(data) {
        const shell = make()
        const view = arrive(shell, data)
        const popup = openedChooser(view)

        // 80 % x 60 % of the screen (no wider than a phone's wheel), pointing at the date
        // row from below it.
        compare(popup.width, Math.min(480, Math.round(view.width * 0.8)))
        compare(popup.height, Math.round(view.height * 0.6))
        const row = view.showDateGroup.mapToItem(popup.parent, 0, 0)
        verify(!popup.placeAbove)
        fuzzyCompare(popup.y, row.y + view.showDateGroup.height, 1)
        fuzzyCompare(popup.x + popup.width / 2, row.x + view.showDateGroup.width / 2, 1)

        // The fourteen days around the device's today on an endless wheel, on yesterday.
        const wheel = popup.dateList
        compare(wheel.count, 14)
        verify(wheel.wrap)
        compare(wheel.currentIndex, 6)
        compare(wheel.currentItem.text, ScheduleFixture.formatDay(addDays(data.today, -1)))
        compare(popup.logic.labels[0], ScheduleFixture.formatDay(addDays(data.today, -7)))
        compare(popup.logic.labels[13], ScheduleFixture.formatDay(addDays(data.today, 7)))
        verify(popup.logic.labels.indexOf(ScheduleFixture.formatDay(data.today)) < 0, "today is not offered")

        // Asked again while it is open: the same pop-over, not shown a second time.
        const shows = createTemporaryObject(spyComponent, tc, { target: popup, signalName: "aboutToShow" })
        view.sceduleModel.open_date_choice_Alert()
        view.sceduleModel.open_date_choice_Alert()
        afterTheFrame()
        compare(shows.count, 0)
        verify(popup.opened)
        compare(view.dateChoise, popup)

        // Today: the live scores tab; the schedule still has no day.
        mouseClick(popup.todayBtn)
        tryCompare(shell, "currentIndex", 0)
        tryVerify(() => !popup.visible)
        compare(view.sceduleModel.requestDateString, "")

        // The next arrival asks again, in the same pop-over.
        shell.selectTab(1)
        tryVerify(() => popup.opened)
        compare(view.dateChoise, popup)
        compare(shows.count, 1)
    }

    // Escape, the device's Back key and a tap outside close the chooser and leave the user
    // on the schedule, which asks for a day and whose date label opens the chooser again.
    function test_waysOutStayOnTheSchedule_data() {
        return [ { tag: "Escape", way: "escape" }, { tag: "Back key", way: "back" }, { tag: "tap outside", way: "outside" } ]
    }
    function test_waysOutStayOnTheSchedule(data) {
        const shell = make()
        const view = arrive(shell, device())
        const popup = openedChooser(view)
        if (data.way === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.way === "back")
            keyClick(Qt.Key_Back)
        else
            mouseClick(shell, 12, shell.height - 12)
        tryVerify(() => !popup.visible)
        compare(shell.currentIndex, 1)
        verify(!popup.logic.opened)
        compare(view.sceduleModel.requestDateString, "")
        compare(view.scoreList.count, 0)
        compare(findChild(view, "dateBtn").text, "Choose a day")
        const prompt = findChild(view, "emptyLabel")
        verify(prompt.visible)
        compare(prompt.text, "Choose a day to see its matches")
        mouseClick(findChild(view, "dateBtn"))
        tryVerify(() => popup.opened)
    }

    // Ctrl+1 ... Ctrl+4 while the chooser is open close it as Escape does (the day turned
    // to on the wheel is not chosen; the day shown, or the prompt for one, stays) and choose
    // the tab; the schedule's own Ctrl+2 only closes it. Back on the schedule by the shell's
    // Ctrl+2, the chooser opens again only while no day is chosen.
    function test_tabKeysCloseTheChooser_data() {
        const rows = []
        const keys = [ { name: "Ctrl+1", key: Qt.Key_1, tab: 0 }, { name: "Ctrl+2", key: Qt.Key_2, tab: 1 },
                       { name: "Ctrl+3", key: Qt.Key_3, tab: 2 }, { name: "Ctrl+4", key: Qt.Key_4, tab: 3 } ]
        for (const k of keys)
            for (const dayShown of [true, false])
                rows.push(Object.assign({}, k, { tag: k.name + (dayShown ? " day shown" : " no day") + " en_US",
                                                 dayShown: dayShown, locale: "en_US" }))
        rows.push(Object.assign({}, keys[0], { tag: "Ctrl+1 day shown zh_CN", dayShown: true, locale: "zh_CN" }))
        rows.push(Object.assign({}, keys[1], { tag: "Ctrl+2 no day zh_CN", dayShown: false, locale: "zh_CN" }))
        return rows
    }
    function test_tabKeysCloseTheChooser(data) {
        ScheduleFixture.setLocale(data.locale)
        const dev = device()
        const shell = make()
        const view = arrive(shell, dev)
        const popup = openedChooser(view)
        const model = view.sceduleModel
        const dateBtn = findChild(view, "dateBtn")
        const chooseText = dateBtn.text
        let shownDay = ""
        let ids = []
        if (data.dayShown) {
            turnWheelTo(popup, 3)
            shownDay = ScheduleFixture.formatDay(confirmDay(view, popup, dev))
            ids = shownIds(view)
            verify(ids.length > 0)
            mouseClick(dateBtn)
            tryVerify(() => popup.opened)
        }
        // Another day turned to and not confirmed.
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(popup.logic.currentIndex, data.dayShown ? 5 : 8)

        keyClick(data.key, Qt.ControlModifier)
        compare(shell.currentIndex, data.tab)
        verify(!popup.logic.opened)
        tryVerify(() => !popup.visible)
        verify(!model.loading, "no day was asked for")
        compare(model.requestDateString, shownDay)
        compare(dateBtn.text, data.dayShown ? shownDay : chooseText)
        compare(shownIds(view), ids)

        if (data.tab === 1) {
            // Only closed: the keys of the schedule are its own again.
            keyClick(Qt.Key_Right)
            compare(model.requestDateString, ScheduleFixture.formatDay(data.dayShown ? offeredDay(dev.today, 4) : addDays(dev.today, 1)))
            return
        }
        keyClick(Qt.Key_2, Qt.ControlModifier)
        compare(shell.currentIndex, 1)
        if (data.dayShown) {
            afterTheFrame()
            verify(!popup.opened && !popup.visible, "a day is chosen: no chooser")
            compare(model.requestDateString, shownDay)
        } else {
            openedChooser(view)
            compare(popup.logic.currentIndex, 6)
        }
    }

    // The keys and the mouse wheel turn the wheel; Enter shows its day.
    function test_wheelByKeysAndMouse() {
        const shell = make()
        const dev = device()
        const view = arrive(shell, dev)
        const popup = openedChooser(view)
        const logic = popup.logic
        compare(logic.currentIndex, 6)
        keyClick(Qt.Key_Down)
        compare(logic.currentIndex, 7)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(logic.currentIndex, 5)
        keyClick(Qt.Key_PageDown)
        compare(logic.currentIndex, 12)
        keyClick(Qt.Key_PageUp)
        compare(logic.currentIndex, 5)
        tryCompare(popup.dateList, "currentIndex", 5)
        // One notch of the mouse wheel: a day later.
        const wheel = popup.dateList
        mouseWheel(wheel, wheel.width / 2, wheel.height / 2, 0, -120)
        compare(logic.currentIndex, 6)
        keyClick(Qt.Key_Down)
        compare(logic.currentIndex, 7)
        tryVerify(() => !wheel.moving)
        keyClick(Qt.Key_Return)
        tryVerify(() => !popup.opened && !popup.visible)
        tryVerify(() => !view.sceduleModel.loading)
        compare(view.sceduleModel.requestDateString, ScheduleFixture.formatDay(addDays(dev.today, 1)))
    }

    // The wheel's rows as they stand on screen: each shown day with its place counted in
    // rows from the middle (0: the middle row, 1: the one below it).
    function wheelRows(popup) {
        const wheel = popup.dateList
        const rowHeight = wheel.height / wheel.visibleItemCount
        const found = []
        function walk(item) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (String(child.objectName).startsWith("day"))
                    found.push(child)
                else
                    walk(child)
            }
        }
        walk(wheel)
        const rows = []
        for (const day of found) {
            const centre = day.mapToItem(wheel, 0, day.height / 2).y
            const place = (centre - wheel.height / 2) / rowHeight
            if (day.visible && Math.abs(place) <= wheel.visibleItemCount / 2)
                rows.push({ place: place, text: day.text })
        }
        return rows.sort((a, b) => a.place - b.place)
    }
    // The wheel shows the chosen day in its middle row and, above and below it, the days
    // before and after it, from the moment it shows.
    function verifyWheelAround(popup, dev, what) {
        const chosen = popup.logic.currentIndex
        const rows = wheelRows(popup)
        verify(rows.length >= popup.dateList.visibleItemCount - 1, what + ": the wheel shows its rows")
        for (const row of rows) {
            const place = Math.round(row.place)
            fuzzyCompare(row.place, place, 0.05, what + ": " + row.text + " stands on a row")
            const index = ((chosen + place) % 14 + 14) % 14
            compare(row.text, ScheduleFixture.formatDay(offeredDay(dev.today, index)),
                    what + ": row " + place + " from the chosen day")
        }
    }
    // A click on the wheel's row `place` rows from the middle.
    function clickWheelRow(popup, place) {
        const wheel = popup.dateList
        mouseClick(wheel, wheel.width / 2, wheel.height / 2 + place * wheel.height / wheel.visibleItemCount)
    }

    // On every opening the wheel stands on the chosen day with its neighbours around it
    // (not turning there from where it stood), in both languages, in and west of UTC+8, on
    // a phone and a desktop; a click on a day chooses exactly that day.
    function test_wheelRowsAroundTheChosenDay_data() {
        const rows = []
        const devs = [ { tag: "Shanghai", zone: "Asia/Shanghai", utc: "2026-03-04T20:00:00Z", today: "2026-03-05" },
                       { tag: "Berlin", zone: "Europe/Berlin", utc: "2026-03-04T20:00:00Z", today: "2026-03-04" } ]
        const screens = [ { tag: "zh_CN 360", locale: "zh_CN", width: 360, height: 640 },
                          { tag: "en_US 1280", locale: "en_US", width: 1280, height: 800 } ]
        for (const dev of devs)
            for (const screen of screens)
                rows.push(Object.assign({}, dev, { tag: screen.tag + " " + dev.tag, locale: screen.locale,
                                                   size: { width: screen.width, height: screen.height } }))
        return rows
    }
    function test_wheelRowsAroundTheChosenDay(data) {
        ScheduleFixture.setLocale(data.locale)
        const shell = make(data.size)
        const view = arrive(shell, data)
        const popup = openedChooser(view)
        compare(popup.logic.currentIndex, 6)
        verifyWheelAround(popup, data, "first opening")

        // A click on the day below the chosen one, then on the one two above.
        const below = ScheduleFixture.formatDay(offeredDay(data.today, 7))
        clickWheelRow(popup, 1)
        compare(popup.logic.currentIndex, 7)
        compare(popup.logic.currentLabel, below)
        tryVerify(() => wheelRows(popup).some(r => Math.abs(r.place) < 0.01 && r.text === below), 3000, "the wheel turns to it")
        verifyWheelAround(popup, data, "after a click")
        clickWheelRow(popup, -2)
        compare(popup.logic.currentIndex, 5)
        tryVerify(() => !popup.dateList.moving && Math.abs(wheelRows(popup).find(r => r.text === popup.logic.currentLabel).place) < 0.01)
        confirmDay(view, popup, data)

        // Stepped by the arrows, then opened again: on the day shown.
        mouseClick(findChild(view, "nextBtn"))
        mouseClick(findChild(view, "nextBtn"))
        tryVerify(() => !view.sceduleModel.loading)
        mouseClick(findChild(view, "dateBtn"))
        tryVerify(() => popup.opened)
        compare(popup.logic.currentIndex, 7)
        verifyWheelAround(popup, data, "opened after the arrows")

        // Turned by a key and the mouse wheel, closed with Escape, opened again.
        keyClick(Qt.Key_PageDown)
        mouseWheel(popup.dateList, popup.dateList.width / 2, popup.dateList.height / 2, 0, -120)
        compare(popup.logic.currentIndex, 1)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !popup.visible)
        mouseClick(findChild(view, "dateBtn"))
        tryVerify(() => popup.opened)
        compare(popup.logic.currentIndex, 7)
        verifyWheelAround(popup, data, "opened after Escape")
    }

    // The arrows step over today, from yesterday to tomorrow and back; the view's
    // previousDay / nextDay are the same steps.
    function test_arrowsStepOverToday_data() { return devices() }
    function test_arrowsStepOverToday(data) {
        const shell = make()
        const view = arrive(shell, data)
        const popup = openedChooser(view)
        confirmDay(view, popup, data)
        compare(view.sceduleModel.requestDateString, ScheduleFixture.formatDay(addDays(data.today, -1)))
        mouseClick(findChild(view, "nextBtn"))
        compare(view.sceduleModel.requestDateString, ScheduleFixture.formatDay(addDays(data.today, 1)))
        compare(shell.currentIndex, 1)
        tryVerify(() => !view.sceduleModel.loading)
        compare(shownIds(view), localDayIds(view, addDays(data.today, 1)))
        view.previousDay()
        compare(view.sceduleModel.requestDateString, ScheduleFixture.formatDay(addDays(data.today, -1)))
        view.nextDay()
        compare(view.sceduleModel.requestDateString, ScheduleFixture.formatDay(addDays(data.today, 1)))
        compare(shell.currentIndex, 1)
    }

    function test_confirmLoadsTheWheelsDay_data() { return devices() }
    function test_confirmLoadsTheWheelsDay(data) {
        const shell = make()
        const view = arrive(shell, data)
        const popup = openedChooser(view)
        strokeWheel(popup, 3)
        const index = popup.dateList.currentIndex
        verify(index > 0, "the stroke turned the wheel")
        compare(popup.logic.currentIndex, index)
        const day = confirmDay(view, popup, data)

        // The label and the list are that day's, as the service has it.
        compare(view.sceduleModel.requestDateString, ScheduleFixture.formatDay(day))
        const ids = localDayIds(view, day)
        verify(ids.length > 0)
        compare(shownIds(view), ids)
        compare(view.scoreList.count, ids.length)
        verify(!findChild(view, "emptyLabel").visible)

        // The date label opens the chooser again, on the day shown.
        mouseClick(findChild(view, "dateBtn"))
        tryVerify(() => popup.opened)
        compare(popup.dateList.currentIndex, index)
        compare(popup.dateList.currentItem.text, popup.logic.currentLabel)
    }

    // A step at either end of the offered days goes nowhere; the wheel turns past its
    // last day to its first and back.
    function test_stepsStopAtTheEnds_data() { return devices() }
    function test_stepsStopAtTheEnds(data) {
        const shell = make()
        const view = arrive(shell, data)
        const popup = openedChooser(view)
        const previous = findChild(view, "previousBtn")
        const next = findChild(view, "nextBtn")
        verify(previous.enabled && next.enabled, "from no day, the steps go to yesterday and tomorrow")

        turnWheelTo(popup, 0)
        confirmDay(view, popup, data)
        verify(!previous.enabled)
        verify(next.enabled)
        mouseClick(previous)
        compare(view.sceduleModel.requestDateString, ScheduleFixture.formatDay(addDays(data.today, -7)))

        mouseClick(next)
        compare(view.sceduleModel.requestDateString, ScheduleFixture.formatDay(addDays(data.today, -6)))
        tryVerify(() => !view.sceduleModel.loading && view.scoreList.count > 0)
        compare(shownIds(view), localDayIds(view, addDays(data.today, -6)))
        verify(previous.enabled)

        mouseClick(findChild(view, "dateBtn"))
        tryVerify(() => popup.opened)
        compare(popup.dateList.currentIndex, 1)
        turnWheelTo(popup, 13)
        confirmDay(view, popup, data)
        compare(view.sceduleModel.requestDateString, ScheduleFixture.formatDay(addDays(data.today, 7)))
        verify(!next.enabled)
        verify(previous.enabled)
        mouseClick(next)
        compare(view.sceduleModel.requestDateString, ScheduleFixture.formatDay(addDays(data.today, 7)))
    }

    // Leaving the tab before the deferred arrival: no chooser; the next arrival has one.
    function test_leavingBeforeTheDeferredArrivalOpensNothing() {
        const shell = make()
        const view = arrive(shell, device())
        shell.selectTab(0)
        afterTheFrame()
        compare(view.dateChoise, null)
        compare(view.sceduleModel.strovaDateChoiser, null)
        shell.selectTab(1)
        openedChooser(view)
    }

    // Below the last row nothing happens; a row opens its match's details on the tab.
    function test_tapsOnTheList() {
        const shell = make()
        const view = arrive(shell, device())
        confirmDay(view, openedChooser(view), device())
        const nav = shell.currentNavigator
        const list = view.scoreList
        verify(list.contentHeight < list.height - 40, "room below the last row")

        mouseClick(list, list.width / 2, list.height - 20)
        afterTheFrame()
        compare(nav.depth, 1)
        compare(list.currentIndex, -1)

        const row = rowAt(view, 1)
        verify(row)
        mouseClick(row, 16, row.height - 8)
        tryCompare(nav, "depth", 2)
        compare(nav.kindAt(1), "ScheduleDetailsView")
        compare(nav.activeScreen.viewData, view.sceduleModel.showScheduleScores.get(1))
        shell.popView()
        tryCompare(nav, "depth", 1)
        compare(nav.activeScreen, view)
        compare(view.scoreList.count, view.sceduleModel.showScheduleScores.count)
    }

    // Followed on one visit of the day, shown followed on the next (a new record), and
    // unfollowed from there.
    function test_followedMatchShowsFollowed() {
        const shell = make()
        const view = arrive(shell, device())
        const popup = openedChooser(view)
        turnWheelTo(popup, 2)
        confirmDay(view, popup, device())
        const first = view.sceduleModel.showScheduleScores.get(0)
        const id = first.scheduleid
        let row = rowAt(view, 0)
        verify(!findChild(row, "followGroup").followed)
        mouseClick(findChild(row, "followArea"))
        verify(first.isUserLike)
        compare(shell.currentNavigator.depth, 1, "the follow control opens nothing")
        tryVerify(() => findChild(rowAt(view, 0), "followGroup").followed)
        compare(StrovaModel.userLikeLiveScore.count, 1)

        mouseClick(findChild(view, "nextBtn"))
        tryVerify(() => !view.sceduleModel.loading && view.scoreList.count > 0)
        mouseClick(findChild(view, "previousBtn"))
        tryVerify(() => !view.sceduleModel.loading && view.scoreList.count > 0)
        const again = view.sceduleModel.showScheduleScores.get(0)
        compare(again.scheduleid, id)
        verify(again !== first)
        row = rowAt(view, 0)
        tryVerify(() => findChild(row, "followGroup").followed)

        mouseClick(findChild(row, "followArea"))
        tryVerify(() => !findChild(rowAt(view, 0), "followGroup").followed)
        compare(StrovaModel.userLikeLiveScore.count, 0)
    }

    // The league chooser's OK with one league unticked hides its matches, and a refresh
    // keeps them hidden.
    function test_untickedLeagueStaysHiddenAfterRefresh() {
        const shell = make()
        const view = arrive(shell, device())
        const day = confirmDay(view, openedChooser(view), device())
        const model = view.sceduleModel
        verify(model.oneday_leagues.count >= 2, "a day of more than one league")
        const all = shownIds(view)

        mouseClick(actionButton(shell, "gameChoiseBtn"))
        const nav = shell.currentNavigator
        tryCompare(nav, "depth", 2)
        const chooser = nav.activeScreen
        compare(nav.kindAt(1), "LeagueChoiseView")
        compare(chooser.isSourceView, false)
        const grid = findChild(chooser, "datasList")
        tryVerify(() => grid.count === model.oneday_leagues.count)
        grid.currentIndex = 0
        const tile = grid.currentItem.children[0]
        const league = tile.league
        waitForRendering(chooser)
        mouseClick(tile)
        verify(!tile.checked)
        mouseClick(findChild(chooser, "okBtn"))
        tryCompare(nav, "depth", 1)

        const hidden = []
        for (let i = 0; i < model.showSchedulescore_backup.count; ++i) {
            const r = model.showSchedulescore_backup.get(i)
            if (r.league === league)
                hidden.push(r.scheduleid)
        }
        verify(hidden.length > 0)
        const kept = all.filter(id => hidden.indexOf(id) < 0)
        compare(shownIds(view), kept)
        compare(view.scoreList.count, kept.length)

        const before = model.showScheduleScores.get(0)
        mouseClick(actionButton(shell, "toResushBtn"))
        tryVerify(() => !model.loading && model.showScheduleScores.count > 0 && model.showScheduleScores.get(0) !== before,
                  5000, "the day is loaded again")
        compare(shownIds(view), kept)
        compare(localDayIds(view, day), all)

        league.temporarySelected_schedule = true
        league.selectedForUser_schedule = true
    }

    // The date row, the wheel's day, the chooser's buttons and the day's rows, by role and
    // name in the user's language.
    function test_accessibleByRoleAndName() {
        const shell = make()
        const view = arrive(shell, device())
        let popup = openedChooser(view)
        turnWheelTo(popup, 1)
        confirmDay(view, popup, device())
        mouseClick(findChild(view, "dateBtn"))
        tryVerify(() => popup.opened)
        waitForRendering(popup.contentItem)

        const nodes = Accessibility.find(tc.Window.window).filter(n => !n.invisible)
        function has(role, name, extra) {
            return nodes.some(n => n.role === role && n.name === name && (!extra || extra(n)))
        }
        verify(has(Accessible.Button, qsTrId("Schedule.PreviousDay")), "previous day")
        verify(has(Accessible.Button, view.sceduleModel.requestDateString), "the day")
        verify(has(Accessible.Button, qsTrId("Schedule.NextDay")), "next day")
        verify(has(Accessible.Button, qsTrId("Schedule.TodayScores")), "today button")
        verify(has(Accessible.Button, qsTrId("Schedule.ShowDay")), "show button")
        verify(has(Accessible.List, qsTrId("Schedule.Days")), "the wheel")
        verify(has(Accessible.ListItem, popup.logic.currentLabel, n => n.selected), "the wheel's day")
        compare(nodes.filter(n => n.role === Accessible.ListItem && n.selected).length, 1)

        // Each of the day's rows is one list item that speaks its match.
        mouseClick(popup.okBtn)
        tryVerify(() => !popup.visible && !view.sceduleModel.loading)
        const rows = Accessibility.find(view.scoreList, Accessible.ListItem).filter(n => !n.invisible)
        compare(rows.length, view.sceduleModel.showScheduleScores.count)
        const first = view.sceduleModel.showScheduleScores.get(0)
        const spoken = rows.find(n => n.item === rowAt(view, 0))
        verify(spoken, "the first row")
        for (const part of [first.homeTeam.teamname, first.guestTeam.teamname,
                            first.hometeamsource + " : " + first.guestteamsource, first.league.shortname])
            verify(spoken.name.indexOf(part) >= 0, spoken.name + " says " + part)
    }
}
