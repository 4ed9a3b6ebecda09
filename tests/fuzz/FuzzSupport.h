#pragma once
// What every fuzz target of Strova shares: one application object for the whole run with
// its own temporary XDG folders, a name store that answers at once from memory, the end
// of each input (records given back with deleteLater are freed before the next input),
// and the texts a match row reads from its record.

#include "db/IStrovaDao.h"
#include "vo/Livesource.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace StrovaFuzz {

// Call from LLVMFuzzerInitialize: the application object, the folders, a quiet log, and
// the shared model on the memory name store, without sound and without a service address
// (every request fails at once).
void start();
// Call at the end of every input.
void endInput();
// The input as a reply body is read (UTF-8).
QString text(const uint8_t *data, size_t size);
// The input's bytes, not copied (valid while the input is).
QByteArray bytes(const uint8_t *data, size_t size);
// Everything a row shows of a match: state, half-time score, start times, running minute.
void readRow(Livesource &match);
// Reads every property of the object, as a view bound to all of them would.
void readProperties(const QObject *object);
// Stops the run with a message, so libFuzzer keeps the input that broke a promise.
[[noreturn]] void fail(const char *what);

// Team and league names for any id, made up from the id, kept until endInput(). Names
// of odd ids carry markup and the goal line's placeholders, as a hostile service might.
class MemoryNameStore : public IStrovaDao
{
public:
    TeamcnPtr getTeamById(int teamid, StrovaCallback<TeamcnPtr> callback = {}) override;
    LeaguecnPtr getLeagueById(int leagueid, StrovaCallback<LeaguecnPtr> callback = {}) override;
    CountrycnPtr getCountryById(int countryid) override;
    void cleanCreateDatas() override;

private:
    QHash<int, TeamcnPtr> m_teams;
    QHash<int, LeaguecnPtr> m_leagues;
};

MemoryNameStore &nameStore();

} // namespace StrovaFuzz
