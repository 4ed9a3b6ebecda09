#pragma once
// Strova's reference name store on the local SQLite database, with memory caches
// in front of it and the service behind it.

#include "db/IStrovaDao.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

namespace SQLite {
class Database;
}

class IStrovaNameService;

class StrovaDAOImpl : public IStrovaDao
{
public:
    // The language type of the names to answer with (1 zh_CN, 2 zh_TW, 3 en_US), read at
    // each look-up since the user can switch the language at any time.
    using LanguageType = std::function<int()>;

    // Opens one connection to the database file; a file that cannot be opened leaves
    // the store usable (lookups then fall through to the service). Without a language
    // type the store answers in simplified Chinese; without a service, teams and leagues
    // come from memory and the database only.
    explicit StrovaDAOImpl(const QString &file, LanguageType languageType = {},
                           IStrovaNameService *service = nullptr);
    ~StrovaDAOImpl() override;

    // The writable database of this user, copied from the delivered one on first use and
    // again when the delivered file changes (its size and time, not its content, compared).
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
    const QList<TeamcnPtr> &hasCreateedTeam() const { return m_teams.made; }
    const QList<LeaguecnPtr> &hasCreateedLeague() const { return m_leagues.made; }
    const QList<CountrycnPtr> &hasCreateedCountry() const { return m_countries.made; }

    // Whether the connection is open.
    bool isOpen() const { return m_db != nullptr; }
    // The connection, for tools that wrap many inserts in one transaction (null when closed).
    SQLite::Database *database() const { return m_db.get(); }

    QString file;

private:
    // The records of one kind built in the current language: in the order they were
    // made, and the first one per id, so repeated lookups cost no list scan.
    template <typename Record>
    struct Cache
    {
        QList<QSharedPointer<Record>> made;
        QHash<int, QSharedPointer<Record>> first;

        void add(const QSharedPointer<Record> &record, int id)
        {
            made.append(record);
            if (!first.contains(id))
                first.insert(id, record);
        }
        void clear()
        {
            made.clear();
            first.clear();
        }
    };

    // Memory, then the database, then (for the kinds the service knows) the service.
    template <typename Record>
    QSharedPointer<Record> lookUp(int id, StrovaCallback<QSharedPointer<Record>> callback);
    template <typename Record>
    QSharedPointer<Record> query(int id);
    template <typename Record>
    Cache<Record> &cache();
    // Keeps a record the service sent in the database, so the next start knows it.
    bool keep(const TeamcnPtr &team);
    bool keep(const LeaguecnPtr &league);

    int languageType() const;
    bool execute(const char *sql);
    bool executeAll(std::initializer_list<const char *> statements);

    std::unique_ptr<SQLite::Database> m_db;
    LanguageType m_languageType;
    IStrovaNameService *m_service = nullptr;
    // Receiver of the service replies: a reply that arrives after the store is gone is dropped.
    std::unique_ptr<QObject> m_replyGuard;

    Cache<Teamcn> m_teams;
    Cache<Leaguecn> m_leagues;
    Cache<Countrycn> m_countries;
};
