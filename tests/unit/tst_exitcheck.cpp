// How a Strova process ends, seen from outside (strova-exit-check): requests still open on
// every channel when the application goes leave nothing behind and reach no caller.

#include <QProcess>
#include <QTest>

namespace {

QString helperPath()
{
    return QStringLiteral(STROVA_BINARY_DIR "/tests/strova-exit-check");
}

struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out;
    QString err;
};

Run runHelper(const QStringList &arguments)
{
    QProcess helper;
    helper.start(helperPath(), arguments);
    Run run;
    if (!helper.waitForFinished(120000)) {
        helper.kill();
        helper.waitForFinished();
        run.err = QStringLiteral("did not end within 120 s");
        return run;
    }
    run.exitCode = helper.exitCode();
    run.status = helper.exitStatus();
    run.out = QString::fromUtf8(helper.readAllStandardOutput());
    run.err = QString::fromUtf8(helper.readAllStandardError());
    return run;
}

} // namespace

class TstExitCheck : public QObject
{
    Q_OBJECT

private slots:
    // The application ends with two requests taken by the service and unanswered on
    // each channel: the process ends cleanly (no crash, no leak report in the sanitizer
    // build) and no result or fault is delivered on the way out.
    void requestsOpenAtExit()
    {
        const Run run = runHelper({QStringLiteral("in-flight")});
        QVERIFY2(run.status == QProcess::NormalExit && run.exitCode == 0, qPrintable(run.out + run.err));
        QVERIFY2(run.out.contains(QLatin1String("in flight 6")), qPrintable(run.out));
        QVERIFY2(!run.out.contains(QLatin1String("told")), qPrintable(run.out));
        QVERIFY2(!run.err.contains(QLatin1String("Sanitizer")), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TstExitCheck)
#include "tst_exitcheck.moc"
