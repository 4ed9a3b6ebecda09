#pragma once
// The shared start of Strova's Qt Quick tests (quick_test_main_with_setup): the Strova
// module and the tests' own StrovaTest module (fixtures, the accessibility helper) from
// the resources, texts that follow a change of language as in the app; then whatever the
// test's own setup adds in prepare(), such as the parts a provided fixture hands to QML;
// what it built goes in finish(), after the last test file and while the application
// still exists.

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
