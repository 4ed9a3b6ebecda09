#include "StrovaModel.h"

#include "StrovaFactory.h"

#include "IStrovaDao.h"
#include "StrovaAlert.h"
#include "StrovaConstant.h"
#include "StrovaDAOImpl.h"
#include "StrovaDevice.h"
#include "StrovaLocale.h"
#include "StrovaPersistence.h"
#include "StrovaSoundPlayer.h"
#include "UserLikeList.h"

#include <QQmlEngine>
#include <QTimer>
#include <QUrl>

namespace {
const QString kHasVoice = QStringLiteral("hasVoice");
const QString kFushTime = QStringLiteral("fushTime");
const QString kBeginGameWarn = QStringLiteral("beginGameWarn");
const QString kRedYellowCardWarn = QStringLiteral("redYellowCardWarn");
const QString kLanguage = QStringLiteral("language");
const QString kMyLikeLiveScore = QStringLiteral("myLikeLiveScore");
const QString kNotifyFollowed = QStringLiteral("notifyFollowed");

constexpr double kServerTimeEvery = 60;

// The folder the goal sound's relative address is resolved against.
const QUrl kViewsFolder(QStringLiteral("qrc:/Strova/src/views/"));

StrovaModel *g_instance = nullptr;

// The stored interval, or the default for an entry that is absent, not a number, NaN, 0
// (or otherwise unusable as a timer period: negative or infinite).
double storedInterval(const QVariant &v)
{
    if (!StrovaFactory::isNumber(v))
        return StrovaConstant::DEFAULTREFRESHTIME;
    const double seconds = v.toDouble();
    if (!std::isfinite(seconds) || seconds <= 0)
        return StrovaConstant::DEFAULTREFRESHTIME;
    return seconds;
}
}

StrovaModel::StrovaModel(StrovaPersistence *store, QObject *parent)
    : QObject(parent),
      m_persistenceManager(store ? store : new StrovaPersistence(this)),
      m_userLikeLiveScore(new UserLikeList(this)),
      m_strovaServer(new StrovaServer(this))
{
    if (store && !store->parent())
        store->setParent(this);
    m_ownDao = new StrovaDAOImpl(StrovaDAOImpl::prepareDatabaseFile());
    m_strovaDao = m_ownDao;
    // Every change of the favourites reaches the store at once, so none is lost when
    // the run ends without passing the settings screen.
    connect(m_userLikeLiveScore, &UserLikeList::changed, this, [this] {
        if (!m_restoringFavourites)
            saveFavourites();
    });
}

StrovaModel::~StrovaModel()
{
    if (g_instance == this)
        g_instance = nullptr;
    delete m_ownDao;
}

StrovaModel *StrovaModel::getInstance()
{
    if (!g_instance) {
        g_instance = new StrovaModel(nullptr, nullptr);
        StrovaLocale::setLocale(StrovaConstant::ZH_CN);
    }
    return g_instance;
}

StrovaModel *StrovaModel::create(QQmlEngine *engine, QJSEngine *)
{
    StrovaModel *model = getInstance();
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    StrovaLocale::registerEngine(engine);
    return model;
}

StrovaModel *StrovaModel::createDetached(StrovaPersistence *store, QObject *parent)
{
    return new StrovaModel(store, parent);
}

void StrovaModel::requestData()
{
    loadPersistence();
    m_serverTimeCount = (m_serverTimeCount + 1) * m_fushTime;
    fetchServerTime();
    sendUserInfor();
}

void StrovaModel::loadPersistence()
{
    StrovaPersistence *store = m_persistenceManager;
    if (!store->isOpen())
        return;
    const QVariant hasVoice = store->value(kHasVoice);
    if (hasVoice.isValid())
        setHasVoice(hasVoice.toBool());
    const QVariant beginGameWarn = store->value(kBeginGameWarn);
    if (beginGameWarn.isValid())
        setBeginGameWarn(beginGameWarn.toBool());
    const QVariant redYellowCardWarn = store->value(kRedYellowCardWarn);
    if (redYellowCardWarn.isValid())
        setRedYellowCardWarn(redYellowCardWarn.toBool());
    setFushTime(storedInterval(store->value(kFushTime)));
    const QVariant language = store->value(kLanguage);
    if (language.typeId() == QMetaType::QString && !language.toString().isEmpty())
        setLanguage(language.toString());
    const QVariant notifyFollowed = store->value(kNotifyFollowed);
    if (notifyFollowed.isValid())
        setNotifyFollowed(notifyFollowed.toBool());
    m_restoringFavourites = true;
    m_userLikeLiveScore->restore(store->value(kMyLikeLiveScore));
    m_restoringFavourites = false;
}

