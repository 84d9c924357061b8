// The one rule by which a 96-dpi place or length becomes device pixels: a
// ratio given as a number is the fraction it stands for, and a place rounds
// in whole numbers, halves away from zero, where a floating-point product
// would land on the wrong side of a half.

#include "picture/Ratio.h"

#include <QTest>

class TestRatio : public QObject {
    Q_OBJECT

private slots:
    void fromNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("den");
        QTest::newRow("a text-height quotient") << 19.0 / 13.0 << 19 << 13;
        QTest::newRow("twice one, as a device pixel ratio gives it") << 2 * (15.0 / 13.0) << 30 << 13;
        QTest::newRow("hundredths") << 1.23 << 123 << 100;
        QTest::newRow("whole but for noise") << 2.0000000001 << 2 << 1;
        QTest::newRow("below one") << 0.8 << 4 << 5;
    }
    void fromNumber()
    {
        QFETCH(double, value);
        QFETCH(int, num);
        QFETCH(int, den);
        const pic::Ratio ratio(value);
        QCOMPARE(ratio.num, num);
        QCOMPARE(ratio.den, den);
    }

    void place_data()
    {
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("den");
        QTest::addColumn<int>("place96");
        QTest::addColumn<int>("place");
        QTest::newRow("15/13, down") << 15 << 13 << 6 << 7;     // 6.92
        QTest::newRow("15/13, up") << 15 << 13 << 216 << 249; // 249.2
        QTest::newRow("a half, away from zero") << 3 << 2 << 3 << 5;
        QTest::newRow("a negative half, away from zero") << 3 << 2 << -3 << -5;
        // 27 × (13 / 6.0) is 58.49999999999999 in floating point, which rounds to 58.
        QTest::newRow("a half that a double misses") << 13 << 6 << 27 << 59;
    }
    void place()
    {
        QFETCH(int, num);
        QFETCH(int, den);
        QFETCH(int, place96);
        QFETCH(int, place);
        QCOMPARE(pic::Ratio(num, den)(place96), place);
        // A ratio given as its number is the same fraction.
        QCOMPARE(pic::Ratio(double(num) / den)(place96), place);
    }

    void length()
    {
        QCOMPARE(pic::scaledLength(1, pic::Ratio(0.3)), 1); // a line never vanishes
        QCOMPARE(pic::scaledLength(0, pic::Ratio(0.3)), 0);
    }
};

QTEST_APPLESS_MAIN(TestRatio)
#include "tst_ratio.moc"
