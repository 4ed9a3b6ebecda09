#include "vo/Leaguecn.h"

#include <QQmlEngine>

Leaguecn::Leaguecn(QObject *parent) : QObject(parent)
{
    // Records reach QML through invokables too; the engine must never collect them.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}
