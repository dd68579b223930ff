// Bandspread: the series and parallel capacitors that put a narrow band across
// a tuning capacitor's whole swing, against the worked figures for 7000-7300 kHz
// with a 5-50 pF capacitor and 20 pF of other capacitance, the IEC 60063
// preferred values, and the band the rounded capacitors really tune.
#include "design/bandspread.h"
#include "support/locale_pin.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace coilab;

class BandspreadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::PinLocaleFromEnvironment(); }

    // Worked figures: each pair tunes exactly 7000.000 and 7300.000 kHz.
    void workedFigures_data()
    {
        QTest::addColumn<double>("inductance");
        QTest::addColumn<double>("series");
        QTest::addColumn<double>("parallel");
        QTest::newRow("3 uH") << 3.0 << 28.429 << 134.191;
        QTest::newRow("5 uH") << 5.0 << 16.022 << 71.255;
        QTest::newRow("8 uH") << 8.0 << 10.347 << 36.045;
    }
    void workedFigures()
    {
        QFETCH(double, inductance);
        QFETCH(double, series);
        QFETCH(double, parallel);
        const std::optional<Bandspread> s = SpreadBand(7000, 7300, inductance, 5, 50, 20, PreferredSeries::E24);
        QVERIFY(s);
        QVERIFY2(std::abs(s->series - series) < 5e-4, qPrintable(QString::number(s->series, 'f', 4)));
        QVERIFY2(std::abs(s->parallel - parallel) < 5e-4, qPrintable(QString::number(s->parallel, 'f', 4)));
        QVERIFY(!s->parallelNegative);
    }

    // The nearest preferred value on a logarithmic scale: 16.022 lies below sqrt(15 x 18) =
    // 16.43, 71.255 below sqrt(68 x 75) = 71.41, 134.191 just above sqrt(120 x 150) = 134.16.
    void preferredValues_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("e12");
        QTest::addColumn<double>("e24");
        QTest::newRow("16.022") << 16.022 << 15.0 << 16.0;
        QTest::newRow("71.255") << 71.255 << 68.0 << 68.0;
        QTest::newRow("10.347") << 10.347 << 10.0 << 10.0;
        QTest::newRow("36.045") << 36.045 << 39.0 << 36.0;
        QTest::newRow("28.429") << 28.429 << 27.0 << 27.0;
        QTest::newRow("134.191") << 134.191 << 150.0 << 130.0;
        QTest::newRow("9.6 pF: the next decade's 10") << 9.6 << 10.0 << 10.0;
        QTest::newRow("0.47 pF") << 0.47 << 0.47 << 0.47;
        QTest::newRow("3300 pF") << 3300.0 << 3300.0 << 3300.0;
    }
    void preferredValues()
    {
        QFETCH(double, value);
        QFETCH(double, e12);
        QFETCH(double, e24);
        QVERIFY(std::abs(*NearestPreferred(value, PreferredSeries::E12) / e12 - 1) < 1e-12);
        QVERIFY(std::abs(*NearestPreferred(value, PreferredSeries::E24) / e24 - 1) < 1e-12);
    }

    // After rounding, the band the circuit really tunes, 1 / (2 pi sqrt(L (C_par + C_x + S))):
    // with 5 uH, E12 15 and 68 pF give 7134.108-7430.740 kHz; with 8 uH, E24 10 and 36 pF
    // 7015.475-7305.093 kHz; with 3 uH, E24 27 and 130 pF 7099.210-7399.305 kHz.
    void bandAfterRounding_data()
    {
        QTest::addColumn<double>("inductance");
        QTest::addColumn<bool>("e24");
        QTest::addColumn<double>("series");
        QTest::addColumn<double>("parallel");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("5 uH, E12") << 5.0 << false << 15.0 << 68.0 << 7134.108 << 7430.740;
        QTest::newRow("8 uH, E24") << 8.0 << true << 10.0 << 36.0 << 7015.475 << 7305.093;
        QTest::newRow("3 uH, E24") << 3.0 << true << 27.0 << 130.0 << 7099.210 << 7399.305;
    }
    void bandAfterRounding()
    {
        QFETCH(double, inductance);
        QFETCH(bool, e24);
        QFETCH(double, series);
        QFETCH(double, parallel);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const std::optional<Bandspread> s =
            SpreadBand(7000, 7300, inductance, 5, 50, 20, e24 ? PreferredSeries::E24 : PreferredSeries::E12);
        QVERIFY(s);
        QCOMPARE(s->roundedSeries, series);
        QCOMPARE(*s->roundedParallel, parallel);
        QVERIFY2(std::abs(s->tunedLowestKhz - lowest) < 1e-3, qPrintable(QString::number(s->tunedLowestKhz, 'f', 4)));
        QVERIFY2(std::abs(s->tunedHighestKhz - highest) < 1e-3, qPrintable(QString::number(s->tunedHighestKhz, 'f', 4)));
    }

    // Too much inductance: with 22 uH the band's top needs 21.586 pF in all, and C_par =
    // C_B - C_x - S(C_min) comes out at -0.825 pF (C_ser 4.732 pF); 21 uH still leaves 0.163 pF.
    void negativeParallel_data()
    {
        QTest::addColumn<double>("inductance");
        QTest::addColumn<double>("series");
        QTest::addColumn<double>("parallel");
        QTest::newRow("21 uH") << 21.0 << 4.889 << 0.163;
        QTest::newRow("22 uH") << 22.0 << 4.732 << -0.825;
        QTest::newRow("25 uH") << 25.0 << 4.330 << -3.307;
    }
    void negativeParallel()
    {
        QFETCH(double, inductance);
        QFETCH(double, series);
        QFETCH(double, parallel);
        const std::optional<Bandspread> s = SpreadBand(7000, 7300, inductance, 5, 50, 20, PreferredSeries::E12);
        QVERIFY(s);
        QVERIFY(std::abs(s->series - series) < 5e-4);
        QVERIFY(std::abs(s->parallel - parallel) < 5e-4);
        QCOMPARE(s->parallelNegative, parallel < 0);
        QCOMPARE(bool(s->roundedParallel), parallel >= 0);
    }

    // A band that needs the whole swing or more, or figures that cannot be used: nothing.
    void nothingToSpread()
    {
        // 530-1700 kHz with 100 uH: C_A - C_B = 901.6 - 87.6 pF, more than 365 - 12
        QVERIFY(!SpreadBand(530, 1700, 100, 12, 365, 10, PreferredSeries::E12));
        QVERIFY(!SpreadBand(7300, 7000, 5, 5, 50, 20, PreferredSeries::E12));
        QVERIFY(!SpreadBand(7000, 7300, 0, 5, 50, 20, PreferredSeries::E12));
        QVERIFY(!SpreadBand(7000, 7300, 5, 50, 5, 20, PreferredSeries::E12));
        QVERIFY(!SpreadBand(7000, 7300, 5, 5, 50, -1, PreferredSeries::E12));
        QVERIFY(!NearestPreferred(0, PreferredSeries::E12));
        QVERIFY(!NearestPreferred(-3, PreferredSeries::E24));
    }

    // The share of the swing a band uses at most: 7000-7300 kHz, 5-50 pF, 20 pF other:
    // (r^2 - 1) 70 / r^2 / 45 with r^2 = 1.0875510 is 0.12523, under a quarter; the
    // broadcast band with 12-365 pF and 10 pF, r^2 = 10.2883: 0.90280 x 375 / 353 = 0.95907.
    void dialShare_data()
    {
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::addColumn<double>("cmin");
        QTest::addColumn<double>("cmax");
        QTest::addColumn<double>("other");
        QTest::addColumn<double>("share");
        QTest::newRow("40 m") << 7000.0 << 7300.0 << 5.0 << 50.0 << 20.0 << 0.125227;
        QTest::newRow("broadcast") << 530.0 << 1700.0 << 12.0 << 365.0 << 10.0 << 0.959068;
    }
    void dialShare()
    {
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QFETCH(double, cmin);
        QFETCH(double, cmax);
        QFETCH(double, other);
        QFETCH(double, share);
        const std::optional<double> got = DialShare(lowest, highest, cmin, cmax, other);
        QVERIFY(got);
        QVERIFY2(std::abs(*got - share) < 1e-6, qPrintable(QString::number(*got, 'f', 6)));
        QCOMPARE(*got < kSpreadBelowShare, share < 0.25);
    }
};

QTEST_GUILESS_MAIN(BandspreadTest)
#include "tst_bandspread.moc"
