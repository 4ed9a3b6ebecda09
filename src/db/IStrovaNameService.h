#pragma once
// The service's look-up of one team or one league by id, as the name store asks it:
// the reply's records (rows of comma-separated fields), or failed when the request fails
// (no connection, an error status, a reply too large, no answer in time).

#include "platform/StrovaCallback.h"

#include <QStringList>

class IStrovaNameService
{
public:
    using Records = StrovaCallback<const QStringList &>;

    virtual ~IStrovaNameService() = default;

    virtual void teamByIdRequest(int teamid, Records callback, StrovaCallback<> failed = {}) = 0;
    virtual void leagueByIdRequest(int leagueid, Records callback, StrovaCallback<> failed = {}) = 0;
};
