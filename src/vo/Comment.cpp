/*
 * Marks each new Comment as C++-owned, so QML's garbage collector leaves it alone.
 */
#include "vo/Comment.h"

#include <QQmlEngine>

Comment::Comment(QObject *parent) : QObject(parent)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}
