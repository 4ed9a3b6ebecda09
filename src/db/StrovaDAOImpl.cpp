#include "StrovaDAOImpl.h"

// Placeholder until the SQLite store lands: nothing is known, nothing is asked.
StrovaDAOImpl::StrovaDAOImpl(const QString &f) : file(f) {}
StrovaDAOImpl::~StrovaDAOImpl() = default;
QString StrovaDAOImpl::prepareDatabaseFile() { return {}; }
TeamcnPtr StrovaDAOImpl::getTeamById(int, StrovaCallback<TeamcnPtr>) { return {}; }
LeaguecnPtr StrovaDAOImpl::getLeagueById(int, StrovaCallback<LeaguecnPtr>) { return {}; }
CountrycnPtr StrovaDAOImpl::getCountryById(int) { return {}; }
void StrovaDAOImpl::cleanCreateDatas() {}
