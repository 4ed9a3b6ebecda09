#pragma once
// The shared start of Strova's Qt Quick tests (quick_test_main_with_setup): the Strova
// module and the tests' own StrovaTest module (fixtures, the accessibility helper) from
// the resources, texts that follow a change of language as in the app; then whatever the
// test's own setup adds in prepare(), such as the parts a provided fixture hands to QML.

#include <QObject>

class QQmlEngine;

class StrovaQuickTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine);

protected:
    virtual void prepare(QQmlEngine *) {}
};
