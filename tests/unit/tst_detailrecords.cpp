// The records of a match's details read from service rows: events with the texts and icon
// of their row, line-up entries with their row text, players attached to an entry.

#include "globe/StrovaConstant.h"
#include "globe/StrovaFactory.h"
#include "platform/StrovaLocale.h"

#include <QSignalSpy>
#include <QTest>

// Builds records from string rows through StrovaFactory and compares the stored fields with the
// texts derived from them. Fields are read by position, so the order of strings in a row is part
// of what is checked. The data-driven tests cover the row variants, placeholders and malformed
// numbers included. The others change a finished record through its setters and use signal spies
// to check that the derived texts follow and are announced. The expected spoken texts are English,
// so the locale has to be set before the first test runs.
class TestDetailRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. If the locale can't be set, the failed check makes Qt Test skip
    // the test functions instead of comparing English texts with another language.
    void initTestCase() { QVERIFY(StrovaLocale::setLocale(QStringLiteral("en_US"))); }
    void cleanupTestCase() { StrovaConstant::setDpi(240); }

    void gameEventRow()
    {
        // Field order: minute, kind, home/away mark, player, exchange player. Kind 3 must equal
        // GameEvent::YELLOW_CARD.
        const GameEventPtr e = StrovaFactory::createGameEvent({"67", "3", "1", "Lin Feng", "Zhou Tao"});
        QCOMPARE(e->matchedtime(), 67);
        QCOMPARE(e->eventstype(), int(GameEvent::YELLOW_CARD));
        QCOMPARE(e->homeawaymark(), 1);
        QCOMPARE(e->eventPlayerName(), QStringLiteral("Lin Feng"));
        QCOMPARE(e->exchangeplayerName(), QStringLiteral("Zhou Tao"));
    }

    void eventRowTexts_data()
    {
        // Column names and types must match the QFETCH calls in eventRowTexts.
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<QString>("player");

        QTest::newRow("goal") << QStringList{"12", "0", "0", "Lin Feng", "null"} << "12'" << "Lin Feng";
        // The service's word "null" stands for a missing name and has to come out as an empty
        // text.
        QTest::newRow("goal without a name") << QStringList{"33", "0", "0", "null", "null"} << "33'" << "";
        QTest::newRow("minute 90") << QStringList{"90", "2", "1", "Ode", ""} << "90'" << "Ode";
        // Only the leading digits count: "45+2" gives 45, so the added minutes don't show.
        QTest::newRow("stoppage time reads its minute") << QStringList{"45+2", "3", "0", "Ode", ""} << "45'" << "Ode";
        QTest::newRow("card keeps the exchange name out") << QStringList{"50", "4", "0", "Ode", "Ruiz"} << "50'" << "Ode";
        // Kind 6 is the one kind here that shows both names: the first with an up arrow, a blank
        // and a line break, the second below it with a down arrow.
        QTest::newRow("substitution") << QStringList{"70", "6", "1", "Ruiz", "Ode"} << "70'"
                                      << QString::fromUtf8("Ruiz\u2191 \nOde \u2193");
        // A missing name leaves its arrow and the line break in place, so the text keeps two
        // lines.
        QTest::newRow("substitution, no one going off")
                << QStringList{"71", "6", "0", "Ruiz", "null"} << "71'" << QString::fromUtf8("Ruiz\u2191 \n \u2193");
        QTest::newRow("substitution, no names")
                << QStringList{"72", "6", "0", "null", "null"} << "72'" << QString::fromUtf8("\u2191 \n \u2193");
        QTest::newRow("unknown kind") << QStringList{"80", "9", "0", "Ode", "Ruiz"} << "80'" << "Ode";
        // A minute that can't be read becomes 0 and the row still yields an event.
        QTest::newRow("minute not a number") << QStringList{"x", "0", "0", "Ode", ""} << "0'" << "Ode";
    }
    void eventRowTexts()
    {
        QFETCH(QStringList, row);
        QFETCH(QString, minute);
        QFETCH(QString, player);
        const GameEventPtr e = StrovaFactory::createGameEvent(row);
        QCOMPARE(e->getMatchedTime(), minute);
        QCOMPARE(e->eventPlayerName(), player);
        // "null" is gone from the stored names too.
        QVERIFY(e->exchangeplayerName() != QLatin1String("null"));
    }

    void playerTextFollowsTheKind()
    {
        // Starts as a goal, so "Ode" is stored but not shown. The later switch to a substitution
        // can only show it if the record kept it.
        const GameEventPtr e = StrovaFactory::createGameEvent({"70", "0", "0", "Ruiz", "Ode"});
        QSignalSpy spy(e.data(), &GameEvent::eventPlayerNameChanged);
        QSignalSpy spoken(e.data(), &GameEvent::accessibleNameChanged);
        e->setEventstype(GameEvent::SUBSTITUTION);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(e->eventPlayerName(), QString::fromUtf8("Ruiz\u2191 \nOde \u2193"));
        // Only that the spoken name was announced matters here, not how often.
        QVERIFY(spoken.count() > 0);
        QCOMPARE(e->accessibleName(), QStringLiteral("Minute 70, Substitution, Ruiz on, Ode off"));
        // For a substitution the exchange name is part of the player text, so changing it must
        // announce the player text again.
        e->setExchangeplayerName(QStringLiteral("Kim"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(e->eventPlayerName(), QString::fromUtf8("Ruiz\u2191 \nKim \u2193"));
        QCOMPARE(e->accessibleName(), QStringLiteral("Minute 70, Substitution, Ruiz on, Kim off"));
    }

    void iconFollowsTheKind()
    {
        // A row reused for a kind without icon after a goal shows none.
        const GameEventPtr e = StrovaFactory::createGameEvent({"1", "0", "0", "A", "B"});
        // Created after the row was read, so it counts just the later change of kind.
        QSignalSpy spy(e.data(), &GameEvent::eventstypeChanged);
        QCOMPARE(e->iconName(), QStringLiteral("football"));
        e->setEventstype(9);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(e->iconName(), QString());
    }

    void spokenEventRows_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("goal") << QStringList{"12", "0", "0", "Lin Feng", "null"} << "Minute 12, Goal, Lin Feng";
        // Without a player the name part goes together with its comma, leaving no dangling
        // separator.
        QTest::newRow("no player") << QStringList{"33", "4", "1", "null", "null"} << "Minute 33, Red card";
        QTest::newRow("substitution") << QStringList{"70", "6", "1", "Ruiz", "Ode"}
                                      << "Minute 70, Substitution, Ruiz on, Ode off";
        QTest::newRow("unknown kind") << QStringList{"80", "9", "0", "Ode", ""} << "Minute 80, Event, Ode";
        // Guards against filling the text with chained arg() calls. With "%1 on, %2 off",
        // inserting "%2" first gives "%2 on, %2 off", and inserting "%1" next gives "%1 on, %1
        // off". Both names must go in at one time.
        QTest::newRow("placeholders in a name stay text")
                << QStringList{"5", "6", "0", "%2", "%1"} << "Minute 5, Substitution, %2 on, %1 off";
    }
    void spokenEventRows()
    {
        QFETCH(QStringList, row);
        QFETCH(QString, spoken);
        QCOMPARE(StrovaFactory::createGameEvent(row)->accessibleName(), spoken);
    }

    void lineupRow()
    {
        // Field order: name, shirt number, team, station, order. The fifth field decides
        // isSubstitute: 1 here is a substitute, 0 in the second row is not.
        const LineupPtr l = StrovaFactory::createLineup({"Lin Feng", "23", "1001", "4", "1"});
        QCOMPARE(l->playerName(), QStringLiteral("Lin Feng"));
        QCOMPARE(l->plaerNumber(), 23);
        QCOMPARE(l->teamid(), 1001);
        QCOMPARE(l->vggwiastation(), 4);
        QCOMPARE(l->marchoutorder(), 1);
        QVERIFY(l->isSubstitute());
        QVERIFY(!StrovaFactory::createLineup({"Ode", "5", "1001", "2", "0"})->isSubstitute());
        QCOMPARE(l->accessibleName(), QStringLiteral("Number 23, Lin Feng"));
    }

    void lineupRowText_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The gap depends on the number of digits: five blanks after one digit, three after two.
        QTest::newRow("9: five blanks") << "9" << "X" << "9     X";
        QTest::newRow("10: three blanks") << "10" << "X" << "10   X";
        QTest::newRow("7") << "7" << "Lin Feng" << "7     Lin Feng";
        QTest::newRow("99") << "99" << "Ode" << "99   Ode";
        QTest::newRow("0") << "0" << "Ode" << "0     Ode";
        // Unlike the names of an event, a line-up name of "null" is not emptied.
        QTest::newRow("name null shown as received") << "4" << "null" << "4     null";
        QTest::newRow("number not a number") << "x" << "Ode" << "0     Ode";
    }
    void lineupRowText()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The row takes the name before the number, the reverse of the column order above.
        QCOMPARE(StrovaFactory::createLineup({name, number, "1", "1", "0"})->rowText(), text);
    }

    void attachedPlayerNamesTheEntry()
    {
        const PlayerPtr p = StrovaFactory::createPlayer({"77", "Kim Min", "10"});
        QCOMPARE(p->playerid(), 77);
        QCOMPARE(p->name(), QStringLiteral("Kim Min"));
        QCOMPARE(p->playerNumber(), 10);

        // The entry's own name "Kim" differs from the player's "Kim Min", so the checks can tell
        // which one is shown.
        const LineupPtr l = StrovaFactory::createLineup({"Kim", "10", "1001", "3", "0"});
        QSignalSpy attached(l.data(), &DetailsBase::updatePlayerEvent);
        QSignalSpy named(l.data(), &DetailsBase::playerNameChanged);
        QSignalSpy row(l.data(), &Lineup::rowTextChanged);
        // Attaching changes the shown name and so the row text. Each of the three signals is
        // expected exactly once.
        l->setPlayer(p);
        QCOMPARE(attached.count(), 1);
        QCOMPARE(named.count(), 1);
        QCOMPARE(row.count(), 1);
        QCOMPARE(l->playerName(), QStringLiteral("Kim Min"));
        QCOMPARE(l->rowText(), QStringLiteral("10   Kim Min"));
        // The player's own name is what the entry shows from now on.
        p->setName(QStringLiteral("Kim Min-jae"));
        QCOMPARE(named.count(), 2);
        // The entry stores its own name behind the attached player. The shown name doesn't change,
        // so no signal is sent, and "Other" appears once the player is detached.
        l->setPlayerName(QStringLiteral("Other"));
        QCOMPARE(named.count(), 2);
        QCOMPARE(l->playerName(), QStringLiteral("Kim Min-jae"));
        // An empty pointer detaches the player, which is announced like attaching one.
        l->setPlayer({});
        QCOMPARE(attached.count(), 2);
        QCOMPARE(l->playerName(), QStringLiteral("Other"));
    }
};

QTEST_GUILESS_MAIN(TestDetailRecords)
#include "tst_detailrecords.moc"
