#pragma once
// The shell interface as a QML singleton: models call it, the tab shell (STROVA.qml)
// listens to its signals and does the work. A test can put a fake shell in its place.

#include "platform/IStrovaShell.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class StrovaShell : public QObject, public IStrovaShell
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static StrovaShell *instance();
    static StrovaShell *create(QQmlEngine *, QJSEngine *);

    // The shell models talk to: this object, unless a test installed another.
    static IStrovaShell *current();
    static void setCurrent(IStrovaShell *shell);

    Q_INVOKABLE void selectTab(int index) override;
    Q_INVOKABLE void pushView(const QString &kind, const QVariant &data) override;
    Q_INVOKABLE void popView() override;

Q_SIGNALS:
    void selectTabRequested(int index);
    void pushViewRequested(const QString &kind, const QVariant &data);
    void popViewRequested();

private:
    explicit StrovaShell(QObject *parent = nullptr) : QObject(parent) {}
};
