#include "vo/Teamcn.h"

#include <QQmlEngine>

Teamcn::Teamcn(QObject *parent) : QObject(parent)
{
    // Records reach QML through invokables too; the engine must never collect them.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}
