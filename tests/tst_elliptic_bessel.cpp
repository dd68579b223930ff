// The special functions of the physics against the published tables:
// Abramowitz and Stegun (1964), Table 17.1 (K and E, 15 decimals) and
// Table 9.8 (e^-x I0, e^-x I1, e^x K0, e^x K1, 10 decimals).
#include "physics/elliptic_bessel.h"
#include "support/locale_pin.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace coilab;

class EllipticBesselTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::PinLocaleFromEnvironment(); }

    // Table 17.1, by the parameter m = k^2.
    void completeElliptic_data()
    {
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::newRow("m=0") << 0.0 << 1.570796326794897 << 1.570796326794897;
        QTest::newRow("m=0.1") << 0.1 << 1.612441348720219 << 1.530757636897763;
        QTest::newRow("m=0.3") << 0.3 << 1.713889448178791 << 1.445363064412665;
        QTest::newRow("m=0.5") << 0.5 << 1.854074677301372 << 1.350643881047676;
        QTest::newRow("m=0.7") << 0.7 << 2.075363135292469 << 1.241670567945823;
        QTest::newRow("m=0.9") << 0.9 << 2.578092113348173 << 1.104774732704073;
        QTest::newRow("m=0.99") << 0.99 << 3.695637362989875 << 1.015993545025224;
    }
    void completeElliptic()
    {
        QFETCH(double, m);
        QFETCH(double, first);
        QFETCH(double, second);
        const CompleteElliptic r = CompleteEllipticIntegrals(std::sqrt(m), std::sqrt(1 - m));
        // the table's half unit in the 15th decimal, and a few units of the last bit
        QVERIFY2(std::fabs(r.first - first) < 2e-15, qPrintable(QString::number(r.first, 'g', 17)));
        QVERIFY2(std::fabs(r.second - second) < 2e-15, qPrintable(QString::number(r.second, 'g', 17)));
        QVERIFY2(std::fabs(r.difference - (first - second)) < 3e-15, qPrintable(QString::number(r.difference, 'g', 17)));
    }

    // The ends, where K and E come close to 1 or to each other.
    void completeEllipticEnds()
    {
        // k = 1: K has a logarithmic pole, E = 1
        const CompleteElliptic one = CompleteEllipticIntegrals(1, 0);
        QVERIFY(std::isinf(one.first));
        QCOMPARE(one.second, 1.0);
        // a short coil's end, k' = 1e-8: K = ln(4/k') = 19.806975105072254 and E = 1,
        // each within 1e-15 (17.3.26 and 17.3.36, the terms in k'^2 ln k')
        const CompleteElliptic shortEnd = CompleteEllipticIntegrals(1, 1e-8);
        QVERIFY2(std::fabs(shortEnd.first - 19.806975105072254) < 1e-13, qPrintable(QString::number(shortEnd.first, 'g', 17)));
        QVERIFY2(std::fabs(shortEnd.second - 1) < 1e-13, qPrintable(QString::number(shortEnd.second, 'g', 17)));
        // a long coil's end, m = k^2 = 1e-8: K - E = (pi/2)(m/2 + 3 m^2/16 + ...)
        // (17.3.11, 17.3.12) = 7.853981663426914e-9, to the last digits, where
        // K and E themselves agree in their first eight
        const CompleteElliptic longEnd = CompleteEllipticIntegrals(1e-4, std::sqrt(1 - 1e-8));
        QVERIFY2(std::fabs(longEnd.difference / 7.853981663426914e-9 - 1) < 4e-15,
                 qPrintable(QString::number(longEnd.difference, 'g', 17)));
        QVERIFY(std::isnan(CompleteEllipticIntegrals(std::nan(""), std::nan("")).first));
    }

    // Table 9.8, scaled as the table prints them.
    void modifiedBessel_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("i0");  // e^-x I0(x)
        QTest::addColumn<double>("i1");  // e^-x I1(x)
        QTest::addColumn<double>("k0");  // e^x K0(x)
        QTest::addColumn<double>("k1");  // e^x K1(x)
        QTest::newRow("0.1") << 0.1 << 0.9071009258 << 0.0452984468 << 2.6823261023 << 10.890182683;
        QTest::newRow("1") << 1.0 << 0.4657596076 << 0.2079104153 << 1.1444630798 << 1.6361534863;
        QTest::newRow("2") << 2.0 << 0.3085083226 << 0.2152692892 << 0.8415682151 << 1.0334768471;
        QTest::newRow("5") << 5.0 << 0.1835408126 << 0.1639722669 << 0.5478075643 << 0.6002738588;
        QTest::newRow("10") << 10.0 << 0.1278333372 << 0.1212626814 << 0.3916319344 << 0.4107665706;
        QTest::newRow("20") << 20.0 << 0.0897803119 << 0.0875062222 << 0.2785448767 << 0.2854254969;
    }
    void modifiedBessel()
    {
        QFETCH(double, x);
        QFETCH(double, i0);
        QFETCH(double, i1);
        QFETCH(double, k0);
        QFETCH(double, k1);
        const ModifiedBessel b = ModifiedBesselFunctions(x);
        // half a unit in the 10th decimal (of the 10th significant digit above 10)
        const auto near = [](double got, double table) { return std::fabs(got - table) <= 6e-11 * std::fmax(1, table); };
        QVERIFY2(near(std::exp(-x) * b.i0, i0), qPrintable(QString::number(std::exp(-x) * b.i0, 'g', 17)));
        QVERIFY2(near(std::exp(-x) * b.i1, i1), qPrintable(QString::number(std::exp(-x) * b.i1, 'g', 17)));
        QVERIFY2(near(std::exp(x) * b.k0, k0), qPrintable(QString::number(std::exp(x) * b.k0, 'g', 17)));
        QVERIFY2(near(std::exp(x) * b.k1, k1), qPrintable(QString::number(std::exp(x) * b.k1, 'g', 17)));
    }

    // Outside x > 0: I0(0) = 1 and I1(0) = 0 (9.6.10), I0 even and I1 odd
    // (9.6.30), K0 and K1 infinite at 0 and undefined below; NaN stays NaN.
    void modifiedBesselOutsideItsRange()
    {
        const ModifiedBessel zero = ModifiedBesselFunctions(0);
        QCOMPARE(zero.i0, 1.0);
        QCOMPARE(zero.i1, 0.0);
        QVERIFY(std::isinf(zero.k0) && zero.k0 > 0);
        QVERIFY(std::isinf(zero.k1) && zero.k1 > 0);
        const ModifiedBessel minusOne = ModifiedBesselFunctions(-1);
        QVERIFY(std::fabs(std::exp(-1.0) * minusOne.i0 - 0.4657596076) < 6e-11);
        QVERIFY(std::fabs(std::exp(-1.0) * minusOne.i1 + 0.2079104153) < 6e-11);
        QVERIFY(std::isnan(minusOne.k0) && std::isnan(minusOne.k1));
        const ModifiedBessel undefined = ModifiedBesselFunctions(std::nan(""));
        QVERIFY(std::isnan(undefined.i0) && std::isnan(undefined.i1) && std::isnan(undefined.k0) && std::isnan(undefined.k1));
    }
};

QTEST_GUILESS_MAIN(EllipticBesselTest)
#include "tst_elliptic_bessel.moc"
