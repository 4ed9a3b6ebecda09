pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Strova
import StrovaTest

// The article page in its navigator against a scripted service: reached from a
// headline and left by Back, its parts and comments as a screen reader meets them, a
// comment typed, sent and shown after the comments are loaded again, a failed post that
// keeps its text, and the article's loading, missing and failed states.
TestCase {
    id: testCase
    name: "NewsArticle"
    width: 400
    height: 700
    when: windowShown

    readonly property string lang: "en_US"
    readonly property var articleReply: ({ m: { a: 1, b: "/mbnews/pic/57.png", c: 57, d: "Derby ends level",
        e: "2026-03-04 21:40:00", f: 1, g: "Strova News Desk",
        h: "First paragraph.\n\n  Second <i>paragraph</i>.  \r\nThird & last.\n" } })
    readonly property var oneComment: ({ ms: [{ b: "fan88", c: "What a finish!", d: "2026-03-04 23:10:00" }] })

    Component {
        id: articleNavigator
        BaseViewNavigator {
            width: testCase.width
            height: testCase.height
            firstView: "NewsArticleView"
            firstData: 57
            active: true
        }
    }
    Component {
        id: newsNavigator
        BaseViewNavigator {
            width: testCase.width
            height: testCase.height
            firstView: "NewsView"
            active: true
        }
    }

    property BaseViewNavigator nav: null
    property NewsArticleView view: null

    function q(path, id, language) { return path + "?id=" + id + "&language=" + (language || lang) }
    function scriptArticle(language) {
        NewsFixture.reply(q("mbnews/info.html", 57, language), JSON.stringify(articleReply))
        NewsFixture.reply(q("mbnews/reviews.html", 57, language), JSON.stringify(oneComment))
        NewsFixture.replyPicture("mbnews/pic/57.png", 640, 360)
    }
    function openArticle() {
        nav = createTemporaryObject(articleNavigator, testCase.parent)
        verify(nav)
        view = nav.activeScreen
        verify(view)
        compare(view.objectName, "NewsArticleView")
        compare(view.articleId, 57)
    }
    function list() { return view.articleList }
    function names(items) { return items.map(i => i.name) }
    function shown(items) { return items.filter(i => !i.invisible) }
    function comments() { return shown(Accessibility.find(list(), Accessible.ListItem)) }
    function form() { return list().form }
    function typeInto(field, text) {
        field.forceActiveFocus()
        for (const ch of text)
            keyClick(ch)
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

    // A headline opens its article over the headlines, without the tab bar; Back
    // returns to the same headlines page, on the category it showed.
    function test_headlineOpensItsArticle() {
        NewsFixture.reply("mbnews/types.html", JSON.stringify({ ms: [{ a: 1, b: "Leagues" }, { a: 2, b: "Derbies" }] }))
        NewsFixture.reply("mbnews/top.html", JSON.stringify({ m: null }))
        NewsFixture.reply(q("mbnews/list.html", 1), JSON.stringify({ ms: [{ c: 11, d: "Other news" }] }))
        NewsFixture.reply(q("mbnews/list.html", 2), JSON.stringify({ ms: [{ c: 57, d: "Derby ends level" }] }))
        scriptArticle()
        nav = createTemporaryObject(newsNavigator, testCase.parent)
        const headlines = nav.activeScreen
        tryCompare(headlines.categoryBar, "count", 2)
        verify(Accessibility.act(Accessibility.find(headlines.categoryBar, Accessible.PageTab)[1].item, "Press"))
        let rows = []
        tryVerify(() => {
            rows = shown(Accessibility.find(headlines.headlineList, Accessible.ListItem))
            return rows.length === 1 && rows[0].name.startsWith("Derby ends level")
        })
        mouseClick(rows[0].item)
        compare(nav.depth, 2)
        view = nav.activeScreen
        compare(view.objectName, "NewsArticleView")
        compare(view.articleId, 57)
        verify(nav.hidesTabBar)
        tryCompare(view.nvModel, "articleStatus", NewsViewModel.Ready)

        const buttons = Accessibility.find(nav.actionBar, Accessible.Button)
        compare(names(buttons), ["Back"])
        verify(Accessibility.act(buttons[0].item, "Press"))
        compare(nav.depth, 1)
        compare(nav.activeScreen, headlines)
        verify(!nav.hidesTabBar)
        compare(headlines.nvModel.currentIndex, 1)
        compare(NewsFixture.count("mbnews/types.html"), 1)
    }

    // Title, source, update time, picture and paragraphs, the comments and the form:
    // each reachable by its role and named in the user's language.
    function test_partsByRoleAndName_data() {
        return [
            { tag: "en_US", language: "en_US", source: "Source: Strova News Desk", updated: "Updated Wed 4 Mar 2026 21:40", said: "Wed 4 Mar 2026 23:10",
              picture: "Picture: Derby ends level", comments: "Comments  1", write: "Write a comment",
              fields: ["Nickname (optional)", "Your comment"], send: "Send" },
            { tag: "zh_CN", language: "zh_CN", source: "来源：Strova News Desk", updated: "更新于 2026年3月4日 星期三 21:40", said: "2026年3月4日 星期三 23:10",
              picture: "图片：Derby ends level", comments: "评论  1", write: "发表评论",
              fields: ["昵称（可不填）", "你的评论"], send: "发送" },
        ]
    }
    function test_partsByRoleAndName(data) {
        NewsFixture.setLanguage(data.language)
        scriptArticle(data.language)
        openArticle()
        tryCompare(view.nvModel, "articleStatus", NewsViewModel.Ready)
        tryCompare(view.nvModel, "commentsStatus", NewsViewModel.Ready)
        const header = list().headerItem

        compare(names(shown(Accessibility.find(header, Accessible.Heading))), ["Derby ends level", data.comments])
        compare(names(shown(Accessibility.find(header, Accessible.StaticText))), [data.source, data.updated])
        const pictures = shown(Accessibility.find(header, Accessible.Graphic))
        compare(names(pictures), [data.picture])
        tryVerify(() => pictures[0].item.loaded, 5000, "the article's picture")
        // The text keeps its paragraphs; markup in it is text.
        const paragraphs = shown(Accessibility.find(header, Accessible.Paragraph))
        compare(names(paragraphs), ["First paragraph.", "Second <i>paragraph</i>.", "Third & last."])
        for (const p of paragraphs)
            compare(p.item.textFormat, Text.PlainText)

        compare(Accessibility.describe(list()).role, Accessible.List)
        tryVerify(() => comments().length === 1)
        // The page opens at the article's top, whatever came in first.
        verify(list().atYBeginning)
        compare(list().contentY, list().originY)
        compare(names(comments()), ["fan88, " + data.said + ": What a finish!"])

        const footer = list().footerItem
        compare(names(shown(Accessibility.find(footer, Accessible.Heading))), [data.write])
        compare(names(shown(Accessibility.find(footer, Accessible.EditableText))), data.fields)
        const send = shown(Accessibility.find(footer, Accessible.Button))
        compare(names(send), [data.send])
        verify(!send[0].item.enabled, "nothing to send yet")
    }

    // Typed and sent, the comment goes to the service with the article's id; once the
    // service took it the form empties and the comment shows after the reload.
    function test_commentPostedAndShownAfterReload() {
        scriptArticle()
        openArticle()
        tryVerify(() => comments().length === 1)
        tryVerify(() => form() !== null)
        typeInto(form().nicknameField, "fan & co")
        typeInto(form().commentField, "Top game 1+1=2")
        form().commentField.insert(form().commentField.length, " \u26bd 绝杀")
        const text = "Top game 1+1=2 \u26bd 绝杀"
        compare(view.nvModel.draft, text)
        const send = Accessibility.find(list().footerItem, Accessible.Button)[0]
        verify(send.item.enabled)

        NewsFixture.reply("mbnews/review.html", "")
        NewsFixture.reply(q("mbnews/reviews.html", 57), JSON.stringify({ ms: oneComment.ms.concat(
            [{ b: "fan & co", c: text, d: "2026-03-04 23:30:00" }]) }))
        verify(Accessibility.act(send.item, "Press"))
        tryCompare(view.nvModel, "postStatus", NewsViewModel.Ready)
        const posted = NewsFixture.lastQuery("mbnews/review.html")
        compare(posted["m.newsinfoid"], "57")
        compare(posted["m.petname"], "fan & co")
        compare(posted["m.content"], text)
        compare(posted["m.rtype"], "1")

        tryVerify(() => comments().length === 2, 5000, "the comment after the reload")
        // The list shows its end, where the new comment and the report are.
        verify(list().atYEnd)
        compare(comments()[1].name, "fan & co, Wed 4 Mar 2026 23:30: " + text)
        compare(form().commentField.text, "")
        compare(form().nicknameField.text, "fan & co")
        const status = shown(Accessibility.find(list().footerItem, Accessible.StaticText))
        compare(names(status), ["Your comment was sent."])
        verify(!send.item.enabled)
    }

    // A post the service refuses is reported beside the button; the text stays for
    // another try, and the comments are not loaded again.
    function test_failedPostKeepsTheText_data() {
        return [
            { tag: "en_US", language: "en_US", message: "Your comment could not be sent. Please try again." },
            { tag: "zh_TW", language: "zh_TW", message: "評論發送失敗，請重試。" },
        ]
    }
    function test_failedPostKeepsTheText(data) {
        NewsFixture.setLanguage(data.language)
        scriptArticle(data.language)
        NewsFixture.fail("mbnews/review.html", 503)
        openArticle()
        tryVerify(() => comments().length === 1)
        tryVerify(() => form() !== null)
        const text = "Great game & +3"
        typeInto(form().commentField, text)
        const send = Accessibility.find(list().footerItem, Accessible.Button)[0]
        list().positionViewAtEnd()
        mouseClick(send.item)
        tryCompare(view.nvModel, "postStatus", NewsViewModel.Failed)
        compare(names(shown(Accessibility.find(list().footerItem, Accessible.StaticText))), [data.message])
        compare(form().commentField.text, text)
        verify(send.item.enabled, "ready for another try")
        compare(NewsFixture.count("mbnews/reviews.html"), 1)
        compare(comments().length, 1)
    }

    function test_articleStates_data() {
        return [
            { tag: "not found", status: 404, info: "", message: "The article could not be loaded.", retry: true },
            { tag: "not JSON", status: 200, info: "<html>busy</html>", message: "The article could not be loaded.", retry: true },
            { tag: "gone", status: 200, info: JSON.stringify({ m: null }), message: "This article is no longer available.", retry: false },
        ]
    }
    function test_articleStates(data) {
        if (data.status === 200)
            NewsFixture.reply(q("mbnews/info.html", 57), data.info)
        else
            NewsFixture.fail(q("mbnews/info.html", 57), data.status)
        NewsFixture.reply(q("mbnews/reviews.html", 57), JSON.stringify({ ms: [] }))
        openArticle()
        tryVerify(() => view.nvModel.articleStatus === NewsViewModel.Failed
                        || view.nvModel.articleStatus === NewsViewModel.Empty)
        const header = list().headerItem
        compare(names(shown(Accessibility.find(header, Accessible.StaticText))), [data.message])
        compare(shown(Accessibility.find(header, Accessible.Heading)).length, 0)
        compare(shown(Accessibility.find(list().footerItem, Accessible.EditableText)).length, 0)
        const retry = shown(Accessibility.find(header, Accessible.Button))
        compare(names(retry), data.retry ? ["Try again"] : [])
        if (!data.retry)
            return
        scriptArticle()
        verify(Accessibility.act(retry[0].item, "Press"))
        tryCompare(view.nvModel, "articleStatus", NewsViewModel.Ready)
        compare(names(shown(Accessibility.find(header, Accessible.Heading)))[0], "Derby ends level")
    }

    // An article that takes no comments shows its comments but no form.
    function test_noFormWithoutComments() {
        const closed = JSON.parse(JSON.stringify(articleReply))
        closed.m.a = 0
        NewsFixture.reply(q("mbnews/info.html", 57), JSON.stringify(closed))
        NewsFixture.reply(q("mbnews/reviews.html", 57), JSON.stringify(oneComment))
        openArticle()
        tryCompare(view.nvModel, "articleStatus", NewsViewModel.Ready)
        tryVerify(() => comments().length === 1)
        const footer = list().footerItem
        compare(shown(Accessibility.find(footer, Accessible.EditableText)).length, 0)
        compare(shown(Accessibility.find(footer, Accessible.Button)).length, 0)
        compare(names(shown(Accessibility.find(footer, Accessible.StaticText))), ["This article takes no comments."])
        compare(form(), null)
    }
}
