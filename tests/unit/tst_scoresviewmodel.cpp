// The live scores model on real records, a real SQLite name store and a real HTTP service
// on 127.0.0.1: the three-part download, the state / featured / league filter, the merge
// of live increments with goal detection and goal lines, the favourites beside it, the
// details and filter taps through a fake shell, and a refresh during a download; the
// shown list changing row by row (no reset), matches joining and leaving their state
// group through increments, where the view is placed, and whether a filter is on.

#include "db/StrovaDAOImpl.h"
#include "globe/StrovaConstant.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaModel.h"
#include "StrovaTestShared.h"
#include "globe/StrovaSettings.h"
#include "globe/StrovaServer.h"
#include "globe/UserLikeList.h"
#include "model/LeagueChoiseModel.h"
#include "model/ScoresViewModel.h"
#include "platform/StrovaSlicedWork.h"
#include "model/StrovaPopUpLogic.h"
#include "platform/IStrovaShell.h"
#include "platform/StrovaShell.h"
#include "platform/StrovaSoundPlayer.h"
#include "StrovaTestNetwork.h"
#include "StrovaTestServer.h"
#include "StrovaTestModelParts.h"
#include "StrovaTestStore.h"
#include "StrovaFakeShell.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

namespace {

// The first part of the day's list is served at this path; the tests add "?id=1" and "?id=2" to it
// for the second and third parts.
const QString kToday = QStringLiteral("mb/mblstoday.html");
// The name holds the characters <, & and > on purpose: a goal line that took it over unescaped
// would differ from kHomeEscaped, and goals() checks both forms.
const QString kHomeName = QStringLiteral("<Fox & Hounds>");
const QString kHomeEscaped = QStringLiteral("&lt;Fox &amp; Hounds&gt;");
const QString kGuestName = QStringLiteral("狮子");

// An aggregate filled by position, so the field order is part of every test table: {2, 1, 10, 0}
// is match 2 in state 1 of league 10, not featured. The defaults describe a featured match in play
// at 1:0 in a known league, which passes the stored choice [0, 1]. A new field belongs at the end,
// or the existing rows change their meaning.
struct Row
{
    int id;
    int state = 1;
    int league = 10;
    int grounder = 1;
    int home = 101;
    int guest = 102;
    int homeScore = 1;
    int guestScore = 0;
    QString start = QStringLiteral("2026-03-05 19:30:00");

    // Builds the 18 comma-separated fields by position. Guest comes before home in the ids but
    // after it in the scores. Row{2, 1, 10, 0} starts "2,102,101,1002,1,0" and ends "1,,10,0": the
    // state, an empty half start, the league and the featured mark.
    QString text() const
    {
        // livesourceid, guest, home, schedule, scores, half scores, actual and planned
        // start, red and yellow cards (away, home), state, half start, league, featured
        return QStringList{QString::number(id), QString::number(guest), QString::number(home),
                           QString::number(id + 1000), QString::number(homeScore), QString::number(guestScore),
                           "0", "1", start, start, "0", "0", "1", "1",
                           QString::number(state), "", QString::number(league), QString::number(grounder)}
            .join(',');
    }
};

// Gives one string per match, the form handlePart takes; for an HTTP body the tests join the
// strings with '_'.
QStringList rows(const QList<Row> &list)
{
    QStringList out;
    for (const Row &r : list)
        out << r.text();
    return out;
}

// Keeps the list's order, so a comparison with the result checks the place of the matches as well
// as their presence. The cast is used unchecked: the list must hold Livesource objects.
QList<int> idsOf(const StrovaObjectList *list)
{
    QList<int> out;
    for (const auto &p : list->items())
        out << qobject_cast<Livesource *>(p.data())->livesourceid();
    return out;
}

QList<int> leagueIdsOf(const StrovaObjectList *list)
{
    QList<int> out;
    for (const auto &p : list->items())
        out << qobject_cast<Leaguecn *>(p.data())->getLeagueid();
    return out;
}

ScoresFilter filter(int state, int featured)
{
    ScoresFilter f;
    f.stateGroup = ScoresFilter::groupOf(state);
    f.featuredOnly = featured == 1;
    return f;
}

// One increment: the match objects of the feed.
QJsonValue increment(const QList<QVariantMap> &objects)
{
    QJsonArray array;
    for (const QVariantMap &o : objects)
        array.append(QJsonObject::fromVariantMap(o));
    return array;
}

// The defaults repeat what Row writes, such as the teams, the start times, state 1 and one yellow
// card each, so that an object for a default row at 1:0 announces no goal. Red cards and the half
// start are left out; a test that needs them passes them in more.
QVariantMap object(int id, int homeScore, int guestScore, QVariantMap more = {})
{
    QVariantMap o{{"livesourceid", id},      {"hometeamsource", homeScore}, {"guestteamsource", guestScore},
                  {"teamByHometeamid", 101}, {"teamByGuestteamid", 102},    {"state", 1},
                  {"awayyellowcardnum", 1},  {"homeyellowcardnum", 1},      {"homehalfmatchsource", 1},
                  {"factstarttime", "2026-03-05 19:30:00"}, {"predictstarttime", "2026-03-05 19:30:00"}};
    // Inserting an existing key replaces its value, so the entries of more win over the defaults:
    // {{"state", 4}} turns the match in play into a finished one.
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// The ticker's lines, newest first: "H" or "G" for the side, "x" for a goal taken back,
// then the score, e.g. "H2:1", "Gx1:0".
QStringList tickerLines(const ScoresViewModel &model)
{
    QStringList out;
    for (const GoalTickerLinePtr &l : model.goalLineRecords())
        out << QStringLiteral("%1%2%3:%4")
                   .arg(l->homeGoal() ? "H" : "G", l->disallowed() ? "x" : "")
                   .arg(l->homeScore())
                   .arg(l->guestScore());
    return out;
}

} // namespace

class TestScoresViewModel : public QObject
{
    Q_OBJECT

private:
    StrovaTestModelParts m_parts;
    std::unique_ptr<ScoresViewModel> m_model;

    StrovaModel *shared() const { return StrovaTestShared::model(); }

