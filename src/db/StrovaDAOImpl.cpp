#include "db/StrovaDAOImpl.h"

#include "db/IStrovaNameService.h"
#include "globe/StrovaFactory.h"
#include "platform/StrovaLog.h"
#include "platform/StrovaPaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <exception>

namespace {

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// The current row of a query, keyed by column name.
QVariantMap rowOf(SQLite::Statement &query)
{
    QVariantMap row;
    const int n = query.getColumnCount();
    for (int i = 0; i < n; ++i) {
        const SQLite::Column column = query.getColumn(i);
        QVariant value;
        if (column.isInteger())
            value = qlonglong(column.getInt64());
        else if (column.isFloat())
            value = column.getDouble();
        else if (column.isText() || column.isBlob())
            value = QString::fromUtf8(column.getString());
        row.insert(QString::fromUtf8(query.getColumnName(i)), value);
    }
    return row;
}

// One named parameter of a bulk insert: the key it is read from, and whether it is a name.
struct KeyedParameter
{
    const char *parameter;
    const char *key;
    bool text;
};

// Inserts every element of a list in one transaction; an SQL error rolls the whole list back.
bool insertRows(SQLite::Database *db, const char *sql, const QVariantList &rows,
                std::initializer_list<KeyedParameter> parameters)
{
    if (!db)
        return false;
    try {
        SQLite::Transaction transaction(*db);
        SQLite::Statement statement(*db, sql);
        for (const QVariant &element : rows) {
            const QVariantMap row = element.toMap();
            statement.reset();
            statement.clearBindings();
            for (const KeyedParameter &p : parameters) {
                const QVariant value = row.value(QLatin1String(p.key));
                if (!p.text)
                    statement.bind(p.parameter, int32_t(StrovaFactory::integerValue(value)));
                else if (value.isNull())
                    statement.bind(p.parameter);
                else
                    statement.bind(p.parameter, utf8(value.toString()));
            }
            statement.exec();
        }
        transaction.commit();
        return true;
    } catch (const std::exception &e) {
        // The transaction rolls back as it goes out of scope.
        qCWarning(lcStore) << "SQL error, rolled back:" << e.what();
        return false;
    }
}

// True when the field of a reply row that names its language matches the current language.
bool isCurrentLanguage(const QString &field, int languageType)
{
    return StrovaFactory::startsWithInteger(field) && StrovaFactory::integer(field) == languageType;
}

// What differs between the kinds of reference record: where the database keeps them,
// how a row becomes a record, and whether (and how) the service is asked for them.
template <typename Record>
struct NameKind;

template <>
struct NameKind<Teamcn>
{
    static constexpr const char *name = "team";
    static constexpr const char *select = "select * from team where teamid=:id and languagetypeid=:lenguageType";
    static constexpr bool fromService = true;
    // The field of a service row that names its language.
    static constexpr int serviceLanguageField = 2;
    static int id(const Teamcn &team) { return team.getTeamid(); }
    static TeamcnPtr fromRow(const QVariantMap &row) { return StrovaFactory::createTeam(row); }
    static TeamcnPtr fromServiceRow(const QStringList &fields) { return StrovaFactory::createTeam_server(fields); }
    static void request(IStrovaNameService &service, int id, IStrovaNameService::Records callback)
    {
        service.teamByIdRequest(id, std::move(callback));
    }
};

template <>
struct NameKind<Leaguecn>
{
    static constexpr const char *name = "league";
    static constexpr const char *select = "select * from league where leagueid=:id and languagetypeid=:lenguageType";
    static constexpr bool fromService = true;
    static constexpr int serviceLanguageField = 3;
    static int id(const Leaguecn &league) { return league.getLeagueid(); }
    static LeaguecnPtr fromRow(const QVariantMap &row) { return StrovaFactory::createLeague(row); }
    static LeaguecnPtr fromServiceRow(const QStringList &fields) { return StrovaFactory::createLeague_server(fields); }
    static void request(IStrovaNameService &service, int id, IStrovaNameService::Records callback)
    {
        service.leagueByIdRequest(id, std::move(callback));
    }
};

template <>
struct NameKind<Countrycn>
{
    static constexpr const char *name = "country";
    static constexpr const char *select = "select countryid, shortname, languagetypeid from country where "
                                          "countryid=:id and languagetypeid=:lenguageType";
    // The service has no country look-up.
    static constexpr bool fromService = false;
    static int id(const Countrycn &country) { return country.getCountryid(); }
    static CountrycnPtr fromRow(const QVariantMap &row) { return StrovaFactory::createCountry(row); }
};

} // namespace

