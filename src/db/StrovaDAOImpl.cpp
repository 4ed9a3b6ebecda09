#include "StrovaDAOImpl.h"

#include "StrovaFactory.h"
#include "StrovaModel.h"
#include "StrovaServer.h"
#include "platform/StrovaPaths.h"

#include <QCoreApplication>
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
    } catch (const std::exception &) {
        // The transaction rolls back as it goes out of scope.
        return false;
    }
}

int currentLanguageType()
{
    return StrovaModel::getInstance()->getLeaguageType();
}

// True when the field of a reply row that names its language matches the current language.
bool isCurrentLanguage(const QString &field, int languageType)
{
    return StrovaFactory::startsWithInteger(field) && StrovaFactory::integer(field) == languageType;
}

} // namespace

StrovaDAOImpl::StrovaDAOImpl(const QString &f)
    : file(f)
    , m_replyGuard(std::make_unique<QObject>())
{
    try {
        m_db = std::make_unique<SQLite::Database>(utf8(file), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    } catch (const std::exception &) {
        m_db.reset();
        qCInfo(lcStrovaStore) << "cannot open the database" << file;
        return;
    }
    qCInfo(lcStrovaStore) << "opened the database" << file;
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
    qCInfo(lcStrovaStore) << "delivered database" << delivered;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        + QStringLiteral("/Strova/db");
    const QString writable = dir + QStringLiteral("/Strova.db");
    QDir().mkpath(dir);
    if (!QFileInfo::exists(writable) && QFileInfo::exists(delivered)) {
        qCInfo(lcStrovaStore) << "copying the delivered database" << delivered << "to" << writable;
        // Copy through a temporary name so a broken copy never passes for the database.
        const QString partial = writable + QStringLiteral(".part");
        QFile::remove(partial);
        if (QFile::copy(delivered, partial)) {
            QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                               | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
            if (!QFile::rename(partial, writable))
                QFile::remove(partial);
        }
    }
    return writable;
}

// ---- lookups ----

TeamcnPtr StrovaDAOImpl::getTeamById(int teamid, StrovaCallback<TeamcnPtr> callback)
{
    if (TeamcnPtr cached = m_teamIndex.value(teamid))
        return cached;
    if (TeamcnPtr stored = queryTeam(teamid)) {
        cacheTeam(stored);
        return stored;
    }
    StrovaServer *server = StrovaModel::getInstance()->strovaServer();
    if (!server)
        return {};
    server->teamByIdRequest(
        teamid, StrovaServer::Records(m_replyGuard.get(), [this, callback](const QStringList &records) {
            const int languageType = currentLanguageType();
            TeamcnPtr last;
            for (const QString &record : records) {
                const QStringList fields = record.split(QLatin1Char(','));
                if (!isCurrentLanguage(StrovaFactory::fieldAt(fields, 2), languageType))
                    continue;
                last = StrovaFactory::createTeam_server(fields);
                cacheTeam(last);
                insertData_team(last);
            }
            callback(last);
        }));
    return {};
}

LeaguecnPtr StrovaDAOImpl::getLeagueById(int leagueid, StrovaCallback<LeaguecnPtr> callback)
{
    if (LeaguecnPtr cached = m_leagueIndex.value(leagueid))
        return cached;
    if (LeaguecnPtr stored = queryLeague(leagueid)) {
        cacheLeague(stored);
        return stored;
    }
    StrovaServer *server = StrovaModel::getInstance()->strovaServer();
    if (!server)
        return {};
    server->leagueByIdRequest(
        leagueid, StrovaServer::Records(m_replyGuard.get(), [this, callback](const QStringList &records) {
            const int languageType = currentLanguageType();
            LeaguecnPtr last;
            for (const QString &record : records) {
                const QStringList fields = record.split(QLatin1Char(','));
                if (!isCurrentLanguage(StrovaFactory::fieldAt(fields, 3), languageType))
                    continue;
                last = StrovaFactory::createLeague_server(fields);
                cacheLeague(last);
                // Kept like a team fetched from the service, so the next start knows it.
                insertData_league(QVariantList{QVariantMap{
                    {QStringLiteral("LEAGUEID"), last->getLeagueid()},
                    {QStringLiteral("NATIONALITYID"), last->getCountryid()},
                    {QStringLiteral("SHORTNAME"), last->getShortname()},
                    {QStringLiteral("LANGUAGETYPEID"), last->getLanguagetypeid()},
                }});
            }
            callback(last);
        }));
    return {};
}

CountrycnPtr StrovaDAOImpl::getCountryById(int countryid)
{
    if (CountrycnPtr cached = m_countryIndex.value(countryid))
        return cached;
    if (CountrycnPtr stored = queryCountry(countryid)) {
        cacheCountry(stored);
        return stored;
    }
    return {};
}

void StrovaDAOImpl::cleanCreateDatas()
{
    m_hasCreateedTeam.clear();
    m_hasCreateedLeague.clear();
    m_hasCreateedCountry.clear();
    m_teamIndex.clear();
    m_leagueIndex.clear();
    m_countryIndex.clear();
}

void StrovaDAOImpl::cacheTeam(const TeamcnPtr &team)
{
    m_hasCreateedTeam.append(team);
    if (!m_teamIndex.contains(team->getTeamid()))
        m_teamIndex.insert(team->getTeamid(), team);
}

void StrovaDAOImpl::cacheLeague(const LeaguecnPtr &league)
{
    m_hasCreateedLeague.append(league);
    if (!m_leagueIndex.contains(league->getLeagueid()))
        m_leagueIndex.insert(league->getLeagueid(), league);
}

void StrovaDAOImpl::cacheCountry(const CountrycnPtr &country)
{
    m_hasCreateedCountry.append(country);
    if (!m_countryIndex.contains(country->getCountryid()))
        m_countryIndex.insert(country->getCountryid(), country);
}

// ---- database queries (each lookup prepares its own statement) ----

TeamcnPtr StrovaDAOImpl::queryTeam(int teamid)
{
    if (!m_db)
        return {};
    try {
        SQLite::Statement query(*m_db, "select * from team where teamid=:teamID and languagetypeid=:lenguageType");
        query.bind(":teamID", int32_t(teamid));
        query.bind(":lenguageType", int32_t(currentLanguageType()));
        if (query.executeStep())
            return StrovaFactory::createTeam(rowOf(query));
    } catch (const std::exception &) {
    }
    return {};
}

LeaguecnPtr StrovaDAOImpl::queryLeague(int leagueid)
{
    if (!m_db)
        return {};
    try {
        SQLite::Statement query(*m_db, "select * from league where leagueid=:leagueID and languagetypeid=:lenguageType");
        query.bind(":leagueID", int32_t(leagueid));
        query.bind(":lenguageType", int32_t(currentLanguageType()));
        if (query.executeStep())
            return StrovaFactory::createLeague(rowOf(query));
    } catch (const std::exception &) {
    }
    return {};
}

CountrycnPtr StrovaDAOImpl::queryCountry(int countryid)
{
    if (!m_db)
        return {};
    try {
        SQLite::Statement query(*m_db, "select countryid, shortname, languagetypeid from country where "
                                       "countryid=:countryID and languagetypeid=:lenguageType");
        query.bind(":countryID", int32_t(countryid));
        query.bind(":lenguageType", int32_t(currentLanguageType()));
        if (query.executeStep())
            return StrovaFactory::createCountry(rowOf(query));
    } catch (const std::exception &) {
    }
    return {};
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
    } catch (const std::exception &) {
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
    } catch (const std::exception &) {
        // The transaction rolls back as it goes out of scope.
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
    } catch (const std::exception &) {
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
