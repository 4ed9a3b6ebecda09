pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Strova
import StrovaTest

// The modal alert: what StrovaAlert asks for is shown with its buttons, the button
// pressed goes back to the caller, and alerts that come together wait their turn.
TestCase {
    id: testCase
    name: "Alert"
    width: 400
    height: 700
    when: windowShown

    Component {
        id: dialogComponent
        StrovaAlertDialog { parent: testCase.Window.window.contentItem }
    }

    function make() {
        ShellFixture.clearAnswers()
        const dialog = createTemporaryObject(dialogComponent, testCase.parent)
        verify(dialog)
        return dialog
    }
    function button(dialog, index) {
        return findChild(dialog.footer, "alertButton" + index)
    }

    function test_showsTheAlertAndReportsTheButton_data() {
        return [
            { tag: "OK", buttons: ["OK"], press: 0 },
            { tag: "Yes", buttons: ["Yes", "No"], press: 0 },
            { tag: "No", buttons: ["Yes", "No"], press: 1 },
        ]
    }
    function test_showsTheAlertAndReportsTheButton(data) {
        const dialog = make()
        ShellFixture.alert("a", "Update Version", "A newer Strova is out.", data.buttons)
        tryCompare(dialog, "opened", true)
        verify(dialog.modal)
        compare(dialog.title, "Update Version")
        compare(findChild(dialog, "alertText").text, "A newer Strova is out.")
        for (let i = 0; i < data.buttons.length; ++i)
            compare(button(dialog, i).text, data.buttons[i])
        compare(button(dialog, data.buttons.length), null)
        compare(ShellFixture.answers, [])
        mouseClick(button(dialog, data.press))
        compare(ShellFixture.answers, ["a:" + data.press])
        tryCompare(dialog, "visible", false)
    }

    // Escape answers with the last button (OK alone, or No), as a press on it would.
    function test_escapeAnswersWithTheLastButton_data() {
        return [
            { tag: "OK", buttons: ["OK"], answer: "e:0" },
            { tag: "Yes / No", buttons: ["Yes", "No"], answer: "e:1" },
        ]
    }
    function test_escapeAnswersWithTheLastButton(data) {
        const dialog = make()
        ShellFixture.alert("e", "", "A newer Strova is out.", data.buttons)
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Escape)
        compare(ShellFixture.answers, [data.answer])
        tryCompare(dialog, "visible", false)
        keyClick(Qt.Key_Escape)
        compare(ShellFixture.answers, [data.answer])
    }

    // An alert without a text to copy shows no copy row.
    function test_noCopyRowWithoutATextToCopy() {
        const dialog = make()
        ShellFixture.alert("c", "Update Version", "A newer Strova is out.", ["OK"])
        tryCompare(dialog, "opened", true)
        verify(!findChild(dialog, "alertCopyRow").visible)
        mouseClick(button(dialog, 0))
    }

    function test_emptyTitleShowsNoHeader() {
        const dialog = make()
        ShellFixture.alert("n", "", "No network", ["OK"])
        tryCompare(dialog, "opened", true)
        verify(!dialog.header.visible)
        mouseClick(button(dialog, 0))
        compare(ShellFixture.answers, ["n:0"])
    }

    function test_alertsWaitTheirTurn() {
        const dialog = make()
        ShellFixture.alert("first", "", "One", ["OK"])
        ShellFixture.alert("second", "", "Two", ["Yes", "No"])
        tryCompare(dialog, "opened", true)
        compare(findChild(dialog, "alertText").text, "One")
        compare(dialog.queued, 1)
        mouseClick(button(dialog, 0))
        compare(ShellFixture.answers, ["first:0"])
        tryCompare(dialog, "opened", true)
        compare(findChild(dialog, "alertText").text, "Two")
        mouseClick(button(dialog, 1))
        compare(ShellFixture.answers, ["first:0", "second:1"])
        tryCompare(dialog, "visible", false)
        compare(dialog.queued, 0)
    }

    // A tap outside leaves the alert open and unanswered.
    function test_aTapOutsideDoesNotCloseIt() {
        const dialog = make()
        ShellFixture.alert("k", "", "Stay", ["OK"])
        tryCompare(dialog, "opened", true)
        mouseClick(testCase.Window.window.contentItem, 5, 5)
        verify(dialog.visible)
        compare(ShellFixture.answers, [])
        mouseClick(button(dialog, 0))
        compare(ShellFixture.answers, ["k:0"])
    }
}
