#pragma once
// Where a statistics bar row draws its bar and its number. A home row grows its bar from
// the right edge to the left, a guest row from the left edge to the right; 10 px per unit,
// a 10 px stub for 0, the third row (goals) three times as long, and the bar never runs
// past its row.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ColorGroupGeometry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // False for a home row, true for a guest row.
    Q_PROPERTY(bool guest READ guest WRITE setGuest NOTIFY geometryChanged)
    // The row's value and its index in the list.
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY geometryChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY geometryChanged)
    Q_PROPERTY(double rowWidth READ rowWidth WRITE setRowWidth NOTIFY geometryChanged)
    Q_PROPERTY(double barX READ barX NOTIFY geometryChanged)
    Q_PROPERTY(double barWidth READ barWidth NOTIFY geometryChanged)
    Q_PROPERTY(double numberX READ numberX NOTIFY geometryChanged)
    // The number the row shows: its value as text.
    Q_PROPERTY(QString numberText READ numberText NOTIFY geometryChanged)

public:
    // Pixels per unit of value.
    static constexpr int ONE_GOAL_COLOR_WIDTH = 10;
    // Room kept for the number: home rows, guest rows.
    static constexpr int HOME_GOAL_NUMBER_WIDTH = 20;
    static constexpr int GUEST_GOAL_NUMBER_WIDTH = 30;
    // The row whose bar counts three times.
    static constexpr int TRIPLED_ROW = 2;

    struct Bar
    {
        double barX = 0;
        double barWidth = 0;
        double numberX = 0;
    };
    // The geometry of a row w px wide. A negative value counts as 0.
    static Bar compute(bool guest, int value, int row, double w);
    // The bar's length before it meets the row's edge: units x 10 px.
    static double barLength(int value, int row);

    explicit ColorGroupGeometry(QObject *parent = nullptr);

    bool guest() const { return m_guest; }
    void setGuest(bool v);
    int value() const { return m_value; }
    void setValue(int v);
    int row() const { return m_row; }
    void setRow(int v);
    double rowWidth() const { return m_rowWidth; }
    void setRowWidth(double v);

    double barX() const { return m_bar.barX; }
    double barWidth() const { return m_bar.barWidth; }
    double numberX() const { return m_bar.numberX; }
    QString numberText() const { return QString::number(m_value); }

Q_SIGNALS:
    void geometryChanged();

private:
    void update();

    bool m_guest = false;
    int m_value = 0;
    int m_row = 0;
    double m_rowWidth = 0;
    Bar m_bar;
};
