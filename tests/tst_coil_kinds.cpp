// The layered multilayer coil and the flat spiral against their sources:
// the exact sum of coaxial turns against the single layer's round-wire
// inductance (the analysis window's 142.575 uH) and Grover's Brooks coil,
// Wheeler's 1928 formulas by hand, Dowell's factor and the layers'
// capacitance by hand from their papers' formulas, and each input's error.
#include "physics/coaxial_loops.h"
#include "physics/dowell.h"
#include "physics/flat_spiral.h"
#include "physics/multilayer.h"
#include "physics/winding_capacitance.h"
#include "support/locale_pin.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>
#include <variant>
#include <vector>

using namespace coilab;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The analysis window's example: 100 turns of 0.5 mm close wound on 30 mm, as one layer.
MultilayerCoil ExampleAsOneLayer()
{
    MultilayerCoil c;
    c.formerDiameter = 30;
    c.wireDiameter = 0.5;
    c.turnsPerLayer = 100;
    c.layers = 1;
    return c;
}

// Grover's Brooks coil of c mm: square section c x c, inner diameter 2c, n x n
// turns of bare wire as thick as the pitch.
MultilayerCoil Brooks(double c, int n)
{
    MultilayerCoil coil;
    coil.formerDiameter = 2 * c;
    coil.wireDiameter = c / n;
    coil.turnsPerLayer = n;
    coil.layers = n;
    return coil;
}

bool Near(double value, double expected, double relative) { return std::abs(value / expected - 1) <= relative; }

QString Text(double value) { return QString::number(value, 'g', 10); }

}  // namespace

class CoilKindsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::PinLocaleFromEnvironment(); }

    // The single-layer example summed as coaxial circles (turns at r = 15.25 mm,
    // 0.5 mm apart, the low-frequency turn inductance) is the round-wire (Rosa)
    // inductance of the analysis window, 142.575 uH, within 0.01 %.
    void exactMatchesSingleLayer()
    {
        const double exact = MultilayerExactInductance(ExampleAsOneLayer());
        QVERIFY2(Near(exact, 142.575, 1e-4), qPrintable(Text(exact)));
        std::vector<CoaxialTurn> turns;
        for (int i = 0; i < 100; ++i)
            turns.push_back({15.25, 0.5 * i});
        const double summed = CoaxialTurnsInductance(turns, 0.25);
        QVERIFY2(Near(summed, 142.575, 1e-4), qPrintable(Text(summed)));
    }

    // Grover (1946), the Brooks coil: L = 0.025491 c N^2 uH with c in cm; 254.91 uH
    // for c = 1 cm and 100 turns. Round wires filling a square pitch carry their
    // current a little closer to their centres than a uniform section: within 0.1 %.
    void brooksCoil_data()
    {
        QTest::addColumn<double>("c");  // mm
        QTest::addColumn<int>("n");     // turns per layer and layers
        QTest::addColumn<double>("expected");
        QTest::newRow("c 1 cm, 100 turns") << 10.0 << 10 << 254.91;
        QTest::newRow("c 2 cm, 400 turns") << 20.0 << 20 << 8157.12;     // 0.025491 x 2 x 400^2
        QTest::newRow("c 0.5 cm, 900 turns") << 5.0 << 30 << 10323.855;  // 0.025491 x 0.5 x 900^2
    }
    void brooksCoil()
    {
        QFETCH(double, c);
        QFETCH(int, n);
        QFETCH(double, expected);
        const double exact = MultilayerExactInductance(Brooks(c, n));
        QVERIFY2(Near(exact, expected, 1e-3), qPrintable(Text(exact)));
    }

    // The pairs' sum of the layered coil against the plain sum over every pair.
    void layeredSumIsEveryPair()
    {
        MultilayerCoil c;
        c.formerDiameter = 12;
        c.wireDiameter = 0.3;
        c.overallDiameter = 0.34;
        c.turnsPerLayer = 7;
        c.layers = 4;
        c.turnGap = 0.05;
        c.layerInsulation = 0.1;
        std::vector<CoaxialTurn> turns;
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 7; ++i)
                turns.push_back({6.17 + 0.44 * j, 0.39 * i});
        const double everyPair = CoaxialTurnsInductance(turns, 0.15);
        const double layered = MultilayerExactInductance(c);
        QVERIFY2(Near(layered, everyPair, 1e-12), qPrintable(Text(layered) + " " + Text(everyPair)));
    }

    // Far apart, two circles are two dipoles: M = mu0 pi r1^2 r2^2 / (2 z^3).
    // r 10 mm, z 1 m: 4 pi 1e-4 x pi x 1e8 / 2e9 uH = 1.973921e-8 uH.
    void mutualFarApart()
    {
        const double m = CoaxialMutualInductance(10, 10, 1000);
        QVERIFY2(Near(m, 1.973921e-8, 1e-3), qPrintable(Text(m)));
        QCOMPARE(CoaxialMutualInductance(10, 12, 3), CoaxialMutualInductance(12, 10, -3));
        QCOMPARE(CoaxialMutualInductance(10, 10, 0), 0.0);  // one circle: its own inductance, not a pair's
        QCOMPARE(CoaxialMutualInductance(0, 10, 1), 0.0);
        QCOMPARE(CoaxialMutualInductance(10, 10, kNaN), 0.0);
    }

    // Rosa & Grover (1912): a circle of R = 50 mm of wire of radius 1 mm,
    // mu0 R (ln 400 - 7/4) = 0.0628319 x 4.2414465 = 0.266499 uH, and with the
    // current on the surface mu0 R (ln 400 - 2) = 0.250791 uH.
    void turnSelfInductance()
    {
        QVERIFY(Near(TurnSelfInductance(50, 1), 0.266499, 1e-5));
        QVERIFY(Near(TurnSelfInductance(50, 1, TurnCurrent::Surface), 0.250791, 1e-5));
        QCOMPARE(TurnSelfInductance(1, 1), 0.0);
    }

    // Wheeler (1928) in inches: a = 1, b = 1, c = 0.5, N = 100 gives
    // 0.8 x 10000 / (6 + 9 + 5) = 400 uH; a = 2, b = 0.5, c = 1, N = 50 gives
    // 0.8 x 4 x 2500 / (12 + 4.5 + 10) = 301.886792 uH. The spiral a = 1, c = 0.5,
    // N = 10: 100 / (8 + 5.5) = 7.407407 uH; a = 2, c = 1, N = 30: 3600 / 27 = 133.333333 uH.
    void wheelerFormulas()
    {
        QVERIFY(Near(WheelerMultilayerInductance(25.4, 25.4, 12.7, 100), 400, 1e-12));
        QVERIFY(Near(WheelerMultilayerInductance(50.8, 12.7, 25.4, 50), 301.886792, 1e-8));
        QVERIFY(Near(WheelerSpiralInductance(25.4, 12.7, 10), 7.407407, 1e-6));
        QVERIFY(Near(WheelerSpiralInductance(50.8, 25.4, 30), 133.333333, 1e-8));
    }

    // The coils' own dimensions give Wheeler's a, b and c: 10 turns to a layer of
    // 2.54 mm wire, 5 layers on 38.1 mm (a = 1 in, b = 1 in, c = 0.5 in, N = 50:
    // 0.8 x 2500 / 20 = 100 uH), and a spiral of 10 turns at 1.27 mm from 38.1 mm
    // (a = 1 in, c = 0.5 in: 7.407407 uH).
    void wheelerOfTheCoils()
    {
        MultilayerCoil m;
        m.formerDiameter = 38.1;
        m.wireDiameter = 2.54;
        m.turnsPerLayer = 10;
        m.layers = 5;
        const KindResult r = AnalyseMultilayer(m);
        QVERIFY(std::holds_alternative<KindFigures>(r));
        const KindFigures& f = std::get<KindFigures>(r);
        QVERIFY2(Near(f.wheelerInductance, 100, 1e-12), qPrintable(Text(f.wheelerInductance)));
        QCOMPARE(f.turns, 50);
        QVERIFY(Near(f.meanRadius, 25.4, 1e-12) && Near(f.windingLength, 25.4, 1e-12) && Near(f.depth, 12.7, 1e-12));
        QVERIFY(Near(f.outerDiameter, 38.1 + 2 * 12.7, 1e-12));

        FlatSpiral s;
        s.innerDiameter = 38.1;
        s.wireDiameter = 1.0;
        s.turns = 10;
        s.radialPitch = 1.27;
        const KindResult rs = AnalyseFlatSpiral(s);
        QVERIFY(std::holds_alternative<KindFigures>(rs));
        const KindFigures& fs = std::get<KindFigures>(rs);
        QVERIFY2(Near(fs.wheelerInductance, 7.407407, 1e-6), qPrintable(Text(fs.wheelerInductance)));
        // over the last turn's wire: 38.1 + 2 x 1 + 2 x 9 x 1.27 mm
        QVERIFY2(Near(fs.outerDiameter, 62.96, 1e-12), qPrintable(Text(fs.outerDiameter)));
    }

    // Wheeler's stated accuracy against the exact sum: about 1 % for a multilayer
    // coil whose 6a, 9b and 10c are alike, a few per cent for a spiral with c > 0.2 a.
    void wheelerAccuracy_data()
    {
        QTest::addColumn<bool>("spiral");
        QTest::addColumn<double>("bound");  // percent
        QTest::newRow("multilayer 6a ~ 9b ~ 10c") << false << 1.0;
        QTest::newRow("spiral c = 0.7 a") << true << 5.0;
    }
    void wheelerAccuracy()
    {
        QFETCH(bool, spiral);
        QFETCH(double, bound);
        KindResult r;
        if (spiral) {
            // c = 40 x 0.25 = 10 mm, a = 8.5 + 5 = 13.5 mm: c = 0.74 a
            FlatSpiral s;
            s.innerDiameter = 17;
            s.wireDiameter = 0.25;
            s.turns = 40;
            s.radialPitch = 0.25;
            r = AnalyseFlatSpiral(s);
        } else {
            // c = 28 x 0.32 = 8.96 mm, a = 15 + 4.48 = 19.48 mm, b = 40 x 0.32 = 12.8 mm:
            // 6a = 116.9, 9b = 115.2, 10c = 89.6
            MultilayerCoil m;
            m.formerDiameter = 30;
            m.wireDiameter = 0.3;
            m.overallDiameter = 0.32;
            m.turnsPerLayer = 40;
            m.layers = 28;
            r = AnalyseMultilayer(m);
        }
        QVERIFY(std::holds_alternative<KindFigures>(r));
        const KindFigures& f = std::get<KindFigures>(r);
        QVERIFY2(std::abs(f.wheelerError) < bound, qPrintable(Text(f.wheelerError)));
    }

    // Dowell (1966), by hand from his factor:
    //   Delta [ (sinh 2D + sin 2D) / (cosh 2D - cos 2D) + (2/3)(m^2 - 1)(sinh D - sin D) / (cosh D + cos D) ];
    // at low Delta 1 + (5 m^2 - 1) Delta^4 / 45 (Delta 0.1, m 5: 1.000276).
    void dowellFactor_data()
    {
        QTest::addColumn<double>("delta");
        QTest::addColumn<int>("layers");
        QTest::addColumn<double>("expected");
        QTest::newRow("1, one layer") << 1.0 << 1 << 1.085636;
        QTest::newRow("1, three layers") << 1.0 << 3 << 1.939965;
        QTest::newRow("2, two layers") << 2.0 << 2 << 5.146489;
        QTest::newRow("5, four layers") << 5.0 << 4 << 55.448085;
        QTest::newRow("0.1, five layers") << 0.1 << 5 << 1.000276;
        QTest::newRow("30, two layers: both ratios 1") << 30.0 << 2 << 90.0;  // 30 (1 + 2)
    }
    void dowellFactor()
    {
        QFETCH(double, delta);
        QFETCH(int, layers);
        QFETCH(double, expected);
        const std::optional<double> f = DowellFactorOfDelta(delta, layers);
        QVERIFY(f);
        QVERIFY2(Near(*f, expected, 1e-6), qPrintable(Text(*f)));
    }

    // 0.5 mm wire at 0.55 mm pitch, three layers, 1 MHz: skin depth 0.0660855 mm in
    // annealed copper; h = 0.443113 mm, eta = 0.805660, Delta = 6.018454: F = 38.00713.
    void dowellOfRoundWire()
    {
        const std::optional<double> f = DowellFactor(0.5, 0.55, 3, 1e6);
        QVERIFY(f);
        QVERIFY2(Near(*f, 38.00713, 1e-6), qPrintable(Text(*f)));
        QVERIFY(!DowellFactor(0.5, 0.45, 3, 1e6));  // closer than the wire
        QVERIFY(!DowellFactor(0.5, 0.55, 0, 1e6));
        QVERIFY(!DowellFactor(0.5, 0.55, 3, 0));
    }

    // Massarini & Kazimierczuk (1997): two touching turns of 0.5 mm wire with
    // enamel to 0.55 mm, eps_r 3.5: ln(1.1) = 0.0953102, theta* = arccos(1 - 0.0272315)
    // = 0.2340493; eps_r theta* / ln + cot(theta*/2) - cot(pi/12) = 13.368887;
    // x eps0 = 118.3709 pF per metre. Two layers: a third of the layers' capacitance,
    // 4 / (3 x 4); three alike: 4 x 2 / (3 x 9) = 8/27 of one.
    void layerCapacitance()
    {
        const std::optional<double> perMetre = TouchingTurnsCapacitance(0.25, 0.275, 3.5, 1000);
        QVERIFY(perMetre);
        QVERIFY2(Near(*perMetre, 118.3709, 1e-6), qPrintable(Text(*perMetre)));
        QVERIFY(!TouchingTurnsCapacitance(0.25, 0.25, 3.5, 1000));  // bare wire touching
        const std::vector<double> two{30.0};
        QVERIFY(Near(LayeredWindingCapacitance(two), 10.0, 1e-12));
        const std::vector<double> three{27.0, 27.0};
        QVERIFY(Near(LayeredWindingCapacitance(three), 8.0, 1e-12));
    }

    // 3 layers of 20 turns of 0.5 mm (0.55 mm with enamel) on 20 mm: the layers meet
    // on circles of radius 10.55 and 11.10 mm, 20 cells each: 156.93047 and
    // 165.11168 pF, and the winding 4 / 27 of their sum, 47.70995 pF.
    void multilayerSelfCapacitance()
    {
        MultilayerCoil c;
        c.formerDiameter = 20;
        c.wireDiameter = 0.5;
        c.overallDiameter = 0.55;
        c.turnsPerLayer = 20;
        c.layers = 3;
        const KindResult r = AnalyseMultilayer(c);
        QVERIFY(std::holds_alternative<KindFigures>(r));
        const KindFigures& f = std::get<KindFigures>(r);
        QCOMPARE(f.capacitanceModel, CapacitanceModel::Layers);
        QVERIFY(f.selfCapacitance);
        QVERIFY2(Near(*f.selfCapacitance, 47.70995, 1e-6), qPrintable(Text(*f.selfCapacitance)));
        QVERIFY(f.selfResonanceHz);
    }

    // Where the layers' model does not reach, no figure and the reason.
    void noSelfCapacitance_data()
    {
        QTest::addColumn<double>("overall");
        QTest::addColumn<double>("insulation");
        QTest::addColumn<int>("reason");
        QTest::newRow("bare wire") << 0.0 << 0.0 << int(NoCapacitanceReason::BareWire);
        QTest::newRow("paper between layers") << 0.55 << 0.1 << int(NoCapacitanceReason::LayersApart);
    }
    void noSelfCapacitance()
    {
        QFETCH(double, overall);
        QFETCH(double, insulation);
        QFETCH(int, reason);
        MultilayerCoil c;
        c.formerDiameter = 20;
        c.wireDiameter = 0.5;
        c.overallDiameter = overall;
        c.layerInsulation = insulation;
        c.turnsPerLayer = 20;
        c.layers = 3;
        const KindFigures f = std::get<KindFigures>(AnalyseMultilayer(c));
        QVERIFY(!f.selfCapacitance && !f.selfResonanceHz);
        QCOMPARE(int(f.noCapacitance), reason);
        QCOMPARE(f.capacitanceModel, CapacitanceModel::None);
    }

    // One layer is the single layer: Knight's 1.083 pF, and tuned by 300 and 10 pF the
    // analysis window's 768.166 and 4003.741 kHz with realistic Q 91.603 and 227.850
    // (Medhurst's proximity), wire 2 pi 15.25 mm x 100 = 9.581858 m, 0.841379 ohm.
    void oneLayerIsTheSingleLayer()
    {
        KindCircuit circuit;
        circuit.capacitanceMax = 300;
        circuit.capacitanceMin = 10;
        const KindResult r = AnalyseMultilayer(ExampleAsOneLayer(), circuit);
        QVERIFY(std::holds_alternative<KindFigures>(r));
        const KindFigures& f = std::get<KindFigures>(r);
        QCOMPARE(f.lossModel, LossModel::SkinAndMedhurst);
        QCOMPARE(f.capacitanceModel, CapacitanceModel::Knight);
        QVERIFY(f.selfCapacitance && Near(*f.selfCapacitance, 1.083, 5e-4));
        QVERIFY(Near(f.wireLengthM, 9.581858, 1e-6));
        QVERIFY(Near(f.dcResistance, 0.841379, 1e-6));
        QVERIFY(f.lowest.tunedHz && f.highest.tunedHz);
        QVERIFY2(Near(*f.lowest.tunedHz, 768166, 1e-4), qPrintable(Text(*f.lowest.tunedHz)));
        QVERIFY2(Near(*f.highest.tunedHz, 4003741, 1e-4), qPrintable(Text(*f.highest.tunedHz)));
        QVERIFY(f.lowest.atTuned && f.lowest.atTuned->coilQ && f.highest.atTuned && f.highest.atTuned->coilQ);
        QVERIFY2(Near(*f.lowest.atTuned->coilQ, 91.603, 2e-4), qPrintable(Text(*f.lowest.atTuned->coilQ)));
        QVERIFY2(Near(*f.highest.atTuned->coilQ, 227.850, 2e-4), qPrintable(Text(*f.highest.atTuned->coilQ)));
    }

    // Several layers take Dowell's factor, and say so where the winding is shorter
    // than it is deep; the 3 x 20 coil above at 1 MHz: its wire as Dowell's 38.00713.
    void multilayerLoss()
    {
        MultilayerCoil c;
        c.formerDiameter = 20;
        c.wireDiameter = 0.5;
        c.turnGap = 0.05;  // the same 0.55 mm pitch with bare wire
        c.turnsPerLayer = 20;
        c.layers = 3;
        KindCircuit circuit;
        circuit.workingFrequencyHz = 1e6;
        const KindFigures f = std::get<KindFigures>(AnalyseMultilayer(c, circuit));
        QCOMPARE(f.lossModel, LossModel::Dowell);
        QVERIFY(!f.lossModelStretched);  // 11 mm long, 1.5 mm deep
        QVERIFY(f.atWorkingFrequency);
        QVERIFY2(Near(f.atWorkingFrequency->resistanceFactor, 38.00713, 1e-6),
                 qPrintable(Text(f.atWorkingFrequency->resistanceFactor)));
        QVERIFY(Near(f.atWorkingFrequency->acResistance, f.atWorkingFrequency->resistanceFactor * f.dcResistance, 1e-12));
        QVERIFY(f.atWorkingFrequency->coilQ);
        c.turnsPerLayer = 2;
        c.layers = 5;
        QVERIFY(std::get<KindFigures>(AnalyseMultilayer(c, circuit)).lossModelStretched);
    }

    // A spiral: the isolated wire's skin effect alone, no self-capacitance, and the
    // tuning range with the stray alone. 20 turns of 0.5 mm at 1 mm from 40 mm:
    // wire 2 pi (20.25 x 20 + 190) mm = 3.738495 m, 0.3282759 ohm.
    void spiral()
    {
        FlatSpiral s;
        s.innerDiameter = 40;
        s.wireDiameter = 0.5;
        s.turns = 20;
        s.radialPitch = 1;
        KindCircuit circuit;
        circuit.workingFrequencyHz = 1e6;
        circuit.capacitanceMax = 365;
        circuit.capacitanceMin = 15;
        circuit.strayCapacitance = 10;
        const KindFigures f = std::get<KindFigures>(AnalyseFlatSpiral(s, circuit));
        QCOMPARE(f.lossModel, LossModel::SkinOnly);
        QCOMPARE(f.noCapacitance, NoCapacitanceReason::SpiralNoModel);
        QVERIFY(!f.selfCapacitance && !f.selfResonanceHz);
        QVERIFY(Near(f.wireLengthM, 3.738495, 1e-6));
        QVERIFY(Near(f.dcResistance, 0.3282759, 1e-6));
        QVERIFY(f.atWorkingFrequency && f.atWorkingFrequency->coilQ && !f.atWorkingFrequency->terminalQ);
        // 1 / (2 pi sqrt(L x 375 pF)) and with 25 pF
        QVERIFY(f.lowest.tunedHz && f.highest.tunedHz);
        QVERIFY(Near(*f.highest.tunedHz / *f.lowest.tunedHz, std::sqrt(15.0), 1e-12));
    }

    // Each input out of its range is named with its code.
    void inputErrors_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("field");
        const auto row = [](const char* name, int which, KindProblem p, KindField f) {
            QTest::newRow(name) << which << int(p) << int(f);
        };
        row("former 0", 0, KindProblem::OutOfRange, KindField::FormerDiameter);
        row("wire nan", 1, KindProblem::OutOfRange, KindField::WireDiameter);
        row("enamel under the wire", 2, KindProblem::BelowWire, KindField::OverallDiameter);
        row("no turns", 3, KindProblem::OutOfRange, KindField::TurnsPerLayer);
        row("no layers", 4, KindProblem::OutOfRange, KindField::Layers);
        row("too many turns", 5, KindProblem::TooManyTurns, KindField::TurnsPerLayer);
        row("negative gap", 6, KindProblem::OutOfRange, KindField::TurnGap);
        row("negative insulation", 7, KindProblem::OutOfRange, KindField::LayerInsulation);
        row("frequency 0", 8, KindProblem::OutOfRange, KindField::WorkingFrequency);
        row("capacitor upside down", 9, KindProblem::MinAboveMax, KindField::CapacitanceMin);
        row("negative stray", 10, KindProblem::OutOfRange, KindField::StrayCapacitance);
        row("spiral pitch under the wire", 11, KindProblem::PitchBelowWire, KindField::RadialPitch);
        row("spiral no turns", 12, KindProblem::OutOfRange, KindField::Turns);
        row("spiral inner diameter inf", 13, KindProblem::OutOfRange, KindField::InnerDiameter);
    }
    void inputErrors()
    {
        QFETCH(int, which);
        QFETCH(int, code);
        QFETCH(int, field);
        MultilayerCoil m;
        m.formerDiameter = 20;
        m.wireDiameter = 0.5;
        m.turnsPerLayer = 20;
        m.layers = 3;
        KindCircuit circuit;
        FlatSpiral s;
        s.innerDiameter = 40;
        s.wireDiameter = 0.5;
        s.overallDiameter = 0.55;
        s.turns = 20;
        s.radialPitch = 1;
        bool spiral = false;
        switch (which) {
        case 0: m.formerDiameter = 0; break;
        case 1: m.wireDiameter = kNaN; break;
        case 2: m.overallDiameter = 0.45; break;
        case 3: m.turnsPerLayer = 0; break;
        case 4: m.layers = 0; break;
        case 5: m.turnsPerLayer = 1000; m.layers = 21; break;
        case 6: m.turnGap = -0.1; break;
        case 7: m.layerInsulation = -0.1; break;
        case 8: circuit.workingFrequencyHz = 0; break;
        case 9: circuit.capacitanceMax = 10; circuit.capacitanceMin = 300; break;
        case 10: circuit.strayCapacitance = -1; break;
        case 11: spiral = true; s.radialPitch = 0.5; break;
        case 12: spiral = true; s.turns = 0; break;
        case 13: spiral = true; s.innerDiameter = std::numeric_limits<double>::infinity(); break;
        default: QFAIL("no such row");
        }
        const KindResult r = spiral ? AnalyseFlatSpiral(s, circuit) : AnalyseMultilayer(m, circuit);
        QVERIFY(std::holds_alternative<KindError>(r));
        const KindError& e = std::get<KindError>(r);
        QCOMPARE(int(e.code), code);
        QCOMPARE(int(e.field), field);
    }
};

QTEST_GUILESS_MAIN(CoilKindsTest)
#include "tst_coil_kinds.moc"
