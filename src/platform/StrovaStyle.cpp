/*
 * Holds the shared style values, signalling only real changes, and derives the bar opacity and
 * league colours from them or from a fixed palette. One instance serves both C++ and QML, so it
 * stays under C++ ownership.
 */
#include "platform/StrovaStyle.h"

#include <QQmlEngine>

#include <cmath>
#include <cstdlib>

StrovaStyle *StrovaStyle::instance()
{
    static StrovaStyle *style = new StrovaStyle;
    return style;
}

StrovaStyle *StrovaStyle::create(QQmlEngine *, QJSEngine *)
{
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
    // An alpha that is unset, null, not numeric or NaN means fully opaque; NaN must be caught here
    // because clamping cannot order it.
    if (!m_backgroundAlpha.isValid() || m_backgroundAlpha.isNull() || !ok || std::isnan(alpha))
        return 1.0;
    return qBound(0.0, alpha, 1.0);
}

QVariantList StrovaStyle::leagueColors()
{
    static const QVariantList colors = [] {
        QVariantList list;
        for (const char *name : {"#1f6fb2", "#2e7d32", "#8e24aa", "#c62828", "#00838f", "#ef6c00", "#5d4037", "#3949ab", "#ad1457", "#558b2f"})
            list.append(QColor(QLatin1String(name)));
        return list;
    }();
    return colors;
}

QColor StrovaStyle::leagueColor(int leagueId)
{
    const QVariantList colors = leagueColors();
    // The same id gives the same colour, and ids ten apart share one: -13 becomes 13, 13 % 10 is
    // 3, which picks "#c62828".
    return colors.at(std::abs(leagueId) % int(colors.size())).value<QColor>();
}
