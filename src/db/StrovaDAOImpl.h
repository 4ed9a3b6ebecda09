#pragma once
// Strova's reference name store on the local SQLite database, with memory caches
// in front of it and the service behind it.

#include "IStrovaDao.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

namespace SQLite {
class Database;
}

class StrovaDAOImpl : public IStrovaDao
{
public:
    // Opens one connection to the database file; a file that cannot be opened leaves
    // the store usable (lookups then fall through to the service).
    explicit StrovaDAOImpl(const QString &file);
    ~StrovaDAOImpl() override;

    // The writable database of this user, copied from the delivered one on first use.
    static QString prepareDatabaseFile();
    // The folder of the delivered database (StrovaPaths::deliveredDatabaseDir).
    static QString deliveredDatabaseDir();

    TeamcnPtr getTeamById(int teamid, StrovaCallback<TeamcnPtr> callback = {}) override;
    LeaguecnPtr getLeagueById(int leagueid, StrovaCallback<LeaguecnPtr> callback = {}) override;
    CountrycnPtr getCountryById(int countryid) override;
    void cleanCreateDatas() override;

    // Maintenance of the database file (tables, bulk loading). SQL errors inside the
    // transactional ones roll back and are dropped; each returns whether it succeeded.
    bool crateTables();
    bool clean_db();
    bool clean_team();
    bool clean_country();
    bool clean_league();
    bool insertData_team(const TeamcnPtr &team);
    // Elements are maps with "COUNTRYID", "SHORTNAME", "LANGUAGETYPEID".
    bool insertData_country(const QVariantList &countries);
    // Elements are maps with "LEAGUEID", "NATIONALITYID", "SHORTNAME", "LANGUAGETYPEID".
    bool insertData_league(const QVariantList &leagues);

    // The records built so far in the current language, in the order they were added.
    const QList<TeamcnPtr> &hasCreateedTeam() const { return m_hasCreateedTeam; }
    const QList<LeaguecnPtr> &hasCreateedLeague() const { return m_hasCreateedLeague; }
    const QList<CountrycnPtr> &hasCreateedCountry() const { return m_hasCreateedCountry; }

    // Whether the connection is open.
    bool isOpen() const { return m_db != nullptr; }
    // The connection, for tools that wrap many inserts in one transaction (null when closed).
    SQLite::Database *database() const { return m_db.get(); }

    QString file;

private:
    bool execute(const char *sql);
    bool executeAll(std::initializer_list<const char *> statements);
    TeamcnPtr queryTeam(int teamid);
    LeaguecnPtr queryLeague(int leagueid);
    CountrycnPtr queryCountry(int countryid);
    void cacheTeam(const TeamcnPtr &team);
    void cacheLeague(const LeaguecnPtr &league);
    void cacheCountry(const CountrycnPtr &country);

    std::unique_ptr<SQLite::Database> m_db;
    // Receiver of the service replies: a reply that arrives after the store is gone is dropped.
    std::unique_ptr<QObject> m_replyGuard;

    QList<TeamcnPtr> m_hasCreateedTeam;
    QList<LeaguecnPtr> m_hasCreateedLeague;
    QList<CountrycnPtr> m_hasCreateedCountry;
    // First cached record per id, so repeated lookups cost no list scan.
    QHash<int, TeamcnPtr> m_teamIndex;
    QHash<int, LeaguecnPtr> m_leagueIndex;
    QHash<int, CountrycnPtr> m_countryIndex;
};