void StrovaModel::savePersistenceDate()
{
    StrovaPersistence *store = m_persistenceManager;
    store->setValue(kHasVoice, m_hasVoice);
    store->setValue(kFushTime, m_fushTime);
    store->setValue(kBeginGameWarn, m_beginGameWarn);
    store->setValue(kRedYellowCardWarn, m_redYellowCardWarn);
    store->setValue(kLanguage, m_language);
    store->setValue(kMyLikeLiveScore, m_userLikeLiveScore->storedForm());
    store->setValue(kNotifyFollowed, m_notifyFollowed);
    store->sync();
}

void StrovaModel::saveFavourites()
{
    m_persistenceManager->setValue(kMyLikeLiveScore, m_userLikeLiveScore->storedForm());
    m_persistenceManager->sync();
}

void StrovaModel::fetchServerTime()
{
    m_strovaServer->getServerTime(StrovaCallback<double>(this, [this](double millis) { setServerTime(millis); }));
}

void StrovaModel::tick()
{
    m_strovaServer->getServerLivecoreVersion(m_refreshLiveScore);
    m_serverTimeCount = (m_serverTimeCount + 1) * m_fushTime;
    if (m_serverTimeCount >= kServerTimeEvery) {
        fetchServerTime();
        m_serverTimeCount = 0;
    }
}

void StrovaModel::checkUpdateAndNetWork()
{
    // Deliberately empty at start-up: the network is checked by the requests themselves
    // and the newest version on the feedback screen (offerUpdate).
}

void StrovaModel::offerUpdate(const QString &newestVersion)
{
    if (newestVersion.isEmpty() || newestVersion == StrovaConstant::CURRENTVERSION)
        return;
    QString text = qtTrId("General.HasUpdate");
    text.replace(QLatin1String("##version##"), newestVersion);
    StrovaAlert::instance()->show(QStringLiteral("Update Version"), text,
                                  {QStringLiteral("Yes"), QStringLiteral("No")},
                                  StrovaCallback<int>(this, [this, newestVersion](int button) {
                                      if (button == 0)
                                          m_strovaServer->downloadNestVersionSoft(newestVersion);
                                  }));
}

int StrovaModel::leaguageTypeOf(const QString &language)
{
    if (language == StrovaConstant::ZH_CN)
        return 1;
    if (language == StrovaConstant::FT_CH)
        return 2;
    if (language == StrovaConstant::EN_US)
        return 3;
    return 0;
}

int StrovaModel::getLeaguageType() const
{
    return leaguageTypeOf(m_language);
}

void StrovaModel::playGoalSound()
{
    if (!m_hasVoice)
        return;
    StrovaSoundPlayer::instance()->play(kViewsFolder.resolved(QUrl(StrovaConstant::GoalSoundUrl)));
}

bool StrovaModel::checkConnction()
{
    const QList<StrovaDevice::NetworkInterface> interfaces = StrovaDevice::networkInterfaces();
    for (const StrovaDevice::NetworkInterface &iface : interfaces) {
        if (!iface.active)
            continue;
        const QString name = iface.name.toLower();
        if (name == QLatin1String("wifi"))
            return true;
        if (name == QLatin1String("mobile")) {
            StrovaAlert::instance()->show(QString(), qtTrId("General.NetworkGP"));
            return true;
        }
    }
    StrovaAlert::instance()->show(QString(), qtTrId("General.NetworkTip"));
    return false;
}

QVariantMap StrovaModel::deviceFields() const
{
    return {
        {QStringLiteral("m.cpu"), StrovaDevice::cpuArchitecture()},
        {QStringLiteral("m.language"), StrovaDevice::uiLanguage()},
        {QStringLiteral("m.screendpi"), StrovaDevice::screenDpi()},
        {QStringLiteral("m.screen"), StrovaDevice::screenResolution()},
        {QStringLiteral("m.os"), StrovaDevice::operatingSystem()},
        {QStringLiteral("m.privatememory"), StrovaDevice::privateMemory()},
    };
}

