#include "model/ColorGroupGeometry.h"

#include <algorithm>

ColorGroupGeometry::ColorGroupGeometry(QObject *parent) : QObject(parent)
{
    update();
}

double ColorGroupGeometry::barLength(int value, int row)
{
    const qint64 v = std::max(value, 0);
    qint64 units = v == 0 ? 1 : v;
    if (row == TRIPLED_ROW && v != 0)
        units *= 3;
    return double(units * ONE_GOAL_COLOR_WIDTH);
}

ColorGroupGeometry::Bar ColorGroupGeometry::compute(bool guest, int value, int row, double w)
{
    const double length = barLength(value, row);
    Bar bar;
    if (guest) {
        bar.barX = 0;
        bar.barWidth = std::max(0.0, std::min(w - GUEST_GOAL_NUMBER_WIDTH, length));
        // 10 px after the bar's end, never closer than 20 px to the right edge.
        bar.numberX = std::min(w - 20, length + 10);
    } else {
        // Ends at the right edge; starts no further left than the room for the number.
        bar.barX = std::max(w - length, double(HOME_GOAL_NUMBER_WIDTH));
        bar.barWidth = std::max(0.0, w - bar.barX);
        // In the 20 px left of the bar, never closer than 20/3 px to the left edge.
        bar.numberX = std::max(bar.barX - HOME_GOAL_NUMBER_WIDTH, HOME_GOAL_NUMBER_WIDTH / 3.0);
    }
    return bar;
}

void ColorGroupGeometry::setGuest(bool v)
{
    if (m_guest == v)
        return;
    m_guest = v;
    update();
}

void ColorGroupGeometry::setValue(int v)
{
    if (m_value == v)
        return;
    m_value = v;
    update();
}

void ColorGroupGeometry::setRow(int v)
{
    if (m_row == v)
        return;
    m_row = v;
    update();
}

void ColorGroupGeometry::setRowWidth(double v)
{
    if (m_rowWidth == v)
        return;
    m_rowWidth = v;
    update();
}

void ColorGroupGeometry::update()
{
    m_bar = compute(m_guest, m_value, m_row, m_rowWidth);
    emit geometryChanged();
}
