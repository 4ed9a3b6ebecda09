// End to end: the news screens' real QML in a window, in their navigator, on an
// in-process strova-feed. The feed's categories and headlines show with the pictures
// it draws; a headline opens its article, whose comment form posts a comment that shows
// after the comments are loaded again; the news follow the user's language.

#include "globe/StrovaConstant.h"
#include "globe/StrovaCore.h"
#include "globe/StrovaModel.h"
#include "StrovaTestShared.h"
#include "globe/StrovaSettings.h"
#include "globe/StrovaServer.h"
#include "model/NewsPictureProvider.h"
#include "model/NewsViewModel.h"
#include "vo/StrovaNews.h"
#include "StrovaAccessibility.h"
#include "StrovaFeed.h"
#include "StrovaTestFeed.h"
#include "StrovaTestWindow.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)

namespace {

const char *kWindowQml = R"(
import QtQuick
import QtQuick.Window
import Strova

Window {
    width: 400
    height: 700
    visible: true
    BaseViewNavigator {
        objectName: "newsNavigator"
        anchors.fill: parent
        firstView: "NewsView"
        active: true
    }
}
)";

// The shown items of a role below root, as a screen reader finds them.
QVariantList shown(QObject *root, QAccessible::Role role)
{
    QVariantList out;
    for (const QVariant &v : StrovaAccessibility::find(root, int(role))) {
        if (!v.toMap().value(QStringLiteral("invisible")).toBool())
            out.append(v);
    }
    return out;
}

QStringList namesOf(const QVariantList &items)
{
    QStringList names;
    for (const QVariant &v : items)
        names.append(v.toMap().value(QStringLiteral("name")).toString());
    return names;
}

QQuickItem *itemOf(const QVariant &description)
{
    return qobject_cast<QQuickItem *>(description.toMap().value(QStringLiteral("item")).value<QObject *>());
}

// Every item drawn below root, in the visual tree.
QList<QQuickItem *> descendants(QQuickItem *root)
{
    QList<QQuickItem *> out;
    for (QQuickItem *item : root->childItems()) {
        out.append(item);
        out.append(descendants(item));
    }
    return out;
}

QObject *objectProperty(QObject *object, const char *name)
{
    return object ? object->property(name).value<QObject *>() : nullptr;
}

} // namespace

class TstNewsScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<StrovaFeed> m_feed;
    std::unique_ptr<StrovaCore> m_core;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_navigator = nullptr;

    QQuickItem *activeScreen() const { return qobject_cast<QQuickItem *>(objectProperty(m_navigator, "activeScreen")); }
    int depth() const { return m_navigator->property("depth").toInt(); }
    QQuickItem *child(const char *property) const
    {
        return qobject_cast<QQuickItem *>(objectProperty(activeScreen(), property));
    }
    NewsViewModel *pageModel() const { return qobject_cast<NewsViewModel *>(objectProperty(activeScreen(), "nvModel")); }

