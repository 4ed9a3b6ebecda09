#pragma once
// How this run of Strova was started, as QML sees it: the window variant.
// main.cpp fills it from the command line before QML loads.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class StrovaApp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // --window: a 400 x 700 window that cannot be resized.
    Q_PROPERTY(bool windowed READ windowed CONSTANT)

public:
    static StrovaApp *instance();
    static StrovaApp *create(QQmlEngine *, QJSEngine *);

    bool windowed() const { return m_windowed; }
    void setWindowed(bool windowed) { m_windowed = windowed; }

private:
    explicit StrovaApp(QObject *parent = nullptr) : QObject(parent) {}
    bool m_windowed = false;
};
