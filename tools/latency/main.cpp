// strova-goal-latency: how long a goal takes from its publication by strova-feed to the
// increment that carries it reaching Strova's receiver, with the held poll and with the
// one-second poll, in the same run; and how many polls each starts while nothing happens.
// Both run on Strova's own parts (the real refresh timer at 1 s) against an in-process
// feed on 127.0.0.1 whose clock stands still, so only the goals sent here move.
//
//   strova-goal-latency [--goals 50] [--idle 30] [--seed 7]

#include "globe/StrovaCore.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"
#include "StrovaFeed.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Runs the event loop for ms milliseconds, or until done() holds.
template <typename Done>
bool waitFor(int ms, Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= ms)
            return false;
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype i = std::min<qsizetype>(values.size() - 1, qsizetype(p / 100.0 * double(values.size())));
    return values.at(i);
}

struct Figures
{
    QList<double> latencies; // ms
    int idlePolls = 0;
    int idleSeconds = 0;
};

Figures measure(bool held, int goals, int idleSeconds, quint64 seed)
{
    Figures figures;
    StrovaFeed::Options options;
    options.seed = seed;
    options.manualClock = true;
    options.start = QDateTime(QDate(2026, 3, 5), QTime(21, 0), QTimeZone(8 * 3600));
    StrovaFeed feed(options);
    if (!feed.listen())
        return figures;
    QTemporaryDir home;
    StrovaCore::Options parts;
    parts.serviceUrl = feed.baseUrl();
    parts.databaseFile = home.filePath("Strova.db");
    parts.settingsFile = home.filePath("Strova.ini");
    StrovaCore core(parts);
    core.server()->setUseHeldPolls(held);
    StrovaModel *model = core.model();

    const int match = feed.injectGoalInPlay(true);
    int expected = -1;
    for (const StrovaFeed::MatchInfo &m : feed.todayMatches())
        if (m.livesourceid == match)
            expected = m.homeScore;
    QElapsedTimer clock;
    clock.start();
    qint64 arrived = -1;
    int score = -1;
    model->setRefreshLiveScore(StrovaServer::IncrementReceiver([&](const QJsonValue &v) {
        for (const QJsonValue &o : v.toArray())
            if (o.toObject().value("livesourceid").toInt() == match) {
                score = o.toObject().value("hometeamsource").toInt();
                arrived = clock.nsecsElapsed();
            }
    }));
    model->requestData();
    // The base line: the first poll reply (and, with the offer, the first held poll out).
    waitFor(5000, [&] { return core.server()->newestVersion_local() == feed.currentVersion(); });
    waitFor(2000, [&] { return !held || core.server()->heldPollOut(); });

    QRandomGenerator random{quint32(seed)};
    for (int goal = 0; goal < goals; ++goal) {
        // A goal at any moment between two ticks.
        waitFor(random.bounded(1000), [] { return false; });
        arrived = -1;
        const qint64 published = clock.nsecsElapsed();
        feed.injectGoal(match, true);
        ++expected;
        if (!waitFor(5000, [&] { return score == expected; }))
            std::fprintf(stderr, "goal %d did not arrive\n", goal + 1);
        else
            figures.latencies.append(double(arrived - published) / 1e6);
    }

    // Idle: polls started while nothing is published.
    int polls = 0;
    int last = core.server()->noResultCount();
    QObject::connect(core.server(), &StrovaServer::stateChanged, [&] {
        const int now = core.server()->noResultCount();
        if (now > last)
            ++polls;
        last = now;
    });
    waitFor(idleSeconds * 1000, [] { return false; });
    figures.idlePolls = polls;
    figures.idleSeconds = idleSeconds;
    return figures;
}

void print(const char *name, const Figures &f)
{
    std::printf("%-18s goals %3lld  median %7.1f ms  p95 %7.1f ms  p99 %7.1f ms  max %7.1f ms  idle polls %d in %d s\n",
                name, qlonglong(f.latencies.size()), percentile(f.latencies, 50), percentile(f.latencies, 95),
                percentile(f.latencies, 99), percentile(f.latencies, 100), f.idlePolls, f.idleSeconds);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Publish-to-increment latency of goals, held poll and one-second poll."));
    parser.addHelpOption();
    const QCommandLineOption goals(QStringLiteral("goals"), QStringLiteral("Goals per mode (default 50)."), QStringLiteral("n"), QStringLiteral("50"));
    const QCommandLineOption idle(QStringLiteral("idle"), QStringLiteral("Idle seconds per mode (default 30)."), QStringLiteral("s"), QStringLiteral("30"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the feed and the goal moments (default 7)."), QStringLiteral("n"), QStringLiteral("7"));
    parser.addOptions({goals, idle, seed});
    parser.process(app);
    const int n = parser.value(goals).toInt();
    const int s = parser.value(idle).toInt();
    const quint64 sd = parser.value(seed).toULongLong();

    const Figures heldFigures = measure(true, n, s, sd);
    const Figures plainFigures = measure(false, n, s, sd);
    print("held poll", heldFigures);
    print("one-second poll", plainFigures);
    return heldFigures.latencies.size() == n && plainFigures.latencies.size() == n ? 0 : 1;
}