StrovaDAOImpl::StrovaDAOImpl(const QString &f, LanguageType languageType, IStrovaNameService *service)
    : file(f)
    , m_languageType(std::move(languageType))
    , m_service(service)
    , m_replyGuard(std::make_unique<QObject>())
{
    try {
        m_db = std::make_unique<SQLite::Database>(utf8(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    } catch (const std::exception &e) {
        qCWarning(lcStore).noquote() << QStringLiteral("no database at %1 (%2); names come from the service only")
                                                .arg(file, QString::fromUtf8(e.what()));
        m_db.reset();
        qCInfo(lcStore) << "cannot open the database" << file;
        return;
    }
    qCInfo(lcStore) << "opened the database" << file;
    // A fresh file (the delivered database was missing) gets the tables, so names
    // fetched from the service can still be kept.
    crateTables();
}

StrovaDAOImpl::~StrovaDAOImpl() = default;

QString StrovaDAOImpl::deliveredDatabaseDir()
{
    return StrovaPaths::deliveredDatabaseDir();
}

QString StrovaDAOImpl::prepareDatabaseFile()
{
    const QString delivered = deliveredDatabaseDir() + QStringLiteral("/Strova.db");
    qCInfo(lcStore) << "delivered database" << delivered;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        + QStringLiteral("/Strova/db");
    const QString writable = dir + QStringLiteral("/Strova.db");
    QDir().mkpath(dir);
    // The delivered file's size and time, kept beside the copy: a new delivered database
    // (an update of Strova) is copied again, an unchanged one is never read.
    const QFileInfo deliveredInfo(delivered);
    const QByteArray stamp = deliveredInfo.exists()
        ? QByteArray::number(deliveredInfo.size()) + ' '
              + QByteArray::number(deliveredInfo.lastModified().toMSecsSinceEpoch())
        : QByteArray();
    const QString stampFile = writable + QStringLiteral(".delivered");
    QByteArray stored;
    if (QFile file(stampFile); file.open(QIODevice::ReadOnly))
        stored = file.readAll().trimmed();
    const bool haveCopy = QFileInfo::exists(writable);
    // A copy without a stamp came from an older Strova: it stays, and is stamped.
    const bool changed = haveCopy && !stored.isEmpty() && stored != stamp;
    if ((!haveCopy || changed) && deliveredInfo.exists()) {
        qCInfo(lcStore) << "copying the delivered database" << delivered << "to" << writable;
        // Copy through a temporary name so a broken copy never passes for the database.
        const QString partial = writable + QStringLiteral(".part");
        QFile::remove(partial);
        if (QFile::copy(delivered, partial)) {
            QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                               | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
            if (changed)
                QFile::remove(writable);
            if (!QFile::rename(partial, writable))
                QFile::remove(partial);
        }
    }
    if (!stamp.isEmpty() && stored != stamp && QFileInfo::exists(writable)) {
        QFile file(stampFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(stamp);
    }
    return writable;
}

int StrovaDAOImpl::languageType() const
{
    return m_languageType ? m_languageType() : 1;
}

// ---- lookups ----

template <>
StrovaDAOImpl::Cache<Teamcn> &StrovaDAOImpl::cache<Teamcn>()
{
    return m_teams;
}

template <>
StrovaDAOImpl::Cache<Leaguecn> &StrovaDAOImpl::cache<Leaguecn>()
{
    return m_leagues;
}

template <>
StrovaDAOImpl::Cache<Countrycn> &StrovaDAOImpl::cache<Countrycn>()
{
    return m_countries;
}

template <typename Record>
QSharedPointer<Record> StrovaDAOImpl::lookUp(int id, StrovaCallback<QSharedPointer<Record>> callback)
{
    using Kind = NameKind<Record>;
    if (QSharedPointer<Record> cached = cache<Record>().first.value(id))
        return cached;
    if (QSharedPointer<Record> stored = query<Record>(id)) {
        cache<Record>().add(stored, Kind::id(*stored));
        return stored;
    }
    if constexpr (Kind::fromService) {
        if (!m_service)
            return {};
        Kind::request(*m_service, id,
                      IStrovaNameService::Records(m_replyGuard.get(), [this, id, callback](const QStringList &records) {
                          const int language = languageType();
                          QSharedPointer<Record> last;
                          for (const QString &record : records) {
                              const QStringList fields = record.split(QLatin1Char(','));
                              if (!isCurrentLanguage(StrovaFactory::fieldAt(fields, Kind::serviceLanguageField),
                                                     language))
                                  continue;
                              last = Kind::fromServiceRow(fields);
                              cache<Record>().add(last, Kind::id(*last));
                              keep(last);
                          }
                          qCDebug(lcStore) << NameKind<Record>::name << id << "from the service:"
                                           << (last ? "found" : "not in the language");
                          callback(last);
                      }));
    }
    return {};
}

// Each lookup prepares its own statement.
template <typename Record>
QSharedPointer<Record> StrovaDAOImpl::query(int id)
{
    if (!m_db)
        return {};
    try {
        SQLite::Statement query(*m_db, NameKind<Record>::select);
        query.bind(":id", int32_t(id));
        query.bind(":lenguageType", int32_t(languageType()));
        if (query.executeStep())
            return NameKind<Record>::fromRow(rowOf(query));
    } catch (const std::exception &e) {
        qCWarning(lcStore) << "lookup of" << id << "failed:" << e.what();
    }
    return {};
}

TeamcnPtr StrovaDAOImpl::getTeamById(int teamid, StrovaCallback<TeamcnPtr> callback)
{
    return lookUp<Teamcn>(teamid, std::move(callback));
}

LeaguecnPtr StrovaDAOImpl::getLeagueById(int leagueid, StrovaCallback<LeaguecnPtr> callback)
{
    return lookUp<Leaguecn>(leagueid, std::move(callback));
}

CountrycnPtr StrovaDAOImpl::getCountryById(int countryid)
{
    return lookUp<Countrycn>(countryid, {});
}

void StrovaDAOImpl::cleanCreateDatas()
{
    m_teams.clear();
    m_leagues.clear();
    m_countries.clear();
}

bool StrovaDAOImpl::keep(const TeamcnPtr &team)
{
    return insertData_team(team);
}

bool StrovaDAOImpl::keep(const LeaguecnPtr &league)
{
    return insertData_league(QVariantList{QVariantMap{
        {QStringLiteral("LEAGUEID"), league->getLeagueid()},
        {QStringLiteral("NATIONALITYID"), league->getCountryid()},
        {QStringLiteral("SHORTNAME"), league->getShortname()},
        {QStringLiteral("LANGUAGETYPEID"), league->getLanguagetypeid()},
    }});
}

// ---- maintenance ----

bool StrovaDAOImpl::execute(const char *sql)
{
    if (!m_db)
        return false;
    try {
        SQLite::Statement statement(*m_db, sql);
        statement.exec();
        return true;
    } catch (const std::exception &e) {
        qCWarning(lcStore) << "SQL error:" << e.what();
        return false;
    }
}

bool StrovaDAOImpl::executeAll(std::initializer_list<const char *> statements)
{
    if (!m_db)
        return false;
    try {
        SQLite::Transaction transaction(*m_db);
        for (const char *sql : statements) {
            SQLite::Statement statement(*m_db, sql);
            statement.exec();
        }
        transaction.commit();
        return true;
    } catch (const std::exception &e) {
        // The transaction rolls back as it goes out of scope.
        qCWarning(lcStore) << "SQL error, rolled back:" << e.what();
        return false;
    }
}

bool StrovaDAOImpl::crateTables()
{
    return executeAll({
        "CREATE TABLE IF NOT EXISTS team (id INTEGER PRIMARY KEY AUTOINCREMENT, teamid INTEGER, "
        "teamname TEXT, languagetypeid INTEGER)",
        "CREATE TABLE IF NOT EXISTS country (id INTEGER PRIMARY KEY AUTOINCREMENT, countryid INTEGER, "
        "shortname TEXT, languagetypeid INTEGER)",
        "CREATE TABLE IF NOT EXISTS league (id INTEGER PRIMARY KEY AUTOINCREMENT, leagueid INTEGER, "
        "countryid INTEGER, shortname TEXT, languagetypeid INTEGER)",
    });
}

bool StrovaDAOImpl::clean_db()
{
    return executeAll({"delete from league", "delete from country", "delete from team"});
}

bool StrovaDAOImpl::clean_team() { return execute("delete from team"); }
bool StrovaDAOImpl::clean_country() { return execute("delete from country"); }
bool StrovaDAOImpl::clean_league() { return execute("delete from league"); }

bool StrovaDAOImpl::insertData_team(const TeamcnPtr &team)
{
    if (!m_db || !team)
        return false;
    try {
        SQLite::Statement statement(*m_db, "INSERT INTO team (teamid, teamname, languagetypeid) "
                                           "VALUES (@teamid, @teamName,@languagetypeid)");
        statement.bind("@teamid", int32_t(team->getTeamid()));
        statement.bind("@teamName", utf8(team->getTeamname()));
        statement.bind("@languagetypeid", int32_t(team->getLanguagetypeid()));
        statement.exec();
        return true;
    } catch (const std::exception &e) {
        qCWarning(lcStore) << "SQL error:" << e.what();
        return false;
    }
}

bool StrovaDAOImpl::insertData_country(const QVariantList &countries)
{
    return insertRows(m_db.get(),
                      "INSERT INTO country (countryid, shortname, languagetypeid) "
                      "VALUES (@countryid, @shortname, @languagetypeid)",
                      countries,
                      {{"@countryid", "COUNTRYID", false},
                       {"@shortname", "SHORTNAME", true},
                       {"@languagetypeid", "LANGUAGETYPEID", false}});
}

bool StrovaDAOImpl::insertData_league(const QVariantList &leagues)
{
    return insertRows(m_db.get(),
                      "INSERT INTO league (leagueid, countryid, shortname, languagetypeid) "
                      "VALUES (@leagueid,@countryid, @shortname, @languagetypeid)",
                      leagues,
                      {{"@leagueid", "LEAGUEID", false},
                       {"@countryid", "NATIONALITYID", false},
                       {"@shortname", "SHORTNAME", true},
                       {"@languagetypeid", "LANGUAGETYPEID", false}});
}
