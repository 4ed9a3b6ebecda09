// The match record: derived texts, start times in the device's zone, goal highlights.

#include "globe/StrovaConstant.h"
#include "platform/StrovaLocale.h"
#include "platform/StrovaObjectList.h"
#include "vo/Countrycn.h"
#include "vo/Livesource.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <ctime>

namespace {

void setZone(const QByteArray &tz)
{
    qputenv("TZ", tz);
    tzset();
}

QDateTime serviceTime(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

} // namespace

class TestLivesource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void halfScore_data();
    void halfScore();
    void stateText_data();
    void stateText();
    void stateNamesInEveryLanguage_data();
    void stateNamesInEveryLanguage();

    void startTime_data();
    void startTime();
    void startTimePattern();
    void startTimeWithoutTimes();
    void gameEventStartTime_data();
    void gameEventStartTime();

    void goalHighlightEndsAfterTwelveSeconds_data();
    void goalHighlightEndsAfterTwelveSeconds();
    void secondGoalDoesNotProlongHighlight();
    void highlightsAreIndependent();

    void settersNotifyOnlyOnChange();
    void derivedTextsFollowTheirFields_data();
    void derivedTextsFollowTheirFields();
    void sharedRecordIsDeletedLater();
    void scriptEngineNeverCollectsRecords_data();
    void scriptEngineNeverCollectsRecords();
};

void TestLivesource::initTestCase()
{
    setZone("UTC");
}

void TestLivesource::cleanup()
{
    setZone("UTC");
}

void TestLivesource::halfScore_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("expected");
    const QString en = QStringLiteral("en_US");
    QTest::newRow("not begun") << en << 0 << "";
    QTest::newRow("first half") << en << 1 << "";
    QTest::newRow("half-time") << en << 2 << "HT 1:0";
    QTest::newRow("second half") << en << 3 << "HT 1:0";
    QTest::newRow("finished") << en << 4 << "HT 1:0";
    QTest::newRow("cancelled") << en << 5 << "";
    QTest::newRow("unnamed 9") << en << 9 << "";
    QTest::newRow("half-time, simplified Chinese") << "zh_CN" << 2 << "半场 1:0";
    QTest::newRow("finished, traditional Chinese") << "zh_TW" << 4 << "半場 1:0";
}

void TestLivesource::halfScore()
{
    QFETCH(QString, language);
    QFETCH(int, state);
    QFETCH(QString, expected);
    QVERIFY(StrovaLocale::setLocale(language));
    const LivesourcePtr r = Livesource::create();
    r->set_state(state);
    r->set_homehalfmatchsource(1);
    r->set_awayhalfmatchsource(0);
    QCOMPARE(r->getHalfScore(), expected);
    StrovaLocale::setLocale(QStringLiteral("en_US"));
}

void TestLivesource::stateText_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("key");
    QTest::newRow("0") << 0 << "General.State_0";
    QTest::newRow("1") << 1 << "General.State_1";
    QTest::newRow("2") << 2 << "General.State_2";
    QTest::newRow("3") << 3 << "General.State_3";
    QTest::newRow("4") << 4 << "General.State_4";
    QTest::newRow("5 cancelled") << 5 << "General.State_5";
    QTest::newRow("6 postponed") << 6 << "General.State_6";
    QTest::newRow("17") << 17 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestLivesource::stateText()
{
    QFETCH(int, state);
    QFETCH(QString, key);
    const LivesourcePtr r = Livesource::create();
    r->set_state(state);
    const QString expected = key.isEmpty() ? QString() : qtTrId(key.toUtf8().constData());
    QCOMPARE(r->getState(), expected);
    if (!key.isEmpty())
        QVERIFY(!r->getState().isEmpty());
}

// A cancelled or postponed match says so in each language, not with an empty text.
void TestLivesource::stateNamesInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en cancelled") << "en_US" << 5 << "Cancelled";
    QTest::newRow("en postponed") << "en_US" << 6 << "Postponed";
    QTest::newRow("zh_CN cancelled") << "zh_CN" << 5 << QStringLiteral("取消");
    QTest::newRow("zh_CN postponed") << "zh_CN" << 6 << QStringLiteral("推迟");
    QTest::newRow("zh_TW cancelled") << "zh_TW" << 5 << QStringLiteral("取消");
    QTest::newRow("zh_TW postponed") << "zh_TW" << 6 << QStringLiteral("延期");
}

