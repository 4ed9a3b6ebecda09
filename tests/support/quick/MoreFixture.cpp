/*
 * Runs a whole Strova core against a scripted local service and a settings file in a temporary
 * directory, and lets QML tests drive and observe it. The constructor scripts the replies, builds
 * the core on them and diverts the desktop's URL opening and exit into members here. The methods
 * then act through model() on the core's model, or through m_http on the service. Core, service
 * and directory are reused from test to test, so reset() has to run in between.
 */
#include "MoreFixture.h"

#include "db/StrovaDAOImpl.h"
#include "globe/StrovaConstant.h"
#include "globe/StrovaCore.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"
#include "globe/StrovaSettings.h"
#include "platform/StrovaAlert.h"
#include "platform/StrovaDesktop.h"
#include "platform/StrovaLocale.h"
#include "platform/StrovaPersistence.h"
#include "StrovaTestNetwork.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QSettings>
#include <QTimeZone>
#include <QTimer>

namespace {
// Paths are written without a leading slash, the form in which lastFeedback() compares them with
// the path of a recorded request.
const QString kVersionPath = QStringLiteral("download/apk/i.html");
const QString kFeedbackPath = QStringLiteral("mbbf.html");
const QString kPollPath = QStringLiteral("js/newlive/mnb.js");
}

MoreFixture::MoreFixture(QObject *parent) : QObject(parent)
{
    // The replies must be scripted before the core is built, because its parts send requests while
    // starting.
    scriptUsualAnswers();
    StrovaCore::Options parts;
    parts.serviceUrl = m_http.baseUrl();
    parts.databaseFile = StrovaDAOImpl::prepareDatabaseFile();
    // stored(), storedKeys() and storedText() open this same file name in m_dir, so a change here
    // must be made there too.
    parts.settingsFile = m_dir.filePath(QStringLiteral("Strova.ini"));
    m_core = std::make_unique<StrovaCore>(parts);
    StrovaLocale::setLocale(StrovaConstant::EN_US);
    model()->settings()->setHasVoice(false);
    model()->requestData();
    model()->settings()->setLanguage(StrovaConstant::EN_US);
    // The URL is recorded whether or not the browser "starts"; the returned flag is what the
    // caller gets as the outcome of the opening.
    StrovaDesktop::instance()->setUrlOpener([this](const QUrl &url) {
        m_openedUrl = url.toString();
        emit openedUrlChanged();
        return m_browserStarts;
    });
    // Counts the exit instead of quitting, so the test run goes on.
    StrovaDesktop::instance()->setExitHandler([this] {
        ++m_exits;
        emit exitsChanged();
    });
}

MoreFixture::~MoreFixture()
{
    // Both handlers capture this, so they are taken off before any member goes away. Afterwards
    // m_core is destroyed ahead of m_http and m_dir, because it is declared after them; keep that
    // order, since the core works on both.
    StrovaDesktop::instance()->setUrlOpener({});
    StrovaDesktop::instance()->setExitHandler({});
}

StrovaModel *MoreFixture::model() const
{
    return m_core->model();
}

double MoreFixture::serverNowMs()
{
    // The zone is given as a fixed offset of 8 hours, so the result does not depend on the
    // machine: 20:00 there is 12:00 UTC, or 1772712000000 ms.
    return double(QDateTime(QDate(2026, 3, 5), QTime(20, 0), QTimeZone(8 * 3600)).toMSecsSinceEpoch());
}

void MoreFixture::reset()
{
    // m_nextId and the records in keep() are left alone, so ids do not repeat from one test to the
    // next and older pointers stay valid.
    StrovaModel *m = model();
    m->deleteAllUserLike();
    m->settings()->setHasVoice(false);
    m->settings()->setBeginGameWarn(true);
    m->settings()->setRedYellowCardWarn(true);
    m->settings()->setNotifyFollowed(true);
    m->settings()->setFushTime(1);
    m->settings()->setLanguage(StrovaConstant::EN_US);
    m->setIsToExit(false);
    m->setServerTime(serverNowMs());
    // Saved after the setters, so that what is written are the values set above.
    m->savePersistenceDate();
    // The service forgets its scripts here, so the usual answers must be put back afterwards; the
    // other way round it would be left with none.
    m_http.reset();
    scriptUsualAnswers();
    m_openedUrl.clear();
    m_browserStarts = true;
    m_exits = 0;
    emit openedUrlChanged();
    emit exitsChanged();
}

Livesource *MoreFixture::match(const QString &home, const QString &guest, const QString &start, int state)
{
    // Items in braces are evaluated from left to right, so the second one sees the id already
    // raised: the first match gets livesourceid 5001 and scheduleid 50010.
    LivesourcePtr r = StrovaFactory::createNewLiveScore(
            {{"livesourceid", ++m_nextId}, {"scheduleid", m_nextId * 10}, {"factstarttime", start},
             {"state", state}, {"leagueid", 7}});
    TeamcnPtr h(new Teamcn);
    h->setTeamname(home);
    TeamcnPtr g(new Teamcn);
    g->setTeamname(guest);
    LeaguecnPtr l(new Leaguecn);
    l->setLeagueid(7);
    l->setShortname(QStringLiteral("EPL"));
    r->setHomeTeam(h);
    r->setGuestTeam(g);
    r->setLeague(l);
    keep().append(r);
    // Kept by the fixture's shared pointer: the script that asked must never collect it.
    QQmlEngine::setObjectOwnership(r.data(), QQmlEngine::CppOwnership);
    return r.data();
}

