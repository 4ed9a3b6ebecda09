// Where the statistics bar rows draw their bars and numbers, home rows growing from the
// right edge and guest rows from the left.

#include "model/ColorGroupGeometry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <climits>
#include <memory>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)

class TestColorGroupGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bars_data()
    {
        QTest::addColumn<bool>("guest");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("barX");
        QTest::addColumn<double>("barWidth");
        QTest::addColumn<double>("numberX");

        QTest::newRow("home 0: stub at the right edge") << false << 0 << 0 << 300.0 << 290.0 << 10.0 << 270.0;
        QTest::newRow("guest 0: stub at the left edge") << true << 0 << 0 << 300.0 << 0.0 << 10.0 << 20.0;
        QTest::newRow("home 3") << false << 3 << 1 << 300.0 << 270.0 << 30.0 << 250.0;
        QTest::newRow("guest 3") << true << 3 << 1 << 300.0 << 0.0 << 30.0 << 40.0;
        QTest::newRow("home third row tripled") << false << 4 << 2 << 300.0 << 180.0 << 120.0 << 160.0;
        QTest::newRow("guest third row tripled") << true << 4 << 2 << 150.0 << 0.0 << 120.0 << 130.0;
        QTest::newRow("home third row 0: no tripling") << false << 0 << 2 << 300.0 << 290.0 << 10.0 << 270.0;
        QTest::newRow("guest third row 0: no tripling") << true << 0 << 2 << 300.0 << 0.0 << 10.0 << 20.0;
        QTest::newRow("guest 50 capped") << true << 50 << 0 << 300.0 << 0.0 << 270.0 << 280.0;
        QTest::newRow("home 50 capped like the guest") << false << 50 << 0 << 300.0 << 20.0 << 280.0 << 20.0 / 3;
        QTest::newRow("home just below the cap") << false << 27 << 0 << 300.0 << 30.0 << 270.0 << 10.0;
        QTest::newRow("home at the cap") << false << 28 << 0 << 300.0 << 20.0 << 280.0 << 20.0 / 3;
        QTest::newRow("home third row capped") << false << 40 << 2 << 300.0 << 20.0 << 280.0 << 20.0 / 3;
        QTest::newRow("home negative counts as 0") << false << -3 << 0 << 300.0 << 290.0 << 10.0 << 270.0;
        QTest::newRow("guest negative counts as 0") << true << -3 << 2 << 300.0 << 0.0 << 10.0 << 20.0;
        QTest::newRow("home largest value") << false << INT_MAX << 2 << 300.0 << 20.0 << 280.0 << 20.0 / 3;
        QTest::newRow("guest largest value") << true << INT_MAX << 2 << 300.0 << 0.0 << 270.0 << 280.0;
        QTest::newRow("home row too narrow for a bar") << false << 1 << 0 << 15.0 << 20.0 << 0.0 << 20.0 / 3;
    }
    void bars()
    {
        QFETCH(bool, guest);
        QFETCH(int, value);
        QFETCH(int, row);
        QFETCH(double, width);
        QFETCH(double, barX);
        QFETCH(double, barWidth);
        QFETCH(double, numberX);
        const ColorGroupGeometry::Bar bar = ColorGroupGeometry::compute(guest, value, row, width);
        QCOMPARE(bar.barX, barX);
        QCOMPARE(bar.barWidth, barWidth);
        QCOMPARE(bar.numberX, numberX);
        // The bar stays inside its row.
        QVERIFY(bar.barWidth >= 0);
        QVERIFY(bar.barWidth == 0 || bar.barX + bar.barWidth <= width);
    }

    void rowFollowsItsData()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Strova\nColorGroupGeometry { guest: false; value: 4; row: 2;"
                          " rowWidth: 300 }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *geometry = qobject_cast<ColorGroupGeometry *>(object.get());
        QVERIFY(geometry);
        QCOMPARE(geometry->barX(), 180.0);
        QCOMPARE(geometry->numberText(), QStringLiteral("4"));

        QSignalSpy changed(geometry, &ColorGroupGeometry::geometryChanged);
        geometry->setRowWidth(400);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(geometry->barX(), 280.0);
        geometry->setRowWidth(400);
        QCOMPARE(changed.count(), 1);
        geometry->setGuest(true);
        QCOMPARE(geometry->barX(), 0.0);
        QCOMPARE(geometry->barWidth(), 120.0);
        geometry->setValue(-2);
        QCOMPARE(geometry->barWidth(), 10.0);
        QCOMPARE(geometry->numberText(), QStringLiteral("-2"));
        QCOMPARE(changed.count(), 3);
    }
};

QTEST_GUILESS_MAIN(TestColorGroupGeometry)
#include "tst_colorgroupgeometry.moc"
