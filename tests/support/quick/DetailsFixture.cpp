#include "DetailsFixture.h"

#include "globe/StrovaConstant.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaHTTPServer.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"
#include "globe/StrovaSettings.h"
#include "platform/StrovaLocale.h"
#include "StrovaTestShared.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimeZone>
#include <QQmlEngine>
#include <QTimer>

namespace {

// Warnings and worse, as they were printed.
QStringList &warnings()
{
    static QStringList list;
    return list;
}
QtMessageHandler g_previousHandler = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        warnings().append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Records live for the whole run: the engine that holds the fixture goes away after
// the application object, when a deferred delete could no longer be posted.
QList<LivesourcePtr> &keptMatches()
{
    static auto *records = new QList<LivesourcePtr>;
    return *records;
}
QList<GameEventPtr> &keptEvents()
{
    static auto *records = new QList<GameEventPtr>;
    return *records;
}

} // namespace

DetailsFixture::DetailsFixture()
{
    StrovaTestShared::model()->settings()->setLanguage(StrovaConstant::EN_US);
    StrovaLocale::setLocale(StrovaConstant::EN_US);
    // Every details model makes its own client from the shared one: both on this service.
    StrovaTestShared::model()->strovaServer()->setBaseUrl(m_http.baseUrl());
    connect(StrovaHTTPServer::network(), &QNetworkAccessManager::finished, this, [this] {
        ++m_answered;
        emit answeredChanged();
    });
}

void DetailsFixture::recordWarnings()
{
    g_previousHandler = qInstallMessageHandler(recordWarning);
}

QStringList DetailsFixture::warningList() const
{
    return warnings();
}

QString DetailsFixture::eventsTarget(int scheduleid)
{
    return QStringLiteral("mb/mbgameevent/%1_en_US.html").arg(scheduleid);
}

QString DetailsFixture::lineupsTarget(int scheduleid)
{
    return QStringLiteral("mb/mbmatchinfo/%1_en_US.html").arg(scheduleid);
}

QString DetailsFixture::statisticsTarget(int scheduleid)
{
    return QStringLiteral("mb/mbrts.html?id=%1").arg(scheduleid);
}

Livesource *DetailsFixture::match(const QVariantMap &m)
{
    const QDateTime start = QDateTime::currentDateTime().toTimeZone(QTimeZone(8 * 3600));
    const QString startText = QDateTime(start.date(), QTime(start.time().hour(), 0)).toString("yyyy-MM-dd HH:mm:ss");
    const LivesourcePtr r = StrovaFactory::createLiveScore(
        {QString::number(m.value("scheduleid").toInt() + 50000), "1002", "1001",
         QString::number(m.value("scheduleid").toInt()), QString::number(m.value("homeScore", 0).toInt()),
         QString::number(m.value("guestScore", 0).toInt()), QString::number(m.value("awayHalf", 0).toInt()),
         QString::number(m.value("homeHalf", 0).toInt()), startText, startText, "0", "0", "0", "0",
         QString::number(m.value("state", 1).toInt()), "", "10", "1"});
    TeamcnPtr home(new Teamcn);
    home->setTeamname(m.value("home", QStringLiteral("Harbour City")).toString());
    TeamcnPtr guest(new Teamcn);
    guest->setTeamname(m.value("guest", QStringLiteral("Northvale")).toString());
    r->setHomeTeam(home);
    r->setGuestTeam(guest);
    LeaguecnPtr league(new Leaguecn);
    league->setLeagueid(10);
    league->setShortname(m.value("league", QStringLiteral("Premier")).toString());
    r->setLeague(league);
    keptMatches().append(r);
    // Kept by the fixture's shared pointer: the script that asked must never collect it.
    QQmlEngine::setObjectOwnership(r.data(), QQmlEngine::CppOwnership);
    return r.data();
}

void DetailsFixture::script(int scheduleid, const QString &events, const QString &lineups, const QString &statistics)
{
    const QList<QPair<QString, QString>> replies{
        {eventsTarget(scheduleid), events}, {lineupsTarget(scheduleid), lineups},
        {statisticsTarget(scheduleid), statistics}};
    for (const auto &[target, body] : replies)
        if (!body.isEmpty())
            m_http.reply(target, body.toUtf8());
}

bool DetailsFixture::timerActive(GameEventNavigatorLogic *logic) const
{
    return logic && logic->statisticsTimer()->isActive();
}

int DetailsFixture::timerInterval(GameEventNavigatorLogic *logic) const
{
    return logic ? logic->statisticsTimer()->interval() : -1;
}

bool DetailsFixture::timerOwnedBy(GameEventNavigatorLogic *logic, QObject *item) const
{
    return logic && logic->statisticsTimer()->parent() == logic && logic->parent() == item;
}

bool DetailsFixture::fireTimer(GameEventNavigatorLogic *logic)
{
    if (!timerActive(logic) || logic->statisticsTimer()->interval() != GameEventNavigatorLogic::STATISTICS_INTERVAL_MS)
        return false;
    QMetaObject::invokeMethod(logic->statisticsTimer(), "timeout", Qt::DirectConnection);
    return true;
}

GameEvent *DetailsFixture::event(const QString &row)
{
    const GameEventPtr e = StrovaFactory::createGameEvent(row.split(QLatin1Char(',')));
    keptEvents().append(e);
    return e.data();
}

void DetailsFixture::deliverEvents(ScheduleDetailsModel *model, const QString &reply)
{
    if (model)
        model->handleGameEvents(StrovaServer::splitRecords(reply));
}

void DetailsFixture::setDpi(int dpi)
{
    StrovaConstant::setDpi(dpi);
}

int DetailsFixture::dpi() const
{
    return StrovaConstant::getDpi();
}

void DetailsFixture::setLocale(const QString &locale)
{
    StrovaTestShared::model()->settings()->setLanguage(locale);
}

void DetailsFixture::clearWarnings()
{
    warnings().clear();
    emit warningsChanged();
}
