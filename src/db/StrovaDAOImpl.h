#pragma once
// Strova's reference name store on the local SQLite database, with memory caches
// in front of it and the service behind it.

#include "IStrovaDao.h"

#include <QString>

class StrovaDAOImpl : public IStrovaDao
{
public:
    // Opens one connection to the database file; a file that cannot be opened leaves
    // the store usable (lookups then fall through to the service).
    explicit StrovaDAOImpl(const QString &file);
    ~StrovaDAOImpl() override;

    // The writable database of this user, copied from the delivered one on first use.
    static QString prepareDatabaseFile();

    TeamcnPtr getTeamById(int teamid, StrovaCallback<TeamcnPtr> callback = {}) override;
    LeaguecnPtr getLeagueById(int leagueid, StrovaCallback<LeaguecnPtr> callback = {}) override;
    CountrycnPtr getCountryById(int countryid) override;
    void cleanCreateDatas() override;

    QString file;
};
