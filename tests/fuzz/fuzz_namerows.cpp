// Name rows: team ("id,name,language") and league ("id,country,name,language") rows of a
// look-up reply, and country rows of the reference data, read into records, kept in a
// real SQLite database and read back from it unchanged.

#include "FuzzSupport.h"

#include "db/StrovaDAOImpl.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StrovaFuzz::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList records = StrovaServer::splitRecords(StrovaFuzz::text(data, size));
    // Only names in the current language are asked of the database; any other would go
    // to the service.
    const int language = StrovaModel::getInstance()->getLeaguageType();
    {
        StrovaDAOImpl store(QStringLiteral(":memory:"));
        if (!store.isOpen())
            StrovaFuzz::fail("no database in memory");
        QHash<int, QString> teams, leagues, countries;
        for (const QString &record : records) {
            const QStringList fields = record.split(QLatin1Char(','));

            const TeamcnPtr team = StrovaFactory::createTeam_server(fields);
            if (!store.insertData_team(team))
                StrovaFuzz::fail("a team row was not stored");
            if (team->getLanguagetypeid() == language && !teams.contains(team->getTeamid()))
                teams.insert(team->getTeamid(), team->getTeamname());

            const LeaguecnPtr league = StrovaFactory::createLeague_server(fields);
            if (!store.insertData_league({QVariantMap{{QStringLiteral("LEAGUEID"), league->getLeagueid()},
                                                      {QStringLiteral("NATIONALITYID"), league->getCountryid()},
                                                      {QStringLiteral("SHORTNAME"), league->getShortname()},
                                                      {QStringLiteral("LANGUAGETYPEID"), league->getLanguagetypeid()}}}))
                StrovaFuzz::fail("a league row was not stored");
            if (league->getLanguagetypeid() == language && !leagues.contains(league->getLeagueid()))
                leagues.insert(league->getLeagueid(), league->getShortname());

            // A country row of the reference data: "id,name,language", its fields as text.
            const QVariantMap country{{QStringLiteral("COUNTRYID"), StrovaFactory::fieldAt(fields, 0)},
                                      {QStringLiteral("SHORTNAME"), StrovaFactory::fieldAt(fields, 1)},
                                      {QStringLiteral("LANGUAGETYPEID"), StrovaFactory::fieldAt(fields, 2)}};
            if (!store.insertData_country({country}))
                StrovaFuzz::fail("a country row was not stored");
            const int countryid = StrovaFactory::integerValue(country.value(QStringLiteral("COUNTRYID")));
            if (StrovaFactory::integerValue(country.value(QStringLiteral("LANGUAGETYPEID"))) == language
                && !countries.contains(countryid))
                countries.insert(countryid, country.value(QStringLiteral("SHORTNAME")).toString());
        }
        for (auto it = teams.cbegin(); it != teams.cend(); ++it) {
            const TeamcnPtr team = store.getTeamById(it.key());
            if (!team || team->getTeamname() != it.value())
                StrovaFuzz::fail("a stored team name came back changed");
        }
        for (auto it = leagues.cbegin(); it != leagues.cend(); ++it) {
            const LeaguecnPtr league = store.getLeagueById(it.key());
            if (!league || league->getShortname() != it.value())
                StrovaFuzz::fail("a stored league name came back changed");
        }
        for (auto it = countries.cbegin(); it != countries.cend(); ++it) {
            const CountrycnPtr country = store.getCountryById(it.key());
            if (!country || country->getShortname() != it.value())
                StrovaFuzz::fail("a stored country name came back changed");
        }
    }
    StrovaFuzz::endInput();
    return 0;
}
