#pragma once
// Where match records find the team and league names they show: the reference name
// store, reached through this interface so records never depend on the store itself.

#include "platform/StrovaCallback.h"
#include "vo/Leaguecn.h"
#include "vo/Teamcn.h"

class IStrovaNames
{
public:
    virtual ~IStrovaNames() = default;

    // Returns the record at once when it is known (no callback then); otherwise returns
    // null and calls back once with the record, or null, when the service has answered.
    virtual TeamcnPtr getTeamById(int teamid, StrovaCallback<TeamcnPtr> callback = {}) = 0;
    virtual LeaguecnPtr getLeagueById(int leagueid, StrovaCallback<LeaguecnPtr> callback = {}) = 0;
};
