/*
 * Constructs an empty news category that the QML engine must not delete.
 */
#include "vo/NewsType.h"

#include <QQmlEngine>

NewsType::NewsType(QObject *parent) : QObject(parent)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}
