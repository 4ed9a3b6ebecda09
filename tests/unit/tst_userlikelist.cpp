// The followed matches: the merge of freshly downloaded records (by live id, or by
// schedule id for schedule records), the follow toggle, delete-all, the stored form in a
// real settings file, and a favourite that survives a restart of the model.

#include "globe/StrovaConstant.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaModel.h"
#include "globe/UserLikeList.h"
#include "platform/StrovaPersistence.h"
#include "StrovaTestServer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <ctime>
#include <memory>

namespace {

LivesourcePtr match(int livesourceid, int scheduleid, bool liked = false)
{
    LivesourcePtr r = StrovaFactory::createNewLiveScore({{"livesourceid", livesourceid}, {"scheduleid", scheduleid}});
    r->setIsUserLike(liked);
    return r;
}

// "livesourceid/scheduleid" of each favourite, in list order.
QStringList ids(const UserLikeList &list)
{
    QStringList out;
    for (const LivesourcePtr &r : list.records())
        out << QStringLiteral("%1/%2").arg(r->livesourceid()).arg(r->scheduleid());
    return out;
}

using Favourites = QList<QPair<int, int>>;

void setZone(const QByteArray &tz)
{
    qputenv("TZ", tz);
    tzset();
}

// Every stored field of two records is the same (names are looked up by id, not stored).
void compareStoredFields(const Livesource &back, const Livesource &original)
{
    const QMetaObject *meta = &Livesource::staticMetaObject;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        const QByteArray name = p.name();
        if (name == "homeTeam" || name == "guestTeam" || name == "league")
            continue;
        QVERIFY2(p.read(&back) == p.read(&original), name.constData());
    }
}

} // namespace

