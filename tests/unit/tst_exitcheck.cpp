// How a Strova process ends, seen from outside (strova-exit-check): requests still open on
// every channel when the application goes leave nothing behind and reach no caller; and,
// in the sanitizer build, a leak of what Strova's code made through Qt is reported, so the
// leak suppressions (tests/sanitizers/lsan.supp) cannot hide one of ours.

#include <QProcess>
#include <QTest>

namespace {

QString helperPath()
{
    return QStringLiteral(STROVA_BINARY_DIR "/tests/strova-exit-check");
}

// The sanitizer build runs every test with leak detection on, and its helpers with it.
bool leaksDetected()
{
    return qEnvironmentVariable("ASAN_OPTIONS").contains(QLatin1String("detect_leaks=1"));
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

    // Each kind is made the way Strova's code makes it, then forgotten; Qt allocates blocks
    // of its own for each (the object's private part, QML's data of a record, an image's
    // pixels), which a suppression may match, and which point back at ours. The report
    // must name the function of ours that made it.
    void leakOfOursIsReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("madeIn");
        QTest::newRow("timer") << "timer" << "leakTimer";
        QTest::newRow("match record") << "record" << "leakRecord";
        QTest::newRow("image (its pixels are Qt's)") << "image" << "leakImage";
        QTest::newRow("pixmap from an image") << "pixmap" << "leakPixmap";
    }
    void leakOfOursIsReported()
    {
        if (!leaksDetected())
            QSKIP("leaks are detected in the sanitizer build only");
        QFETCH(QString, kind);
        QFETCH(QString, madeIn);
        const Run run = runHelper({QStringLiteral("leak"), kind});
        QVERIFY2(run.out.contains(QLatin1String("leaked ") + kind), qPrintable(run.out + run.err));
        QVERIFY2(run.err.contains(QLatin1String("LeakSanitizer: detected memory leaks")), qPrintable(run.err));
        QVERIFY2(run.err.contains(madeIn + QLatin1String("()")), qPrintable(run.err));
        QVERIFY2(run.exitCode != 0, qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TstExitCheck)
#include "tst_exitcheck.moc"
