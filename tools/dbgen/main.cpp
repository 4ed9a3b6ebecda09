// strova-dbgen DATA_DIR OUTPUT
// Writes Strova's delivered reference database from the reference names in DATA_DIR
// (countries.csv, leagues.csv, teams.csv): one row per id and language.

#include "db/StrovaDAOImpl.h"
#include "globe/StrovaFactory.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdio>
#include <optional>

namespace {

// The language columns of every file, in the order they follow the ids, with their types.
struct Language
{
    const char *column;
    // Serves both as the stored LANGUAGETYPEID and as the position of the name in a row, so the
    // values must run from 1 in column order. With one leading id the name is at field type, with
    // two at 1 + type: en_US is field 3 of a country and field 4 of a league or team.
    int type;
};
constexpr Language LANGUAGES[] = {{"zh_CN", 1}, {"zh_TW", 2}, {"en_US", 3}};

struct Table
{
    QStringList header;
    QList<QStringList> rows;
};

// Only prints; the caller still has to return its own exit code or empty result.
void fail(const QString &message)
{
    std::fprintf(stderr, "strova-dbgen: %s\n", qPrintable(message));
}

// Stops at the first bad line and returns nothing, after reporting it. Fields are split at every
// comma with no quoting, so a name containing a comma gives one field too many and is rejected.
std::optional<Table> readCsv(const QString &path, const QStringList &expectedHeader)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1").arg(path));
        return std::nullopt;
    }
    QString text = QString::fromUtf8(f.readAll());
    // A byte order mark left in the text would become part of the first column name and fail the
    // header comparison.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    Table table;
    int lineNo = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Counted before blank lines are skipped, so the number in a message matches the line in
        // the file.
        ++lineNo;
        // The file is opened without text translation, so a Windows line end would otherwise stay
        // on the last name and on the last header column.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        // The first line that is not blank is the header. Splitting it gives at least one field,
        // so this branch is taken once.
        if (table.header.isEmpty()) {
            table.header = fields;
            if (table.header != expectedHeader) {
                fail(QStringLiteral("%1: header must be %2").arg(path, expectedHeader.join(QLatin1Char(','))));
                return std::nullopt;
            }
            continue;
        }
        // main indexes rows with at() and no further size check, so each row must have every
        // column. An empty name still counts as a field.
        if (fields.size() != expectedHeader.size()) {
            fail(QStringLiteral("%1:%2: %3 fields, expected %4")
                     .arg(path).arg(lineNo).arg(fields.size()).arg(expectedHeader.size()));
            return std::nullopt;
        }
        bool ok = false;
        fields.first().toInt(&ok);
        if (!ok) {
            fail(QStringLiteral("%1:%2: the id is not a number").arg(path).arg(lineNo));
            return std::nullopt;
        }
        table.rows.append(fields);
    }
    return table;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name is the first argument, hence 3 for two parameters. Wrong usage exits with
    // 2, later failures with 1.
    if (args.size() != 3) {
        fail(QStringLiteral("usage: strova-dbgen DATA_DIR OUTPUT"));
        return 2;
    }
    const QString dataDir = args.at(1);
    const QString output = args.at(2);

    const auto countries = readCsv(dataDir + QStringLiteral("/countries.csv"),
                                   {"countryid", "zh_CN", "zh_TW", "en_US"});
    const auto leagues = readCsv(dataDir + QStringLiteral("/leagues.csv"),
                                 {"leagueid", "countryid", "zh_CN", "zh_TW", "en_US"});
    const auto teams = readCsv(dataDir + QStringLiteral("/teams.csv"),
                               {"teamid", "leagueid", "zh_CN", "zh_TW", "en_US"});
    // Tested after all three reads, so one run reports the first problem of each file, and before
    // the removal below, so bad input leaves an existing output untouched.
    if (!countries || !leagues || !teams)
        return 1;

    // Never add to an older database: the output is exactly the reference data.
    QFile::remove(output);
    // The result of remove() is no use here, as it is also false when there was no file. What
    // matters is that none is left.
    if (QFileInfo::exists(output)) {
        fail(QStringLiteral("cannot replace %1").arg(output));
        return 1;
    }

    StrovaDAOImpl store(output);
    if (!store.isOpen() || !store.crateTables()) {
        fail(QStringLiteral("cannot create %1").arg(output));
        return 1;
    }

    // One entry per country and language, grouped by language: 2 countries give 6 entries.
    QVariantList countryRows;
    for (const Language &language : LANGUAGES) {
        for (const QStringList &row : countries->rows) {
            countryRows.append(QVariantMap{{QStringLiteral("COUNTRYID"), row.at(0).toInt()},
                                           {QStringLiteral("SHORTNAME"), row.at(language.type)},
                                           {QStringLiteral("LANGUAGETYPEID"), language.type}});
        }
    }
    QVariantList leagueRows;
    for (const Language &language : LANGUAGES) {
        for (const QStringList &row : leagues->rows) {
            // Field 1 of a league is its countryid, stored as NATIONALITYID, so the names start
            // one field later than for countries.
            leagueRows.append(QVariantMap{{QStringLiteral("LEAGUEID"), row.at(0).toInt()},
                                          {QStringLiteral("NATIONALITYID"), row.at(1).toInt()},
                                          {QStringLiteral("SHORTNAME"), row.at(1 + language.type)},
                                          {QStringLiteral("LANGUAGETYPEID"), language.type}});
        }
    }
    if (!store.insertData_country(countryRows) || !store.insertData_league(leagueRows)) {
        fail(QStringLiteral("cannot write countries or leagues"));
        return 1;
    }

    // One transaction around the single-row team inserts keeps the build fast.
    try {
        // Rolls back in its destructor unless commit() was reached, so an exception in the loops
        // leaves no part of the teams behind.
        SQLite::Transaction transaction(*store.database());
        for (const Language &language : LANGUAGES) {
            for (const QStringList &row : teams->rows) {
                // The row's leagueid is not passed on; the name is taken from the field after it
                // onwards.
                const TeamcnPtr team = StrovaFactory::createTeam(
                    QVariantMap{{QStringLiteral("teamid"), row.at(0).toInt()},
                                {QStringLiteral("teamname"), row.at(1 + language.type)},
                                {QStringLiteral("languagetypeid"), language.type}});
                // Turns a false result into an exception, so it takes the same rollback and error
                // path as one thrown by SQLiteCpp.
                if (!store.insertData_team(team))
                    throw std::runtime_error("team insert failed");
            }
        }
        transaction.commit();
    } catch (const std::exception &e) {
        fail(QStringLiteral("cannot write teams: %1").arg(QString::fromUtf8(e.what())));
        return 1;
    }

    // These are rows of the files, not of the database: 10 teams here are 30 stored names. The
    // casts make the sizes match %lld on every platform.
    std::printf("strova-dbgen: %lld countries, %lld leagues, %lld teams in 3 languages -> %s\n",
                qlonglong(countries->rows.size()), qlonglong(leagues->rows.size()),
                qlonglong(teams->rows.size()), qPrintable(output));
    return 0;
}
