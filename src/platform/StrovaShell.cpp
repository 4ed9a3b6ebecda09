/*
 * Turns shell calls into signals and holds the replaceable pointer that decides which shell
 * current() returns.
 */
#include "platform/StrovaShell.h"

#include <QQmlEngine>

namespace {
IStrovaShell *g_current = nullptr;
}

StrovaShell *StrovaShell::instance()
{
    static StrovaShell *shell = new StrovaShell;
    return shell;
}

StrovaShell *StrovaShell::create(QQmlEngine *, QJSEngine *)
{
    // QML would otherwise own what create() returns and delete it with the engine, while
    // instance() keeps handing out the same pointer.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

IStrovaShell *StrovaShell::current()
{
    return g_current ? g_current : instance();
}

void StrovaShell::setCurrent(IStrovaShell *shell)
{
    // The pointer is not owned; passing null brings the built-in shell back.
    g_current = shell;
}

void StrovaShell::selectTab(int index)
{
    emit selectTabRequested(index);
}

void StrovaShell::pushView(const QString &kind, const QVariant &data)
{
    emit pushViewRequested(kind, data);
}

void StrovaShell::popView()
{
    emit popViewRequested();
}
