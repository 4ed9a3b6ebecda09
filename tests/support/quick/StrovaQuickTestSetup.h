#pragma once
// The shared start of Strova's Qt Quick tests (quick_test_main_with_setup): the Strova
// module from the resources, texts that follow a change of language as in the app, and
// the accessibility helper as StrovaTest.Accessibility; then whatever the test's own
// setup adds in prepare(); what it built goes in finish(), after the last test file and
// while the application still exists.

#include <QObject>

class QQmlEngine;

class StrovaQuickTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine);
    void cleanupTestCase();

protected:
    virtual void prepare(QQmlEngine *) {}
    virtual void finish() {}
};
