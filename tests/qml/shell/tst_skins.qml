import QtQuick
import QtTest
import Strova
import StrovaTest

// The looks of the tab bar, its tabs and the More menu's button bar, per density class.
TestCase {
    id: testCase
    name: "Skins"
    width: 400
    height: 700
    when: windowShown

    property int dpiBefore: 240
    function initTestCase() { dpiBefore = ShellFixture.dpi() }
    function cleanup() {
        ShellFixture.setDpi(dpiBefore)
        ShellFixture.setBackgroundAlpha(undefined)
    }

    Component {
        id: tabBarComponent
        ShellTabBarSkin {
            width: 400
            ShellTabSkin { text: "A" }
            ShellTabSkin { text: "B" }
            ShellTabSkin { text: "C" }
            ShellTabSkin { text: "D" }
        }
    }
    Component {
        id: tabComponent
        ShellTabSkin { text: "Tab"; width: 100 }
    }
    Component {
        id: buttonBarComponent
        MoreButtonBarSkin {
            buttons: [ { label: "Settings", icon: "qrc:/Strova/assets/set_240.png" },
                       { label: "Feedback", icon: "qrc:/Strova/assets/fd_240.png" },
                       { label: "Exit", icon: "qrc:/Strova/assets/exit_240.png" } ]
        }
    }

    function test_tabBarHasEqualTabsOnTheChromeFill() {
        const bar = createTemporaryObject(tabBarComponent, testCase.parent)
        compare(bar.count, 4)
        for (let i = 0; i < 4; ++i) {
            compare(bar.itemAt(i).width, 100)
            compare(bar.itemAt(i).x, i * 100)
        }
        const fill = bar.background
        compare(fill.objectName, "tabBarFill")
        compare(fill.color, StrovaStyle.chromeColor)
        compare(fill.width, bar.width)
        compare(fill.opacity, 1, "no background alpha set: opaque")
        ShellFixture.setBackgroundAlpha(0.6)
        compare(fill.opacity, 0.6)
        ShellFixture.setBackgroundAlpha(undefined)
        compare(fill.opacity, 1)
    }

    // The picture behind a tab: "" means the toolkit's plain look.
    function test_tabBackgroundByDensity_data() {
        return [
            { tag: "160 normal", dpi: 160, state: "normal", picture: "tab_normal_160.png" },
            { tag: "160 selected", dpi: 160, state: "checked", picture: "tab_selected_160.png" },
            { tag: "160 pressed", dpi: 160, state: "down", picture: "tab_selected_160.png" },
            { tag: "240 normal", dpi: 240, state: "normal", picture: "tab_normal_240.png" },
            { tag: "240 selected", dpi: 240, state: "checked", picture: "tab_selected_240.png" },
            { tag: "240 pressed", dpi: 240, state: "down", picture: "tab_selected_240.png" },
            { tag: "320 normal", dpi: 320, state: "normal", picture: "" },
            { tag: "320 selected", dpi: 320, state: "checked", picture: "tab_selected_320.png" },
            { tag: "320 pressed", dpi: 320, state: "down", picture: "tab_selected_320.png" },
            { tag: "120 normal", dpi: 120, state: "normal", picture: "" },
            { tag: "120 selected", dpi: 120, state: "checked", picture: "" },
            { tag: "480 pressed", dpi: 480, state: "down", picture: "" },
        ]
    }
    function test_tabBackgroundByDensity(data) {
        ShellFixture.setDpi(data.dpi)
        const tab = createTemporaryObject(tabComponent, testCase.parent, {
            checked: data.state === "checked", down: data.state === "down" })
        const picture = findChild(tab, "tabPicture")
        const standard = findChild(tab, "standardLook")
        compare(tab.backgroundPicture.split("/").pop(), data.picture)
        compare(picture.visible, data.picture !== "")
        compare(standard.visible, data.picture === "")
        if (data.picture !== "")
            tryCompare(picture, "status", Image.Ready)
    }

    function test_tabHeightAndPaddingAt240_data() {
        return [ { tag: "240", dpi: 240, fixed: true }, { tag: "160", dpi: 160, fixed: false },
                 { tag: "320", dpi: 320, fixed: false } ]
    }
    function test_tabHeightAndPaddingAt240(data) {
        ShellFixture.setDpi(data.dpi)
        const tab = createTemporaryObject(tabComponent, testCase.parent)
        if (data.fixed) {
            compare(tab.height, 80)
            compare(tab.topPadding, 0)
            compare(tab.bottomPadding, 0)
        } else {
            verify(tab.topPadding > 0, "the toolkit's padding")
            verify(tab.height !== 80)
        }
    }

    function test_buttonBarFillsItsRowWithoutGaps() {
        const bar = createTemporaryObject(buttonBarComponent, testCase.parent, { width: 300, height: 70 })
        const row = bar.contentItem
        const buttons = []
        for (let i = 0; i < row.children.length; ++i)
            if (row.children[i].text !== undefined)
                buttons.push(row.children[i])
        compare(buttons.length, 3)
        for (let i = 0; i < 3; ++i) {
            compare(buttons[i].x, i * 100)
            compare(buttons[i].width, 100)
            compare(buttons[i].height, 70)
            compare(buttons[i].background.radius, 0)
            compare(buttons[i].background.color, StrovaStyle.chromeColor)
        }
        compare(buttons[1].text, "Feedback")
        let sum = 0
        for (const b of buttons)
            sum += b.implicitWidth
        compare(bar.implicitWidth, sum, "measured as its row of buttons")

        compare(bar.opacity, 1)
        bar.enabled = false
        compare(bar.opacity, 0.5)
        bar.enabled = true

        let clicked = -1
        bar.buttonClicked.connect(i => clicked = i)
        mouseClick(buttons[2])
        compare(clicked, 2)
    }

    function test_buttonBarPictures_data() {
        return [
            { tag: "160 normal", dpi: 160, pressed: false, picture: "btn_middle_160.png" },
            { tag: "240 normal", dpi: 240, pressed: false, picture: "btn_middle_240.png" },
            { tag: "320 selected", dpi: 320, pressed: true, picture: "tab_selected_320.png" },
            { tag: "120 normal", dpi: 120, pressed: false, picture: "btn_middle_160.png" },
            { tag: "480 selected", dpi: 480, pressed: true, picture: "tab_selected_160.png" },
        ]
    }
    function test_buttonBarPictures(data) {
        ShellFixture.setDpi(data.dpi)
        const bar = createTemporaryObject(buttonBarComponent, testCase.parent, { width: 300, height: 70,
                                                                                 selectedIndex: data.pressed ? 0 : -1 })
        const picture = findChild(bar, "buttonPicture")
        compare(picture.source.toString().split("/").pop(), data.picture)
        tryCompare(picture, "status", Image.Ready)
    }
}