void TestLivesource::stateNamesInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, state);
    QFETCH(QString, expected);
    QVERIFY(StrovaLocale::setLocale(language));
    const LivesourcePtr r = Livesource::create();
    r->set_state(state);
    QCOMPARE(r->getState(), expected);
    StrovaLocale::setLocale(QStringLiteral("en_US"));
}

void TestLivesource::startTime_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<bool>("withFact");
    QTest::addColumn<QString>("expected");
    // The planned kick-off is 19:30 service time (UTC+8); the actual one, when set, 19:34.
    QTest::newRow("UTC+8, planned") << QByteArray("CST-8") << false << "19:30";
    QTest::newRow("UTC, planned") << QByteArray("UTC") << false << "11:30";
    QTest::newRow("UTC-5, planned") << QByteArray("EST5") << false << "06:30";
    QTest::newRow("UTC, actual wins") << QByteArray("UTC") << true << "11:34";
    QTest::newRow("UTC+9, into next day") << QByteArray("JST-9") << false << "20:30";
}

void TestLivesource::startTime()
{
    QFETCH(QByteArray, zone);
    QFETCH(bool, withFact);
    QFETCH(QString, expected);
    setZone(zone);
    const LivesourcePtr r = Livesource::create();
    r->set_predictstarttime(serviceTime(2026, 3, 5, 19, 30));
    if (withFact)
        r->set_factstarttime(serviceTime(2026, 3, 5, 19, 34));
    QCOMPARE(r->getStartOrGoingTime(), expected);
}

void TestLivesource::startTimePattern()
{
    const LivesourcePtr r = Livesource::create();
    r->set_predictstarttime(serviceTime(2026, 3, 6, 3, 5));
    // 03:05 on 6 March in UTC+8 is 19:05 on 5 March in UTC.
    QCOMPARE(r->getStartOrGoingTime(QStringLiteral("YYYY-MM-DD HH:mm")), QStringLiteral("2026-03-05 19:05"));
}

void TestLivesource::startTimeWithoutTimes()
{
    const LivesourcePtr r = Livesource::create();
    QCOMPARE(r->getStartOrGoingTime(), QString());
    QCOMPARE(r->getGameEventStartTime(), QString());
}

void TestLivesource::gameEventStartTime_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("serviceHour");
    QTest::addColumn<int>("serviceMinute");
    QTest::addColumn<QString>("expected");
    // Device in UTC: service 08:30 is 00:30 of the same day here, never "24:30"; service
    // 06:00 on the 5th is the 4th here.
    QTest::newRow("half past midnight") << "en_US" << 8 << 30 << "Thu 5 Mar 2026 00:30";
    QTest::newRow("afternoon") << "en_US" << 21 << 5 << "Thu 5 Mar 2026 13:05";
    QTest::newRow("the day before here") << "en_US" << 6 << 0 << "Wed 4 Mar 2026 22:00";
    QTest::newRow("in Chinese") << "zh_CN" << 8 << 30 << QStringLiteral("2026年3月5日 星期四 00:30");
    QTest::newRow("in traditional Chinese") << "zh_TW" << 21 << 5 << QStringLiteral("2026年3月5日 星期四 13:05");
}

void TestLivesource::gameEventStartTime()
{
    QFETCH(QString, language);
    QFETCH(int, serviceHour);
    QFETCH(int, serviceMinute);
    QFETCH(QString, expected);
    QVERIFY(StrovaLocale::setLocale(language));
    const LivesourcePtr r = Livesource::create();
    r->set_factstarttime(serviceTime(2026, 3, 5, serviceHour, serviceMinute));
    QCOMPARE(r->getGameEventStartTime(), expected);
    StrovaLocale::setLocale(QStringLiteral("en_US"));
}

