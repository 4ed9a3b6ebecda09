// Schedule rows of one day ("_" between rows, "," between fields; start times "HH:MM" on
// the chosen day), read into match records and shown row by row.

#include "FuzzSupport.h"

#include "globe/StrovaFactory.h"
#include "globe/StrovaServer.h"

#include <QTimeZone>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StrovaFuzz::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The chosen day as the schedule holds it: a local midnight, a day with seconds
    // left over from the clock, and the last day a date can have.
    static const QDateTime days[] = {
        QDateTime(QDate(2024, 6, 10), QTime(0, 0)),
        QDateTime(QDate(2024, 3, 31), QTime(2, 30, 59, 999), QTimeZone("Europe/Berlin")),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59)),
    };
    const QStringList rows = StrovaServer::splitRecords(StrovaFuzz::text(data, size));
    for (const QString &row : rows) {
        const QStringList fields = row.split(QLatin1Char(','));
        for (const QDateTime &day : days) {
            const LivesourcePtr match = StrovaFactory::createSchedule(fields, day);
            StrovaFuzz::readRow(*match);
        }
    }
    StrovaFuzz::endInput();
    return 0;
}
