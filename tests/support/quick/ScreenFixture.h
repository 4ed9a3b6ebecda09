#pragma once
// ScreenFixture of the StrovaTest QML module, for the tests of the scores screen's parts:
// records for the QML tests, a fixed server time and a shell that records what the
// screens ask of it. One per engine.
#include "model/GoalTickerLine.h"
#include "model/LiveScoreRowClock.h"
#include "platform/IStrovaShell.h"
#include "vo/Leaguecn.h"
#include "vo/Livesource.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class ScreenFixture : public QObject, public IStrovaShell
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int pops READ pops NOTIFY shellChanged)
    Q_PROPERTY(int pushes READ pushes NOTIFY shellChanged)
    Q_PROPERTY(QString lastPushKind READ lastPushKind NOTIFY shellChanged)
    Q_PROPERTY(QVariant lastPushData READ lastPushData NOTIFY shellChanged)
    Q_PROPERTY(int callbacks READ callbacks NOTIFY callbacksChanged)

public:
    ScreenFixture();
    ~ScreenFixture() override;

    // 2026-03-05 20:00 in the service's zone.
    static QDateTime serverNowService() { return QDateTime(QDate(2026, 3, 5), QTime(20, 0)); }
    static double serverNowMs();

    // A match from a map: state, startMinutesAgo, halfMinutesAgo, home, guest, league,
    // leagueId, homeScore, guestScore, homeYellow, homeRed, awayYellow, awayRed,
    // grounder, homeHalf, awayHalf, id.
    Q_INVOKABLE Livesource *match(const QVariantMap &m);

    Q_INVOKABLE Leaguecn *leagueRecord(int id, const QString &name) { return league(id, name).data(); }

    // A goal ticker line for a match of match(m); "unnamed": true gives a match whose teams
    // nobody has named.
    Q_INVOKABLE GoalTickerLine *tickerLine(const QVariantMap &m, bool homeGoal, bool disallowed);

    // The data object the chooser is pushed with; its callback counts calls.
    Q_INVOKABLE QVariantMap chooserData(const QVariantList &leagues, bool isSourceView);

    Q_INVOKABLE void setServerMinutesLater(double minutes);
    // One tick of the screens' second clock (the one the row follows), a second later;
    // false when that clock was not running.
    Q_INVOKABLE bool fireClock(LiveScoreRowClock *clock);
    // The phase every row's marker shows.
    Q_INVOKABLE bool clockPhase() const;
    Q_INVOKABLE void resetShell() { m_pops = m_pushes = 0; m_lastKind.clear(); m_lastData.clear(); emit shellChanged(); }
    Q_INVOKABLE void resetCallbacks() { m_callbacks = 0; emit callbacksChanged(); }
    Q_INVOKABLE void setLocale(const QString &locale);
    Q_INVOKABLE void setDpi(int dpi);
    Q_INVOKABLE int dpi() const;

    int pops() const { return m_pops; }
    int pushes() const { return m_pushes; }
    QString lastPushKind() const { return m_lastKind; }
    QVariant lastPushData() const { return m_lastData; }
    int callbacks() const { return m_callbacks; }

    void selectTab(int) override {}
    void pushView(const QString &kind, const QVariant &data) override;
    void popView() override { ++m_pops; emit shellChanged(); }

Q_SIGNALS:
    void shellChanged();
    void callbacksChanged();

private:
    static QDateTime minutesAgo(double minutes)
    {
        return serverNowService().addMSecs(qint64(-minutes * 60000.0));
    }
    LeaguecnPtr league(int id, const QString &name);

    // Records live for the whole run: the engine that holds the fixture goes away after
    // the application object, when a deferred delete could no longer be posted.
    static QList<LivesourcePtr> &keep();
    QList<LeaguecnPtr> m_leagues;
    int m_nextId = 1000;
    qint64 m_steadyMs = 0;
    int m_pops = 0;
    int m_pushes = 0;
    int m_callbacks = 0;
    QString m_lastKind;
    QVariant m_lastData;
};