    // A model whose day holds these rows, as one last part (so filtered with the stored choice).
    ScoresViewModel *day(const QList<Row> &list)
    {
        m_model = std::make_unique<ScoresViewModel>(shared());
        m_model->handlePart(rows(list), true);
        // A day longer than a slice is read to its end.
        while (m_model->partReader()->busy())
            QMetaObject::invokeMethod(m_model->partReader()->nextSlice(), "timeout");
        return m_model.get();
    }
    // Today in three parts, two matches each: 1 to 3 finished, 4 and 5 in play, 6 not
    // begun. The first part, to serve again.
    QByteArray serveDayOfSix()
    {
        const QByteArray part0 = rows({{1, 4}, {2, 4}}).join('_').toUtf8();
        m_parts.http->reply(kToday, part0);
        m_parts.http->reply(kToday + "?id=1", rows({{3, 4}, {4, 1}}).join('_').toUtf8());
        m_parts.http->reply(kToday + "?id=2", rows({{5, 1}, {6, 0}}).join('_').toUtf8());
        return part0;
    }
    // A fresh model that downloads the day and places the view once, with the spy on
    // where it places it; null (the test failed) otherwise.
    std::unique_ptr<QSignalSpy> downloadDay()
    {
        m_model = std::make_unique<ScoresViewModel>(shared());
        auto placed = std::make_unique<QSignalSpy>(m_model.get(), &ScoresViewModel::positionViewAt);
        m_model->init();
        if (!QTest::qWaitFor([this] { return m_model->hasDownLoadData(); }) || placed->count() != 1) {
            qWarning("the day was not downloaded and placed once (%d placings)", int(placed->count()));
            return nullptr;
        }
        return placed;
    }
    Livesource *shownMatch(int id) const
    {
        for (const LivesourcePtr &r : m_model->shownRecords())
            if (r->livesourceid() == id)
                return r.data();
        return nullptr;
    }
    Livesource *anyMatch(int id) const
    {
        for (const auto &p : m_model->showLivescore_backup()->items())
            if (auto *r = qobject_cast<Livesource *>(p.data()); r->livesourceid() == id)
                return r;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Strova").removeRecursively();
        QVERIFY(m_parts.start(QStringLiteral("scores-fixtures")));
        QCOMPARE(shared()->getLeaguageType(), 1);
    }
    void init()
    {
        // A real store file with two leagues and four clubs; league 30 and team 999 are unknown.
        QVERIFY(m_parts.startCase(StrovaTestStore::onSharedModel));
        for (const auto &[id, name] : QList<QPair<int, QString>>{{101, kHomeName}, {102, kGuestName}, {103, "Crows"}, {104, "Owls"}}) {
            TeamcnPtr t = StrovaFactory::createTeam_server({QString::number(id), name, "1"});
            QVERIFY(m_parts.dao->insertData_team(t));
        }
        m_parts.useStore();
        shared()->settings()->setHasVoice(true);
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(StrovaSoundPlayer::instance()->activeCount(), 0, 10000);
        m_model.reset();
        shared()->setRefreshLiveScore({});
        m_parts.endCase();
    }
    void cleanupTestCase()
    {
        m_parts.stop();
    }

