// Name rows: a team look-up reply ("id,name,language" rows) and a league look-up reply
// ("id,country,name,language" rows) as the name store reads them, keeping what is in the
// current language in a real SQLite database; and country rows of the reference data. A
// name the store took must come back unchanged from the database.

#include "FuzzSupport.h"

#include "db/IStrovaNameService.h"
#include "db/StrovaDAOImpl.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaServer.h"

namespace {

// The service's look-ups, answered by the test with the input's rows.
class ScriptedNameService : public IStrovaNameService
{
public:
    void teamByIdRequest(int, Records callback) override { m_pending << callback; }
    void leagueByIdRequest(int, Records callback) override { m_pending << callback; }

    // Answers every look-up asked so far with the reply's records.
    void answer(const QStringList &records)
    {
        const QList<Records> pending = std::exchange(m_pending, {});
        for (const Records &callback : pending)
            callback(records);
    }

private:
    QList<Records> m_pending;
};

// The name of the first row of each id in the language, as the store keeps them.
QHash<int, QString> firstNames(const QStringList &records, int idField, int nameField, int languageField,
                               int language)
{
    QHash<int, QString> names;
    for (const QString &record : records) {
        const QStringList fields = record.split(QLatin1Char(','));
        const QString languageText = StrovaFactory::fieldAt(fields, languageField);
        if (!StrovaFactory::startsWithInteger(languageText) || StrovaFactory::integer(languageText) != language)
            continue;
        const int id = StrovaFactory::integer(StrovaFactory::fieldAt(fields, idField));
        if (!names.contains(id))
            names.insert(id, StrovaFactory::fieldAt(fields, nameField));
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StrovaFuzz::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList records = StrovaServer::splitRecords(StrovaFuzz::text(data, size));
    // Names in simplified Chinese, as a new user starts.
    constexpr int kLanguage = 1;
    {
        ScriptedNameService service;
        StrovaDAOImpl store(QStringLiteral(":memory:"), [] { return kLanguage; }, &service);
        if (!store.isOpen())
            StrovaFuzz::fail("no database in memory");

        // The look-ups that find nothing yet, answered with the input.
        const int asked = records.isEmpty() ? 0 : StrovaFactory::integer(records.constFirst().section(QLatin1Char(','), 0, 0));
        store.getTeamById(asked, StrovaCallback<TeamcnPtr>([](TeamcnPtr) {}));
        service.answer(records);
        store.getLeagueById(asked, StrovaCallback<LeaguecnPtr>([](LeaguecnPtr) {}));
        service.answer(records);

        // Country rows of the reference data ("id,name,language"), their fields as text.
        QHash<int, QString> countries;
        for (const QString &record : records) {
            const QStringList fields = record.split(QLatin1Char(','));
            const QVariantMap country{{QStringLiteral("COUNTRYID"), StrovaFactory::fieldAt(fields, 0)},
                                      {QStringLiteral("SHORTNAME"), StrovaFactory::fieldAt(fields, 1)},
                                      {QStringLiteral("LANGUAGETYPEID"), StrovaFactory::fieldAt(fields, 2)}};
            if (!store.insertData_country({country}))
                StrovaFuzz::fail("a country row was not stored");
            const int id = StrovaFactory::integerValue(country.value(QStringLiteral("COUNTRYID")));
            if (StrovaFactory::integerValue(country.value(QStringLiteral("LANGUAGETYPEID"))) == kLanguage
                && !countries.contains(id))
                countries.insert(id, country.value(QStringLiteral("SHORTNAME")).toString());
        }

        // From the database now, not from memory.
        store.cleanCreateDatas();
        const QHash<int, QString> teams = firstNames(records, 0, 1, 2, kLanguage);
        for (auto it = teams.cbegin(); it != teams.cend(); ++it) {
            const TeamcnPtr team = store.getTeamById(it.key());
            if (!team || team->getTeamname() != it.value())
                StrovaFuzz::fail("a stored team name came back changed");
        }
        const QHash<int, QString> leagues = firstNames(records, 0, 2, 3, kLanguage);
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
