#include "vo/Countrycn.h"

#include <QQmlEngine>

Countrycn::Countrycn(QObject *parent) : QObject(parent)
{
    // Records reach QML through invokables too; the engine must never collect them.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}
