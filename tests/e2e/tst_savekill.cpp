// Killing Strova while it saves: strova-save-loop follows, unfollows and changes settings
// through the app's save path and is killed with SIGKILL at moments drawn from a fixed
// seed. After every kill the settings file still reads, and holds what was last saved or
// the change that was being saved; the next start goes on from there.

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

constexpr int kKills = 40;
constexpr quint32 kSeed = 20240610;

QString helperPath()
{
    return QStringLiteral(STROVA_BINARY_DIR "/tests/strova-save-loop");
}

// The next whole line of the helper, or "" when none came within 20 s.
QString nextLine(QProcess &helper)
{
    while (!helper.canReadLine()) {
        if (!helper.waitForReadyRead(20000))
            return {};
    }
    return QString::fromUtf8(helper.readLine()).trimmed();
}

// What a run said it saved: the state of each change announced, and the last one done.
struct Saves
{
    QString started;
    QHash<int, QString> announced;
    int lastSaved = 0;
    int lastAnnounced = 0;

    void take(const QString &line)
    {
        if (line.startsWith(QLatin1String("started "))) {
            started = line.mid(8);
        } else if (line.startsWith(QLatin1String("saving "))) {
            const qsizetype space = line.indexOf(QLatin1Char(' '), 7);
            lastAnnounced = line.mid(7, space - 7).toInt();
            announced.insert(lastAnnounced, line.mid(space + 1));
        } else if (line.startsWith(QLatin1String("saved "))) {
            lastSaved = line.mid(6).toInt();
        }
    }
    // What the file may hold now: the last saved state, or the one being saved.
    QStringList allowed() const
    {
        QStringList states{lastSaved ? announced.value(lastSaved) : started};
        if (lastAnnounced > lastSaved)
            states << announced.value(lastAnnounced);
        return states;
    }
};

void busyWaitMicroseconds(int us)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() < qint64(us) * 1000) {
    }
}

} // namespace

class TstSaveKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedWhileSaving()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString file = home.filePath(QStringLiteral("config/Strova/Strova.ini"));

        QRandomGenerator random(kSeed);
        QStringList allowed;
        int inFlight = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            QProcess helper;
            helper.setProcessEnvironment(env);
            helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            helper.start(helperPath(), {QString::number(random.generate())});
            QVERIFY2(helper.waitForStarted(), qPrintable(helper.errorString()));

            Saves saves;
            const QString first = nextLine(helper);
            QVERIFY2(first.startsWith(QLatin1String("started ")), qPrintable(first));
            saves.take(first);
            if (kill > 0)
                QVERIFY2(allowed.contains(saves.started),
                         qPrintable(QStringLiteral("kill %1: started with %2, saved was one of %3")
                                            .arg(kill).arg(saves.started, allowed.join(QLatin1String(" | ")))));

            // Let it save a few changes, then kill it somewhere within the next ones.
            const int savesFirst = random.bounded(10);
            while (saves.lastSaved < savesFirst) {
                const QString line = nextLine(helper);
                QVERIFY2(!line.isEmpty() && !line.startsWith(QLatin1String("unexpected")),
                         qPrintable(QStringLiteral("kill %1, after change %2: %3").arg(kill).arg(saves.lastSaved).arg(line)));
                saves.take(line);
            }
            busyWaitMicroseconds(random.bounded(4000));
            ::kill(pid_t(helper.processId()), SIGKILL);
            QVERIFY(helper.waitForFinished());
            QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
            for (const QByteArray &line : helper.readAllStandardOutput().split('\n'))
                saves.take(QString::fromUtf8(line).trimmed());
            if (saves.lastAnnounced > saves.lastSaved)
                ++inFlight;

            QSettings settings(file, QSettings::IniFormat);
            QCOMPARE(settings.status(), QSettings::NoError);
            allowed = saves.allowed();
        }

        QProcess reader;
        reader.setProcessEnvironment(env);
        reader.start(helperPath(), {QStringLiteral("--read")});
        QVERIFY(reader.waitForFinished());
        QCOMPARE(reader.exitCode(), 0);
        const QString state = QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
        QVERIFY2(state.startsWith(QLatin1String("started ")), qPrintable(state));
        QVERIFY2(allowed.contains(state.mid(8)), qPrintable(state));
        qInfo("%d kills, %d of them while a change was being saved", kKills, inFlight);
    }
};

QTEST_GUILESS_MAIN(TstSaveKill)
#include "tst_savekill.moc"