void StrovaModel::sendUserInfor()
{
    m_strovaServer->sendUserInfo(deviceFields());
}

void StrovaModel::replaceLiveScoreForUserLike(const LivesourcePtr &record)
{
    m_userLikeLiveScore->replaceLiveScoreForUserLike(record);
}

void StrovaModel::toggleFollow(Livesource *record)
{
    m_userLikeLiveScore->toggleFollow(record);
}

StrovaObjectList *StrovaModel::userLikeLiveScore() const
{
    return m_userLikeLiveScore;
}

QList<LivesourcePtr> StrovaModel::userLikeRecords() const
{
    return m_userLikeLiveScore->records();
}

void StrovaModel::setHasVoice(bool v)
{
    if (m_hasVoice == v)
        return;
    m_hasVoice = v;
    emit hasVoiceChanged();
}

void StrovaModel::setBeginGameWarn(bool v)
{
    if (m_beginGameWarn == v)
        return;
    m_beginGameWarn = v;
    emit beginGameWarnChanged();
}

void StrovaModel::setRedYellowCardWarn(bool v)
{
    if (m_redYellowCardWarn == v)
        return;
    m_redYellowCardWarn = v;
    emit redYellowCardWarnChanged();
}

void StrovaModel::setIsToExit(bool v)
{
    if (m_isToExit == v)
        return;
    m_isToExit = v;
    emit isToExitChanged();
}

void StrovaModel::setNotifyFollowed(bool v)
{
    if (m_notifyFollowed == v)
        return;
    m_notifyFollowed = v;
    emit notifyFollowedChanged();
}

void StrovaModel::setAll_downLoadSchedules(const QVariantList &v)
{
    if (m_all_downLoadSchedules == v)
        return;
    m_all_downLoadSchedules = v;
    emit all_downLoadSchedulesChanged();
}

void StrovaModel::setFushTime(double seconds)
{
    if (seconds == m_fushTime || (std::isnan(seconds) && std::isnan(m_fushTime)))
        return;
    m_fushTime = seconds;
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
        m_timer = nullptr;
    }
    if (seconds > 0 && std::isfinite(seconds)) {
        m_timer = new QTimer(this);
        m_timer->setInterval(int(std::llround(std::min(seconds * 1000.0, double(INT_MAX)))));
        connect(m_timer, &QTimer::timeout, this, &StrovaModel::tick);
        m_timer->start();
    }
    emit fushTimeChanged();
}

void StrovaModel::setLanguage(const QString &language)
{
    if (m_language == language)
        return;
    m_language = language;
    StrovaLocale::setLocale(language);
    if (m_strovaDao)
        m_strovaDao->cleanCreateDatas();
    emit languageChanged();
}

void StrovaModel::setFilterScoreState_schedule(int v)
{
    if (m_filterScoreState_schedule == v)
        return;
    m_filterScoreState_schedule = v;
    emit filterScoreState_scheduleChanged();
}

void StrovaModel::setSelectedDate(const QDateTime &v)
{
    if (m_selectedDate.isValid() == v.isValid() && (!v.isValid() || m_selectedDate == v))
        return;
    m_selectedDate = v;
    emit selectedDateChanged();
}

void StrovaModel::setServerTime(double v)
{
    if (m_serverTime == v)
        return;
    m_serverTime = v;
    emit serverTimeChanged();
}

void StrovaModel::setFilterScoreArr_scoreView(const QList<int> &v)
{
    if (m_filterScoreArr_scoreView == v)
        return;
    m_filterScoreArr_scoreView = v;
    emit filterScoreArr_scoreViewChanged();
}

QVariantList StrovaModel::filterScoreArrVariant() const
{
    QVariantList out;
    for (int v : m_filterScoreArr_scoreView)
        out.append(v);
    return out;
}

void StrovaModel::setGoalArr(const QStringList &v)
{
    if (m_goalArr == v)
        return;
    m_goalArr = v;
    emit goalArrChanged();
}

void StrovaModel::setStrovaDao(IStrovaDao *dao)
{
    m_strovaDao = dao ? dao : m_ownDao;
}
