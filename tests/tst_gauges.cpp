/*
 * Checks the pure geometry helpers behind the gauges, with no widgets. A frequency goes through
 * knobAngle to knobNeedleEnd, a raw speed goes through speedAngle to the three corners of
 * speedNeedle, and speedReadout scales a raw speed by a range string. The expected values are
 * exact integer pixel points, so the rounding rule of pointAt is pinned down separately. Corners,
 * a three-point array, is registered as a metatype so it can serve as a test column.
 */
#include "gauge_geometry.h"

#include <QTest>

using Corners = std::array<QPoint, 3>;
// Without this declaration QTest::addColumn<Corners> would not compile.
Q_DECLARE_METATYPE(Corners)

class TestGauges : public QObject {
    Q_OBJECT
private slots:
    void knobNeedle_data();
    void knobNeedle();
    void speedNeedle_data();
    void speedNeedle();
    void readout_data();
    void readout();
    void truncatesTowardsZero();
};

void TestGauges::knobNeedle_data()
{
    QTest::addColumn<double>("hz");
    QTest::addColumn<QPoint>("end");
    // The 0 Hz and 50 Hz ends sit level at y 58, 21 pixels either side of x 35, and 25 Hz points
    // straight up.
    QTest::newRow("0 Hz") << 0.0 << QPoint(14, 58);
    QTest::newRow("25 Hz straight up") << 25.0 << QPoint(35, 4);
    QTest::newRow("50 Hz") << 50.0 << QPoint(56, 58);
    // The expected end for 60 Hz is taken from pointAt around (35,35) at length 32 and 102, rather
    // than written out, so a reading past 50 Hz is checked against that angle and not against the
    // 50 Hz end.
    QTest::newRow("60 Hz past the scale") << 60.0 << gauge::pointAt({35, 35}, 32, 102);
}

void TestGauges::knobNeedle()
{
    QFETCH(double, hz);
    QFETCH(QPoint, end);
    QCOMPARE(gauge::knobNeedleEnd(gauge::knobAngle(hz)), end);
}

void TestGauges::speedNeedle_data()
{
    QTest::addColumn<double>("raw");
    QTest::addColumn<Corners>("corners");
    // Each row lists the three corners in order; at 2500 the third corner (125,46) is the one
    // highest on screen, which is the tip.
    QTest::newRow("0") << 0.0 << Corners{QPoint(113, 146), QPoint(121, 149), QPoint(96, 199)};
    QTest::newRow("2500 tip up") << 2500.0 << Corners{QPoint(129, 101), QPoint(121, 101), QPoint(125, 46)};
    QTest::newRow("5000") << 5000.0 << Corners{QPoint(130, 149), QPoint(138, 146), QPoint(153, 199)};
}

void TestGauges::speedNeedle()
{
    QFETCH(double, raw);
    QFETCH(Corners, corners);
    QCOMPARE(gauge::speedNeedle(gauge::speedAngle(raw)), corners);
}

void TestGauges::readout_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<double>("raw");
    QTest::addColumn<int>("readout"); // -1: unchanged
    // Every row agrees with raw · range / 5000, cut towards zero: 2500 on 750 gives 375, 1 on 3000
    // gives 0.6 and so 0, and 4999 on 750 gives 749.85 and so 749. Nothing is clamped at 5000:
    // 6000 on 1500 gives 1800. A range that is not listed, such as "2000" or an empty string,
    // gives no readout at all.
    QTest::newRow("2500 on 750") << "750" << 2500.0 << 375;
    QTest::newRow("2500 on 1000") << "1000" << 2500.0 << 500;
    QTest::newRow("2500 on 1500") << "1500" << 2500.0 << 750;
    QTest::newRow("2500 on 3000") << "3000" << 2500.0 << 1500;
    QTest::newRow("5000 on 750") << "750" << 5000.0 << 750;
    QTest::newRow("5000 on 3000") << "3000" << 5000.0 << 3000;
    QTest::newRow("1 on 3000 cuts to 0") << "3000" << 1.0 << 0;
    QTest::newRow("4999 on 750") << "750" << 4999.0 << 749;
    QTest::newRow("6000 beyond 1500") << "1500" << 6000.0 << 1800;
    QTest::newRow("unknown range") << "2000" << 2500.0 << -1;
    QTest::newRow("empty range") << "" << 2500.0 << -1;
}

void TestGauges::readout()
{
    QFETCH(QString, range);
    QFETCH(double, raw);
    QFETCH(int, readout);
    const auto text = gauge::speedReadout(range, raw);
    // A row with -1 expects an empty optional; any other row expects a value, which must then
    // equal the number.
    QCOMPARE(text.has_value(), readout >= 0);
    if (text)
        QCOMPARE(*text, readout);
}

void TestGauges::truncatesTowardsZero()
{
    // cos 132° · 32 = -21.41…: trunc gives -21, floor would give -22.
    QCOMPARE(gauge::pointAt({0, 0}, 32, 132).x(), -21);
    // sin 132° · 32 = 23.78…, which truncation also cuts to 23.
    QCOMPARE(gauge::pointAt({0, 0}, 32, 132).y(), 23);
}

// QTEST_APPLESS_MAIN creates no QApplication, which is enough here because the tests build no
// widgets.
QTEST_APPLESS_MAIN(TestGauges)
#include "tst_gauges.moc"
