import QtQuick
import QtTest
import Strova
import StrovaTest

// The application window: its two sizes, the splash, the start-up step and the alert.
TestCase {
    id: testCase
    name: "Window"
    when: windowShown

    function cleanup() { ShellFixture.setWindowed(false) }

    function open() {
        const c = Qt.createComponent("qrc:/Strova/app/STROVA.qml")
        compare(c.status, Component.Ready, c.errorString())
        const w = createTemporaryObject(c, null)
        verify(w)
        tryCompare(w, "started", true)
        return w
    }

    // The resizable window goes down to 360 x 600, where the rows still hold their texts.
    function test_windowSize_data() {
        return [ { tag: "window", windowed: true, w: 400, h: 700, resizable: false, minW: 400, minH: 700 },
                 { tag: "device", windowed: false, w: 420, h: 800, resizable: true, minW: 360, minH: 600 } ]
    }
    function test_windowSize(data) {
        ShellFixture.setWindowed(data.windowed)
        const w = open()
        compare(w.width, data.w)
        compare(w.height, data.h)
        compare(w.minimumWidth === w.maximumWidth, !data.resizable)
        compare(w.minimumHeight === w.maximumHeight, !data.resizable)
        compare(w.minimumWidth, data.minW)
        compare(w.minimumHeight, data.minH)
        if (!data.resizable) {
            compare(w.minimumWidth, 400)
            compare(w.maximumHeight, 700)
        }
    }

    function test_splashStaysAtLeast1500ms() {
        const w = open()
        verify(w.splash.visible)
        compare(w.splashTimer.interval, 1500)
        verify(w.splashTimer.running)
        const picture = w.splash.children[0]
        compare(picture.fillMode, Image.PreserveAspectFit)
        tryCompare(picture, "status", Image.Ready)
        verify(picture.sourceSize.height > picture.sourceSize.width, "a portrait picture")
        w.splashTimer.stop()
        w.splashTimer.triggered()
        tryCompare(w.splash, "visible", false)
        verify(w.shell.visible)
    }

    // The picture is decoded no taller than the window and let go once the splash is gone.
    function test_splashPictureIsReleased() {
        const w = open()
        const picture = w.splash.children[0]
        tryCompare(picture, "status", Image.Ready)
        verify(picture.sourceSize.height <= Math.ceil(w.height * Screen.devicePixelRatio),
               "decoded at " + picture.sourceSize.height + " px for a window of " + w.height)
        verify(!picture.mipmap)
        w.splashTimer.stop()
        w.splashTimer.triggered()
        tryCompare(w.splash, "visible", false)
        compare(picture.status, Image.Null)
        compare(picture.source.toString(), "")
    }

    // The first frame carries the splash picture alone; its texts and the shell come after
    // it, or after a short wait when no frame is drawn (a window that starts hidden).
    function test_firstFrameIsThePictureAlone() {
        const c = Qt.createComponent("qrc:/Strova/app/STROVA.qml")
        const hidden = createTemporaryObject(c, null, { visible: false })
        verify(hidden)
        compare(findChild(hidden, "splashTagline").text, "")
        compare(findChild(hidden, "splashVersion").text, "")
        compare(hidden.shell, null)
        const noFrame = findChild(hidden, "shellWithoutFrame")
        verify(noFrame.running)
        noFrame.stop()
        noFrame.triggered()
        tryVerify(() => hidden.shell !== null)
        verify(findChild(hidden, "splashTagline").text.length > 0)
        compare(findChild(hidden, "splashVersion").text, StrovaConstant.currentVersion)

        const shown = open()
        tryVerify(() => findChild(shown, "splashTagline").text.length > 0)
        compare(findChild(shown, "splashVersion").text, StrovaConstant.currentVersion)
        verify(!findChild(shown, "shellWithoutFrame").running)
    }

    function test_startUpStepRunsOnceShown() {
        const w = open()
        verify(w.visible)
        verify(w.started)
        // requestData loads the settings, which sets the refresh interval.
        compare(StrovaModel.settings.fushTime, 1)
        compare(w.shell.currentIndex, 0)
        compare(w.shell.currentNavigator.kindAt(0), "ScoresView")
        compare(w.scoreIcon, w.shell.scoreIcon)
    }

    function test_alertsOfTheServiceAreShownInTheWindow() {
        const w = open()
        ShellFixture.clearAnswers()
        ShellFixture.alert("w", "", "No network", ["OK"])
        tryCompare(w.alertDialog, "opened", true)
        mouseClick(findChild(w.alertDialog.footer, "alertButton0"))
        compare(ShellFixture.answers, ["w:0"])
    }

    // Every button's label as written ("Cancel", "Send"), never in the style's capitals:
    // the alert's buttons and each button of the shell.
    function buttonsBelow(item, out) {
        // A button: an item with a label that can be toggled and pressed.
        if (typeof item.toggle === "function" && item.pressed !== undefined && item.text && item.text.length > 0)
            out.push(item)
        const kids = item.children || []
        for (let i = 0; i < kids.length; ++i)
            buttonsBelow(kids[i], out)
        return out
    }
    function test_buttonLabelsInMixedCase() {
        const w = open()
        ShellFixture.clearAnswers()
        ShellFixture.alert("c", "Update Version", "A newer Strova is out.", ["Yes", "No"])
        tryCompare(w.alertDialog, "opened", true)
        const buttons = buttonsBelow(w.alertDialog.footer, []).concat(buttonsBelow(w.contentItem, []))
        verify(buttons.length >= 6, buttons.length)
        for (const b of buttons)
            compare(b.font.capitalization, Font.MixedCase, b.text)
        mouseClick(findChild(w.alertDialog.footer, "alertButton1"))
        compare(ShellFixture.answers, ["c:1"])
    }
}
