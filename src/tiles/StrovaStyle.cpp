/*
 * Holds the two settable style values in one object, made at first use and shared by C++ and QML,
 * and turns the loosely typed alpha into a usable opacity.
 */
#include "tiles/StrovaStyle.h"

#include <QQmlEngine>

#include <cmath>

StrovaStyle *StrovaStyle::instance()
{
    static StrovaStyle *style = new StrovaStyle;
    return style;
}

StrovaStyle *StrovaStyle::create(QQmlEngine *, QJSEngine *)
{
    // The engine must never delete this object, since C++ callers of instance() hold the same one.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void StrovaStyle::setChromeColor(const QColor &color)
{
    if (m_chromeColor == color)
        return;
    m_chromeColor = color;
    emit chromeColorChanged();
}

void StrovaStyle::setBackgroundAlpha(const QVariant &alpha)
{
    if (m_backgroundAlpha == alpha)
        return;
    m_backgroundAlpha = alpha;
    emit backgroundAlphaChanged();
}

qreal StrovaStyle::barOpacity() const
{
    bool ok = false;
    const double alpha = m_backgroundAlpha.toDouble(&ok);
    // NaN is caught here because qBound cannot clamp it; 1.7 becomes 1, -0.2 becomes 0.
    if (!m_backgroundAlpha.isValid() || m_backgroundAlpha.isNull() || !ok || std::isnan(alpha))
        return 1.0;
    return qBound(0.0, alpha, 1.0);
}
