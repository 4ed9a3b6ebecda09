#pragma once
// The reference name store as the rest of Strova sees it: team, league and country
// names by id in the current language, from memory, the local database or the service.

#include "../platform/StrovaCallback.h"
#include "../vo/Countrycn.h"
#include "../vo/Leaguecn.h"
#include "../vo/Teamcn.h"

class IStrovaDao
{
public:
    virtual ~IStrovaDao() = default;

    // Returns the record at once when memory or the database has it (no callback then);
    // otherwise returns null, asks the service and calls back once with the record or null.
    virtual TeamcnPtr getTeamById(int teamid, StrovaCallback<TeamcnPtr> callback = {}) = 0;
    virtual LeaguecnPtr getLeagueById(int leagueid, StrovaCallback<LeaguecnPtr> callback = {}) = 0;
    // Memory and database only.
    virtual CountrycnPtr getCountryById(int countryid) = 0;
    // Empties the memory caches (the language changed).
    virtual void cleanCreateDatas() = 0;
};