void TestLivesource::goalHighlightEndsAfterTwelveSeconds_data()
{
    QTest::addColumn<bool>("home");
    QTest::newRow("home") << true;
    QTest::newRow("guest") << false;
}

void TestLivesource::goalHighlightEndsAfterTwelveSeconds()
{
    QFETCH(bool, home);
    const LivesourcePtr r = Livesource::create();
    auto timer = [&] { return home ? r->homeGoalTimer() : r->guestGoalTimer(); };
    auto flag = [&] { return home ? r->isHomeTeamGoal() : r->isGuestTeamGoal(); };
    auto set = [&](bool v) { home ? r->setIsHomeTeamGoal(v) : r->setIsGuestTeamGoal(v); };
    QSignalSpy changed(r.data(), home ? &Livesource::isHomeTeamGoalChanged : &Livesource::isGuestTeamGoalChanged);

    // A match that has not scored holds no timer; switching off what is off needs none.
    QVERIFY(!flag());
    set(false);
    QVERIFY(!timer());
    set(true);
    QVERIFY(flag());
    QCOMPARE(changed.size(), 1);
    QVERIFY(timer());
    QVERIFY(!(home ? r->guestGoalTimer() : r->homeGoalTimer()));
    QVERIFY(timer()->isActive());
    QCOMPARE(timer()->interval(), 12000);
    QVERIFY(timer()->isSingleShot());

    QMetaObject::invokeMethod(timer(), "timeout");
    QVERIFY(!flag());
    QCOMPARE(changed.size(), 2);
    QVERIFY(!timer()->isActive());

    // A new goal later lights it again, on the same timer.
    QTimer *first = timer();
    set(true);
    QVERIFY(flag());
    QCOMPARE(timer(), first);
    QVERIFY(timer()->isActive());
}

void TestLivesource::secondGoalDoesNotProlongHighlight()
{
    const LivesourcePtr r = Livesource::create();
    QSignalSpy changed(r.data(), &Livesource::isHomeTeamGoalChanged);
    r->setIsHomeTeamGoal(true);
    // Some of the highlight goes by.
    QTRY_VERIFY(r->homeGoalTimer()->remainingTime() <= 12000 - 100);
    const int before = r->homeGoalTimer()->remainingTime();
    QVERIFY(before <= 12000 - 100);
    r->setIsHomeTeamGoal(true);
    QCOMPARE(changed.size(), 1);
    QVERIFY(r->homeGoalTimer()->isActive());
    // Not restarted: the switch-off moment stays where the first goal put it.
    QVERIFY2(r->homeGoalTimer()->remainingTime() <= before, qPrintable(QString::number(r->homeGoalTimer()->remainingTime())));
}

void TestLivesource::highlightsAreIndependent()
{
    const LivesourcePtr r = Livesource::create();
    r->setIsHomeTeamGoal(true);
    r->setIsGuestTeamGoal(true);
    QMetaObject::invokeMethod(r->guestGoalTimer(), "timeout");
    QVERIFY(!r->isGuestTeamGoal());
    QVERIFY(r->isHomeTeamGoal());
    QVERIFY(r->homeGoalTimer()->isActive());
}

void TestLivesource::derivedTextsFollowTheirFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("startTimeText");
    QTest::addColumn<bool>("halfScoreText");
    QTest::newRow("factstarttime") << "factstarttime" << true << false;
    QTest::newRow("predictstarttime") << "predictstarttime" << true << false;
    QTest::newRow("state") << "state" << false << true;
    QTest::newRow("homehalfmatchsource") << "homehalfmatchsource" << false << true;
    QTest::newRow("awayhalfmatchsource") << "awayhalfmatchsource" << false << true;
    QTest::newRow("hometeamsource") << "hometeamsource" << false << false;
    QTest::newRow("halfstarttime") << "halfstarttime" << false << false;
}

