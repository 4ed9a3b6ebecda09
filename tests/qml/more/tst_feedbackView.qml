pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Strova
import StrovaTest

// The feedback screen in its navigator on the scripted service: versions and the update
// button, the e-mail field's placeholder and focus, the send button waiting for the form,
// one send per tap while the service has not answered, the thank-you once it has, a
// failed send that keeps everything, the comment's limit, leaving, and what a screen
// reader hears of the form.
TestCase {
    id: tc
    name: "FeedbackView"
    width: 400
    height: 700
    when: windowShown

    Component {
        id: alertComponent
        StrovaAlertDialog { parent: tc.Window.window.contentItem }
    }

    Component {
        id: navComponent
        BaseViewNavigator {
            width: 400
            height: 700
            firstView: "MoreView"
            active: true
        }
    }

    function make() {
        const nav = createTemporaryObject(navComponent, tc.parent)
        verify(nav)
        tryVerify(() => nav.activeScreen !== null)
        nav.push("UserFeedBackView", null)
        const view = nav.activeScreen
        compare(view.objectName, "UserFeedBackView")
        waitForRendering(view)
        return { nav: nav, view: view }
    }
    function child(item, name) {
        const found = findChild(item, name)
        verify(found !== null, "no child " + name)
        return found
    }
    // Scrolls the form so that the item is in the window, then taps it.
    function tap(view, item) {
        const page = view.fbGroup
        const at = item.mapToItem(page.contentItem, 0, 0)
        page.contentY = Math.max(0, Math.min(at.y - 40, page.contentHeight - page.height))
        mouseClick(item)
    }
    function choose(view, field, value) {
        tap(view, child(view, "choice_" + field + "_" + value))
    }
    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }
    function fillForm(view) {
        choose(view, "viewfd", "1")
        choose(view, "functionfd", "2")
        choose(view, "speedfd", "3")
        tap(view, view.userEmailInput)
        typeText("fan@example.com")
    }

    function init() {
        MoreFixture.reset()
    }

    // The running version always; the newest one once the service named a usable one,
    // with the update button while it differs. Text from the service is never markup.
    function test_versions_data() {
        return [
            { tag: "newer", reply: "1.1.2\n", newest: "1.1.2", update: true },
            { tag: "the running one", reply: MoreFixture.productVersion(), newest: MoreFixture.productVersion(), update: false },
            { tag: "html page", reply: "<html><body><b>2.0</b></body></html>", newest: "", update: false },
            { tag: "empty", reply: "", newest: "", update: false },
        ]
    }
    function test_versions(data) {
        MoreFixture.replyVersion(data.reply)
        const s = make()
        compare(child(s.view, "currentVersion").text, MoreFixture.productVersion())
        compare(child(s.view, "currentVersion").textFormat, Text.PlainText)
        tryVerify(() => MoreFixture.requests("download/apk/i.html") === 1)
        const newest = child(s.view, "newestVersion")
        compare(newest.textFormat, Text.PlainText)
        if (data.newest.length > 0)
            tryCompare(newest, "text", data.newest)
        else
            tryVerify(() => MoreFixture.idle())
        compare(newest.visible, data.newest.length > 0)
        compare(s.view.updateButton.visible, data.update)
        if (!data.update)
            return
        tap(s.view, s.view.updateButton)
        compare(MoreFixture.openedUrl, MoreFixture.baseUrl + "download/apk/en_US/strova_1.1.2.apk")
        compare(s.nav.activeScreen, s.view)
    }

    // When no browser starts, the update shows the download's address in an alert: read-only,
    // selectable, and Copy puts it on the clipboard; OK closes it and the form stays.
    function test_updateWithoutABrowserShowsTheAddress() {
        MoreFixture.replyVersion("1.1.2\n")
        MoreFixture.setBrowserStarts(false)
        MoreFixture.clearClipboard()
        const dialog = createTemporaryObject(alertComponent, tc)
        const s = make()
        tryVerify(() => s.view.updateButton.visible)
        tap(s.view, s.view.updateButton)
        const address = MoreFixture.baseUrl + "download/apk/en_US/strova_1.1.2.apk"
        compare(MoreFixture.openedUrl, address)
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "No browser could be opened")
        const field = findChild(dialog, "alertCopyText")
        verify(field.visible)
        compare(field.text, address)
        verify(field.readOnly)
        verify(field.selectByMouse)
        const copy = findChild(dialog, "alertCopyButton")
        compare(copy.text, "Copy")
        compare(copy.Accessible.name, "Copy")
        mouseClick(copy)
        compare(MoreFixture.clipboardText(), address)
        compare(copy.text, "Copied")
        mouseClick(findChild(dialog.footer, "alertButton0"))
        tryCompare(dialog, "visible", false)
        compare(s.nav.activeScreen, s.view)
    }

    // "Email" is only the placeholder: the field starts empty and focusing it keeps what
    // it holds.
    function test_emailField() {
        const s = make()
        const field = s.view.userEmailInput
        compare(field.text, "")
        compare(field.placeholderText, "Email")
        tap(s.view, field)
        verify(field.activeFocus)
        compare(field.text, "")
        typeText("me@x.cn")
        compare(field.text, "me@x.cn")
        compare(s.view.fbModel.userEmail, "me@x.cn")
        tap(s.view, s.view.userInfo)
        verify(!field.activeFocus)
        tap(s.view, field)
        verify(field.activeFocus)
        compare(field.text, "me@x.cn")
        StrovaModel.settings.language = "zh_CN"
        compare(field.placeholderText, "电子邮箱")
    }

    // The send button waits for the three answers and an e-mail address.
    function test_sendButtonWaitsForTheForm() {
        const s = make()
        const send = s.view.sendButton
        verify(!send.enabled)
        choose(s.view, "viewfd", "2")
        verify(!send.enabled)
        choose(s.view, "functionfd", "1")
        verify(!send.enabled)
        tap(s.view, s.view.userEmailInput)
        typeText("a@b.cn")
        verify(!send.enabled)
        choose(s.view, "speedfd", "2")
        verify(send.enabled)
        s.view.userEmailInput.clear()
        verify(!send.enabled)
        tap(s.view, s.view.userEmailInput)
        typeText("  ")
        verify(!send.enabled)
        const hint = findChild(s.view, "emailHint")
        verify(!hint.visible)
        // Text that is no address: no send, and the form says what it wants.
        typeText("abc")
        verify(!send.enabled)
        verify(hint.visible)
        compare(hint.text, "Enter an address such as name@example.com")
        compare(s.view.userEmailInput.Accessible.description, hint.text)
        typeText("@b.cn")
        verify(send.enabled)
        verify(!hint.visible)
        typeText(" x")
        verify(!send.enabled)
        tap(s.view, send)
        tryVerify(() => MoreFixture.idle())
        compare(MoreFixture.requests("mbbf.html"), 0)
    }

    // One tap sends once; until the service answers the button and the form wait; its
    // answer brings the thank-you.
    function test_oneTapSendsOnceThenThanks() {
        MoreFixture.holdFeedback()
        const s = make()
        fillForm(s.view)
        const send = s.view.sendButton
        verify(send.enabled)
        tap(s.view, send)
        verify(!send.enabled)
        compare(send.text, "Sending…")
        verify(!s.view.userEmailInput.enabled)
        verify(!s.view.userInfo.enabled)
        verify(!child(s.view, "choice_viewfd_2").enabled)
        mouseClick(send)
        tryVerify(() => MoreFixture.heldFeedback() === 1)
        // The second tap sent nothing: the one request out is the held one.
        compare(MoreFixture.openRequests(), 1)
        compare(MoreFixture.requests("mbbf.html"), 1)
        verify(!s.view.messagePanel.visible)

        MoreFixture.releaseFeedback()
        tryVerify(() => s.view.messagePanel.visible)
        compare(child(s.view.messagePanel, "messageLabel").text, "Thank you! Your feedback has reached us.")
        compare(child(s.view, "sendState").text, "Thank you! Your feedback has reached us.")
        verify(!send.visible)
        mouseClick(s.view.messagePanel.closeButton)
        verify(!s.view.messagePanel.visible)
        compare(MoreFixture.requests("mbbf.html"), 1)
    }

    // A failed send says so on the form (no alert), keeps everything typed and chosen,
    // and the next tap sends the same fields again.
    function test_failedSendKeepsEverything() {
        MoreFixture.failFeedback(500)
        const s = make()
        fillForm(s.view)
        tap(s.view, s.view.userInfo)
        typeText("a & b = c #1 100%")
        tap(s.view, s.view.sendButton)
        tryCompare(child(s.view, "sendState"), "text", "Your feedback could not be sent. Please try again.")
        verify(!s.view.messagePanel.visible)
        verify(child(s.view, "choice_viewfd_1").checked)
        verify(child(s.view, "choice_functionfd_2").checked)
        verify(child(s.view, "choice_speedfd_3").checked)
        compare(s.view.userEmailInput.text, "fan@example.com")
        compare(s.view.userInfo.text, "a & b = c #1 100%")
        verify(s.view.sendButton.enabled)
        verify(s.view.userInfo.enabled)

        MoreFixture.acceptFeedback()
        tap(s.view, s.view.sendButton)
        tryVerify(() => s.view.messagePanel.visible)
        compare(MoreFixture.requests("mbbf.html"), 2)
        const fields = MoreFixture.lastFeedback()
        compare(Object.keys(fields).sort(), ["m.functionfd", "m.speedfd", "m.useremail", "m.userfd", "m.viewfd"])
        compare(fields["m.viewfd"], "1")
        compare(fields["m.functionfd"], "2")
        compare(fields["m.speedfd"], "3")
        compare(fields["m.useremail"], "fan@example.com")
        compare(fields["m.userfd"], "a & b = c #1 100%")
    }

    // The comment keeps 500 characters and counts them.
    function test_commentLimit() {
        const s = make()
        const area = s.view.userInfo
        const counter = child(s.view, "commentCounter")
        compare(counter.text, "0 / 500")
        area.text = "x".repeat(600)
        compare(area.text.length, 500)
        compare(counter.text, "500 / 500")
        area.forceActiveFocus()
        area.cursorPosition = area.length
        keyClick("y")
        compare(area.text, "x".repeat(500))
        keyClick(Qt.Key_Backspace)
        keyClick("z")
        compare(area.text, "x".repeat(499) + "z")
        compare(counter.text, "500 / 500")
    }

    // Leaving puts a new More menu on top once the pop is done; nothing is stored.
    function test_leavingPutsAMoreMenuOnTop() {
        const s = make()
        const before = MoreFixture.storedText()
        s.nav.pop()
        tryCompare(s.nav, "depth", 2)
        compare(s.nav.kindAt(1), "MoreView")
        compare(s.nav.activeScreen.objectName, "MoreView")
        compare(MoreFixture.storedText(), before)
    }

    // The questions, their choices, the fields and the buttons speak role and name.
    function test_formSpeaks() {
        const s = make()
        tryVerify(() => s.view.updateButton.visible)
        const radios = Accessibility.find(s.view, Accessible.RadioButton)
        compare(radios.length, 9)
        compare(radios[0].name, "How do you like the way Strova looks? I like it")
        compare(radios[8].name, "How fast do the scores arrive? Too slow")
        verify(radios.every(r => r.checkable && !r.checked))
        const texts = Accessibility.find(s.view, Accessible.StaticText).map(t => t.name)
        for (const q of ["How do you like the way Strova looks?", "Does Strova do what you need?", "How fast do the scores arrive?"])
            verify(texts.indexOf(q) >= 0, q)
        const fields = Accessibility.find(s.view, Accessible.EditableText).map(t => t.name)
        compare(fields, ["Your e-mail address", "Comment (optional)"])
        const buttons = Accessibility.find(s.view, Accessible.Button).map(b => b.name)
        verify(buttons.indexOf("Send") >= 0, buttons.join(", "))
        verify(buttons.indexOf("Update to version 1.1.2") >= 0, buttons.join(", "))
        compare(Accessibility.describe(findChild(s.nav, "backBtn")).name, "Back")
        choose(s.view, "speedfd", "3")
        compare(Accessibility.describe(child(s.view, "choice_speedfd_3")).checked, true)
        // A screen reader's choice is an answer like a tap.
        const radio = child(s.view, "choice_viewfd_2")
        const actions = Accessibility.describe(radio).actions
        verify(Accessibility.act(radio, actions.indexOf("Toggle") >= 0 ? "Toggle" : "Press"), actions.join(", "))
        compare(s.view.fbModel.viewfd, "2")
    }
}