    // The first download shows its first two parts as they come, then filters with [0, 1].
    void firstDownloadInThreeParts()
    {
        m_parts.http->reply(kToday, rows({{1}, {2, 1, 10, 0}}).join('_').toUtf8());
        m_parts.http->reply(kToday + "?id=1", rows({{3, 1, 30}, {4, 1, 20}}).join('_').toUtf8());
        m_parts.http->reply(kToday + "?id=2", rows({{5, 5}, {6, 4, 20}}).join('_').toUtf8());
        m_model = std::make_unique<ScoresViewModel>(shared());
        QSignalSpy loaded(m_model.get(), &ScoresViewModel::hasDownLoadDataChanged);
        m_model->init();
        QVERIFY(shared()->refreshLiveScore());
        QVERIFY(!m_model->canFilterData());

        QTRY_COMPARE(m_model->showLivescore_backup()->count(), 2);
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{1, 2}));
        QVERIFY(!m_model->hasDownLoadData());
        QTRY_COMPARE(m_model->showLivescore_backup()->count(), 4);
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{1, 2, 3, 4}));
        QVERIFY(!m_model->hasDownLoadData());

        QTRY_VERIFY(m_model->hasDownLoadData());
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(idsOf(m_model->showLivescore_backup()), (QList<int>{1, 2, 3, 4, 5, 6}));
        // Featured matches of known, chosen leagues; state 5 passes under "all".
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{1, 4, 5, 6}));
        QCOMPARE(leagueIdsOf(m_model->oneday_leagues()), (QList<int>{10, 20}));
        // The leagues are the store's shared records.
        QCOMPARE(m_model->onedayLeagueRecords().first(), m_parts.dao->getLeagueById(10));
        const QString date = StrovaConstant::formatDate(m_model->now(), "YYYY/MM/DD EEEE");
        for (const auto &p : m_model->showLivescore_backup()->items())
            QCOMPARE(qobject_cast<Livesource *>(p.data())->dateString(), date);
        QCOMPARE(m_parts.http->count(kToday), 3);

        // Later downloads filter every part as it comes.
        m_parts.http->reply(kToday, rows({{7}, {8, 1, 10, 0}}).join('_').toUtf8());
        m_model->refushData();
        QVERIFY(!m_model->hasDownLoadData());
        QCOMPARE(m_model->showLiveScores()->count(), 0);
        QCOMPARE(m_model->oneday_leagues()->count(), 0);
        QTRY_COMPARE(m_model->showLivescore_backup()->count(), 2);
        QCOMPARE(idsOf(m_model->showLiveScores()), QList<int>{7});
        QTRY_VERIFY(m_model->hasDownLoadData());
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{7, 4, 5, 6}));
    }

    // The rows run in the order of the kick-offs they show, across the parts of the
    // download (rows of one kick-off as they came); an actual kick-off that differs from
    // the planned one moves its row, without rebuilding the list.
    void rowsInKickOffOrder()
    {
        const auto at = [](int id, const char *time) {
            Row r{id};
            r.start = QStringLiteral("2026-03-05 ") + QLatin1String(time);
            return r;
        };
        m_model = std::make_unique<ScoresViewModel>(shared());
        QSignalSpy resets(m_model->showLiveScores(), &QAbstractItemModel::modelReset);
        m_model->handlePart(rows({at(1, "20:00:00"), at(2, "16:05:00")}), false);
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{2, 1}));
        m_model->handlePart(rows({at(3, "16:00:00")}), false);
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{3, 2, 1}));
        m_model->handlePart(rows({at(4, "18:00:00"), at(5, "18:00:00"), at(6, "16:05:00")}), true);
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{3, 2, 6, 4, 5, 1}));
        QCOMPARE(idsOf(m_model->showLivescore_backup()), (QList<int>{3, 2, 6, 4, 5, 1}));
        QCOMPARE(resets.count(), 0);

        // Match 1 kicked off early; match 3's kick-off was put back.
        m_model->refreshLiveScore(increment({object(1, 1, 0, {{"factstarttime", "2026-03-05 15:55:00"}})}));
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{1, 3, 2, 6, 4, 5}));
        m_model->refreshLiveScore(increment({object(3, 1, 0, {{"state", 0}, {"factstarttime", ""},
                                                              {"predictstarttime", "2026-03-05 19:00:00"}})}));
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{1, 2, 6, 4, 5, 3}));
        QCOMPARE(resets.count(), 0);
        // The filter keeps the order.
        m_model->applyScoresFilter(filter(0, 1));
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{1, 2, 6, 4, 5, 3}));
        // A match coming back into the list through its state takes its place by time.
        m_model->applyScoresFilter(filter(1, 1));
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{1, 2, 6, 4, 5}));
        m_model->refreshLiveScore(increment({object(3, 1, 0, {{"state", 1}, {"factstarttime", "2026-03-05 16:02:00"}})}));
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{1, 3, 2, 6, 4, 5}));
    }

    // Started while the service is down: the day fails, the list says so, and the day is
    // asked for again by itself at the pace of the polls (2 s, then 4 s, ...), the failure
    // staying shown meanwhile; once the service answers the list appears without a tap.
    void serviceThatStartsLate()
    {
        m_parts.http->fail(kToday, 503);
        m_model = std::make_unique<ScoresViewModel>(shared());
        m_model->init();
        QTRY_VERIFY(m_model->downloadFailed());
        QVERIFY(!m_model->hasDownLoadData());
        QTimer *retry = m_model->retryTimer();
        QVERIFY(retry->isActive());
        QCOMPARE(retry->interval(), StrovaServer::SILENT_FIRST_PAUSE_MS);
        QVERIFY(QMetaObject::invokeMethod(retry, "timeout"));
        QTRY_COMPARE(m_parts.http->count(kToday), 2);
        QTRY_COMPARE(retry->interval(), 2 * StrovaServer::SILENT_FIRST_PAUSE_MS);
        QVERIFY(retry->isActive());
        QVERIFY(m_model->downloadFailed());

        m_parts.http->reply(kToday, rows({{1}}).join('_').toUtf8());
        m_parts.http->reply(kToday + "?id=1", rows({{2}}).join('_').toUtf8());
        m_parts.http->reply(kToday + "?id=2", rows({{3}}).join('_').toUtf8());
        QVERIFY(QMetaObject::invokeMethod(retry, "timeout"));
        QTRY_VERIFY(!m_model->downloadFailed());
        QTRY_VERIFY(m_model->hasDownLoadData());
        QVERIFY(!retry->isActive());
        QCOMPARE(idsOf(m_model->showLivescore_backup()), (QList<int>{1, 2, 3}));
        // A later failure starts the pace from its beginning again.
        m_parts.http->fail(kToday, 500);
        m_model->refushData();
        QTRY_VERIFY(m_model->downloadFailed());
        QCOMPARE(retry->interval(), StrovaServer::SILENT_FIRST_PAUSE_MS);
    }

    // The service restarted with a lower version: its increments will never follow on from
    // the day shown, so the day is downloaded again, and a goal scored meanwhile shows.
    void serviceRestartedWithALowerVersion()
    {
        Row match{1};
        match.homeScore = 3;
        match.guestScore = 1;
        m_parts.http->reply(kToday, rows({match}).join('_').toUtf8());
        m_parts.http->reply(kToday + "?id=1", "");
        m_parts.http->reply(kToday + "?id=2", "");
        m_model = std::make_unique<ScoresViewModel>(shared());
        m_model->init();
        QTRY_VERIFY(m_model->hasDownLoadData());
        StrovaServer *polls = shared()->strovaServer();
        m_parts.http->reply("js/newlive/mnb.js", "{\"fileid\":5000}");
        const int before = m_parts.http->count("js/newlive/mnb.js");
        polls->getServerLivecoreVersion(shared()->refreshLiveScore());
        QTRY_COMPARE(m_parts.http->count("js/newlive/mnb.js"), before + 1);
        QTRY_COMPARE(polls->newestVersion_local(), 5000);

        match.homeScore = 4;
        m_parts.http->reply(kToday, rows({match}).join('_').toUtf8());
        m_parts.http->reply("js/newlive/mnb.js", "{\"fileid\":120}");
        polls->getServerLivecoreVersion(shared()->refreshLiveScore());
        QTRY_COMPARE(polls->newestVersion_local(), 120);
        // The day again, in its three parts.
        QTRY_COMPARE(m_parts.http->count(kToday), 6);
        QTRY_VERIFY(m_model->hasDownLoadData());
        QCOMPARE(shownMatch(1)->hometeamsource(), 4);
        QCOMPARE(m_parts.http->count("js/newlive/121.js") + m_parts.http->count("js/newlive/5001.js"), 0);
    }

    // A day the model downloads again by itself (the service started anew, or came back after
    // a failure) is filled from the top: it opens at the first match in play, as at start,
    // not at the morning's finished matches.
    void dayDownloadedAgainOpensWhereTheActionIs()
    {
        const QByteArray part0 = serveDayOfSix();
        const std::unique_ptr<QSignalSpy> spy = downloadDay();
        QVERIFY(spy);
        QSignalSpy &placed = *spy;

        // The service started anew (its version went back).
        StrovaServer *polls = shared()->strovaServer();
        m_parts.http->reply("js/newlive/mnb.js", "{\"fileid\":5000}");
        polls->getServerLivecoreVersion(shared()->refreshLiveScore());
        QTRY_COMPARE(polls->newestVersion_local(), 5000);
        m_parts.http->reply("js/newlive/mnb.js", "{\"fileid\":120}");
        polls->getServerLivecoreVersion(shared()->refreshLiveScore());
        QTRY_COMPARE(placed.count(), 2);
        QCOMPARE(placed.last().first().toInt(), 3); // match 4, the first in play
        QVERIFY(m_model->hasDownLoadData());

        // A refresh that failed, then the automatic retry once the service answers.
        m_parts.http->fail(kToday, 503);
        m_model->refushData();
        QTRY_VERIFY(m_model->downloadFailed());
        m_parts.http->reply(kToday, part0);
        QVERIFY(QMetaObject::invokeMethod(m_model->retryTimer(), "timeout"));
        QTRY_COMPARE(placed.count(), 3);
        QCOMPARE(placed.last().first().toInt(), 3);
        QTRY_VERIFY(m_model->hasDownLoadData());
        QCOMPARE(placed.count(), 3);
    }

    // A second download started while one is under way takes its place: no match twice.
    void refreshSupersedesRunningDownload()
    {
        m_parts.http->reply(kToday, rows({{1}, {2}}).join('_').toUtf8());
        m_parts.http->reply(kToday + "?id=1", rows({{3}}).join('_').toUtf8());
        m_parts.http->reply(kToday + "?id=2", rows({{4}}).join('_').toUtf8());
        m_parts.http->hold(kToday + "?id=1");
        m_model = std::make_unique<ScoresViewModel>(shared());
        m_model->init();
        QTRY_COMPARE(m_parts.http->heldCount(kToday + "?id=1"), 1);
        m_model->refushData();
        QTRY_COMPARE(m_parts.http->heldCount(kToday + "?id=1"), 2);
        m_parts.http->release(kToday + "?id=1");
        QTRY_VERIFY(m_model->hasDownLoadData());
        QCOMPARE(idsOf(m_model->showLivescore_backup()), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{1, 2, 3, 4}));
        // The superseded download asked for nothing more: all is answered and no pause
        // waits for a further part.
        STROVA_TRY_IDLE(m_parts.http->baseUrl());
        QVERIFY(m_model->strovaServer()->partPauses().isEmpty());
        QCOMPARE(m_parts.http->count(kToday + "?id=2"), 1);
        QCOMPARE(m_model->showLivescore_backup()->count(), 4);
    }

    void rowWithWrongFieldCountEndsItsPart()
    {
        QStringList part = rows({{1}, {2}, {3}, {4}, {5}, {6}});
        part[4] = part[4].section(',', 0, 16); // 17 fields
        QCOMPARE(part[4].split(',').size(), 17);
        m_model = std::make_unique<ScoresViewModel>(shared());
        m_model->handlePart(part, false);
        QCOMPARE(idsOf(m_model->showLivescore_backup()), (QList<int>{1, 2, 3, 4}));
        m_model->handlePart(rows({{7}, {8}}), true);
        QCOMPARE(idsOf(m_model->showLivescore_backup()), (QList<int>{1, 2, 3, 4, 7, 8}));
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{1, 2, 3, 4, 7, 8}));
    }

    // A large part is read a slice a turn of the event loop, in order; a part that comes
    // meanwhile waits behind it, and a refresh drops what is left of the old download.
    void largePartIsReadInSlices()
    {
        const int slice = ScoresViewModel::PART_SLICE_ROWS;
        QList<Row> first;
        for (int id = 1; id <= 2 * slice + 7; ++id)
            first.append(Row{id});
        m_model = std::make_unique<ScoresViewModel>(shared());
        QTimer *next = m_model->partReader()->nextSlice();
        m_model->handlePart(rows(first), false);
        QCOMPARE(m_model->showLivescore_backup()->count(), slice);
        QVERIFY(next->isActive());
        QCOMPARE(next->interval(), 0);
        m_model->handlePart(rows({{9001}, {9002}}), true);
        QCOMPARE(m_model->showLivescore_backup()->count(), slice);
        QVERIFY(QMetaObject::invokeMethod(next, "timeout"));
        QCOMPARE(m_model->showLivescore_backup()->count(), 2 * slice);
        QVERIFY(!m_model->hasDownLoadData());
        // The rest of the first part and the whole second one fit in the next slice.
        QVERIFY(QMetaObject::invokeMethod(next, "timeout"));
        QVERIFY(!next->isActive());
        QVERIFY(m_model->hasDownLoadData());
        QList<int> ids;
        for (const Row &r : first)
            ids.append(r.id);
        ids << 9001 << 9002;
        QCOMPARE(idsOf(m_model->showLivescore_backup()), ids);
        QCOMPARE(idsOf(m_model->showLiveScores()), ids);

        // A refresh while a large part is being read: none of its later rows show.
        m_model->handlePart(rows(first), false);
        QVERIFY(next->isActive());
        m_parts.http->hold(kToday);
        m_model->refushData();
        QVERIFY(!next->isActive());
        QCOMPARE(m_model->showLivescore_backup()->count(), 0);
        QTRY_COMPARE(m_parts.http->heldCount(kToday), 1);
        QCOMPARE(m_model->showLivescore_backup()->count(), 0);
    }

    // A score no match can have (beyond 999, below 0) makes a bad row or match object:
    // it is left out, the rows around it are read.
    void impossibleScoresAreBadRows_data()
    {
        QTest::addColumn<int>("homeScore");
        QTest::addColumn<int>("guestScore");
        QTest::addColumn<bool>("kept");
        QTest::newRow("0:0") << 0 << 0 << true;
        QTest::newRow("999:12") << 999 << 12 << true;
        QTest::newRow("1000:0") << 1000 << 0 << false;
        QTest::newRow("10^9 guest") << 1 << 1000000000 << false;
        QTest::newRow("-1:0") << -1 << 0 << false;
        QTest::newRow("int minimum") << INT_MIN << 2 << false;
    }
    void impossibleScoresAreBadRows()
    {
        QFETCH(int, homeScore);
        QFETCH(int, guestScore);
        QFETCH(bool, kept);
        Row odd{2};
        odd.homeScore = homeScore;
        odd.guestScore = guestScore;
        day({{1}, odd, {3}});
        QCOMPARE(idsOf(m_model->showLiveScores()), kept ? (QList<int>{1, 2, 3}) : (QList<int>{1, 3}));

        // The same scores in an increment for a listed match: taken or ignored whole.
        m_model->refreshLiveScore(increment({object(1, homeScore, guestScore, {{"state", 3}})}));
        Livesource *match = shownMatch(1);
        QVERIFY(match);
        QCOMPARE(match->hometeamsource(), kept ? homeScore : 1);
        QCOMPARE(match->guestteamsource(), kept ? guestScore : 0);
        QCOMPARE(match->state(), kept ? 3 : 1);
    }

    void stateGroups_data()
    {
        QTest::addColumn<ScoresFilter>("choice");
        QTest::addColumn<QList<int>>("states");
        const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
        QTest::newRow("all") << filter(0, 1) << all;
        QTest::newRow("in play") << filter(1, 1) << QList<int>{1, 2, 3, 7, 8, 9};
        QTest::newRow("finished") << filter(2, 1) << QList<int>{4};
        QTest::newRow("not started") << filter(3, 1) << QList<int>{0, 10, 11, 12, 16, 17};
        QTest::newRow("index out of range") << filter(9, 1) << all;
    }
    void stateGroups()
    {
        QFETCH(ScoresFilter, choice);
        QFETCH(QList<int>, states);
        QList<Row> list;
        for (int s = 0; s <= 17; ++s)
            list << Row{100 + s, s};
        day(list)->applyScoresFilter(choice);
        QList<int> shownStates;
        for (const LivesourcePtr &r : m_model->shownRecords())
            shownStates << r->state();
        QCOMPARE(shownStates, states);
    }

    void featuredAndLeagueChoice()
    {
        day({{1}, {2, 1, 10, 0}, {3, 1, 20}, {4, 1, 20, 0}, {5, 1, 30}});
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{1, 3}));
        m_model->applyScoresFilter(filter(0, 0));
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{1, 2, 3, 4}));
        m_parts.dao->getLeagueById(20)->setSelectedForUser(false);
        m_model->applyScoresFilter(filter(0, 0));
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{1, 2}));
        // Without an argument the stored choice applies.
        m_model->applyScoresFilter(filter(0, 1));
        QCOMPARE(idsOf(m_model->showLiveScores()), QList<int>{1});
        m_parts.dao->getLeagueById(20)->setSelectedForUser(true);
    }

    // League 30 is not in the store: once the service names it, its matches join the
    // filter last applied and the league the day's leagues, without another filtering.
    void leagueNamedLaterJoinsTheFilter()
    {
        m_parts.http->reply("mb/mbleague.html?id=30", "30,3,意甲,1");
        day({{1}, {5, 1, 30}, {6, 1, 30, 0}});
        QCOMPARE(idsOf(m_model->showLiveScores()), QList<int>{1});
        QCOMPARE(leagueIdsOf(m_model->oneday_leagues()), QList<int>{10});
        QTRY_COMPARE(idsOf(m_model->showLiveScores()), (QList<int>{1, 5}));
        QCOMPARE(leagueIdsOf(m_model->oneday_leagues()), (QList<int>{10, 30}));
        QCOMPARE(anyMatch(6)->league()->getShortname(), QStringLiteral("意甲"));
    }

    void noFilterResultSetAndCleared()
    {
        day({{1}, {2, 4}});
        QVERIFY(!m_model->noFilterResult());
        QSignalSpy changed(m_model.get(), &ScoresViewModel::noFilterResultChanged);
        m_model->applyScoresFilter(filter(3, 1));
        QCOMPARE(m_model->showLiveScores()->count(), 0);
        QVERIFY(m_model->noFilterResult());
        m_model->applyScoresFilter(filter(2, 1));
        QCOMPARE(idsOf(m_model->showLiveScores()), QList<int>{2});
        QVERIFY(!m_model->noFilterResult());
        QCOMPARE(changed.count(), 2);
    }

    // A change of filter inserts and removes rows; the rows that stay are the same
    // objects, and the list is never reset (the view keeps its place).
    void filterChangesRowByRow_data()
    {
        QTest::addColumn<ScoresFilter>("from");
        QTest::addColumn<ScoresFilter>("to");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("all to in play") << filter(0, 0) << filter(1, 0) << QList<int>{1, 3, 5, 7};
        QTest::newRow("in play to all") << filter(1, 0) << filter(0, 0) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("in play to finished") << filter(1, 0) << filter(2, 0) << QList<int>{2, 4, 8};
        QTest::newRow("finished to featured") << filter(2, 0) << filter(0, 1) << QList<int>{1, 2, 4, 7};
        QTest::newRow("nothing to something") << filter(3, 1) << filter(2, 1) << QList<int>{2, 4};
        QTest::newRow("something to nothing") << filter(2, 1) << filter(3, 1) << QList<int>{};
    }
    void filterChangesRowByRow()
    {
        QFETCH(ScoresFilter, from);
        QFETCH(ScoresFilter, to);
        QFETCH(QList<int>, ids);
        day({{1, 1}, {2, 4}, {3, 1, 10, 0}, {4, 4}, {5, 3, 10, 0}, {6, 0, 10, 0}, {7, 1}, {8, 4, 10, 0}});
        m_model->applyScoresFilter(from);
        const QList<LivesourcePtr> before = m_model->shownRecords();
        QSignalSpy resets(m_model->showLiveScores(), &QAbstractItemModel::modelReset);
        m_model->applyScoresFilter(to);
        QCOMPARE(idsOf(m_model->showLiveScores()), ids);
        QCOMPARE(resets.count(), 0);
        for (const LivesourcePtr &r : before)
            if (ids.contains(r->livesourceid()))
                QCOMPARE(shownMatch(r->livesourceid()), r.data());
    }

    // A change of many scattered rows fills the list anew in one go (one pass, not a move
    // of the rows behind each run); the rows are still the same objects, in download order.
    void filterChangeOfManyRunsResetsOnce()
    {
        // Every other row goes: half as many runs as rows, which would move rows * rows / 2.
        QList<Row> list;
        for (int i = 1; i * i <= 4 * ScoresViewModel::kMaxFilterMoves; ++i)
            list.append(Row{i, i % 2 == 1 ? 1 : 4});
        day(list);
        m_model->applyScoresFilter(filter(0, 0));
        const QList<LivesourcePtr> before = m_model->shownRecords();
        QSignalSpy resets(m_model->showLiveScores(), &QAbstractItemModel::modelReset);
        QSignalSpy removed(m_model->showLiveScores(), &QAbstractItemModel::rowsRemoved);
        m_model->applyScoresFilter(filter(1, 0));
        QCOMPARE(resets.count(), 1);
        QCOMPARE(removed.count(), 0);
        QList<int> odd;
        for (int i = 1; i <= list.size(); i += 2)
            odd.append(i);
        QCOMPARE(idsOf(m_model->showLiveScores()), odd);
        for (const LivesourcePtr &r : before)
            if (odd.contains(r->livesourceid()))
                QCOMPARE(shownMatch(r->livesourceid()), r.data());
        QCOMPARE(m_model->shownIndexOf(5), 2);
        QCOMPARE(m_model->shownIndexOf(4), -1);
        // And back: every other row comes back, again in one go.
        m_model->applyScoresFilter(filter(0, 0));
        QCOMPARE(resets.count(), 2);
        QCOMPARE(m_model->shownRecords(), before);
    }

    // A match whose state leaves the state group shown leaves the list at once; one that
    // enters it joins at its place in the download order, with the increment's values and
    // no announcement of what happened while it was hidden. A hidden match that stays out
    // of the group is neither updated nor listed.
    void stateGroupChangesJoinAndLeave_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("newState");
        QTest::addColumn<QList<int>>("ids");
        // Day: 1 in play, 2 not begun, 3 finished, 4 in play.
        QTest::newRow("full time leaves in play") << 1 << 4 << 4 << QList<int>{1};
        QTest::newRow("kick-off joins in play") << 1 << 2 << 1 << QList<int>{1, 2, 4};
        QTest::newRow("half-time stays in play") << 1 << 1 << 2 << QList<int>{1, 4};
        QTest::newRow("full time joins finished") << 2 << 1 << 4 << QList<int>{1, 3};
        QTest::newRow("kick-off leaves not started") << 3 << 2 << 1 << QList<int>{};
        QTest::newRow("hidden stays hidden") << 2 << 2 << 1 << QList<int>{3};
        QTest::newRow("all states: nothing moves") << 0 << 4 << 4 << QList<int>{1, 2, 3, 4};
    }
    void stateGroupChangesJoinAndLeave()
    {
        QFETCH(int, group);
        QFETCH(int, id);
        QFETCH(int, newState);
        QFETCH(QList<int>, ids);
        day({{1, 1}, {2, 0, 10, 1, 101, 102, 0, 0}, {3, 4}, {4, 1}});
        m_model->applyScoresFilter(filter(group, 1));
        QSignalSpy played(StrovaSoundPlayer::instance(), &StrovaSoundPlayer::playStarted);
        QSignalSpy resets(m_model->showLiveScores(), &QAbstractItemModel::modelReset);
        m_model->refreshLiveScore(increment({object(id, 3, 2, {{"state", newState}})}));
        QCOMPARE(idsOf(m_model->showLiveScores()), ids);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(m_model->noFilterResult(), ids.isEmpty());
        Livesource *m = anyMatch(id);
        const bool wasShown = group == 0 || (group == 1 && (id == 1 || id == 4)) || (group == 3 && id == 2);
        if (ids.contains(id) || wasShown) {
            QCOMPARE(m->state(), newState);
            QCOMPARE(m->hometeamsource(), 3);
        } else {
            QCOMPARE(m->state(), id == 2 ? 0 : 1);
        }
        // Only a match that was on the list announces its goals.
        QCOMPARE(played.count() > 0, wasShown);
        QCOMPARE(m->isHomeTeamGoal(), wasShown);
        // A later increment reaches a match that joined.
        if (ids.contains(id) && !wasShown) {
            m_model->refreshLiveScore(increment({object(id, 4, 2, {{"state", newState}})}));
            QCOMPARE(m->hometeamsource(), 4);
            QVERIFY(m->isHomeTeamGoal());
        }
    }

    // Where the view starts after the first complete download: the first match in play,
    // else the next to kick off, else the last finished.
    void placementAfterFirstDownload_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<int>("index");
        const QStringList times{"2026-03-05 12:00:00", "2026-03-05 13:00:00", "2026-03-05 20:00:00",
                                "2026-03-05 19:00:00", "2026-03-05 21:00:00"};
        QTest::newRow("first in play") << QList<int>{4, 4, 1, 3, 0} << times << 2;
        QTest::newRow("half-time counts as in play") << QList<int>{4, 2, 1, 0, 0} << times << 1;
        // The list runs in kick-off order: the 19:00 match is the third row.
        QTest::newRow("next to kick off") << QList<int>{4, 4, 0, 0, 0} << times << 2;
        QTest::newRow("last finished") << QList<int>{4, 4, 4, 5, 4} << times << 4;
        QTest::newRow("none of them") << QList<int>{5, 6, 13, 14, 15} << times << -1;
    }
    void placementAfterFirstDownload()
    {
        QFETCH(QList<int>, states);
        QFETCH(QStringList, starts);
        QFETCH(int, index);
        QList<Row> list;
        for (int i = 0; i < states.size(); ++i) {
            Row r{i + 1, states.at(i)};
            r.start = starts.at(i);
            list << r;
        }
        m_model = std::make_unique<ScoresViewModel>(shared());
        QSignalSpy placed(m_model.get(), &ScoresViewModel::positionViewAt);
        m_model->handlePart(rows(list.mid(0, 2)), false);
        m_model->handlePart(rows(list.mid(2)), false);
        QCOMPARE(placed.count(), 0);
        m_model->handlePart({}, true);
        QCOMPARE(m_model->placementIndex(), index);
        QCOMPARE(placed.count(), index >= 0 ? 1 : 0);
        if (index >= 0)
            QCOMPARE(placed.first().first().toInt(), index);
        // Only once a run: a later download does not move the view.
        m_model->handlePart(rows(list), true);
        QCOMPARE(placed.count(), index >= 0 ? 1 : 0);
    }

    // A refresh keeps the match that was at the top: once it is listed again the view is
    // told to put it at the top, whichever part it comes in.
    void refreshKeepsTheTopMatch()
    {
        serveDayOfSix();
        const std::unique_ptr<QSignalSpy> spy = downloadDay();
        QVERIFY(spy);
        QSignalSpy &placed = *spy;
        QCOMPARE(placed.last().first().toInt(), 3); // match 4, the first in play

        m_model->refushData(5);
        QTRY_VERIFY(m_model->hasDownLoadData());
        QCOMPARE(placed.count(), 2);
        QCOMPARE(placed.last().first().toInt(), 4);
        QCOMPARE(idsOf(m_model->showLiveScores()).value(4), 5);

        // Listed in the first part: placed then; the later parts do not move it again.
        m_model->refushData(2);
        QTRY_COMPARE(placed.count(), 3);
        QVERIFY(!m_model->hasDownLoadData());
        QCOMPARE(placed.last().first().toInt(), 1);
        QTRY_VERIFY(m_model->hasDownLoadData());
        QCOMPARE(placed.count(), 3);

        // A match no longer listed: nothing is moved.
        m_model->refushData(77);
        QTRY_VERIFY(m_model->hasDownLoadData());
        QCOMPARE(placed.count(), 3);
    }

    // The filter button shows a filter that differs from the default.
    void filterActiveWhenNotTheDefault_data()
    {
        QTest::addColumn<ScoresFilter>("choice");
        QTest::addColumn<bool>("leagueOff");
        QTest::addColumn<bool>("active");
        QTest::newRow("default") << filter(0, 1) << false << false;
        QTest::newRow("in play") << filter(1, 1) << false << true;
        QTest::newRow("all matches") << filter(0, 0) << false << true;
        QTest::newRow("a league off") << filter(0, 1) << true << true;
    }
    void filterActiveWhenNotTheDefault()
    {
        QFETCH(ScoresFilter, choice);
        QFETCH(bool, leagueOff);
        QFETCH(bool, active);
        m_model = std::make_unique<ScoresViewModel>(shared());
        m_model->handlePart(rows({{1}, {2, 1, 20}}), false);
        QVERIFY(!m_model->filterActive());
        m_model->handlePart({}, true);
        QVERIFY(!m_model->filterActive());
        if (leagueOff)
            m_parts.dao->getLeagueById(20)->setSelectedForUser(false);
        m_model->applyScoresFilter(choice);
        QCOMPARE(m_model->filterActive(), active);
        m_parts.dao->getLeagueById(20)->setSelectedForUser(true);
        m_model->applyScoresFilter(filter(0, 1));
        QVERIFY(!m_model->filterActive());
    }

    void goals_data()
    {
        QTest::addColumn<int>("homeScore");
        QTest::addColumn<int>("guestScore");
        QTest::addColumn<int>("sounds");
        QTest::addColumn<bool>("homeHighlight");
        QTest::addColumn<bool>("guestHighlight");
        QTest::addColumn<QStringList>("lines"); // the ticker's, newest first
        QTest::addColumn<QList<int>>("events");
        using E = ScoresViewModel::MatchEvent;
        // The shown match stands at 1:0.
        QTest::newRow("home goal") << 2 << 0 << 1 << true << false << QStringList{"H2:0"} << QList<int>{int(E::HomeGoal)};
        QTest::newRow("guest goal") << 1 << 1 << 1 << false << true << QStringList{"G1:1"} << QList<int>{int(E::GuestGoal)};
        QTest::newRow("both in one increment, home first")
            << 2 << 1 << 2 << true << true << QStringList{"G2:1", "H2:1"} << QList<int>{int(E::HomeGoal), int(E::GuestGoal)};
        QTest::newRow("goal taken back: no sound, no highlight")
            << 0 << 0 << 0 << false << false << QStringList{"Hx0:0"} << QList<int>{int(E::HomeGoalDisallowed)};
        QTest::newRow("taken back and scored in one increment")
            << 0 << 1 << 1 << false << true << QStringList{"G0:1", "Hx0:1"}
            << QList<int>{int(E::HomeGoalDisallowed), int(E::GuestGoal)};
        QTest::newRow("no change") << 1 << 0 << 0 << false << false << QStringList{} << QList<int>{};
    }
    void goals()
    {
        QFETCH(int, homeScore);
        QFETCH(int, guestScore);
        QFETCH(int, sounds);
        QFETCH(bool, homeHighlight);
        QFETCH(bool, guestHighlight);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, events);
        day({{1}, {2}});
        QSignalSpy played(StrovaSoundPlayer::instance(), &StrovaSoundPlayer::playStarted);
        QSignalSpy told(m_model.get(), &ScoresViewModel::matchEvent);

        m_model->refreshLiveScore(increment({object(1, homeScore, guestScore)}));

        Livesource *m = shownMatch(1);
        QCOMPARE(played.count(), sounds);
        QCOMPARE(m->hometeamsource(), homeScore);
        QCOMPARE(m->guestteamsource(), guestScore);
        QCOMPARE(m->isHomeTeamGoal(), homeHighlight);
        QCOMPARE(m->isGuestTeamGoal(), guestHighlight);
        if (homeHighlight) {
            QVERIFY(m->homeGoalTimer()->isActive());
            QCOMPARE(m->homeGoalTimer()->interval(), 12000);
        }
        QCOMPARE(tickerLines(*m_model), lines);
        QCOMPARE(m_model->goalPanelOpen(), !lines.isEmpty());
        QList<int> eventsTold;
        for (const QList<QVariant> &e : told) {
            QCOMPARE(e.at(0).value<Livesource *>(), m);
            eventsTold << int(e.at(1).value<ScoresViewModel::MatchEvent>());
        }
        QCOMPARE(eventsTold, events);
        if (!lines.isEmpty()) {
            QCOMPARE(m_model->tickerLine()->match(), m);
            QCOMPARE(m_model->tickerLine()->homeName(), kHomeName);
            QCOMPARE(m_model->tickerLine()->guestName(), kGuestName);
        }
        QCOMPARE(shownMatch(2)->hometeamsource(), 1);
    }

    // A goal taken back while its side still glows ends the glow.
    void goalTakenBackEndsTheHighlight()
    {
        day({{1}});
        m_model->refreshLiveScore(increment({object(1, 2, 0)}));
        QVERIFY(shownMatch(1)->isHomeTeamGoal());
        m_model->refreshLiveScore(increment({object(1, 1, 0)}));
        QVERIFY(!shownMatch(1)->isHomeTeamGoal());
        QVERIFY(!shownMatch(1)->homeGoalTimer()->isActive());
        QCOMPARE(tickerLines(*m_model), (QStringList{"Hx1:0", "H2:0"}));
    }

    // Kick-off and cards are told as events, for the notifications to choose from.
    void kickOffAndCardsAreTold()
    {
        day({{1, 0}});
        QSignalSpy told(m_model.get(), &ScoresViewModel::matchEvent);
        using E = ScoresViewModel::MatchEvent;
        m_model->refreshLiveScore(increment({object(1, 1, 0, {{"state", 1}, {"homeyellowcardnum", 2}, {"awayredcardnum", 1}})}));
        QList<E> events;
        for (const QList<QVariant> &e : told)
            events << e.at(1).value<E>();
        QCOMPARE(events, (QList<E>{E::GuestRedCard, E::HomeYellowCard, E::KickOff}));
        told.clear();
        m_model->refreshLiveScore(increment({object(1, 1, 0, {{"state", 3}, {"homeyellowcardnum", 2}, {"awayredcardnum", 1}})}));
        QCOMPARE(told.count(), 0);
    }

    void goalsAreSilentWithoutTheSoundSetting()
    {
        day({{1}});
        shared()->settings()->setHasVoice(false);
        QSignalSpy played(StrovaSoundPlayer::instance(), &StrovaSoundPlayer::playStarted);
        m_model->refreshLiveScore(increment({object(1, 2, 0)}));
        QCOMPARE(played.count(), 0);
        QVERIFY(shownMatch(1)->isHomeTeamGoal());
        QCOMPARE(tickerLines(*m_model), QStringList{"H2:0"});
    }

    void incrementCopiesItsFields()
    {
        day({{1}});
        Livesource *m = shownMatch(1);
        const QDateTime half(QDate(2026, 3, 5), QTime(20, 35));
        // Set by hand because Row leaves the half start empty; without a value there would be
        // nothing for the first increment to preserve.
        m->set_halfstarttime(half);
        QSignalSpy homeYellow(m, &Livesource::homeyellowcardnumChanged);
        QSignalSpy awayRed(m, &Livesource::awayredcardnumChanged);
        QSignalSpy homeRed(m, &Livesource::homeredcardnumChanged);

        // Without a half start time: the downloaded one stays; ids, league, mark stay too.
        m_model->refreshLiveScore(increment({object(1, 1, 0, {{"state", 3}, {"awayredcardnum", 1}, {"homeyellowcardnum", 1},
                                                               {"homehalfmatchsource", 2}, {"awayhalfmatchsource", 3},
                                                               {"factstarttime", "2026-03-05 19:32:00"},
                                                               {"predictstarttime", "2026-03-05 19:31:00"},
                                                               {"teamByHometeamid", 103}, {"leagueid", 20}, {"isgrounder", 0}})}));
        QCOMPARE(m->state(), 3);
        QCOMPARE(m->awayredcardnum(), 1);
        QCOMPARE(awayRed.count(), 1);
        QCOMPARE(homeYellow.count(), 0); // equal: not touched
        // The increment has no home red cards; the record stays at 0 and no change is signalled.
        QCOMPARE(homeRed.count(), 0);
        QCOMPARE(m->homehalfmatchsource(), 2);
        QCOMPARE(m->awayhalfmatchsource(), 3);
        QCOMPARE(m->factstarttime(), QDateTime(QDate(2026, 3, 5), QTime(19, 32)));
        QCOMPARE(m->predictstarttime(), QDateTime(QDate(2026, 3, 5), QTime(19, 31)));
        QCOMPARE(m->halfstarttime(), half);
        QCOMPARE(m->teamByHometeamid(), 101);
        QCOMPARE(m->leagueid(), 10);
        QVERIFY(m->isgrounder());

        // One that carries it moves the running minute to the new half.
        const QString later = "2026-03-05 20:36:00";
        m_model->refreshLiveScore(increment({object(1, 1, 0, {{"state", 3}, {"halfstarttime", later}})}));
        QCOMPARE(m->halfstarttime(), QDateTime(QDate(2026, 3, 5), QTime(20, 36)));
        // The second increment leaves out the away red cards, and the count falls from 1 to 0. A
        // missing count is read as zero, unlike a missing half start, which keeps the old value.
        QCOMPARE(m->awayredcardnum(), 0);
    }

    void hiddenMatchIsNeitherUpdatedNorAnnounced()
    {
        day({{1}, {2, 1, 10, 0}});
        QCOMPARE(idsOf(m_model->showLiveScores()), QList<int>{1});
        QSignalSpy played(StrovaSoundPlayer::instance(), &StrovaSoundPlayer::playStarted);
        m_model->refreshLiveScore(increment({object(2, 5, 5, {{"state", 4}})}));
        QCOMPARE(played.count(), 0);
        QVERIFY(tickerLines(*m_model).isEmpty());
        m_model->applyScoresFilter(filter(0, 0));
        Livesource *m = shownMatch(2);
        QCOMPARE(m->hometeamsource(), 1);
        QCOMPARE(m->state(), 1);
        QVERIFY(!m->isHomeTeamGoal());
    }

    void otherIncrementsChangeNothing()
    {
        day({{1}});
        QSignalSpy played(StrovaSoundPlayer::instance(), &StrovaSoundPlayer::playStarted);
        // Four inputs that must be passed over: a null value, a match object that is not inside an
        // array, a match id that is not in the day, and an array whose entries are not objects.
        m_model->refreshLiveScore(QJsonValue());
        m_model->refreshLiveScore(QJsonObject::fromVariantMap(object(1, 4, 4)));
        m_model->refreshLiveScore(increment({object(77, 4, 4)}));
        m_model->refreshLiveScore(QJsonArray{QJsonValue(3), QJsonValue("x")});
        QCOMPARE(played.count(), 0);
        QCOMPARE(shownMatch(1)->hometeamsource(), 1);
    }

    // The feed's receiver registered by init is this model's merge.
    void registeredReceiverMerges()
    {
        m_model = std::make_unique<ScoresViewModel>(shared());
        m_model->init();
        m_model->handlePart(rows({{1}}), true);
        shared()->refreshLiveScore()(increment({object(1, 3, 0)}));
        QCOMPARE(shownMatch(1)->hometeamsource(), 3);
        m_model.reset();
        QVERIFY(!shared()->refreshLiveScore()); // a dead model receives nothing
    }

    // Team 999 is not in the store, and an increment may name no team at all: the line is
    // the shown match's, with the score, and names what the store can name.
    void teamsNotNamedStillGiveALine_data()
    {
        QTest::addColumn<int>("shownHome");
        QTest::addColumn<int>("shownGuest");
        QTest::addColumn<QVariantMap>("teams"); // team ids of the increment
        QTest::addColumn<QString>("homeName");
        QTest::addColumn<QString>("guestName");
        QTest::newRow("shown home unknown") << 999 << 102 << QVariantMap{{"teamByHometeamid", 999}} << "" << kGuestName;
        QTest::newRow("shown guest unknown") << 101 << 999 << QVariantMap{{"teamByGuestteamid", 999}} << kHomeName << "";
        QTest::newRow("increment names other teams") << 101 << 102 << QVariantMap{{"teamByHometeamid", 999}} << kHomeName
                                                     << kGuestName;
        QTest::newRow("increment names no team") << 101 << 102
                                                 << QVariantMap{{"teamByHometeamid", QVariant()}, {"teamByGuestteamid", QVariant()}}
                                                 << kHomeName << kGuestName;
    }
    void teamsNotNamedStillGiveALine()
    {
        QFETCH(int, shownHome);
        QFETCH(int, shownGuest);
        QFETCH(QVariantMap, teams);
        QFETCH(QString, homeName);
        QFETCH(QString, guestName);
        Row row{1};
        row.home = shownHome;
        row.guest = shownGuest;
        day({row});
        QSignalSpy played(StrovaSoundPlayer::instance(), &StrovaSoundPlayer::playStarted);
        QVariantMap o = object(1, 2, 0);
        for (auto it = teams.cbegin(); it != teams.cend(); ++it) {
            if (it.value().isValid())
                o.insert(it.key(), it.value());
            else
                o.remove(it.key());
        }
        m_model->refreshLiveScore(increment({o}));
        QCOMPARE(played.count(), 1);
        QVERIFY(shownMatch(1)->isHomeTeamGoal());
        QCOMPARE(tickerLines(*m_model), QStringList{"H2:0"});
        QTRY_COMPARE(m_model->tickerLine()->homeName(), homeName);
        QCOMPARE(m_model->tickerLine()->guestName(), guestName);
    }

    void followedMatchIsTheShownRecord()
    {
        // Followed in an earlier download: the new record takes its place and its mark.
        LivesourcePtr earlier = StrovaFactory::createLiveScore(Row{1}.text().split(','));
        shared()->toggleFollow(earlier.data());
        // Match 9 is not in the day loaded below. It shows that a followed match missing from a
        // download stays among the favourites.
        LivesourcePtr other = StrovaFactory::createLiveScore(Row{9}.text().split(','));
        shared()->toggleFollow(other.data());
        day({{1}, {2}});
        Livesource *m = shownMatch(1);
        QVERIFY(m != earlier.data());
        QVERIFY(m->isUserLike());
        // Still two: the new record of match 1 replaced the earlier one and was not added beside
        // it.
        QCOMPARE(shared()->userLikeRecords().size(), 2);
        QCOMPARE(shared()->userLikeRecords().last().data(), m);
        QVERIFY(!shownMatch(2)->isUserLike());

        m_model->refreshLiveScore(increment({object(1, 2, 0)}));
        // The list and the favourites hold the same object, so an increment merged into the shown
        // match is visible in both without a second update.
        QCOMPARE(shared()->userLikeRecords().last()->hometeamsource(), 2);
    }

    void detailsOfTheTappedRow()
    {
        day({{1}, {2}});
        m_model->goToDetailsView(-1);
        m_model->goToDetailsView(2);
        QVERIFY(m_parts.shell.pushed.isEmpty());
        m_model->goToDetailsView(1);
        QCOMPARE(m_parts.shell.pushed.size(), 1);
        QCOMPARE(m_parts.shell.pushed.first().first, QString("ScheduleDetailsView"));
        QCOMPARE(m_parts.shell.pushed.first().second.value<Livesource *>(), shownMatch(2));
    }

    // The filter pop-up and the league chooser, with their own logic, narrow this list.
    void filterPopUpAndLeagueChooser()
    {
        day({{1}, {2, 4}, {3, 4, 20}, {4, 1, 20}});
        QSignalSpy open(m_model.get(), &ScoresViewModel::openFilterPopup);
        QVERIFY(!m_model->leagueChoisePopup());
        m_model->gameFiltersChise();
        StrovaPopUpLogic *popup = m_model->leagueChoisePopup();
        QVERIFY(popup);
        QCOMPARE(open.count(), 1);
        QCOMPARE(open.first().first().value<StrovaPopUpLogic *>(), popup);
        m_model->gameFiltersChise();
        QCOMPARE(m_model->leagueChoisePopup(), popup); // reused, choices kept

        popup->setStateChoice(2); // finished
        popup->okClick();
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{2, 3}));
        QCOMPARE(m_model->scoresFilter(), filter(2, 1));

        // All matches chosen, then on to the chooser: not applied yet.
        popup->setFeaturedChoice(0);
        popup->gotoLeagueChoiseView();
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{2, 3}));
        QCOMPARE(m_parts.shell.pushed.size(), 1);
        QCOMPARE(m_parts.shell.pushed.first().first, QString("LeagueChoiseView"));
        const QVariantMap data = m_parts.shell.pushed.first().second.toMap();
        QCOMPARE(data.value("isSourceView"), QVariant(true));
        const QVariantList leagues = data.value("allLeagues_Data").toList();
        QCOMPARE(leagues.size(), 2);
        QCOMPARE(leagues.first().value<QObject *>(), m_parts.dao->getLeagueById(10).data());

        LeagueChoiseModel chooser;
        chooser.init(data);
        chooser.setChecked(leagues.last().value<QObject *>(), false); // 西甲 off
        chooser.okSelect();
        QCOMPARE(m_parts.shell.pops, 1);
        // The chooser's OK confirms the pop-up's choice too: finished, all matches, 英超.
        QCOMPARE(m_model->scoresFilter(), filter(2, 0));
        QCOMPARE(popup->confirmedFilter(), filter(2, 0));
        QCOMPARE(idsOf(m_model->showLiveScores()), QList<int>{2});
        QVERIFY(!popup->keepsChoice());

        // Straight to the chooser again: its OK filters with the confirmed choice.
        m_parts.dao->getLeagueById(20)->setSelectedForUser(true);
        m_parts.dao->getLeagueById(20)->setTemporarySelected(true);
        chooser.init(m_model->leagueChoiseData());
        chooser.okSelect();
        QCOMPARE(idsOf(m_model->showLiveScores()), (QList<int>{2, 3}));
    }
};

// Runs the tests with a QCoreApplication, so no window system is needed; the event loop it offers
// is what the network answers and timers depend on.
QTEST_GUILESS_MAIN(TestScoresViewModel)
#include "tst_scoresviewmodel.moc"
