#pragma once
// Strova's look in one place: the chrome colour and opacity of the bars (the style
// values "chromeColor" and "backgroundAlpha") and the few colours every screen shares.

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class StrovaStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Fill of the tab bar and of button bars.
    Q_PROPERTY(QColor chromeColor READ chromeColor WRITE setChromeColor NOTIFY chromeColorChanged)
    // Opacity of the bars' fill; unset (undefined) means opaque. See barOpacity.
    Q_PROPERTY(QVariant backgroundAlpha READ backgroundAlpha WRITE setBackgroundAlpha NOTIFY backgroundAlphaChanged)
    Q_PROPERTY(qreal barOpacity READ barOpacity NOTIFY backgroundAlphaChanged)
    Q_PROPERTY(QColor accentColor READ accentColor CONSTANT)
    Q_PROPERTY(QColor accentLightColor READ accentLightColor CONSTANT)
    Q_PROPERTY(QColor goalColor READ goalColor CONSTANT)
    Q_PROPERTY(QColor actionBarColor READ actionBarColor CONSTANT)
    Q_PROPERTY(QColor actionBarTextColor READ actionBarTextColor CONSTANT)
    Q_PROPERTY(QColor pageColor READ pageColor CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor mutedTextColor READ mutedTextColor CONSTANT)
    Q_PROPERTY(QColor dividerColor READ dividerColor CONSTANT)
    // Match details: the statistics bars of both sides, and the two slices of the pie.
    Q_PROPERTY(QColor statisticsBarColor READ statisticsBarColor CONSTANT)
    Q_PROPERTY(QColor homeShareColor READ homeShareColor CONSTANT)
    Q_PROPERTY(QColor guestShareColor READ guestShareColor CONSTANT)
    // The white of panels and rows on the page colour.
    Q_PROPERTY(QColor panelColor READ panelColor CONSTANT)

public:
    static StrovaStyle *instance();
    static StrovaStyle *create(QQmlEngine *, QJSEngine *);

    QColor chromeColor() const { return m_chromeColor; }
    void setChromeColor(const QColor &color);
    QVariant backgroundAlpha() const { return m_backgroundAlpha; }
    void setBackgroundAlpha(const QVariant &alpha);
    // backgroundAlpha when it is a number, else 1.
    qreal barOpacity() const;

    QColor accentColor() const { return QColor(0x10, 0x4d, 0x76); }
    QColor accentLightColor() const { return QColor(0x3f, 0x86, 0xf0); }
    QColor goalColor() const { return QColor(0xff, 0x00, 0x00); }
    QColor actionBarColor() const { return QColor(0x10, 0x4d, 0x76); }
    QColor actionBarTextColor() const { return QColor(0xff, 0xff, 0xff); }
    QColor pageColor() const { return QColor(0xf2, 0xf4, 0xf7); }
    QColor textColor() const { return QColor(0x1d, 0x27, 0x33); }
    QColor mutedTextColor() const { return QColor(0x6b, 0x77, 0x85); }
    QColor dividerColor() const { return QColor(0xe1, 0xe6, 0xec); }
    QColor statisticsBarColor() const { return QColor(0xca, 0x28, 0x1e); }
    QColor homeShareColor() const { return QColor(0xca, 0x28, 0x1e); }
    QColor guestShareColor() const { return QColor(0x2f, 0x6d, 0xb5); }
    QColor panelColor() const { return QColor(0xff, 0xff, 0xff); }

Q_SIGNALS:
    void chromeColorChanged();
    void backgroundAlphaChanged();

private:
    explicit StrovaStyle(QObject *parent = nullptr) : QObject(parent) {}

    QColor m_chromeColor = QColor(0xff, 0xff, 0xff);
    QVariant m_backgroundAlpha;
};