class TestUserLikeList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void merge_data()
    {
        QTest::addColumn<Favourites>("favourites");
        QTest::addColumn<int>("livesourceid");
        QTest::addColumn<int>("scheduleid");
        QTest::addColumn<int>("replaced"); // index of the replaced favourite, -1 none
        using F = Favourites;
        QTest::newRow("schedule record by schedule id") << F{{3, 50}, {-1, 51}, {9, 52}} << -1 << 51 << 1;
        QTest::newRow("schedule record matches a live favourite by schedule id")
            << F{{3, 50}, {9, 52}} << -1 << 52 << 1;
        QTest::newRow("live id wins over a different schedule id") << F{{7, 40}, {8, 41}} << 7 << 99 << 0;
        QTest::newRow("live record never matches a favourite without live id")
            << F{{-1, 60}, {4, 61}} << 7 << 60 << -1;
        QTest::newRow("same schedule id, other live id") << F{{5, 70}} << 6 << 70 << -1;
        QTest::newRow("first of two in list order") << F{{7, 1}, {2, 2}, {7, 3}} << 7 << 4 << 0;
        QTest::newRow("empty list") << F{} << 7 << 1 << -1;
    }
    void merge()
    {
        QFETCH(Favourites, favourites);
        QFETCH(int, livesourceid);
        QFETCH(int, scheduleid);
        QFETCH(int, replaced);
        UserLikeList list;
        QList<LivesourcePtr> old;
        for (const auto &[l, s] : favourites) {
            old << match(l, s, true);
            list.append(old.last());
        }
        // The replaced favourite's mark travels: one of them is unfollowed to show it.
        if (replaced >= 0)
            old.at(replaced)->setIsUserLike(false);
        QSignalSpy changed(&list, &UserLikeList::changed);

        const LivesourcePtr fresh = match(livesourceid, scheduleid, true);
        list.replaceLiveScoreForUserLike(fresh);

        if (replaced < 0) {
            QCOMPARE(list.count(), favourites.size());
            QVERIFY(!list.contains(fresh.data()));
            QVERIFY(fresh->isUserLike()); // keeps its own mark
            QCOMPARE(changed.count(), 0);
            return;
        }
        QCOMPARE(list.count(), favourites.size());
        QVERIFY(!list.contains(old.at(replaced).data()));
        QCOMPARE(list.records().last(), fresh); // moved to the end
        QCOMPARE(fresh->isUserLike(), false);   // taken from the favourite
        QCOMPARE(changed.count(), 1);
        for (int i = 0; i < old.size(); ++i) {
            if (i != replaced)
                QVERIFY(list.contains(old.at(i).data()));
        }
    }

    void unmatchedRecordKeepsItsMark()
    {
        UserLikeList list;
        list.append(match(1, 1, true));
        const LivesourcePtr fresh = match(2, 2, true);
        list.replaceLiveScoreForUserLike(fresh);
        QVERIFY(fresh->isUserLike());
        QCOMPARE(ids(list), QStringList{"1/1"});
    }

    void followToggle()
    {
        UserLikeList list;
        QSignalSpy changed(&list, &UserLikeList::changed);
        const LivesourcePtr a = match(7, 70);
        const LivesourcePtr b = match(8, 80);
        list.toggleFollow(a.data());
        list.toggleFollow(b.data());
        QVERIFY(a->isUserLike());
        // The very object, shared, not a copy.
        QCOMPARE(list.records(), (QList<LivesourcePtr>{a, b}));
        QCOMPARE(changed.count(), 2);

        list.toggleFollow(a.data());
        QVERIFY(!a->isUserLike());
        QCOMPARE(list.records(), QList<LivesourcePtr>{b});
        QCOMPARE(changed.count(), 3);

        list.toggleFollow(a.data()); // back, at the end
        QCOMPARE(list.records(), (QList<LivesourcePtr>{b, a}));

        // Another object of the same match takes the favourite's place: a match is never
        // followed twice.
        const LivesourcePtr sameMatch = match(-1, 70);
        list.toggleFollow(sameMatch.data());
        QCOMPARE(list.records(), (QList<LivesourcePtr>{b, sameMatch}));
        QVERIFY(sameMatch->isUserLike());

        // A followed record that is not in the list is only unmarked.
        const LivesourcePtr stray = match(9, 90, true);
        changed.clear();
        list.toggleFollow(stray.data());
        QVERIFY(!stray->isUserLike());
        QCOMPARE(list.count(), 2);
        QCOMPARE(changed.count(), 0);
    }

    // A schedule row shows a favourite's match followed through a record of its own:
    // unfollowing it removes the favourites of that match (a live favourite keeps its live
    // id until then) and leaves the others alone.
    void unfollowingAScheduleRecordDropsItsFavourite()
    {
        UserLikeList list;
        list.restore(QVariantList{QVariantMap{{"livesourceid", 7}, {"scheduleid", 70}, {"isUserLike", true}},
                                  QVariantMap{{"livesourceid", 8}, {"scheduleid", 80}, {"isUserLike", true}}});
        const LivesourcePtr live7 = list.records().at(0);
        QSignalSpy changed(&list, &UserLikeList::changed);

        const LivesourcePtr row = match(-1, 70, true);
        list.toggleFollow(row.data());
        QVERIFY(!row->isUserLike());
        QVERIFY(!live7->isUserLike());
        QCOMPARE(ids(list), QStringList{"8/80"});
        QCOMPARE(changed.count(), 1);

        // Following it again adds that row's record once.
        list.toggleFollow(row.data());
        QCOMPARE(ids(list), (QStringList{"8/80", "-1/70"}));
    }

    // Following records one after another leaves each match once, and the list comes
    // back the same from its stored form and its text: a schedule id of 0 is no schedule
    // (it matches nothing), and a record of a schedule takes the place of every
    // favourite of that schedule.
    void followedListRestoresTheSame_data()
    {
        QTest::addColumn<Favourites>("follows");
        QTest::addColumn<QStringList>("favourites");
        using F = Favourites;
        QTest::newRow("schedule record without a schedule id")
                << F{{5, 0}, {3, 0}, {-1, 0}} << QStringList{"5/0", "3/0", "-1/0"};
        QTest::newRow("two live records of one schedule, then its schedule record")
                << F{{5, 70}, {6, 70}, {-1, 70}} << QStringList{"-1/70"};
        QTest::newRow("a live record after the schedule record") << F{{-1, 70}, {5, 70}} << QStringList{"-1/70", "5/70"};
        QTest::newRow("one live id twice") << F{{5, 70}, {4, 40}, {5, 71}} << QStringList{"4/40", "5/71"};
    }
    void followedListRestoresTheSame()
    {
        QFETCH(Favourites, follows);
        QFETCH(QStringList, favourites);
        UserLikeList list;
        QList<LivesourcePtr> records;
        for (const auto &[l, s] : follows) {
            records << match(l, s);
            list.toggleFollow(records.last().data());
        }
        QCOMPARE(ids(list), favourites);
        UserLikeList fromForm;
        QVERIFY(fromForm.restore(list.storedForm()));
        QCOMPARE(ids(fromForm), favourites);
        UserLikeList fromText;
        QVERIFY(fromText.restore(list.storedText()));
        QCOMPARE(ids(fromText), favourites);
    }

    void removeAllUnfollowsEverything()
    {
        UserLikeList list;
        QSignalSpy changed(&list, &UserLikeList::changed);
        list.removeAll();
        QCOMPARE(changed.count(), 0); // nothing to remove
        const LivesourcePtr a = match(1, 1);
        const LivesourcePtr b = match(2, 2);
        list.toggleFollow(a.data());
        list.toggleFollow(b.data());
        changed.clear();
        list.removeAll();
        QCOMPARE(list.count(), 0);
        QVERIFY(!a->isUserLike());
        QVERIFY(!b->isUserLike());
        QCOMPARE(changed.count(), 1);
    }

    // Every field of the match object layout goes to a real settings file and back.
    void storedFormRoundTrip()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("Strova.ini");
        const QDateTime fact(QDate(2026, 3, 5), QTime(19, 30));
        const QDateTime predict(QDate(2026, 3, 5), QTime(19, 0));
        const QDateTime half(QDate(2026, 3, 5), QTime(20, 35, 12));
        const LivesourcePtr r = StrovaFactory::createNewLiveScore({
            {"livesourceid", 11}, {"teamByGuestteamid", 102}, {"teamByHometeamid", 101}, {"scheduleid", 500},
            {"hometeamsource", 2}, {"guestteamsource", 1}, {"awayhalfmatchsource", 1}, {"homehalfmatchsource", 0},
            {"factstarttime", fact}, {"predictstarttime", predict}, {"awayredcardnum", 1}, {"homeredcardnum", 2},
            {"awayyellowcardnum", 3}, {"homeyellowcardnum", 4}, {"state", 3}, {"halfstarttime", half},
            {"leagueid", 10}, {"isgrounder", 1}, {"isUserLike", true}, {"dateString", "2026/03/05 星期四"}});
        const LivesourcePtr plain = match(12, 501); // no times, not featured, not followed
        plain->setIsgrounder(false);
        UserLikeList list;
        list.append(r);
        list.append(plain);
        {
            StrovaPersistence store(file);
            store.setValue("myLikeLiveScore", list.storedForm());
            store.sync();
        }
        StrovaPersistence store(file);
        const QVariant stored = store.value("myLikeLiveScore");
        QCOMPARE(stored.toList().first().toMap().value("factstarttime").typeId(), int(QMetaType::QDateTime));

        UserLikeList restored;
        restored.restore(stored);
        QCOMPARE(restored.count(), 2);
        const LivesourcePtr back = restored.records().first();
        QVERIFY(back != r);
        const QMetaObject *meta = &Livesource::staticMetaObject;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            const QByteArray name = p.name();
            if (name == "homeTeam" || name == "guestTeam" || name == "league")
                continue; // looked up by id, not stored
            QCOMPARE(p.read(back.data()), p.read(r.data()));
            QCOMPARE(p.read(restored.records().at(1).data()), p.read(plain.data()));
        }
        QCOMPARE(back->halfstarttime(), half);
        QVERIFY(!restored.records().at(1)->factstarttime().isValid());
    }

    // The JSON text of the favourites goes to a real settings file and back with every
    // field, in any zone, a start in the hour the device's clock skips included.
    void storedTextRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("UTC+8") << QByteArray("Asia/Shanghai");
        QTest::newRow("New York") << QByteArray("America/New_York");
    }
    void storedTextRoundTrip()
    {
        QFETCH(QByteArray, zone);
        setZone(zone);
        auto utc = qScopeGuard([] { setZone("UTC"); });
        QTemporaryDir dir;
        const QString file = dir.filePath("Strova.ini");
        const LivesourcePtr full = StrovaFactory::createNewLiveScore({
            {"livesourceid", 11}, {"teamByGuestteamid", 102}, {"teamByHometeamid", 101}, {"scheduleid", 500},
            {"hometeamsource", 2}, {"guestteamsource", 1}, {"awayhalfmatchsource", 1}, {"homehalfmatchsource", 0},
            {"factstarttime", "2026-03-05 19:30:00"}, {"predictstarttime", "2026-03-05 19:00:00"},
            {"awayredcardnum", 1}, {"homeredcardnum", 2}, {"awayyellowcardnum", 3}, {"homeyellowcardnum", 4},
            {"state", 3}, {"halfstarttime", "2026-03-05 20:35:12.250"}, {"leagueid", 10}, {"isgrounder", 1},
            {"isUserLike", true}, {"dateString", "2026/03/05 星期四"}});
        // 02:30 on 8 March 2026 does not exist on a New York clock.
        const LivesourcePtr skipped = StrovaFactory::createNewLiveScore(
            {{"livesourceid", 12}, {"scheduleid", 501}, {"predictstarttime", "2026-03-08 02:30:00"}});
        const LivesourcePtr plain = match(13, 502); // no times, not featured, not followed
        plain->setIsgrounder(false);
        UserLikeList list;
        list.append(full);
        list.append(skipped);
        list.append(plain);
        {
            StrovaPersistence store(file);
            store.setText("myLikeLiveScore", list.storedText());
        }
        UserLikeList restored;
        restored.restore(StrovaPersistence(file).value("myLikeLiveScore"));
        QCOMPARE(restored.count(), 3);
        compareStoredFields(*restored.records().at(0), *full);
        compareStoredFields(*restored.records().at(1), *skipped);
        compareStoredFields(*restored.records().at(2), *plain);
        QCOMPARE(restored.records().at(0)->halfstarttime().time(), QTime(20, 35, 12, 250));
        QCOMPARE(restored.records().at(1)->predictstarttime().time(), QTime(2, 30));
        QVERIFY(!restored.records().at(2)->factstarttime().isValid());
    }

    void restoreOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("restored"); // empty: the list is left as it was
        QTest::addColumn<bool>("whole");           // false: part of the text could not be read
        QTest::newRow("two objects") << R"([{"livesourceid":5,"scheduleid":6},{"scheduleid":8}])"
                                     << QStringList{"5/6", "0/8"} << true;
        QTest::newRow("numbers as text") << R"([{"livesourceid":"5","scheduleid":"6"}])" << QStringList{"5/6"} << true;
        QTest::newRow("not an object skipped") << R"([3,{"livesourceid":5}])" << QStringList{"5/0"} << false;
        QTest::newRow("empty array") << "[]" << QStringList{} << true;
        QTest::newRow("an object, not an array") << R"({"livesourceid":5})" << QStringList{} << false;
        QTest::newRow("not JSON") << "livesourceid=5" << QStringList{} << false;
        QTest::newRow("a match twice") << R"([{"livesourceid":5,"scheduleid":6},{"livesourceid":7},{"livesourceid":5}])"
                                       << QStringList{"5/6", "7/0"} << true;
        QTest::newRow("cut in the second object")
                << "[{\"livesourceid\":5,\"scheduleid\":6,\"n\":\"}{\\\"\"},{\"livesourceid\":7,\"sch"
                << QStringList{"5/6"}
                << false;
        QTest::newRow("cut after the second object")
                << "[{\"livesourceid\":5},{\"livesourceid\":7,\"scheduleid\":8}, {\"live" << QStringList{"5/0", "7/8"}
                << false;
    }
    void restoreOfText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, restored);
        QFETCH(bool, whole);
        UserLikeList list;
        list.append(match(1, 1, true));
        QCOMPARE(list.restore(text), whole);
        QCOMPARE(ids(list), restored.isEmpty() ? QStringList{"1/1"} : restored);
    }

    void restoreOfNothing_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("absent") << QVariant();
        QTest::newRow("empty list") << QVariant(QVariantList{});
        QTest::newRow("not a list") << QVariant(QStringLiteral("junk"));
        QTest::newRow("a number") << QVariant(3);
    }
    void restoreOfNothing()
    {
        QFETCH(QVariant, stored);
        UserLikeList list;
        const LivesourcePtr kept = match(1, 1, true);
        list.append(kept);
        list.restore(stored);
        QCOMPARE(list.records(), QList<LivesourcePtr>{kept});
    }

    void restoreReplacesTheList()
    {
        UserLikeList list;
        list.append(match(1, 1, true));
        list.restore(QVariantList{QVariantMap{{"livesourceid", 5}, {"scheduleid", 6}, {"isUserLike", true}},
                                  QVariantMap{{"scheduleid", 8}}});
        QCOMPARE(ids(list), (QStringList{"5/6", "0/8"}));
        QVERIFY(list.records().first()->isUserLike());
        QVERIFY(!list.records().last()->isUserLike());
    }

    // A match followed in one run is there in the next, restored by the start-up step,
    // without passing the settings screen.
    void favouriteSurvivesRestart()
    {
        // The start-up step also asks the service for its time and sends the device facts.
        StrovaTestServer http;
        http.reply("mb/mbsysdate.html", "1772712000000");
        http.reply("mb/mbinfo.html", "");
        QTemporaryDir dir;
        const QString file = dir.filePath("Strova.ini");
        auto run = [&file, &http] {
            std::unique_ptr<StrovaModel> m(StrovaModel::createDetached(new StrovaPersistence(file), nullptr, http.baseUrl()));
            m->requestData();
            return m;
        };
        const LivesourcePtr followed = match(21, 210);
        followed->set_hometeamsource(3);
        {
            auto first = run();
            QCOMPARE(first->userLikeLiveScore()->count(), 0);
            first->toggleFollow(followed.data());
            QCOMPARE(first->userLikeRecords(), QList<LivesourcePtr>{followed});
        } // the run ends here, nothing saved by hand

        {
            auto second = run();
            QCOMPARE(second->userLikeRecords().size(), 1);
            const LivesourcePtr back = second->userLikeRecords().first();
            QVERIFY(back != followed);
            QCOMPARE(back->livesourceid(), 21);
            QCOMPARE(back->scheduleid(), 210);
            QCOMPARE(back->hometeamsource(), 3);
            QVERIFY(back->isUserLike());
            // Unfollowing reaches the store as well.
            second->toggleFollow(back.data());
        }
        QCOMPARE(run()->userLikeLiveScore()->count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestUserLikeList)
#include "tst_userlikelist.moc"