void MoreFixture::follow(Livesource *record)
{
    model()->toggleFollow(record);
}

QVariant MoreFixture::stored(const QString &key) const
{
    QSettings file(m_dir.filePath(QStringLiteral("Strova.ini")), QSettings::IniFormat);
    // A key that is not in the file gives an invalid QVariant, which a test can tell from a stored
    // false or 0.
    return file.value(key);
}

QStringList MoreFixture::storedKeys() const
{
    QSettings file(m_dir.filePath(QStringLiteral("Strova.ini")), QSettings::IniFormat);
    QStringList keys = file.allKeys();
    // Sorted so that a test can compare the list without depending on the order of the keys.
    keys.sort();
    return keys;
}

QString MoreFixture::storedText() const
{
    QFile file(m_dir.filePath(QStringLiteral("Strova.ini")));
    // A file that cannot be opened gives the same empty text as an empty one.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int MoreFixture::alerts() const
{
    // reset() does not set this count back, so a test compares it with a count taken before its
    // action.
    return StrovaAlert::instance()->shownCount();
}

QString MoreFixture::lastAlert() const
{
    return StrovaAlert::instance()->lastText();
}

void MoreFixture::setBrowserStarts(bool starts)
{
    m_browserStarts = starts;
}

QString MoreFixture::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

void MoreFixture::clearClipboard() const
{
    QGuiApplication::clipboard()->clear();
}

int MoreFixture::timerInterval() const
{
    // -1 stands for "no timer", which no real interval can be.
    return model()->timer() ? model()->timer()->interval() : -1;
}

bool MoreFixture::timerActive() const
{
    return model()->timer() && model()->timer()->isActive();
}

QObject *MoreFixture::timer() const
{
    return model()->timer();
}

bool MoreFixture::fireTimer() const
{
    // QTimer's timeout is a private signal that other classes cannot emit, hence the call by name.
    // Directly connected slots have finished when this returns. The timer need not be running, so
    // a test that cares asks timerActive() first.
    return model()->timer() && QMetaObject::invokeMethod(model()->timer(), "timeout", Qt::DirectConnection);
}

QString MoreFixture::productVersion() const
{
    return QStringLiteral(STROVA_VERSION);
}

bool MoreFixture::idle() const
{
    return StrovaTestNetwork::idle(m_http.baseUrl());
}

int MoreFixture::openRequests() const
{
    return StrovaTestNetwork::openRequests(m_http.baseUrl());
}

void MoreFixture::replyVersion(const QString &text)
{
    m_http.reply(kVersionPath, text.toUtf8());
}

void MoreFixture::holdFeedback()
{
    m_http.hold(kFeedbackPath);
}

int MoreFixture::heldFeedback() const
{
    return m_http.heldCount(kFeedbackPath);
}

void MoreFixture::releaseFeedback()
{
    m_http.release(kFeedbackPath);
}

void MoreFixture::failFeedback(int status)
{
    m_http.fail(kFeedbackPath, status);
}

void MoreFixture::acceptFeedback()
{
    m_http.reply(kFeedbackPath, "");
}

QVariantMap MoreFixture::lastFeedback() const
{
    QVariantMap out;
    // Goes through the requests from oldest to newest and starts the map afresh at each feedback,
    // so the last one wins and no field of an earlier one is left over. Without any feedback the
    // map stays empty.
    for (const StrovaTestServer::Request &r : m_http.requests()) {
        if (r.path != kFeedbackPath)
            continue;
        out.clear();
        for (const auto &item : r.query.queryItems(QUrl::FullyDecoded))
            out.insert(item.first, item.second);
    }
    return out;
}

void MoreFixture::scriptUsualAnswers()
{
    m_http.reply(kVersionPath, "1.1.2\n");
    m_http.reply(kFeedbackPath, "");
    m_http.reply(kPollPath, "{\"fileid\":1}");
    // Format 'f' with no decimals writes all the digits, 1772712000000; the default format would
    // shorten the number to 1.77271e+12.
    m_http.reply("mb/mbsysdate.html", QByteArray::number(serverNowMs(), 'f', 0));
    m_http.reply("mb/mbinfo.html", "");
    m_http.reply("mb/mblstoday.html", "");
}

QList<LivesourcePtr> &MoreFixture::keep()
{
    // Created on the first call and never deleted, so pointers handed out by match() stay valid
    // even after the fixture is gone.
    static auto *records = new QList<LivesourcePtr>;
    return *records;
}
