pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Strova
import StrovaTest

// The headlines page in its navigator against a scripted service: the categories as
// page tabs, the head news card and the headlines with their pictures, times in the
// device's zone and comment counts, another category, pull to refresh, and the
// loading, empty and failed states in the user's language.
//
// Qt 6.4's qmllint knows QVariantMap, QVariantList and QStringList (what Accessibility and
// the fixture return) as types without members: reading a field of one or calling an
// array method on it is a type warning there, turned off on those lines only.
TestCase {
    id: testCase
    name: "NewsHeadlines"
    width: 400
    height: 700
    when: windowShown

    readonly property string lang: "en_US"
    readonly property var typesReply: ({ ms: [{ a: 1, b: "Leagues" }, { a: 2, b: "Transfers" }] })
    readonly property var topReply: ({ m: { a: 1, b: "mbnews/pic/101.png", c: 101, d: "Late winner", e: "2026-03-04 22:05:00",
                                       f: 5, g: "Strova News Desk", i: "A header in the 94th minute." } })
    // The head news is among them: its card stands for it.
    readonly property var leaguesReply: ({ ms: [
        { a: 1, b: "mbnews/pic/101.png", c: 101, d: "Late winner", e: "2026-03-04 22:05:00", f: 5, g: "Strova News Desk" },
        { a: 1, b: "mbnews/pic/101.png", c: 104, d: "<b>Late</b> winner <script>x()</script>", e: "2026-03-04 22:05:00",
          f: 3, g: "Strova News Desk", i: "The story in short." },
        { a: 0, b: "http://pictures.example.com/102.png", c: 102, d: "Keeper signs", e: "2026-03-04 09:30:00",
          f: 0, g: "Desk", i: "Short." },
        { a: 1, b: "mbnews/pic/404.png", c: 103, d: "Cup draw", e: "2026-03-03 12:00:00", f: 12, g: "Desk" }] })
    readonly property var transfersReply: ({ ms: [{ c: 201, d: "Striker moves", e: "2026-03-03 18:00:00", g: "Desk" }] })

    Component {
        id: navigatorComponent
        BaseViewNavigator {
            width: testCase.width
            height: testCase.height
            firstView: "NewsView"
            active: true
        }
    }

    property BaseViewNavigator nav: null
    property NewsView view: null

    function q(path, id) { return path + "?id=" + id + "&language=" + lang }
    function script() {
        NewsFixture.reply("mbnews/types.html", JSON.stringify(typesReply))
        NewsFixture.reply("mbnews/top.html", JSON.stringify(topReply))
        NewsFixture.reply(q("mbnews/list.html", 1), JSON.stringify(leaguesReply))
        NewsFixture.reply(q("mbnews/list.html", 2), JSON.stringify(transfersReply))
        NewsFixture.replyPicture("mbnews/pic/101.png", 640, 360)
    }
    function open() {
        nav = createTemporaryObject(navigatorComponent, testCase.parent)
        verify(nav)
        view = nav.activeScreen
        verify(view)
        compare(view.objectName, "NewsView")
    }
    function names(items) { return items.map(i => i.name) }
    // The list items a screen reader finds among the shown ones.
    function rows() { return Accessibility.find(view.headlineList, Accessible.ListItem).filter(r => !r.invisible) } // qmllint disable type
    // Drags the list down by dy in small steps, as a finger does, and lets go.
    function pull(list, dy) {
        const steps = 12
        mousePress(list, list.width / 2, 40)
        for (let i = 1; i <= steps; ++i)
            mouseMove(list, list.width / 2, 40 + dy * i / steps, 16)
        mouseRelease(list, list.width / 2, 40 + dy, Qt.LeftButton, Qt.NoModifier, 16)
    }
    function findNamed(root, objectName) {
        if (!root)
            return null
        if (root.objectName === objectName)
            return root
        const kids = root.children || []
        for (let i = 0; i < kids.length; ++i) {
            const found = findNamed(kids[i], objectName)
            if (found)
                return found
        }
        return null
    }
    function headlineTitles() {
        const out = []
        const items = view.headlineList.contentItem.children
        for (let i = 0; i < items.length; ++i) {
            const t = findNamed(items[i], "headlineTitle")
            if (t && items[i].visible)
                out.push(t)
        }
        return out
    }

    function init() {
        NewsFixture.reset()
        NewsFixture.setLanguage("en_US")
        NewsFixture.setZone("Asia/Shanghai")
    }
    function cleanup() {
        nav = null
        view = null
        NewsFixture.setLanguage("en_US")
        NewsFixture.setZone("Asia/Shanghai")
    }

    // The categories are page tabs named by the service; the first is chosen.
    function test_categoriesArePageTabs() {
        script()
        open()
        tryCompare(view.categoryBar, "count", 2)
        const list = Accessibility.describe(view.categoryBar)
        compare(list.role, Accessible.PageTabList) // qmllint disable type
        compare(list.name, "News categories")
        const tabs = Accessibility.find(view.categoryBar, Accessible.PageTab)
        compare(names(tabs), ["Leagues", "Transfers"])
        compare(tabs.map(t => t.checked), [true, false])

        // A screen reader's press shows the other category's headlines.
        verify(Accessibility.act(tabs[1].item, "Press"))
        compare(view.nvModel.currentIndex, 1)
        tryCompare(view.nvModel, "headlinesStatus", NewsViewModel.Ready)
        compare(Accessibility.find(view.categoryBar, Accessible.PageTab).map(t => t.checked), [false, true])
        tryVerify(() => names(rows()).length === 1)
        verify(rows()[0].name.startsWith("Striker moves, "), rows()[0].name)
        compare(NewsFixture.count(q("mbnews/list.html", 2)), 1)
        // The head news leads the first category only.
        verify(!view.headlineList.headerItem.visible)

        // A tap on the first tab goes back to it.
        mouseClick(tabs[0].item)
        compare(view.nvModel.currentIndex, 0)
        tryCompare(view.nvModel, "headlinesStatus", NewsViewModel.Ready)
        tryVerify(() => rows().length === 4)
    }

    // The head news card and every other headline: one list item each that says title
    // and time (in the device's zone), source and comments; titles stay plain text.
    function test_headlinesSpeakTitleAndTime_data() {
        return [
            { tag: "UTC+8", zone: "Asia/Shanghai", times: ["Wed 4 Mar 2026 22:05", "Wed 4 Mar 2026 09:30", "Tue 3 Mar 2026 12:00"] },
            { tag: "New York", zone: "America/New_York", times: ["Wed 4 Mar 2026 09:05", "Tue 3 Mar 2026 20:30", "Mon 2 Mar 2026 23:00"] },
        ]
    }
    function test_headlinesSpeakTitleAndTime(data) {
        NewsFixture.setZone(data.zone)
        script()
        open()
        tryCompare(view.nvModel, "headlinesStatus", NewsViewModel.Ready)
        const list = Accessibility.describe(view.headlineList)
        compare(list.role, Accessible.List)
        compare(list.name, "Headlines")
        let items = []
        tryVerify(() => { items = rows(); return items.length === 4 }, 5000, "head card and three headlines")
        compare(items[0].name, "Top story, Late winner, " + data.times[0] + ", Strova News Desk, Comments: 5")
        // The page opens at the head news card, whatever came in first.
        compare(view.headlineList.contentY, view.headlineList.originY)
        compare(items[1].name, "<b>Late</b> winner <script>x()</script>, " + data.times[0] + ", Strova News Desk, Comments: 3")
        compare(items[2].name, "Keeper signs, " + data.times[1] + ", Desk, Comments: 0")
        compare(items[3].name, "Cup draw, " + data.times[2] + ", Desk, Comments: 12")

        // The markup in a title is shown as the text it is.
        const titles = headlineTitles()
        verify(titles.length >= 3)
        for (const t of titles)
            compare(t.textFormat, Text.PlainText)
        verify(titles.some(t => t.text === "<b>Late</b> winner <script>x()</script>"))
    }

    // On a narrow row in Chinese the time shows in full; the source gives way to it.
    TextMetrics { id: timeMetrics }
    function test_timeShowsInFullOnANarrowRow() {
        NewsFixture.setLanguage("zh_CN")
        script()
        NewsFixture.reply("mbnews/list.html?id=1&language=zh_CN", JSON.stringify(leaguesReply))
        nav = createTemporaryObject(navigatorComponent, testCase.parent, { width: 360 })
        view = nav.activeScreen
        let items = []
        tryVerify(() => { items = rows(); return items.length === 4 })
        const meta = findNamed(items[3].item, "headlineMeta")
        verify(meta)
        const time = view.nvModel.timeText(items[3].item.news)
        verify(time.startsWith("2026年3月3日"), time)
        verify(meta.text.startsWith(time + "  ·  "), meta.text)
        timeMetrics.font = meta.font
        timeMetrics.text = time + "  · "
        verify(timeMetrics.advanceWidth <= meta.width, timeMetrics.advanceWidth + " > " + meta.width)
    }

    // The service's own pictures load; one on another host, or one that is missing,
    // keeps the placeholder.
    function test_picturesOnlyFromTheService() {
        script()
        open()
        let items = []
        tryVerify(() => { items = rows(); return items.length === 4 })
        const head = findNamed(items[0].item, "headPicture")
        verify(head)
        tryVerify(() => head.loaded, 5000, "the head news picture")
        const own = findNamed(items[1].item, "headlinePicture")
        tryVerify(() => own.loaded, 5000, "the service's picture")
        const foreign = findNamed(items[2].item, "headlinePicture")
        compare(foreign.source, "")
        const missing = findNamed(items[3].item, "headlinePicture")
        verify(missing.source.length > 0)
        tryVerify(() => missing.failed, 5000, "the missing picture")
        compare(NewsFixture.count("mbnews/pic/404.png"), 1)
        // At another size (a row laid out anew) the missing picture is not asked again.
        const image = findNamed(missing, "picture")
        const askedAt = image.sourceSize.width + "x" + image.sourceSize.height
        missing.width = missing.width + 12
        missing.height = missing.height + 12
        verify(image.sourceSize.width + "x" + image.sourceSize.height !== askedAt)
        tryVerify(() => missing.failed, 5000, "the missing picture at its new size")
        compare(NewsFixture.count("mbnews/pic/404.png"), 1)
        verify(!foreign.loaded)
        verify(findNamed(missing, "placeholder").visible)
        verify(findNamed(foreign, "placeholder").visible)
        verify(!findNamed(own, "placeholder").visible)
    }

    // Pulling the list down past its top and letting go loads the page again; a short
    // pull does not.
    function test_pullToRefresh() {
        script()
        open()
        tryVerify(() => rows().length === 4)
        compare(NewsFixture.count("mbnews/types.html"), 1)
        const list = view.headlineList
        pull(list, view.pullDistance)
        tryCompare(list, "moving", false)
        compare(NewsFixture.count("mbnews/types.html"), 1)
        pull(list, view.pullDistance * 5)
        tryVerify(() => NewsFixture.count("mbnews/types.html") === 2, 5000, "a second load of the categories")
        tryVerify(() => NewsFixture.count(q("mbnews/list.html", 1)) === 2)
        tryCompare(view.nvModel, "refreshing", false)
        tryCompare(list, "moving", false)
        compare(rows().length, 4)
    }

    // A refresh keeps the chosen category chosen, in the row and on the page, also when
    // the service lists the categories in another order; when it is gone the first one is
    // chosen and shown.
    function test_refreshKeepsTheChosenCategory_data() {
        return [
            { tag: "same order", types: [{ a: 1, b: "Leagues" }, { a: 2, b: "Transfers" }], index: 1, checked: [false, true] },
            { tag: "moved first", types: [{ a: 2, b: "Transfers" }, { a: 1, b: "Leagues" }], index: 0, checked: [true, false] },
            { tag: "gone", types: [{ a: 1, b: "Leagues" }, { a: 3, b: "Cups" }], index: 0, checked: [true, false] },
        ]
    }
    function test_refreshKeepsTheChosenCategory(data) {
        script()
        open()
        tryCompare(view.categoryBar, "count", 2)
        tryVerify(() => rows().length === 4)
        mouseClick(Accessibility.find(view.categoryBar, Accessible.PageTab)[1].item)
        tryVerify(() => names(rows()).length === 1)
        NewsFixture.reply("mbnews/types.html", JSON.stringify({ ms: data.types }))
        const buttons = Accessibility.find(nav.actionBar, Accessible.Button)
        verify(Accessibility.act(buttons[1].item, "Press"))
        tryVerify(() => NewsFixture.count("mbnews/types.html") === 2)
        tryCompare(view.nvModel, "refreshing", false)
        compare(view.nvModel.currentIndex, data.index)
        // The row marks it once it has made its tabs anew.
        tryCompare(view.categoryBar, "currentIndex", data.index)
        const tabs = Accessibility.find(view.categoryBar, Accessible.PageTab)
        compare(names(tabs), data.types.map(t => t.b))
        tryVerify(() => Accessibility.find(view.categoryBar, Accessible.PageTab).map(t => t.checked).join() === data.checked.join())
        // And keeps it so.
        wait(50)
        compare(view.categoryBar.currentIndex, data.index)
        compare(Accessibility.find(view.categoryBar, Accessible.PageTab).map(t => t.checked), data.checked)
        const shownTitle = data.tag === "gone" ? "Cup draw" : "Striker moves"
        tryVerify(() => rows().some(r => r.name.startsWith(shownTitle + ", ")))
    }

    // The Refresh button of the action bar does the same for a screen reader.
    function test_refreshButton() {
        script()
        open()
        tryVerify(() => rows().length === 4)
        const buttons = Accessibility.find(nav.actionBar, Accessible.Button)
        compare(names(buttons), ["Back", "Refresh"])
        verify(Accessibility.act(buttons[1].item, "Press"))
        tryVerify(() => NewsFixture.count("mbnews/types.html") === 2)
    }

    function test_states_data() {
        return [
            { tag: "failed, en_US", language: "en_US", types: null, list: null,
              message: "The news could not be loaded. Pull down to try again.", retry: "Try again" },
            { tag: "failed, zh_CN", language: "zh_CN", types: null, list: null,
              message: "新闻加载失败，请下拉重试。", retry: "重试" },
            { tag: "no headlines, zh_TW", language: "zh_TW", types: typesReply, list: { ms: [] },
              message: "這裡還沒有新聞。", retry: "" },
            { tag: "headlines not JSON", language: "en_US", types: typesReply, list: "<html>busy</html>",
              message: "The news could not be loaded. Pull down to try again.", retry: "Try again" },
        ]
    }
    function test_states(data) {
        NewsFixture.setLanguage(data.language)
        const lang = data.language
        if (data.types)
            NewsFixture.reply("mbnews/types.html", JSON.stringify(data.types))
        else
            NewsFixture.fail("mbnews/types.html", 503)
        NewsFixture.reply("mbnews/top.html", JSON.stringify({ m: null }))
        if (data.list !== null)
            NewsFixture.reply("mbnews/list.html", typeof data.list === "string" ? data.list : JSON.stringify(data.list))
        open()
        tryVerify(() => view.nvModel.headlinesStatus === NewsViewModel.Failed
                        || view.nvModel.headlinesStatus === NewsViewModel.Empty)
        const footer = view.headlineList.footerItem
        const texts = Accessibility.find(footer, Accessible.StaticText)
        compare(names(texts), [data.message])
        const buttons = Accessibility.find(footer, Accessible.Button).filter(b => !b.invisible)
        compare(names(buttons), data.retry ? [data.retry] : [])
        if (!data.retry)
            return
        // Trying again asks the service again, and its answer now shows.
        script()
        NewsFixture.reply(q("mbnews/list.html", 1).replace("language=en_US", "language=" + lang), JSON.stringify(leaguesReply))
        verify(Accessibility.act(buttons[0].item, "Press"))
        tryCompare(view.nvModel, "headlinesStatus", NewsViewModel.Ready)
        tryVerify(() => rows().length === 4)
    }
}