// What QML binds to (startTimeText, halfScoreText) is told of a change of the fields it
// is made of, once per change, and of nothing else.
void TestLivesource::derivedTextsFollowTheirFields()
{
    QFETCH(QString, field);
    QFETCH(bool, startTimeText);
    QFETCH(bool, halfScoreText);
    const LivesourcePtr r = Livesource::create();
    QSignalSpy start(r.data(), &Livesource::startTimeTextChanged);
    QSignalSpy half(r.data(), &Livesource::halfScoreTextChanged);
    const QByteArray name = field.toLatin1();
    const bool isDate = r->property(name.constData()).typeId() == QMetaType::QDateTime;
    const QVariant value = isDate ? QVariant(QDateTime(QDate(2026, 3, 5), QTime(19, 30))) : QVariant(2);
    QVERIFY(r->setProperty(name.constData(), value));
    QVERIFY(r->setProperty(name.constData(), value));
    QCOMPARE(start.size(), startTimeText ? 1 : 0);
    QCOMPARE(half.size(), halfScoreText ? 1 : 0);
}

void TestLivesource::settersNotifyOnlyOnChange()
{
    const LivesourcePtr r = Livesource::create();
    QSignalSpy state(r.data(), &Livesource::stateChanged);
    QSignalSpy fact(r.data(), &Livesource::factstarttimeChanged);
    QSignalSpy grounder(r.data(), &Livesource::isgrounderChanged);
    r->set_state(0);
    r->set_factstarttime(QDateTime());
    r->setIsgrounder(true);
    QCOMPARE(state.size() + fact.size() + grounder.size(), 0);
    r->set_state(3);
    r->set_factstarttime(serviceTime(2026, 3, 5, 19, 30));
    r->setIsgrounder(false);
    QCOMPARE(state.size(), 1);
    QCOMPARE(fact.size(), 1);
    QCOMPARE(grounder.size(), 1);
    r->set_factstarttime(QDateTime());
    QCOMPARE(fact.size(), 2);
    QVERIFY(!r->factstarttime().isValid());
}

// The last owner letting go must not delete a record in the middle of its own signal.
void TestLivesource::sharedRecordIsDeletedLater()
{
    LivesourcePtr r = Livesource::create();
    // A raw pointer handed to QML can be turned back into the shared record.
    QCOMPARE(r->sharedFromThis(), r);
    QPointer<Livesource> watch(r.data());
    r.reset();
    QVERIFY(watch);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
}

void TestLivesource::scriptEngineNeverCollectsRecords_data()
{
    QTest::addColumn<QString>("kind");
    // How the script gets it: from a list's get (as every screen's rows do), or wrapped.
    QTest::addColumn<bool>("fromList");
    QTest::newRow("match from a list") << "Livesource" << true;
    QTest::newRow("team from a list") << "Teamcn" << true;
    QTest::newRow("team") << "Teamcn" << false;
    QTest::newRow("league") << "Leaguecn" << false;
    QTest::newRow("country") << "Countrycn" << false;
}

// A record returned to QML from an invokable must stay owned by its shared pointers.
void TestLivesource::scriptEngineNeverCollectsRecords()
{
    QFETCH(QString, kind);
    QFETCH(bool, fromList);
    QSharedPointer<QObject> record;
    if (kind == QLatin1String("Livesource"))
        record = Livesource::create();
    else if (kind == QLatin1String("Teamcn"))
        record = QSharedPointer<QObject>(new Teamcn, &QObject::deleteLater);
    else if (kind == QLatin1String("Leaguecn"))
        record = QSharedPointer<QObject>(new Leaguecn, &QObject::deleteLater);
    else
        record = QSharedPointer<QObject>(new Countrycn, &QObject::deleteLater);
    QPointer<QObject> watch(record.data());
    StrovaObjectList list;
    list.append(record);
    QQmlEngine::setObjectOwnership(&list, QQmlEngine::CppOwnership);
    {
        QJSEngine engine;
        engine.globalObject().setProperty(QStringLiteral("list"), engine.newQObject(&list));
        QJSValue wrapped = fromList ? engine.evaluate(QStringLiteral("list.get(0)")) : engine.newQObject(record.data());
        QVERIFY(wrapped.isQObject());
        QCOMPARE(wrapped.toQObject(), record.data());
        wrapped = QJSValue();
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watch);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watch);
    QCOMPARE(watch.data(), record.data());
}

QTEST_GUILESS_MAIN(TestLivesource)
#include "tst_livesource.moc"