private Q_SLOTS:
    void initTestCase()
    {
        StrovaTestFeed::wipeStrovaHome();
        m_feed = StrovaTestFeed::start(7);
        QVERIFY(m_feed);
        m_core = StrovaTestFeed::core(m_feed->baseUrl());
        StrovaTestShared::model()->settings()->setLanguage(StrovaConstant::EN_US);

        m_engine = StrovaTestWindow::engine();
        NewsPictureProvider::install(m_engine.get(), m_core->server()->baseUrl());
        m_window = StrovaTestWindow::loadData(*m_engine, kWindowQml, QUrl(QStringLiteral("qrc:/e2e/NewsWindow.qml")));
        QVERIFY(m_window);
        m_navigator = m_window->findChild<QQuickItem *>(QStringLiteral("newsNavigator"));
        QVERIFY(m_navigator);
        QVERIFY(activeScreen());
        QCOMPARE(activeScreen()->objectName(), QStringLiteral("NewsView"));
    }

    void cleanupTestCase()
    {
        m_engine.reset();
        m_core.reset();
        m_feed.reset();
    }

    // The feed's four categories as page tabs; the head news card and the headlines,
    // the feed's own pictures loaded into them.
    void headlinesOfTheFeed()
    {
        QQuickItem *bar = child("categoryBar");
        QVERIFY(bar);
        QTRY_COMPARE(namesOf(shown(bar, QAccessible::PageTab)),
                     (QStringList{"Leagues", "Transfers", "Cups", "Interviews"}));
        QQuickItem *list = child("headlineList");
        QTRY_VERIFY(shown(list, QAccessible::ListItem).size() >= 3);
        const QStringList rows = namesOf(shown(list, QAccessible::ListItem));
        QVERIFY2(rows.constFirst().startsWith(QStringLiteral("Top story, ")), qPrintable(rows.constFirst()));
        for (const QString &row : rows)
            QVERIFY2(row.contains(QStringLiteral(", Strova News")), qPrintable(row));

        // Odd articles name their picture by a full address, even ones relative to the
        // service: both load.
        QList<QQuickItem *> pictures;
        for (QQuickItem *item : descendants(list)) {
            if ((item->objectName() == QLatin1String("headPicture") || item->objectName() == QLatin1String("headlinePicture"))
                && item->isVisible())
                pictures.append(item);
        }
        QVERIFY(pictures.size() >= 3);
        for (QQuickItem *picture : pictures)
            QTRY_VERIFY_WITH_TIMEOUT(picture->property("loaded").toBool(), 10000);
    }

    // A headline opens its article; a comment typed into its form is sent to the feed
    // and shows once the comments are loaded again; the article's comment count, on its
    // page and on the headline behind it, grows by one; Back leads to the headlines.
    void commentOnAnArticle()
    {
        QQuickItem *list = child("headlineList");
        QVariantList rows;
        QTRY_VERIFY((rows = shown(list, QAccessible::ListItem)).size() >= 2);
        // A headline (not the head news card) whose article takes comments.
        QQuickItem *row = nullptr;
        StrovaNews *headline = nullptr;
        for (const QVariant &r : rows.mid(1)) {
            auto *news = qobject_cast<StrovaNews *>(objectProperty(itemOf(r), "news"));
            if (news && news->canDiscuss()) {
                row = itemOf(r);
                headline = news;
                break;
            }
        }
        QVERIFY2(row, "a headline of the feed's first category takes comments");
        const int articleId = headline->id();
        const int countBefore = headline->reviewCount();
        auto rowName = [&] {
            for (const QVariant &r : shown(child("headlineList"), QAccessible::ListItem)) {
                auto *news = qobject_cast<StrovaNews *>(objectProperty(itemOf(r), "news"));
                if (news && news->id() == articleId && itemOf(r)->objectName() != QLatin1String("headCard"))
                    return r.toMap().value(QStringLiteral("name")).toString();
            }
            return QString();
        };
        QVERIFY2(rowName().endsWith(QStringLiteral("Comments: %1").arg(countBefore)), qPrintable(rowName()));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        QTRY_COMPARE(depth(), 2);
        QCOMPARE(activeScreen()->objectName(), QStringLiteral("NewsArticleView"));
        NewsViewModel *page = pageModel();
        QVERIFY(page);
        QTRY_COMPARE(page->articleStatus(), NewsViewModel::Ready);
        QTRY_VERIFY(page->commentsStatus() == NewsViewModel::Ready || page->commentsStatus() == NewsViewModel::Empty);
        QQuickItem *article = child("articleList");
        QVERIFY(article);
        QVERIFY(shown(article, QAccessible::Paragraph).size() >= 2);
        QCOMPARE(namesOf(shown(article, QAccessible::Heading)).constFirst(), page->article()->title());
        const int before = int(shown(article, QAccessible::ListItem).size());
        QCOMPARE(before, page->comments()->count());
        auto commentsHeading = [&] { return namesOf(shown(article, QAccessible::Heading)).filter(QStringLiteral("Comments")); };
        QCOMPARE(commentsHeading(), QStringList{countBefore > 0 ? QStringLiteral("Comments  %1").arg(countBefore)
                                                              : QStringLiteral("Comments")});

        QVERIFY(page->takesComments());
        QObject *form = objectProperty(article, "form");
        QVERIFY(form);
        const QString text = QString::fromUtf8("Top game & 1+1=2 ⚽ 绝杀");
        objectProperty(form, "nicknameField")->setProperty("text", QStringLiteral("e2e fan"));
        objectProperty(form, "commentField")->setProperty("text", text);
        const QVariantList send = shown(objectProperty(article, "footerItem"), QAccessible::Button);
        QCOMPARE(namesOf(send), QStringList{"Send"});
        QVERIFY(StrovaAccessibility::act(itemOf(send.constFirst()), QStringLiteral("Press")));
        QTRY_COMPARE(page->postStatus(), NewsViewModel::Ready);
        QTRY_COMPARE(int(shown(article, QAccessible::ListItem).size()), before + 1);
        const QString last = namesOf(shown(article, QAccessible::ListItem)).constLast();
        QVERIFY2(last.startsWith(QStringLiteral("e2e fan, ")) && last.endsWith(QStringLiteral(": ") + text), qPrintable(last));
        QCOMPARE(objectProperty(form, "commentField")->property("text").toString(), QString());
        QTRY_COMPARE(page->article()->reviewCount(), countBefore + 1);
        QCOMPARE(commentsHeading(), QStringList{QStringLiteral("Comments  %1").arg(countBefore + 1)});
        QCOMPARE(headline->reviewCount(), countBefore + 1);

        const QVariantList back = shown(objectProperty(m_navigator, "actionBar"), QAccessible::Button);
        QCOMPARE(namesOf(back), QStringList{"Back"});
        QVERIFY(StrovaAccessibility::act(itemOf(back.constFirst()), QStringLiteral("Press")));
        QCOMPARE(depth(), 1);
        QCOMPARE(activeScreen()->objectName(), QStringLiteral("NewsView"));
        QVERIFY2(rowName().endsWith(QStringLiteral("Comments: %1").arg(countBefore + 1)), qPrintable(rowName()));
    }

    // After a switch of the language a refresh brings the news in the new language.
    void newsFollowTheLanguage()
    {
        StrovaTestShared::model()->settings()->setLanguage(StrovaConstant::ZH_CN);
        const QVariantList buttons = shown(objectProperty(m_navigator, "actionBar"), QAccessible::Button);
        QCOMPARE(namesOf(buttons), (QStringList{QString::fromUtf8("返回"), QString::fromUtf8("刷新")}));
        QVERIFY(StrovaAccessibility::act(itemOf(buttons.at(1)), QStringLiteral("Press")));
        QTRY_COMPARE(namesOf(shown(child("categoryBar"), QAccessible::PageTab)),
                     (QStringList{QString::fromUtf8("联赛"), QString::fromUtf8("转会"), QString::fromUtf8("杯赛"),
                                  QString::fromUtf8("专访")}));
        QTRY_VERIFY(namesOf(shown(child("headlineList"), QAccessible::ListItem)).constFirst().startsWith(QString::fromUtf8("头条, ")));
        StrovaTestShared::model()->settings()->setLanguage(StrovaConstant::EN_US);
    }
};

QTEST_MAIN(TstNewsScreen)
#include "tst_newsscreen.moc"
