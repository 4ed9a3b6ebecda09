import QtQuick
import QtTest
import Strova
import StrovaTest

// The settings screen over a More menu: its controls open on the shared model's values
// and opening changes nothing in the settings file; each change is in the file at once;
// a new interval restarts the refresh timer; a language switches every text at once;
// clearing takes a confirmation, shows the defaults and leaves nothing stored; leaving puts a new
// More menu on top; every control speaks its role, name and state.
TestCase {
    id: tc
    name: "SettingsView"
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

    function makeSettings() {
        const nav = createTemporaryObject(navComponent, tc.parent)
        verify(nav)
        tryVerify(() => nav.activeScreen !== null)
        nav.push("SettingsView", null)
        compare(nav.depth, 2)
        const view = nav.activeScreen
        compare(view.objectName, "SettingsView")
        waitForRendering(view)
        return { nav: nav, view: view }
    }
    function child(item, name) {
        const found = findChild(item, name)
        verify(found !== null, "no child " + name)
        return found
    }
    // Scrolls the settings page so that the item is in the window, then taps it.
    function tap(view, item) {
        const page = child(view, "settingsPage")
        const at = item.mapToItem(page.contentItem, 0, 0)
        page.contentY = Math.max(0, Math.min(at.y - 20, page.contentHeight - page.height))
        mouseClick(item)
    }
    function cjk(text) {
        return /[\u3400-\u9fff\uff00-\uffef]/.test(text)
    }
    // Every shown text below an item, with the item that shows it.
    function texts(root) {
        let out = []
        const walk = function (item) {
            if (!item || !item.visible)
                return
            if (typeof item.text === "string" && item.text.length > 0 && item.opacity > 0)
                out.push({ item: item, text: item.text })
            const kids = item.children
            for (let i = 0; i < kids.length; ++i)
                walk(kids[i])
        }
        walk(root)
        return out
    }

    function init() {
        MoreFixture.reset()
    }

    // The controls show the model's values; building the screen writes nothing.
    function test_opensOnTheModelsValues_data() {
        return [
            { tag: "sound on, reminder off, 10 s, zh_TW", voice: true, notify: false, warn: false, fush: 10, language: "zh_TW" },
            { tag: "sound off, reminder on, 3 s, en_US", voice: false, notify: true, warn: true, fush: 3, language: "en_US" },
            { tag: "defaults", voice: true, notify: true, warn: true, fush: 1, language: "zh_CN" },
        ]
    }
    function test_opensOnTheModelsValues(data) {
        StrovaModel.settings.hasVoice = data.voice
        StrovaModel.settings.beginGameWarn = data.warn
        StrovaModel.settings.notifyFollowed = data.notify
        StrovaModel.settings.fushTime = data.fush
        StrovaModel.settings.language = data.language
        const before = MoreFixture.storedText()
        const interval = MoreFixture.timerInterval()
        const s = makeSettings()
        compare(child(s.view, "hasVoiceSet").checked, data.voice)
        compare(child(s.view, "beginGameWarnSet").checked, data.warn)
        compare(child(s.view, "notifyFollowedSet").checked, data.notify)
        for (const seconds of [1, 3, 5, 10, 30])
            compare(child(s.view, "fushTime_" + seconds).checked, seconds === data.fush, "fushTime_" + seconds)
        for (const language of ["zh_CN", "zh_TW", "en_US"])
            compare(child(s.view, "language_" + language).checked, language === data.language, language)
        compare(s.view.fushTimeGroup.checkedButton, child(s.view, "fushTime_" + data.fush))
        compare(s.view.lanaguageGroup.checkedButton, child(s.view, "language_" + data.language))
        wait(0)
        compare(MoreFixture.storedText(), before)
        compare(MoreFixture.timerInterval(), interval)
        compare(StrovaModel.language, data.language)
    }

    // A tap on a control is in the settings file at once, while the screen is still shown.
    function test_eachChangeIsStoredAtOnce_data() {
        return [
            { tag: "goal sound on", control: "hasVoiceSet", key: "hasVoice", stored: "true", read: () => StrovaModel.settings.hasVoice, value: true },
            { tag: "notifications off", control: "notifyFollowedSet", key: "notifyFollowed", stored: "false", read: () => StrovaModel.settings.notifyFollowed, value: false },
            { tag: "kick-off reminder off", control: "beginGameWarnSet", key: "beginGameWarn", stored: "false", read: () => StrovaModel.settings.beginGameWarn, value: false },
            { tag: "refresh 5 s", control: "fushTime_5", key: "fushTime", stored: "5", read: () => StrovaModel.settings.fushTime, value: 5 },
            { tag: "refresh 30 s", control: "fushTime_30", key: "fushTime", stored: "30", read: () => StrovaModel.settings.fushTime, value: 30 },
            { tag: "traditional Chinese", control: "language_zh_TW", key: "language", stored: "zh_TW", read: () => StrovaModel.language, value: "zh_TW" },
            { tag: "simplified Chinese", control: "language_zh_CN", key: "language", stored: "zh_CN", read: () => StrovaModel.language, value: "zh_CN" },
        ]
    }
    function test_eachChangeIsStoredAtOnce(data) {
        const s = makeSettings()
        verify(MoreFixture.stored(data.key) !== data.stored)
        tap(s.view, child(s.view, data.control))
        compare(data.read(), data.value)
        compare(MoreFixture.stored(data.key), data.stored)
        compare(s.nav.activeScreen, s.view)
    }

    // Choosing an interval restarts the refresh timer with it at once; its tick polls.
    function test_newIntervalRestartsThePollAtOnce() {
        const s = makeSettings()
        compare(MoreFixture.timerInterval(), 1000)
        const before = MoreFixture.timer()
        tap(s.view, child(s.view, "fushTime_5"))
        verify(MoreFixture.timer() !== before)
        compare(MoreFixture.timerInterval(), 5000)
        verify(MoreFixture.timerActive())
        const polls = MoreFixture.requests("js/newlive/mnb.js")
        verify(MoreFixture.fireTimer())
        tryVerify(() => MoreFixture.requests("js/newlive/mnb.js") === polls + 1)
        // The same choice again changes nothing.
        const timer = MoreFixture.timer()
        tap(s.view, child(s.view, "fushTime_5"))
        compare(MoreFixture.timer(), timer)
    }

    // A language switches every text of the screen and of its action bar at once; only
    // the names of the languages stay as they are.
    function test_languageSwitchesEveryTextAtOnce() {
        const s = makeSettings()
        const endonyms = ["简体中文", "繁體中文", "English"]
        const english = texts(s.nav)
        verify(english.length >= 12)
        for (const t of english)
            if (endonyms.indexOf(t.text) < 0)
                verify(!cjk(t.text), "Chinese in the English screen: " + t.text)
        tap(s.view, child(s.view, "language_zh_CN"))
        compare(StrovaModel.language, "zh_CN")
        for (const t of english) {
            if (endonyms.indexOf(t.text) >= 0) {
                compare(t.item.text, t.text)
                continue
            }
            verify(cjk(t.item.text), "not switched: " + t.text + " -> " + t.item.text)
        }
        tap(s.view, child(s.view, "language_en_US"))
        for (const t of english)
            compare(t.item.text, t.text)
    }

    // Clear asks first; cancel keeps the file. Confirmed, it empties the file, the screen
    // shows the defaults, no match is followed, the user is told; leaving the screen
    // writes nothing back, and the next change the user makes is kept again.
    function test_clearNeedsConfirmationAndLeavesDefaults() {
        StrovaModel.settings.fushTime = 10
        StrovaModel.settings.hasVoice = false
        StrovaModel.settings.beginGameWarn = false
        const record = MoreFixture.match("Home FC", "Guest FC")
        MoreFixture.follow(record)
        const s = makeSettings()
        const clear = s.view.clearButton
        const keys = MoreFixture.storedKeys()
        compare(keys.length, 7)
        tap(s.view, clear.firstButton)
        verify(clear.confirming)
        verify(clear.confirmButton.visible)
        compare(MoreFixture.storedKeys(), keys)
        mouseClick(clear.cancelButton)
        verify(!clear.confirming)
        compare(MoreFixture.storedKeys(), keys)
        verify(record.isUserLike)

        const alerts = MoreFixture.alerts()
        tap(s.view, clear.firstButton)
        mouseClick(clear.confirmButton)
        verify(!clear.confirming)
        compare(MoreFixture.storedKeys(), [])
        compare(MoreFixture.alerts(), alerts + 1)
        // Told in the language now in effect (the default one).
        compare(StrovaModel.language, "zh_CN")
        verify(cjk(MoreFixture.lastAlert()), MoreFixture.lastAlert())
        compare(StrovaModel.userLikeLiveScore.count, 0)
        verify(!record.isUserLike)
        compare(MoreFixture.timerInterval(), 1000)
        verify(s.view.hasVoiceSet.checked)
        verify(s.view.beginGameWarnSet.checked)
        verify(s.view.notifyFollowedSet.checked)
        verify(child(s.view, "fushTime_1").checked)
        verify(!child(s.view, "fushTime_10").checked)
        verify(child(s.view, "language_zh_CN").checked)
        verify(!child(s.view, "language_en_US").checked)

        mouseClick(child(s.nav, "backBtn"))
        tryVerify(() => s.nav.activeScreen && s.nav.activeScreen.objectName === "MoreView")
        compare(MoreFixture.storedKeys(), [])
        StrovaModel.savePersistenceDate() // quit and suspend
        compare(MoreFixture.storedKeys(), [])

        StrovaModel.settings.fushTime = 5
        compare(MoreFixture.stored("fushTime"), "5")
        compare(MoreFixture.stored("hasVoice"), "true")
        verify(MoreFixture.storedKeys().indexOf("myLikeLiveScore") < 0)
        StrovaModel.settings.language = "en_US"
    }

    // However the screen is left, a new More menu goes on top of its navigator once the
    // pop is done.
    function test_leavingPutsANewMoreMenuOnTop_data() {
        return [
            { tag: "back button", byButton: true },
            { tag: "pop", byButton: false },
        ]
    }
    function test_leavingPutsANewMoreMenuOnTop(data) {
        const s = makeSettings()
        if (data.byButton)
            mouseClick(child(s.nav, "backBtn"))
        else
            s.nav.pop()
        compare(s.nav.depth, 1)
        tryCompare(s.nav, "depth", 2)
        compare(s.nav.kindAt(0), "MoreView")
        compare(s.nav.kindAt(1), "MoreView")
        compare(s.nav.activeScreen.objectName, "MoreView")
        compare(s.nav.activeScreen.btnBar.selectedIndex, -1)
        wait(0)
        compare(s.nav.depth, 2)
    }

    // Every control speaks its role, its name in the user's language and its state.
    // The five refresh intervals stand on one line on a phone's width in every language,
    // each text whole and none touching the next choice.
    function test_intervalsOnOneLineAtPhoneWidth_data() {
        return [ { tag: "zh_CN", locale: "zh_CN" }, { tag: "zh_TW", locale: "zh_TW" }, { tag: "en_US", locale: "en_US" } ]
    }
    function test_intervalsOnOneLineAtPhoneWidth(data) {
        const made = makeSettings()
        tap(made.view, child(made.view, "language_" + data.locale))
        compare(StrovaModel.language, data.locale)
        made.nav.width = 360
        const group = child(made.view, "fushRadioBtnGroup")
        const times = [1, 3, 5, 10, 30]
        const buttons = times.map(t => child(made.view, "fushTime_" + t))
        waitForRendering(made.view)
        for (let i = 0; i < buttons.length; ++i) {
            const b = buttons[i]
            compare(b.y, buttons[0].y, b.text + " on the first line")
            verify(b.contentItem.implicitWidth <= b.contentItem.width + 0.5, b.text + " whole")
            if (i > 0)
                verify(b.x >= buttons[i - 1].x + buttons[i - 1].width, b.text + " after the one before")
        }
        const last = buttons[buttons.length - 1]
        verify(last.x + last.width <= group.width, "inside the section")
    }

    function test_controlsSpeakRoleNameAndState() {
        StrovaModel.settings.beginGameWarn = false
        StrovaModel.settings.fushTime = 3
        const s = makeSettings()
        const expect = function (item, role, name, checked) {
            const info = Accessibility.describe(item)
            compare(info.role, role, name)
            compare(info.name, name)
            if (checked !== undefined) {
                verify(info.checkable, name)
                compare(info.checked, checked, name)
            }
        }
        expect(child(s.view, "hasVoiceSet"), Accessible.CheckBox, "Goal sound", false)
        expect(child(s.view, "beginGameWarnSet"), Accessible.CheckBox, "Kick-off reminder", false)
        expect(child(s.view, "notifyFollowedSet"), Accessible.CheckBox, "Followed match notifications", true)
        for (const seconds of [1, 3, 5, 10, 30])
            expect(child(s.view, "fushTime_" + seconds), Accessible.RadioButton, "Refresh every " + seconds + " s", seconds === 3)
        expect(child(s.view, "language_zh_CN"), Accessible.RadioButton, "简体中文", false)
        expect(child(s.view, "language_zh_TW"), Accessible.RadioButton, "繁體中文", false)
        expect(child(s.view, "language_en_US"), Accessible.RadioButton, "English", true)
        expect(s.view.clearButton.firstButton, Accessible.Button, "Clear data")
        expect(child(s.nav, "backBtn"), Accessible.Button, "Back")
        compare(Accessibility.find(s.view, Accessible.RadioButton).length, 8)
        compare(Accessibility.find(s.view, Accessible.CheckBox).length, 3)

        // A screen reader's toggle is a user's change: the state follows and is stored.
        const box = child(s.view, "hasVoiceSet")
        const actions = Accessibility.describe(box).actions
        verify(Accessibility.act(box, actions.indexOf("Toggle") >= 0 ? "Toggle" : "Press"), actions.join(", "))
        expect(box, Accessible.CheckBox, "Goal sound", true)
        verify(StrovaModel.settings.hasVoice)
        compare(MoreFixture.stored("hasVoice"), "true")
        // The confirmation's two buttons are there to find.
        tap(s.view, s.view.clearButton.firstButton)
        expect(s.view.clearButton.confirmButton, Accessible.Button, "Clear now")
        expect(s.view.clearButton.cancelButton, Accessible.Button, "Cancel")
        const names = Accessibility.find(s.view, Accessible.Button).map(b => b.name)
        verify(names.indexOf("Clear now") >= 0 && names.indexOf("Cancel") >= 0, names.join(", "))
    }
}
