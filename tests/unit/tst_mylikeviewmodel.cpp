// The favourites screen's model: the shared list it binds, the same records in kick-off
// order as the screen shows them, the record behind a row, and unfollowing all.

#include "globe/StrovaConstant.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaModel.h"
#include "model/MyLikeViewModel.h"
#include "platform/StrovaLocale.h"
#include "platform/StrovaPersistence.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// A match of its own for each start time.
LivesourcePtr startingAt(const QString &serviceTime)
{
    const int id = int(qHash(serviceTime) % 100000) + 1;
    return StrovaFactory::createNewLiveScore({{"livesourceid", id}, {"scheduleid", id * 10}, {"factstarttime", serviceTime}});
}
} // namespace

class TestMyLikeViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    std::unique_ptr<StrovaModel> sharedModel()
    {
        return std::unique_ptr<StrovaModel>(
                StrovaModel::createDetached(new StrovaPersistence(m_dir.filePath("Strova.ini"))));
    }

private Q_SLOTS:
    void cleanup() { StrovaLocale::setLocale(StrovaConstant::ZH_CN); }

    // The favourites screen asks for a row's match from a script: the shared pointers keep
    // owning it, however long the script holds it.
    void scriptNeverCollectsARowsMatch()
    {
        auto shared = sharedModel();
        shared->requestData();
        LivesourcePtr a = startingAt("2026-03-05 19:30:00");
        shared->toggleFollow(a.data());
        MyLikeViewModel m(shared.get());
        m.init();
        QQmlEngine::setObjectOwnership(&m, QQmlEngine::CppOwnership);
        QPointer<Livesource> watch(a.data());
        {
            QJSEngine engine;
            engine.globalObject().setProperty(QStringLiteral("likes"), engine.newQObject(&m));
            QJSValue row = engine.evaluate(QStringLiteral("likes.recordAt(0)"));
            QCOMPARE(row.toQObject(), a.data());
            row = QJSValue();
            engine.collectGarbage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(watch);
        }
        a.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watch);
        QCOMPARE(m.recordAt(0), watch.data());
    }

    // The screen binds the shared list itself, finds a row's match by position only, and
    // unfollows all through the shared model.
    void listRecordsAndDeleteAll()
    {
        auto shared = sharedModel();
        shared->requestData();
        const LivesourcePtr a = startingAt("2026-03-05 19:30:00");
        const LivesourcePtr b = startingAt("2026-03-05 21:30:00");
        shared->toggleFollow(a.data());
        shared->toggleFollow(b.data());

        MyLikeViewModel m(shared.get());
        QCOMPARE(m.userLikeDatas(), nullptr);
        QCOMPARE(m.recordAt(0), nullptr);
        m.init();
        QCOMPARE(m.userLikeDatas(), shared->userLikeLiveScore());
        QCOMPARE(m.shownLikes()->count(), 2);
        QCOMPARE(m.recordAt(0), a.data());
        QCOMPARE(m.recordAt(1), b.data());
        QCOMPARE(m.recordAt(2), nullptr);
        QCOMPARE(m.recordAt(-1), nullptr);

        m.deleteAllUserLike();
        QCOMPARE(m.userLikeDatas()->count(), 0);
        QVERIFY(!a->isUserLike());
        QVERIFY(!b->isUserLike());
        QCOMPARE(m.recordAt(0), nullptr);
        QCOMPARE(m.shownLikes()->count(), 0);
        // On an empty list it changes nothing.
        m.deleteAllUserLike();
        QCOMPARE(m.userLikeDatas()->count(), 0);
    }

    // The screen lists the favourites by the kick-off each shows, whatever the order they
    // were followed in; a kick-off put back moves its row, a follow or unfollow shows at once,
    // and the rows that stay are moved, never rebuilt.
    void favouritesInKickOffOrder()
    {
        auto shared = sharedModel();
        shared->requestData();
        const LivesourcePtr late = startingAt("2026-03-05 21:00:00");
        const LivesourcePtr early = startingAt("2026-03-05 19:30:00");
        const LivesourcePtr middle = startingAt("2026-03-05 20:00:00");
        const LivesourcePtr unknown = startingAt("");
        for (const LivesourcePtr &r : {late, unknown, early, middle})
            shared->toggleFollow(r.data());

        MyLikeViewModel m(shared.get());
        m.init();
        const auto shown = [&m] {
            QList<Livesource *> out;
            for (int i = 0; i < m.shownLikes()->count(); ++i)
                out.append(m.recordAt(i));
            return out;
        };
        QCOMPARE(shown(), (QList<Livesource *>{early.data(), middle.data(), late.data(), unknown.data()}));
        QCOMPARE(m.userLikeDatas()->get(0), late.data());

        QSignalSpy reset(m.shownLikes(), &QAbstractItemModel::modelReset);
        QSignalSpy moved(m.shownLikes(), &QAbstractItemModel::rowsMoved);
        late->set_factstarttime(QDateTime(QDate(2026, 3, 5), QTime(18, 0)));
        QCOMPARE(shown(), (QList<Livesource *>{late.data(), early.data(), middle.data(), unknown.data()}));
        QCOMPARE(moved.count(), 1);

        shared->toggleFollow(early.data());
        QCOMPARE(shown(), (QList<Livesource *>{late.data(), middle.data(), unknown.data()}));
        const LivesourcePtr between = startingAt("2026-03-05 19:00:00");
        shared->toggleFollow(between.data());
        QCOMPARE(shown(), (QList<Livesource *>{late.data(), between.data(), middle.data(), unknown.data()}));
        QCOMPARE(reset.count(), 0);
    }
};

QTEST_MAIN(TestMyLikeViewModel)
#include "tst_mylikeviewmodel.moc"
