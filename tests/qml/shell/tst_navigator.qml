import QtQuick
import QtTest
import Strova
import StrovaTest

// One navigator on its own: which screens exist when, the data they get, the order of
// their notices, and the action bar.
//
// Qt 6.4's qmllint knows QVariantMap, QVariantList and QStringList (what Accessibility and
// the fixture return) as types without members: reading a field of one or calling an
// array method on it is a type warning there, turned off on those lines only.
TestCase {
    id: testCase
    name: "Navigator"
    width: 400
    height: 700
    when: windowShown

    readonly property string plain: ShellFixture.screenUrl("TestScreen")
    readonly property string kept: ShellFixture.screenUrl("TestKeptScreen")
    readonly property string bare: ShellFixture.screenUrl("TestBareScreen")

    Component {
        id: navigatorComponent
        BaseViewNavigator { width: 400; height: 600 }
    }
    Component {
        id: actionsComponent
        StrovaActionButton { objectName: "screenAction"; text: "Go" }
    }
    Component {
        id: backComponent
        StrovaActionButton { objectName: "screenBack"; text: "<" }
    }

    function make(first, active) {
        ShellFixture.clearEvents()
        // TestCase itself is not visible; the window's content item is.
        const nav = createTemporaryObject(navigatorComponent, testCase.parent, { firstView: first, active: active })
        verify(nav)
        return nav
    }
    function eventsWithout(word) {
        return ShellFixture.events.filter(e => e.indexOf(word) < 0) // qmllint disable type
    }

    function test_firstScreenIsBuiltWhenTheTabIsFirstShown() {
        const nav = make(plain, false)
        compare(nav.depth, 0)
        compare(nav.activeScreen, null)
        compare(ShellFixture.events, [])
        nav.active = true
        compare(nav.depth, 1)
        verify(nav.activeScreen)
        compare(nav.screenAt(0), nav.activeScreen)
        compare(nav.activeScreen.navigator, nav)
        compare(ShellFixture.events, ["Plain:built", "Plain:activated:-"])
        compare(nav.buttonLook, "normal")
    }

    function test_pushGivesTheDataObjectAndPopShowsTheScreenBelow() {
        const nav = make(kept, true)
        const first = nav.activeScreen
        const match = { tag: "m1", home: "Lions" }
        nav.push(plain, match)
        compare(nav.depth, 2)
        const top = nav.activeScreen
        verify(top !== first)
        verify(top.viewData === match, "the screen holds the pushed object itself")
        compare(top.viewData.home, "Lions")
        verify(!first.visible)
        verify(top.visible)

        verify(nav.pop())
        compare(nav.depth, 1)
        compare(nav.activeScreen, first)
        verify(first.visible)
        compare(eventsWithout("destroyed"), ["Kept:built", "Kept:activated:-", "Kept:deactivated:-",
                                             "Plain:built", "Plain:activated:m1", "Plain:deactivated:m1",
                                             "Kept:activated:-"])
        tryVerify(() => ShellFixture.events.indexOf("Plain:destroyed:m1") >= 0, 2000, "a popped screen is destroyed")
    }

    function test_popOnTheFirstScreenDoesNothing() {
        const nav = make(plain, true)
        const first = nav.activeScreen
        ShellFixture.clearEvents()
        verify(!nav.pop())
        compare(nav.depth, 1)
        compare(nav.activeScreen, first)
        compare(ShellFixture.events, [])
    }

    function test_keptScreenSurvivesPushesAndTabChanges() {
        const nav = make(kept, true)
        const first = nav.activeScreen
        nav.push(plain, { tag: "a" })
        nav.push(plain, { tag: "b" })
        nav.pop()
        nav.pop()
        nav.active = false
        nav.active = true
        compare(nav.activeScreen, first)
        compare(first.activations, 3)
        // Once the covered screens are gone, the kept one is still there.
        tryVerify(() => ShellFixture.events.indexOf("Plain:destroyed:a") >= 0
                        && ShellFixture.events.indexOf("Plain:destroyed:b") >= 0)
        compare(ShellFixture.events.filter(e => e.startsWith("Kept:built")).length, 1) // qmllint disable type
        verify(ShellFixture.events.indexOf("Kept:destroyed:-") < 0)
    }

    function test_plainScreenIsRebuiltFromItsDataObject() {
        const nav = make(kept, true)
        const data = { tag: "d" }
        nav.push(plain, data)
        const before = nav.activeScreen
        nav.push(plain, { tag: "over" })
        compare(nav.screenAt(1), null, "covered, it no longer exists")
        tryVerify(() => ShellFixture.events.indexOf("Plain:destroyed:d") >= 0)
        nav.pop()
        const after = nav.activeScreen
        verify(after)
        verify(after !== before)
        verify(after.viewData === data)
        compare(after.activations, 1)
    }

    function test_tabChangeDeactivatesAndDiscardsTheTopScreen() {
        const nav = make(kept, true)
        const first = nav.activeScreen
        nav.push(plain, { tag: "t" })
        ShellFixture.clearEvents()
        nav.active = false
        compare(nav.activeScreen, null)
        compare(nav.screenAt(1), null)
        compare(nav.screenAt(0), first, "the kept screen below stays")
        compare(nav.depth, 2)
        compare(eventsWithout("destroyed"), ["Plain:deactivated:t"])
        nav.active = true
        compare(eventsWithout("destroyed"), ["Plain:deactivated:t", "Plain:built", "Plain:activated:t"])
        compare(nav.activeScreen.tag, "t")
    }

    function test_pushWhileHiddenShowsOnNextActivation() {
        const nav = make(plain, true)
        nav.active = false
        ShellFixture.clearEvents()
        nav.push(plain, { tag: "later" })
        compare(eventsWithout("destroyed"), [])
        nav.active = true
        compare(eventsWithout("destroyed"), ["Plain:built", "Plain:activated:later"])
    }

    function test_screenKindsAreFoundInViewsAndTiles_data() {
        return [
            { tag: "views", kind: "ScheduleView", objectName: "ScheduleView" },
            { tag: "tiles", kind: "StrovaPlaceholderPage", objectName: "" },
            { tag: "url", kind: bare, objectName: "bare" },
        ]
    }
    function test_screenKindsAreFoundInViewsAndTiles(data) {
        const nav = make(plain, true)
        nav.push(data.kind, null)
        verify(nav.activeScreen)
        compare(nav.activeScreen.objectName, data.objectName)
        compare(nav.kindAt(1), data.kind)
    }

    function test_screenWithoutNoticesOrPropertiesIsShown() {
        const nav = make(bare, true)
        verify(nav.activeScreen)
        verify(!nav.hidesTabBar)
        nav.push(plain, { tag: "x" })
        nav.pop()
        verify(nav.activeScreen)
        compare(nav.activeScreen.objectName, "bare")
    }

    // A kind that names no file, or a file that is not a StrovaScreen.
    function test_unknownKindLeavesAnEmptyScreenThatCanBePopped_data() {
        return [
            { tag: "no such file", kind: "NoSuchView", warning: "no screen NoSuchView" },
            { tag: "not a screen", kind: ShellFixture.screenUrl("TestNotAScreen"), warning: "TestNotAScreen.qml is not a StrovaScreen" },
        ]
    }
    function test_unknownKindLeavesAnEmptyScreenThatCanBePopped(data) {
        const nav = make(plain, true)
        ignoreWarning(new RegExp(data.warning))
        nav.push(data.kind, null)
        compare(nav.depth, 2)
        compare(nav.activeScreen, null)
        verify(nav.pop())
        verify(nav.activeScreen)
    }

    function test_actionBarShowsLogoAndLabelButNoTitle() {
        const nav = make(plain, true)
        const logo = findChild(nav.actionBar, "Logo")
        const label = findChild(nav.actionBar, "selectLable")
        verify(logo)
        verify(label)
        verify(logo.source.toString().endsWith("assets/logo_" + StrovaConstant.densitySuffix() + ".png"))
        compare(logo.status, Image.Ready)
        compare(label.text, "Strova")
        compare(label.font.pixelSize, StrovaConstant.getNavigaorLabelSize_20())
        compare(findChild(nav.actionBar, "screenAction"), null)
    }

    // The logo and the label follow a change of the density class on a shown navigator.
    function test_actionBarFollowsTheDensityClass() {
        const before = ShellFixture.dpi()
        const nav = make(plain, true)
        for (const dpi of [160, 320]) {
            ShellFixture.setDpi(dpi)
            const logo = findChild(nav.actionBar, "Logo")
            compare(logo.source.toString().split("/").pop(), "logo_" + dpi + ".png")
            tryCompare(logo, "status", Image.Ready)
            compare(findChild(nav.actionBar, "selectLable").font.pixelSize, StrovaConstant.getNavigaorLabelSize_20())
        }
        ShellFixture.setDpi(before)
    }

    function test_screenSuppliesTheRightAndLeftParts() {
        const nav = make(plain, true)
        nav.push(plain, { tag: "with parts" })
        nav.activeScreen.actionContent = actionsComponent
        const action = findChild(nav.actionBar, "screenAction")
        verify(action)
        verify(findChild(nav.actionBar, "Logo"), "the logo stays without a left part")
        nav.activeScreen.navigationContent = backComponent
        verify(findChild(nav.actionBar, "screenBack"))
        tryVerify(() => findChild(nav.actionBar, "Logo") === null, 1000, "the back button replaces the logo")
        nav.pop()
        tryVerify(() => findChild(nav.actionBar, "screenAction") === null)
        tryVerify(() => findChild(nav.actionBar, "screenBack") === null)
        verify(findChild(nav.actionBar, "Logo"))
    }

    function test_actionButtonsFollowTheButtonLook() {
        const nav = make(plain, true)
        nav.activeScreen.actionContent = actionsComponent
        const action = findChild(nav.actionBar, "screenAction")
        compare(action.look, "normal")
        verify(!action.beveled)
        nav.buttonLook = "beveled"
        compare(action.look, "beveled")
        verify(action.beveled)
        nav.buttonLook = "normal"
        verify(!action.beveled)
    }

    function test_hidesTabBarFollowsTheActiveScreen() {
        const nav = make(plain, true)
        verify(!nav.hidesTabBar)
        nav.push(plain, { tag: "h" })
        nav.activeScreen.hidesTabBar = true
        verify(nav.hidesTabBar)
        nav.pop()
        verify(!nav.hidesTabBar)
    }
}
