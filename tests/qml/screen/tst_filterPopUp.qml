import QtQuick
import QtQuick.Controls
import QtTest
import Strova
import StrovaTest

// The filter pop-up on screen: its buttons drive the confirmed filter as the scores screen
// expects (OK confirms the choices; Cancel, before or after an OK, forgets what was not
// confirmed and the next opening shows the confirmed filter; the league button keeps the
// choices for the next opening), and it points at its anchor from inside the window.
Item {
    id: window
    width: 400
    height: 700
    readonly property Item contentItem: window

    Button {
        id: anchorButton
        x: 330; y: 8; width: 56; height: 40
        text: "F"
    }

    Component {
        id: logicComponent
        StrovaPopUpLogic {}
    }
    Component {
        id: popUpComponent
        StrovaPopUp {}
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: tc
        name: "FilterPopUp"
        when: windowShown

        function openPopUp() {
            const logic = createTemporaryObject(logicComponent, tc)
            const popUp = createTemporaryObject(popUpComponent, window.contentItem,
                                                { logic: logic, anchorItem: anchorButton })
            popUp.open()
            tryCompare(popUp, "opened", true)
            return popUp
        }
        function child(popUp, name) {
            const found = findChild(popUp.contentItem, name)
            verify(found !== null, "no child " + name)
            return found
        }
        function closeAndWait(popUp) {
            tryCompare(popUp, "visible", false)
        }

        // The confirmed filter as [state group, featured flag].
        function confirmed(popUp) {
            const f = popUp.logic.confirmedFilter
            return [f.stateGroup, f.featuredOnly ? 1 : 0]
        }

        function test_initialChoices() {
            const popUp = openPopUp()
            verify(child(popUp, "all").checked)
            verify(child(popUp, "featuredOnly").checked)
            verify(!child(popUp, "allMatches").checked)
        }

        function test_cancelBeforeFirstOkKeepsStoredFilter() {
            const popUp = openPopUp()
            const okSpy = createTemporaryObject(spyComponent, tc, { target: popUp.logic, signalName: "saveOk" })
            mouseClick(child(popUp, "ft"))
            compare(popUp.logic.stateChoice, 2)
            mouseClick(child(popUp, "btnCnl"))
            closeAndWait(popUp)
            compare(okSpy.count, 0)
            compare(confirmed(popUp), [0, 1])
        }

        function test_okThenCancelKeepsConfirmedChoices() {
            const popUp = openPopUp()
            const okSpy = createTemporaryObject(spyComponent, tc, { target: popUp.logic, signalName: "saveOk" })
            mouseClick(child(popUp, "start"))
            mouseClick(child(popUp, "allMatches"))
            mouseClick(child(popUp, "btnOK"))
            closeAndWait(popUp)
            compare(okSpy.count, 1)
            compare(okSpy.signalArguments[0][0].stateGroup, 1)
            compare(okSpy.signalArguments[0][0].featuredOnly, false)
            compare(confirmed(popUp), [1, 0])

            // Reopened, the choices are the confirmed ones; Cancel forgets a new one.
            popUp.open()
            tryCompare(popUp, "opened", true)
            verify(child(popUp, "start").checked)
            verify(child(popUp, "allMatches").checked)
            mouseClick(child(popUp, "wait"))
            mouseClick(child(popUp, "featuredOnly"))
            mouseClick(child(popUp, "btnCnl"))
            closeAndWait(popUp)
            compare(okSpy.count, 1)
            compare(confirmed(popUp), [1, 0])
            popUp.open()
            tryCompare(popUp, "opened", true)
            verify(child(popUp, "start").checked)
            verify(!child(popUp, "wait").checked)
            verify(child(popUp, "allMatches").checked)
        }

        // A tap outside counts as Cancel.
        function test_tapOutsideIsCancel() {
            const popUp = openPopUp()
            mouseClick(child(popUp, "btnOK"))
            closeAndWait(popUp)
            popUp.open()
            tryCompare(popUp, "opened", true)
            mouseClick(child(popUp, "ft"))
            mouseClick(window.contentItem, 20, window.height - 20)
            closeAndWait(popUp)
            compare(confirmed(popUp), [0, 1])
            popUp.open()
            tryCompare(popUp, "opened", true)
            verify(child(popUp, "all").checked)
        }

        // By a tap, or by the press action a screen reader uses.
        function test_leagueButtonRequestsChooserAndCloses_data() {
            return [{ tag: "tap", accessible: false }, { tag: "press action", accessible: true }]
        }
        function test_leagueButtonRequestsChooserAndCloses(data) {
            const popUp = openPopUp()
            const spy = createTemporaryObject(spyComponent, tc, { target: popUp.logic, signalName: "leagueViewRequested" })
            if (data.accessible)
                verify(Accessibility.act(child(popUp, "leagueChooce"), "Press"))
            else
                mouseClick(child(popUp, "LeagueChoocebtn"))
            compare(spy.count, 1)
            closeAndWait(popUp)
            compare(confirmed(popUp), [0, 1])
        }

        // Going on to the league chooser keeps what was chosen, unconfirmed, for the next
        // opening; a Cancel after it forgets it.
        function test_leagueButtonKeepsTheChoices() {
            const popUp = openPopUp()
            mouseClick(child(popUp, "ft"))
            mouseClick(child(popUp, "allMatches"))
            mouseClick(child(popUp, "LeagueChoocebtn"))
            closeAndWait(popUp)
            compare(confirmed(popUp), [0, 1])
            popUp.open()
            tryCompare(popUp, "opened", true)
            verify(child(popUp, "ft").checked)
            verify(child(popUp, "allMatches").checked)
            mouseClick(child(popUp, "btnCnl"))
            closeAndWait(popUp)
            popUp.open()
            tryCompare(popUp, "opened", true)
            verify(child(popUp, "all").checked)
            verify(child(popUp, "featuredOnly").checked)
        }

        // Every choice and button has its role and its name in the user's language; the
        // radio buttons say which choice is on.
        function test_controlsForScreenReaders_data() {
            return [
                { tag: "all", role: Accessible.RadioButton, en: "All states", zh: "全部状态", checked: true },
                { tag: "start", role: Accessible.RadioButton, en: "In play", zh: "进行中", checked: false },
                { tag: "ft", role: Accessible.RadioButton, en: "Finished", zh: "已完场", checked: false },
                { tag: "wait", role: Accessible.RadioButton, en: "Not started", zh: "未开赛", checked: false },
                { tag: "featuredOnly", role: Accessible.RadioButton, en: "Featured", zh: "精选赛事", checked: true },
                { tag: "allMatches", role: Accessible.RadioButton, en: "All matches", zh: "全部赛事", checked: false },
                { tag: "leagueChooce", role: Accessible.Button, en: "Leagues", zh: "赛事选择" },
                { tag: "btnCnl", role: Accessible.Button, en: "Cancel", zh: "取消" },
                { tag: "btnOK", role: Accessible.Button, en: "OK", zh: "确定" },
            ]
        }
        function test_controlsForScreenReaders(data) {
            ScreenFixture.setLocale("en_US")
            const popUp = openPopUp()
            const control = child(popUp, data.tag)
            let info = Accessibility.describe(control)
            compare(info.role, data.role)
            compare(info.name, data.en)
            if (data.checked !== undefined)
                compare(info.checked, data.checked)
            ScreenFixture.setLocale("zh_CN")
            compare(Accessibility.describe(control).name, data.zh)
            ScreenFixture.setLocale("en_US")
            popUp.close()
            closeAndWait(popUp)
        }

        // Below the button (more room there), inside the window, the arrow under the anchor.
        function test_placement() {
            const popUp = openPopUp()
            verify(!popUp.placeAbove)
            verify(popUp.y >= anchorButton.y + anchorButton.height - 1)
            verify(popUp.x >= 0)
            verify(popUp.x + popUp.width <= window.width)
            verify(popUp.y + popUp.height <= window.height)

            anchorButton.y = window.height - 60
            popUp.close()
            closeAndWait(popUp)
            popUp.open()
            tryCompare(popUp, "opened", true)
            verify(popUp.placeAbove)
            verify(popUp.y + popUp.height <= anchorButton.y + 1)
            verify(popUp.y >= 0)
            anchorButton.y = 8
        }
    }
}
