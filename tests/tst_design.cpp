// Which coil to wind: the wire gauges and enamel against their tables, the
// stock as typed, and the search against the figures of wire-and-design.md
// (the broadcast band 530-1700 kHz with a 365 pF capacitor, a band no
// capacitor covers, an inductance at a frequency).
#include "design/coil_design.h"
#include "design/design_checks.h"
#include "design/design_summary.h"
#include "design/design_texts.h"
#include "numbers/number_text.h"
#include "physics/solenoid.h"
#include "design/stock_text.h"
#include "support/locale_pin.h"
#include "design/wire_gauges.h"
#include "physics/self_resonance.h"
#include "physics/wire_loss.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace coilab;

namespace {

QString Mm(double value) { return QString::fromStdString(FormatNumber(value)); }

QStringList Labels(const std::vector<WireSize>& wires)
{
    QStringList out;
    for (const WireSize& w : wires)
        out << QString::fromStdString(w.Label());
    return out;
}

QStringList Texts(const std::vector<std::string>& parts)
{
    QStringList out;
    for (const std::string& p : parts)
        out << QString::fromStdString(p);
    return out;
}

DesignJob BroadcastBand(double capacitanceMin = 12)
{
    DesignJob job;
    job.lowestKhz = 530;
    job.highestKhz = 1700;
    job.capacitanceMax = 365;
    job.capacitanceMin = capacitanceMin;
    job.stray = 10;
    return job;
}

DesignStock Stock(const char* wires, std::vector<double> formers = {40, 50}, Enamel enamel = Enamel::Grade1)
{
    DesignStock stock;
    stock.formers = std::move(formers);
    stock.wires = ReadWireList(wires).wires;
    stock.enamel = enamel;
    stock.longestWinding = 100;
    return stock;
}

}  // namespace

class DesignTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::PinLocaleFromEnvironment(); }

    // ASTM B258 to the four figures it tabulates, and the thick sizes n/0.
    void awg_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("mm");
        for (auto [n, d] : {std::pair{14, "1.628"}, {18, "1.024"}, {20, "0.812"}, {22, "0.644"}, {24, "0.511"},
                            {26, "0.405"}, {28, "0.321"}, {30, "0.255"}, {32, "0.202"}, {36, "0.127"}, {40, "0.080"},
                            {-3, "11.684"}})
            QTest::newRow(qPrintable(QString::number(n))) << n << QString::fromLatin1(d);
    }
    void awg()
    {
        QFETCH(int, number);
        QFETCH(QString, mm);
        QCOMPARE(Mm(*AwgDiameter(number)), mm);
        QVERIFY(std::abs(*AwgDiameter(number) / *AwgDiameter(number + 1) - 1.1229322) < 1e-7);  // 92^(1/39)
    }

    // BS 3737 in inches, 1 in = 25.4 mm exactly.
    void swg_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<double>("inches");
        for (auto [n, in] : {std::pair{-6, 0.500}, {-1, 0.348}, {0, 0.324}, {1, 0.300}, {10, 0.128}, {20, 0.036},
                             {24, 0.022}, {27, 0.0164}, {30, 0.0124}, {40, 0.0048}, {50, 0.0010}})
            QTest::newRow(qPrintable(QString::number(n))) << n << in;
    }
    void swg()
    {
        QFETCH(int, number);
        QFETCH(double, inches);
        QVERIFY(std::abs(*SwgDiameter(number) - inches * 25.4) < 1e-12);
    }

    void gaugeEdgesAndLabels()
    {
        QVERIFY(!AwgDiameter(-4) && !AwgDiameter(57) && !SwgDiameter(-7) && !SwgDiameter(51));
        QCOMPARE(QString::fromStdString(WireSize{WireGauge::Awg, 26, *AwgDiameter(26)}.Label()), QStringLiteral("AWG 26 (0.405 mm)"));
        QCOMPARE(QString::fromStdString(WireSize{WireGauge::Awg, -3, *AwgDiameter(-3)}.Label()), QStringLiteral("AWG 4/0 (11.684 mm)"));
        QCOMPARE(QString::fromStdString(WireSize{WireGauge::Swg, -6, *SwgDiameter(-6)}.Label()), QStringLiteral("SWG 7/0 (12.700 mm)"));
        QCOMPARE(QString::fromStdString(WireSize{WireGauge::Swg, 24, *SwgDiameter(24)}.Label()), QStringLiteral("SWG 24 (0.559 mm)"));
        QCOMPARE(QString::fromStdString(WireSize{WireGauge::Metric, 0, 0.5}.Label()), QStringLiteral("0.5 mm"));
        QCOMPARE(int(MetricSeries().size()), 27);
        QCOMPARE(MetricSeries().front(), 0.100);
        QCOMPARE(MetricSeries()[7], 0.224);
    }

    // The overall diameter with the enamel: the published sizes, and the IEC allowance between them.
    void enamel_data()
    {
        QTest::addColumn<int>("gauge");  // 0 metric, 1 AWG, 2 SWG
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("grade");  // 0 bare
        QTest::addColumn<QString>("overall");
        QTest::newRow("IEC 0.5 grade 1") << 0 << 0.5 << 1 << "0.544";
        QTest::newRow("IEC 0.1 grade 2") << 0 << 0.1 << 2 << "0.125";
        QTest::newRow("IEC 1.0 grade 1") << 0 << 1.0 << 1 << "1.062";
        QTest::newRow("IEC 2.0 grade 2") << 0 << 2.0 << 2 << "2.112";
        QTest::newRow("between 0.3 and 0.4: 0.355 grade 1") << 0 << 0.355 << 1 << "0.392";  // 0.034 + 0.55 x 0.005
        QTest::newRow("thinner than listed keeps 17 %") << 0 << 0.06 << 1 << "0.070";
        // AWG by the same IEC maxima as every other size, not NEMA's nominal 0.431 and 0.295:
        // 0.4049 + 0.039 + 0.049 x 0.005, and 0.2546 + 0.047 + 0.092 x 0.005
        QTest::newRow("AWG 26 grade 1, IEC largest") << 1 << 26.0 << 1 << "0.444";
        QTest::newRow("AWG 30 grade 2, IEC largest") << 1 << 30.0 << 2 << "0.302";
        QTest::newRow("SWG 24 grade 1") << 2 << 24.0 << 1 << "0.605";
        QTest::newRow("SWG 20 grade 2") << 2 << 20.0 << 2 << "1.008";
        QTest::newRow("bare is its own") << 1 << 26.0 << 0 << "0.405";
    }
    void enamel()
    {
        QFETCH(int, gauge);
        QFETCH(double, size);
        QFETCH(int, grade);
        QFETCH(QString, overall);
        WireSize wire{WireGauge::Metric, 0, size};
        if (gauge == 1)
            wire = {WireGauge::Awg, int(size), *AwgDiameter(int(size))};
        if (gauge == 2)
            wire = {WireGauge::Swg, int(size), *SwgDiameter(int(size))};
        const Enamel enamel = grade == 0 ? Enamel::Bare : grade == 1 ? Enamel::Grade1 : Enamel::Grade2;
        QCOMPARE(Mm(OverallDiameter(wire, enamel)), overall);
    }

    // The closest pitch is the overall diameter; the others give the shape rules' best Q.
    void pitches()
    {
        const std::vector<double> p = PitchesFor(0.511, 0.541);
        QCOMPARE(p.front(), 0.541);
        QCOMPARE(int(p.size()), 5);
        QVERIFY(std::abs(p[3] - 0.511 / 0.6) < 1e-12);
        QCOMPARE(int(PitchesFor(0.5, 0.66).size()), 4);  // thick enamel: d/0.8 = 0.625 is closer than touching
    }

    void formerList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QStringList>("notUnderstood");
        QTest::newRow("commas") << "32, 40, 50" << "32 40 50" << QStringList();
        QTest::newRow("blanks, mm, out of order, twice") << "50mm; 32 40 mm 40" << "32 40 50" << QStringList();
        QTest::newRow("a typo kept as typed") << "4O, 50" << "50" << QStringList{"4O"};
        QTest::newRow("nothing usable") << "0 -5 1e400" << "" << QStringList{"0", "-5", "1e400"};
        QTest::newRow("empty") << "" << "" << QStringList();
    }
    void formerList()
    {
        QFETCH(QString, typed);
        QFETCH(QString, read);
        QFETCH(QStringList, notUnderstood);
        const FormerList list = ReadFormerList(typed.toStdString());
        QStringList diameters;
        for (double d : list.diameters)
            diameters << QString::number(d);
        QCOMPARE(diameters.join(' '), read);
        QCOMPARE(Texts(list.notUnderstood), notUnderstood);
    }

    void wireList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QStringList>("notUnderstood");
        QTest::newRow("an AWG range") << "AWG 24-26"
                                      << QStringList{"AWG 24 (0.511 mm)", "AWG 25 (0.455 mm)", "AWG 26 (0.405 mm)"}
                                      << QStringList();
        QTest::newRow("en dash, either way round, no blank") << "awg30\u201328"
                                                             << QStringList{"AWG 28 (0.321 mm)", "AWG 29 (0.286 mm)",
                                                                            "AWG 30 (0.255 mm)"}
                                                             << QStringList();
        QTest::newRow("SWG, metric, twice") << "SWG 24; 0.5; 0.5 mm"
                                            << QStringList{"SWG 24 (0.559 mm)", "0.5 mm"} << QStringList();
        QTest::newRow("a metric range takes the R20 series")
            << "0.2-0.3 mm" << QStringList{"0.2 mm", "0.224 mm", "0.25 mm", "0.28 mm"} << QStringList();
        QTest::newRow("thick sizes") << "AWG 4/0, SWG 7/0"
                                     << QStringList{"AWG 4/0 (11.684 mm)", "SWG 7/0 (12.700 mm)"} << QStringList();
        QTest::newRow("an exponent's minus is no range") << "1e-1, 2E-1 mm"
                                                         << QStringList{"0.1 mm", "0.2 mm"} << QStringList();
        QTest::newRow("what is not understood, as typed")
            << "AWG 60, xyz, 26, 0, AWG, 0.21-0.22, 0.5" << QStringList{"0.5 mm"}
            << QStringList{"AWG 60", "xyz", "26", "0", "AWG", "0.21-0.22"};
    }
    void wireList()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, read);
        QFETCH(QStringList, notUnderstood);
        const WireList list = ReadWireList(typed.toStdString());
        QCOMPARE(Labels(list.wires), read);
        QCOMPARE(Texts(list.notUnderstood), notUnderstood);
    }

    // A comma between two digits may be a decimal comma or may part two items: the lists
    // guess neither, read nothing, and give the stretch for the message ("0,8" in the
    // wires read as an 8 mm wire once). A comma beside a blank parts items.
    void commasBetweenDigits_data()
    {
        QTest::addColumn<bool>("formers");  // else wires
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stretch");  // empty: read as usual
        QTest::addColumn<int>("read");
        QTest::newRow("a wire of 0,8 mm") << false << "0,8" << "0,8" << 0;
        QTest::newRow("after a gauge") << false << "AWG 24, 0,8" << "0,8" << 0;
        QTest::newRow("in a metric range") << false << "0.2-0,5" << "0,5" << 0;
        QTest::newRow("a former of 32,5 mm") << true << "32,5" << "32,5" << 0;
        QTest::newRow("formers without blanks") << true << "32,40,50" << "32,40,50" << 0;
        QTest::newRow("a stop and a comma") << true << "40, 2.5,7" << "2.5,7" << 0;
        QTest::newRow("commas and blanks") << true << "32, 40 ,50" << "" << 3;
        QTest::newRow("semicolons") << true << "32;40;50" << "" << 3;
        QTest::newRow("wires apart") << false << "AWG 24-30, 0.5" << "" << 8;
    }
    void commasBetweenDigits()
    {
        QFETCH(bool, formers);
        QFETCH(QString, typed);
        QFETCH(QString, stretch);
        QFETCH(int, read);
        if (formers) {
            const FormerList list = ReadFormerList(typed.toStdString());
            QCOMPARE(QString::fromStdString(list.decimalComma), stretch);
            QCOMPARE(int(list.diameters.size()), read);
        } else {
            const WireList list = ReadWireList(typed.toStdString());
            QCOMPARE(QString::fromStdString(list.decimalComma), stretch);
            QCOMPARE(int(list.wires.size()), read);
        }
    }

    // 530-1700 kHz, 12-365 pF, 10 pF of stray, 40 and 50 mm formers, AWG 24-30 with grade 1
    // enamel, at most 100 mm long: the inductance window, and every coil listed covers the band
    // with its own capacitance and the stray, best Q at the centre first.
    void broadcastBand()
    {
        const DesignJob job = BroadcastBand();
        const DesignStock stock = Stock("AWG 24-30");
        const DesignOutcome out = DesignCoils(job, stock);
        QCOMPARE(int(out.status), int(DesignOutcome::Status::Ready));
        QVERIFY(out.coverable);
        QVERIFY(std::abs(out.neededRatio - 3.2075) < 1e-4);
        QVERIFY(std::abs(out.capacitorRatio - 4.1286) < 1e-4);
        QVERIFY(std::abs(out.largestParallel - 26.0) < 0.01);
        QCOMPARE(Mm(out.window->lowest), QStringLiteral("240.468"));
        QCOMPARE(Mm(out.window->highest), QStringLiteral("398.400"));
        // each coil's own capacitance, about 1.5 to 2 pF, narrows it
        QVERIFY(out.typicalSelfCapacitance > 1 && out.typicalSelfCapacitance < 2.5);
        QVERIFY(out.coilWindow->lowest < out.window->lowest && out.coilWindow->highest < out.window->highest);
        QVERIFY(std::abs(out.centreKhz - 949.21) < 0.01);
        QVERIFY(out.candidates.size() >= 20);
        double previousQ = 1e9;
        for (const CoilCandidate& c : out.candidates) {
            const QString row = QStringLiteral("%1 mm, %2, %3 turns").arg(c.former).arg(QString::fromStdString(c.wire.Label())).arg(c.turns);
            QVERIFY2(c.meetsJob && !c.turnsNeeded, qPrintable(row));
            // the 2 % margin at both ends: 519.4 and 1734 kHz reached
            QVERIFY2(*c.tunedLowestKhz <= 519.4 && *c.tunedHighestKhz >= 1734, qPrintable(row));
            QVERIFY2(c.inductance >= out.window->lowest && c.inductance <= out.window->highest, qPrintable(row));
            QVERIFY2(c.length <= 100 && c.length > 0, qPrintable(row));
            QVERIFY2(c.qCentre <= previousQ, qPrintable(row));
            previousQ = c.qCentre;
            QVERIFY2(c.spacing + c.wire.diameter >= std::round(c.overallDiameter * 1000) / 1000 - 1e-9, qPrintable(row));
            QVERIFY(c.resonanceMargin > 1 / 0.7);
            QVERIFY(std::abs(c.ceilingQ - 50 * (c.former + c.wire.diameter) / 10 * std::sqrt(0.94921)) < 0.1);
        }
        // Medhurst's reference for a 50 mm former at 949 kHz is about 244; the best coil gets near it
        const CoilCandidate& best = out.candidates.front();
        QCOMPARE(best.former, 50.0);
        QVERIFY2(best.qCentre > 0.9 * best.ceilingQ && best.qCentre < 1.1 * best.ceilingQ, qPrintable(QString::number(best.qCentre)));
        QVERIFY(*best.qLowest < best.qCentre && best.qCentre < *best.qHighest);
    }

    // Each former and wire gives its highest-Q coil over every spacing and turn count, and
    // its close-wound coil as the easiest to wind. Choosing the turns inside the band decides
    // it: at the row's own spacing one turn more or fewer, and the next spacings either side
    // at the same turns, either miss the band with its margin or give less Q.
    void highestQOfEachPair()
    {
        const DesignJob job = BroadcastBand();
        const DesignStock stock = Stock("AWG 24-30");
        const DesignOutcome out = DesignCoils(job, stock);
        QMap<QString, int> best;
        QMap<QString, int> easiest;
        const auto covers = [&](const Winding& w) {
            const double l = *RoundWireInductance(w);
            const double cs = *SelfCapacitanceKnight(w);
            const double lo = *ResonantFrequencyHz(l, 375 + cs) / 1e3;
            const double hi = *ResonantFrequencyHz(l, 22 + cs) / 1e3;
            return lo <= 530 * 0.98 && hi >= 1700 * 1.02;
        };
        const auto q = [](const Winding& w) {
            const double centre = std::sqrt(530.0 * 1700) * 1e3;  // the band's geometric centre
            return *Quality(centre, *RoundWireInductance(w), *AcResistance(w, centre));
        };
        for (const CoilCandidate& c : out.candidates) {
            const QString pair = QStringLiteral("%1 %2").arg(c.former).arg(QString::fromStdString(c.wire.Label()));
            if (c.easiestToWind) {
                ++easiest[pair];
                QVERIFY2(c.closeWound && std::abs(c.spacing - (std::round(c.overallDiameter * 1000) / 1000 - c.wire.diameter)) < 1e-9,
                         qPrintable(pair));
                QCOMPARE(c.spacerThread, 0.0);
            }
            if (!c.highestQ)
                continue;
            ++best[pair];
            const Winding w{c.turns, c.former, c.wire.diameter, c.spacing};
            QVERIFY2(covers(w), qPrintable(pair));
            QVERIFY2(std::abs(q(w) - c.qCentre) < 1e-9 * c.qCentre, qPrintable(pair));
            QVERIFY(std::abs(c.pitch - (c.spacing + c.wire.diameter)) < 1e-12);
            QVERIFY(c.closeWound || std::abs(c.spacerThread - (c.pitch - c.overallDiameter)) < 1e-12);
            for (const Winding& other : {Winding{c.turns + 1, c.former, c.wire.diameter, c.spacing},
                                         Winding{c.turns - 1, c.former, c.wire.diameter, c.spacing},
                                         Winding{c.turns, c.former, c.wire.diameter, c.spacing + 0.01},
                                         Winding{c.turns, c.former, c.wire.diameter, c.spacing - 0.01}}) {
                if (other.spacing < c.spacing && c.closeWound)
                    continue;
                if (other.Length() <= 100 && covers(other))
                    QVERIFY2(q(other) <= c.qCentre, qPrintable(QStringLiteral("%1: %2 turns, %3 mm").arg(pair).arg(other.turns).arg(other.spacing)));
            }
        }
        QCOMPARE(best.size(), 14);  // 2 formers x 7 wires, one each
        QCOMPARE(easiest.size(), 14);
        for (int n : best)
            QCOMPARE(n, 1);
        for (int n : easiest)
            QCOMPARE(n, 1);
    }

    // One pair worked independently, every spacing from 0.044 mm (AWG 24's grade 1 largest,
    // 0.5554 mm, less 0.511) in 0.01 mm steps and every turn count within 100 mm: the highest
    // Q at 949.21 kHz that reaches 519.4 and 1734 kHz is 251.29 with 120 turns spaced 0.324 mm
    // (294.113 uH; centring the band at that spacing would take fewer turns and less Q), and
    // the best close wound 160.32 with 109 turns.
    void oneOptimumWorkedIndependently()
    {
        const DesignOutcome out = DesignCoils(BroadcastBand(), Stock("AWG 24", {50}));
        QCOMPARE(int(out.candidates.size()), 2);
        const CoilCandidate& best = out.candidates[0];
        QVERIFY(best.highestQ && !best.easiestToWind);
        QCOMPARE(best.turns, 120);
        QCOMPARE(Mm(best.spacing), QStringLiteral("0.324"));
        QVERIFY2(std::abs(best.qCentre - 251.291) < 5e-3, qPrintable(QString::number(best.qCentre, 'f', 4)));
        QVERIFY(std::abs(best.inductance - 294.1125) < 1e-3);
        const CoilCandidate& close = out.candidates[1];
        QVERIFY(close.easiestToWind && close.closeWound && !close.highestQ);
        QCOMPARE(close.turns, 109);
        QCOMPARE(Mm(close.spacing), QStringLiteral("0.044"));
        QVERIFY2(std::abs(close.qCentre - 160.316) < 5e-3, qPrintable(QString::number(close.qCentre, 'f', 4)));
    }

    // The margin is the job's: with none a coil need only reach the band's ends; with 5 % it
    // must reach 503.5 and 1785 kHz, and a margin of half the band or more is no job.
    void margin_data()
    {
        QTest::addColumn<double>("margin");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("none") << 0.0 << 530.0 << 1700.0;
        QTest::newRow("5 %") << 0.05 << 503.5 << 1785.0;
    }
    void margin()
    {
        QFETCH(double, margin);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        DesignJob job = BroadcastBand();
        job.margin = margin;
        const DesignOutcome out = DesignCoils(job, Stock("AWG 26"));
        QVERIFY(!out.candidates.empty());
        bool tight = false;  // some coil uses the room the margin leaves: within 1 % of an end
        for (const CoilCandidate& c : out.candidates) {
            QVERIFY(c.meetsJob);
            QVERIFY(*c.tunedLowestKhz <= lowest + 1e-9 && *c.tunedHighestKhz >= highest - 1e-9);
            tight = tight || *c.tunedHighestKhz < highest * 1.01;
        }
        QVERIFY(tight);
        job.margin = 0.5;
        QCOMPARE(int(DesignCoils(job, Stock("AWG 26")).status), int(DesignOutcome::Status::BadJob));
    }

    // The margin is the band's entry, 0 to under a half, checked with the job's other rules
    // (an inductance at a frequency has none).
    void marginChecked_data()
    {
        QTest::addColumn<double>("margin");
        QTest::addColumn<bool>("band");
        QTest::addColumn<int>("fault");  // -1: none
        QTest::newRow("none") << 0.0 << true << -1;
        QTest::newRow("just under a half") << 0.499 << true << -1;
        QTest::newRow("a half") << 0.5 << true << int(DesignFault::MarginTooWide);
        QTest::newRow("more") << 0.7 << true << int(DesignFault::MarginTooWide);
        QTest::newRow("negative") << -0.01 << true << int(DesignFault::OutOfBound);
        QTest::newRow("not a number") << std::nan("") << true << int(DesignFault::OutOfBound);
        QTest::newRow("an inductance has none") << 0.7 << false << -1;
    }
    void marginChecked()
    {
        QFETCH(double, margin);
        QFETCH(bool, band);
        QFETCH(int, fault);
        DesignJob job = BroadcastBand();
        if (!band) {
            job.kind = DesignJob::Kind::Inductance;
            job.inductance = 5;
            job.frequencyKhz = 14000;
        }
        job.margin = margin;
        const std::vector<DesignProblem> problems = JobProblems(job);
        if (fault < 0) {
            QVERIFY(problems.empty());
            return;
        }
        QCOMPARE(problems.size(), std::size_t(1));
        QCOMPARE(int(problems[0].entry), int(DesignEntry::Margin));
        QCOMPARE(int(problems[0].fault), fault);
        QCOMPARE(int(DesignCoils(job, Stock("AWG 26")).status), int(DesignOutcome::Status::BadJob));
    }

    // Spreading is offered, before any search, to a band that uses under a quarter of the
    // swing: 40 m on 5-50 pF with 20 pF of stray uses 12.5 %, the broadcast band nearly all.
    void spreadSuggested_data()
    {
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::addColumn<double>("margin");
        QTest::addColumn<bool>("suggested");
        QTest::newRow("40 m, 12.5 %") << 7000.0 << 7300.0 << 0.02 << true;
        QTest::newRow("5900-7450 kHz, 58 %") << 5900.0 << 7450.0 << 0.02 << false;
        QTest::newRow("a job with a fault") << 7000.0 << 7300.0 << 0.5 << false;
    }
    void spreadSuggested()
    {
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QFETCH(double, margin);
        QFETCH(bool, suggested);
        DesignJob job;
        job.lowestKhz = lowest;
        job.highestKhz = highest;
        job.capacitanceMax = 50;
        job.capacitanceMin = 5;
        job.stray = 20;
        job.margin = margin;
        QCOMPARE(SpreadSuggested(job), suggested);
        QCOMPARE(SpreadSuggested(BroadcastBand()), false);
        job.kind = DesignJob::Kind::Inductance;
        job.inductance = 5;
        job.frequencyKhz = 7000;
        QCOMPARE(SpreadSuggested(job), false);
    }

    // The 40 m job: 7.0-7.3 MHz with 5-50 pF and 20 pF of stray on a 20 mm former with 1 mm
    // wire uses at most 12.5 % of the capacitor's swing; the bandspread capacitors of each coil
    // spread it over the whole dial, and the band they really tune after rounding is said.
    void fortyMetres()
    {
        DesignJob job;
        job.lowestKhz = 7000;
        job.highestKhz = 7300;
        job.capacitanceMax = 50;
        job.capacitanceMin = 5;
        job.stray = 20;
        const DesignOutcome out = DesignCoils(job, Stock("1", {20}, Enamel::Bare));
        QVERIFY(out.dialShare && std::abs(*out.dialShare - 0.125227) < 1e-6);
        QVERIFY(out.spreadSuggested);
        QVERIFY(!out.candidates.empty());
        for (const CoilCandidate& c : out.candidates) {
            QVERIFY(c.spread);
            QVERIFY(c.dialShare < 0.25);
            QVERIFY(!c.spread->parallelNegative);
            // exactly: C_ser in series with 5-50 pF, C_par + C_s + 20 pF across, tune the band with
            // its 2 % margin, 6860-7446 kHz
            const double s = c.spread->series;
            const double fixed = c.spread->parallel + c.selfCapacitance + 20;
            QVERIFY(std::abs(*ResonantFrequencyHz(c.inductance, fixed + 50 * s / (50 + s)) / 1e3 - 6860) < 1e-6);
            QVERIFY(std::abs(*ResonantFrequencyHz(c.inductance, fixed + 5 * s / (5 + s)) / 1e3 - 7446) < 1e-6);
            QVERIFY(c.spread->tunedLowestKhz > 6500 && c.spread->tunedHighestKhz < 7800);
        }
        DesignJob broadcast = BroadcastBand();
        QVERIFY(!DesignCoils(broadcast, Stock("AWG 26")).spreadSuggested);
    }

    // Medhurst's 50 D[cm] sqrt(f[MHz]) is what he measured for a coil about as long as it is
    // wide, the wire about 0.6 of the pitch: 1.2 mm wire at a 2 mm pitch on 32 mm (mean D
    // 33.2 mm), 17 turns long (l/D 1.04), at 7148.426 kHz: 50 x 3.32 x 2.673654 = 443.83. The
    // realistic Q of that coil meets it within 3 %; 41 turns at a 1.964 mm pitch (l/D 2.4)
    // go well above it, by the proximity table itself.
    void referenceQMetAtItsShape()
    {
        const double hz = 7148.426e3;
        const auto q = [hz](const Winding& w) {
            return *Quality(hz, *RoundWireInductance(w), *AcResistance(w, hz));
        };
        const double square = q(Winding{17, 32, 1.2, 0.8});
        QVERIFY2(std::abs(square / 443.83 - 1) < 0.03, qPrintable(QString::number(square)));
        const double longer = q(Winding{41, 32, 1.2, 0.764});
        QVERIFY2(longer > 1.15 * 443.83, qPrintable(QString::number(longer)));
    }

    // The 40 m job on a 32 mm former with 1.2 mm wire: the outcome names Medhurst's Q as what it
    // is, a reference for a coil about as long as it is wide, and the longer coil above it says
    // so in its row (519.4 over 443.83: 17 % above), so the outcome and the rows agree.
    void referenceQSaidTruly_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("above");
        QTest::newRow("it") << static_cast<int>(Language::Italian)
                            << QString::fromUtf8("Il Q misurato da Medhurst per una bobina ben fatta lunga circa quanto "
                                                 "\xC3\xA8 larga (50\xC2\xB7" "D\xC2\xB7\xE2\x88\x9A" "f a 7148.4 kHz), "
                                                 "un riferimento e non un limite: 32 mm: 444.")
                            << QStringLiteral("17 % sopra il Q misurato da Medhurst: stima del modello");
        QTest::newRow("en") << static_cast<int>(Language::English)
                            << QString::fromUtf8("Medhurst's measured Q for a well-made coil about as long as it is wide "
                                                 "(50\xC2\xB7" "D\xC2\xB7\xE2\x88\x9A" "f at 7148.4 kHz), a reference, "
                                                 "not a ceiling: 32 mm: 444.")
                            << QStringLiteral("17 % above Medhurst's measured Q: the model's estimate");
    }
    void referenceQSaidTruly()
    {
        QFETCH(int, language);
        QFETCH(QString, sentence);
        QFETCH(QString, above);
        DesignJob job;
        job.lowestKhz = 7000;
        job.highestKhz = 7300;
        job.capacitanceMax = 50;
        job.capacitanceMin = 5;
        job.stray = 10;
        DesignStock stock = Stock("1.2", {32});
        stock.longestWinding = 80;
        const DesignOutcome out = DesignCoils(job, stock);
        const auto lang = static_cast<Language>(language);
        const QStringList summary = Texts(design_text::Summary(out, job, lang));
        QVERIFY2(summary.contains(sentence), qPrintable(summary.join('\n')));
        bool seenAbove = false;
        for (std::size_t i = 0; i < out.candidates.size(); ++i) {
            const CoilCandidate& c = out.candidates[i];
            const QString notes = QString::fromStdString(
                design_text::Cell(c, static_cast<int>(i) + 1, design_text::kNotes, job, lang));
            QCOMPARE(notes.contains(above.mid(above.indexOf(' ') + 1)), c.qCentre >= 1.005 * c.ceilingQ);
            if (c.highestQ) {
                QVERIFY2(notes.contains(above), qPrintable(notes));
                seenAbove = true;
            }
        }
        QVERIFY(seenAbove);
    }

    // The bandspread's preferred values cover the band with its margin on every row. 7000-7300
    // kHz with 5-50 pF, 10 pF of stray, formers of 20, 25 and 32 mm, wires of 0.5 to 1.2 mm and
    // 80 mm of room: 24 coils, none of which the nearest values served (the 32 mm, 1 mm coil of
    // 27.817 uH and 1.408 pF needs 4.027 and 3.449 pF for the bare band; 3.9 and 3.3 pF tune
    // 7049.1-7340.6 kHz). With 2 % that coil needs 6.500 and 2.190 pF to tune 6860-7446 kHz;
    // 6.8 pF in series leaves 1.956-2.135 pF across, no E12 value, 8.2 pF leaves 0.897-1.910,
    // and 1.8 pF tunes 6705.4-7471.1 kHz.
    void spreadCoversEveryRow()
    {
        DesignJob job;
        job.lowestKhz = 7000;
        job.highestKhz = 7300;
        job.capacitanceMax = 50;
        job.capacitanceMin = 5;
        job.spread = true;
        DesignStock stock = Stock("0.5, 0.8, 1, 1.2", {20, 25, 32});
        stock.longestWinding = 80;
        const DesignOutcome out = DesignCoils(job, stock);
        QCOMPARE(out.candidates.size(), std::size_t(24));
        int covering = 0;
        for (const CoilCandidate& c : out.candidates) {
            QVERIFY(c.spread);
            QVERIFY2(c.spread->tunedLowestKhz <= 6860 && c.spread->tunedHighestKhz >= 7446,
                     qPrintable(QStringLiteral("%1 mm, %2: %3-%4 kHz")
                                    .arg(c.former)
                                    .arg(QString::fromStdString(c.wire.Label()))
                                    .arg(c.spread->tunedLowestKhz)
                                    .arg(c.spread->tunedHighestKhz)));
            covering += c.spread->Covers() ? 1 : 0;
        }
        QCOMPARE(covering, 24);
        const auto row = std::find_if(out.candidates.begin(), out.candidates.end(), [](const CoilCandidate& c) {
            return c.former == 32 && c.wire.diameter == 1 && c.highestQ;
        });
        QVERIFY(row != out.candidates.end());
        QVERIFY(std::abs(row->inductance - 27.817) < 5e-4 && std::abs(row->selfCapacitance - 1.408) < 5e-4);
        QVERIFY(std::abs(row->spread->series - 6.500) < 5e-4 && std::abs(row->spread->parallel - 2.190) < 5e-4);
        QCOMPARE(row->spread->roundedSeries, 8.2);
        QCOMPARE(*row->spread->roundedParallel, 1.8);
        // to 0.15 kHz: L and C_s above are rounded to 0.001, and 0.0005 pF moves the top 0.11 kHz
        QVERIFY(std::abs(row->spread->tunedLowestKhz - 6705.4) < 0.15);
        QVERIFY(std::abs(row->spread->tunedHighestKhz - 7471.1) < 0.15);
    }

    // At least N pF across the coil at the band's top, the 40 m job and stock above. Whatever
    // makes it up, all across the coil when it tunes f is 1/((2 pi f)^2 L), so N pF at 7300 kHz
    // keeps L at most 1/((2 pi 7.3 MHz)^2 N): 9.507 uH for 50 pF, 4.753 uH for 100 pF, 1.901 uH
    // for 250 pF. The 45 pF swing spreads 6860-7446 kHz only above (1/(2 pi 6.86 MHz)^2 -
    // 1/(2 pi 7.446 MHz)^2) / 45 pF = 1.809 uH. Without a minimum every row was about 28 uH,
    // with 18.6 pF in all.
    void minimumTank_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("mostL");
        QTest::newRow("50 pF") << 50.0 << 9.5066;
        QTest::newRow("100 pF") << 100.0 << 4.7533;
        QTest::newRow("250 pF") << 250.0 << 1.9013;
    }
    void minimumTank()
    {
        QFETCH(double, minimum);
        QFETCH(double, mostL);
        DesignJob job;
        job.lowestKhz = 7000;
        job.highestKhz = 7300;
        job.capacitanceMax = 50;
        job.capacitanceMin = 5;
        job.minimumTank = minimum;
        DesignStock stock = Stock("0.5, 0.8, 1, 1.2", {20, 25, 32});
        stock.longestWinding = 80;
        const DesignOutcome out = DesignCoils(job, stock);
        QCOMPARE(int(out.status), int(DesignOutcome::Status::Ready));
        QVERIFY(out.tankWindow);
        QVERIFY2(std::abs(out.tankWindow->lowest - 1.8086) < 1e-4, qPrintable(QString::number(out.tankWindow->lowest)));
        QVERIFY2(std::abs(out.tankWindow->highest - mostL) < 1e-4, qPrintable(QString::number(out.tankWindow->highest)));
        QVERIFY(!out.candidates.empty());
        QVERIFY(design_text::MeetsJob(out, job));
        QVERIFY(design_text::ColumnShown(design_text::kSpread, job));  // spread or not, its capacitors tune the band
        const double omega = 2 * 3.14159265358979 * 7.3e6;
        for (std::size_t i = 0; i < out.candidates.size(); ++i) {
            const CoilCandidate& c = out.candidates[i];
            const QString row = QStringLiteral("%1 mm, %2: %3 uH").arg(c.former).arg(QString::fromStdString(c.wire.Label())).arg(c.inductance);
            QVERIFY2(c.meetsJob, qPrintable(row));
            QVERIFY2(c.inductance > 1.8086 && c.inductance <= mostL, qPrintable(row));
            const double tank = 1 / (omega * omega * c.inductance * 1e-6) * 1e12;  // pF
            QVERIFY2(tank >= minimum, qPrintable(row));
            QVERIFY(c.tankAtTop && std::abs(*c.tankAtTop / tank - 1) < 1e-9);
            QVERIFY(c.spread && c.spread->fit != SpreadFit::NoRoom && !c.spread->parallelNegative);
            QVERIFY2(c.spread->tunedLowestKhz <= 6860 && c.spread->tunedHighestKhz >= 7446, qPrintable(row));
            const QString notes = QString::fromStdString(
                design_text::Cell(c, static_cast<int>(i) + 1, design_text::kNotes, job, Language::English));
            QVERIFY2(notes.startsWith(QString::fromStdString(FormatFixed(tank, 1)) + " pF across the coil at 7300 kHz"),
                     qPrintable(notes));
        }
        const QStringList summary = Texts(design_text::Summary(out, job, Language::English));
        QVERIFY2(summary.filter(QStringLiteral("At least %1 pF across the coil at 7300 kHz: L above 1.809 and at most %2")
                                    .arg(minimum)
                                    .arg(mostL, 0, 'f', 3))
                         .size() == 1,
                 qPrintable(summary.join('\n')));
        QVERIFY(summary.filter(QStringLiteral("Inductance that covers the band")).isEmpty());
    }

    // 300 pF at 7300 kHz asks for L at most 1.584 uH, below the 1.809 uH the swing needs: with
    // this capacitor under 100 pF x 4.7533 / 1.8086 = 262.8 pF. No coil, and the cause said.
    void minimumTankOutOfReach_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("said");
        QTest::newRow("en") << int(Language::English)
                            << "At least 300 pF across the coil at 7300 kHz asks for L at most 1.584 \u00B5H, but the "
                               "capacitor's swing spreads the band with its margin only above 1.809 \u00B5H: with this "
                               "capacitor, under 262.8 pF across the coil.";
        QTest::newRow("it") << int(Language::Italian)
                            << "Almeno 300 pF ai capi della bobina a 7300 kHz chiede L al massimo 1.584 \u00B5H, ma "
                               "l'escursione del condensatore allarga la banda col margine solo sopra 1.809 \u00B5H: "
                               "con questo condensatore meno di 262.8 pF ai capi della bobina.";
    }
    void minimumTankOutOfReach()
    {
        QFETCH(int, language);
        QFETCH(QString, said);
        DesignJob job;
        job.lowestKhz = 7000;
        job.highestKhz = 7300;
        job.capacitanceMax = 50;
        job.capacitanceMin = 5;
        job.minimumTank = 300;
        DesignStock stock = Stock("0.5, 0.8, 1, 1.2", {20, 25, 32});
        stock.longestWinding = 80;
        const DesignOutcome out = DesignCoils(job, stock);
        QVERIFY(out.candidates.empty());
        const auto lang = static_cast<Language>(language);
        QVERIFY(!design_text::MeetsJob(out, job));
        QCOMPARE(QString::fromStdString(design_text::Shortfall(out, job, lang)), said);
        const QStringList summary = Texts(design_text::Summary(out, job, lang));
        QVERIFY2(summary.contains(said), qPrintable(summary.join('\n')));
        QCOMPARE(summary.size(), 2);  // the capacitor's sentence and this one: no "no coil fits"
    }

    // The minimum is a capacitance above 0; an inductance job takes none.
    void minimumTankChecked_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<bool>("band");
        QTest::addColumn<bool>("fault");
        QTest::newRow("100 pF") << 100.0 << true << false;
        QTest::newRow("0 pF") << 0.0 << true << true;
        QTest::newRow("negative") << -5.0 << true << true;
        QTest::newRow("not a number") << std::nan("") << true << true;
        QTest::newRow("an inductance job") << 0.0 << false << false;
    }
    void minimumTankChecked()
    {
        QFETCH(double, minimum);
        QFETCH(bool, band);
        QFETCH(bool, fault);
        DesignJob job = BroadcastBand();
        if (!band) {
            job.kind = DesignJob::Kind::Inductance;
            job.inductance = 5;
            job.frequencyKhz = 14000;
        }
        job.minimumTank = minimum;
        const std::vector<DesignProblem> problems = JobProblems(job);
        QCOMPARE(problems.size(), std::size_t(fault ? 1 : 0));
        if (fault) {
            QCOMPARE(int(problems[0].entry), int(DesignEntry::MinimumTank));
            QCOMPARE(int(problems[0].fault), int(DesignFault::OutOfBound));
        }
        QCOMPARE(EntryApplies(DesignEntry::MinimumTank, job.kind), band);
    }

    // The enamel sets the closest pitch: close wound AWG 26 with grade 1 enamel is 0.039 mm
    // apart (the IEC grade's largest, 0.444 mm overall), grade 2 0.059 mm (0.464 mm), bare
    // wire touches.
    void enamelSetsTheClosestPitch()
    {
        for (auto [enamel, spacing] : {std::pair{Enamel::Grade1, 0.039}, {Enamel::Grade2, 0.059}, {Enamel::Bare, 0.0}}) {
            const DesignOutcome out = DesignCoils(BroadcastBand(), Stock("AWG 26", {40}, enamel));
            const auto close = std::find_if(out.candidates.begin(), out.candidates.end(),
                                            [](const CoilCandidate& c) { return c.closeWound; });
            QVERIFY(close != out.candidates.end());
            QVERIFY2(std::abs(close->spacing - spacing) < 1e-9, qPrintable(QString::number(close->spacing)));
        }
    }

    // 10-365 pF allows 28.2 pF of stray in all for this band.
    void strayAllowance()
    {
        const DesignOutcome out = DesignCoils(BroadcastBand(10), Stock("AWG 26"));
        QVERIFY(std::abs(out.largestParallel - 28.2) < 0.05);
    }

    // 530-5000 kHz with 12-365 pF: the capacitor covers 4.13, the band needs 9.43; with the
    // bottom reached the top stops at 2188 kHz. The coils that get closest are listed, the
    // highest top first, none meeting the job.
    void impossibleBand()
    {
        DesignJob job = BroadcastBand();
        job.highestKhz = 5000;
        const DesignOutcome out = DesignCoils(job, Stock("AWG 24-30"));
        QCOMPARE(int(out.status), int(DesignOutcome::Status::Ready));
        QVERIFY(!out.coverable);
        QVERIFY(std::abs(out.neededRatio - 9.434) < 1e-3);
        QVERIFY(out.largestParallel < 0);  // not even with no stray at all
        QVERIFY(std::abs(out.topReachedKhz - 2188.2) < 0.1);
        QVERIFY(!out.window->Covers());
        QVERIFY(!out.candidates.empty());
        double previousTop = 1e9;
        for (const CoilCandidate& c : out.candidates) {
            QVERIFY(!c.meetsJob);
            QVERIFY(*c.tunedLowestKhz <= 530);
            QVERIFY(*c.tunedHighestKhz < 5000 && *c.tunedHighestKhz <= previousTop);
            previousTop = *c.tunedHighestKhz;
        }
    }

    // 25 pF of stray: the capacitor would still cover the band (up to 26.0 pF), but not once
    // each coil adds its own 1.5 pF or so; the window says so and lists the closest.
    void ownCapacitanceSpoilsIt()
    {
        DesignJob job = BroadcastBand();
        job.stray = 25;
        const DesignOutcome out = DesignCoils(job, Stock("AWG 24-30"));
        QVERIFY(out.coverable && out.coilsFallShort);
        QVERIFY(out.typicalSelfCapacitance > 1);
        QVERIFY(out.window->Covers() && !out.coilWindow->Covers());
        QVERIFY(!out.candidates.empty());
        double previousTop = 1e9;
        for (const CoilCandidate& c : out.candidates) {
            QVERIFY(!c.meetsJob);
            QVERIFY(*c.tunedHighestKhz <= previousTop);
            previousTop = *c.tunedHighestKhz;
        }
        job.stray = 20;  // with 20 pF the coils' own capacitance still leaves room
        QVERIFY(!DesignCoils(job, Stock("AWG 24-30")).coilsFallShort);
    }

    // 5 uH at 14 MHz: the whole turns nearest it, within 1 %; a fraction of a turn said where
    // whole turns miss by more.
    void inductanceJob()
    {
        DesignJob job;
        job.kind = DesignJob::Kind::Inductance;
        job.inductance = 5;
        job.frequencyKhz = 14000;
        DesignStock stock = Stock("1, 1.5", {20, 30}, Enamel::Bare);
        const DesignOutcome out = DesignCoils(job, stock);
        QCOMPARE(int(out.status), int(DesignOutcome::Status::Ready));
        QVERIFY(!out.candidates.empty());
        for (const CoilCandidate& c : out.candidates) {
            QVERIFY(!c.tunedLowestKhz && !c.qLowest);
            if (c.meetsJob)
                QVERIFY(std::abs(c.inductance / 5 - 1) <= 0.01);
            QVERIFY(c.resonanceMargin > 1 / 0.7);
        }
        QVERIFY(out.candidates.front().meetsJob);
        // a tenth of a microhenry on a 50 mm former lies between one turn and two
        job.inductance = 0.15;
        stock = Stock("1", {50}, Enamel::Bare);
        const DesignOutcome few = DesignCoils(job, stock);
        QVERIFY(!few.candidates.empty());
        const CoilCandidate& c = few.candidates.front();
        QVERIFY(!c.meetsJob);
        QVERIFY(c.turnsNeeded && *c.turnsNeeded > 1 && *c.turnsNeeded < 2);
    }

    // The room: no winding longer than allowed, no more wire than allowed.
    void room()
    {
        DesignStock stock = Stock("AWG 24-30");
        stock.longestWinding = 60;
        stock.longestWire = 15.0;
        const DesignOutcome out = DesignCoils(BroadcastBand(), stock);
        QVERIFY(!out.candidates.empty());
        for (const CoilCandidate& c : out.candidates) {
            QVERIFY(c.length <= 60);
            QVERIFY(c.wireLength <= 15.0);
        }
    }

    // A job or a stock that cannot be searched says so; a search told to stop stops.
    void badJobsAndStopping()
    {
        DesignJob upsideDown = BroadcastBand();
        upsideDown.capacitanceMin = 400;
        QCOMPARE(int(DesignCoils(upsideDown, Stock("AWG 26")).status), int(DesignOutcome::Status::BadJob));
        DesignJob reversed = BroadcastBand();
        reversed.lowestKhz = 2000;
        QCOMPARE(int(DesignCoils(reversed, Stock("AWG 26")).status), int(DesignOutcome::Status::BadJob));
        DesignJob negativeStray = BroadcastBand();
        negativeStray.stray = -1;
        QCOMPARE(int(DesignCoils(negativeStray, Stock("AWG 26")).status), int(DesignOutcome::Status::BadJob));
        QCOMPARE(int(DesignCoils(BroadcastBand(), Stock("")).status), int(DesignOutcome::Status::NoStock));
        QCOMPARE(int(DesignCoils(BroadcastBand(), Stock("AWG 26", {})).status), int(DesignOutcome::Status::NoStock));
        int calls = 0;
        const DesignOutcome stopped = DesignCoils(BroadcastBand(), Stock("AWG 24-30"), [&](double done) {
            ++calls;
            return done < 0.5;
        });
        QCOMPARE(int(stopped.status), int(DesignOutcome::Status::Stopped));
        QVERIFY(stopped.candidates.empty());
        QCOMPARE(calls, 7);  // 14 former-and-wire pairs, stopped at half
    }

    // The worked figures for 240 uH on a 50 mm former at 949 kHz, spaced to d/p 0.6:
    // 0.5 mm wire Q about 245 on 84 mm, 0.3 mm wire Q about 186 on 38 mm.
    void workedFigures_data()
    {
        QTest::addColumn<double>("wire");
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("length");
        QTest::newRow("0.5 mm") << 0.5 << 245.0 << 84.0;
        QTest::newRow("0.3 mm") << 0.3 << 186.0 << 38.0;
    }
    void workedFigures()
    {
        QFETCH(double, wire);
        QFETCH(double, q);
        QFETCH(double, length);
        const double spacing = wire / 0.6 - wire;
        int turns = 1;
        while (*RoundWireInductance({turns, 50 - wire, wire, spacing}) < 240)
            ++turns;
        const Winding w{turns, 50 - wire, wire, spacing};
        const double got = *Quality(949e3, *RoundWireInductance(w), *AcResistance(w, 949e3));
        QVERIFY2(std::abs(got / q - 1) < 0.03, qPrintable(QString::number(got)));
        QVERIFY2(std::abs(w.Length() / length - 1) < 0.03, qPrintable(QString::number(w.Length())));
    }

    // The capacitors a row hands to the analysis: the preferred pair as the row shows them
    // (none across when it offers none), with a trimmer the middle of its range, (1.96 +
    // 2.14) / 2 = 2.05 pF; nothing for a row with no spread shown, L too large, or an
    // inductance job. With a minimum across the coil the capacitors are what tune the band:
    // they go with the row whether the spread choice is on or not.
    void paddersOffered_data()
    {
        QTest::addColumn<int>("fit");           // SpreadFit
        QTest::addColumn<bool>("spreadShown");  // the job's spread choice
        QTest::addColumn<bool>("band");         // else an inductance job
        QTest::addColumn<bool>("minimum");      // at least 100 pF across the coil asked
        QTest::addColumn<double>("across");     // the rounded parallel with a pair
        QTest::addColumn<double>("series");     // expected; 0: nothing
        QTest::addColumn<double>("parallel");   // expected; 0: nothing
        QTest::newRow("pair") << int(SpreadFit::Pair) << true << true << false << 1.8 << 8.2 << 1.8;
        QTest::newRow("pair, none across") << int(SpreadFit::Pair) << true << true << false << 0.0 << 8.2 << 0.0;
        QTest::newRow("trimmer") << int(SpreadFit::Trimmer) << true << true << false << 0.0 << 8.2 << 2.05;
        QTest::newRow("L too large") << int(SpreadFit::NoRoom) << true << true << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("spread not shown") << int(SpreadFit::Pair) << false << true << false << 1.8 << 0.0 << 0.0;
        QTest::newRow("inductance job") << int(SpreadFit::Pair) << true << false << false << 1.8 << 0.0 << 0.0;
        QTest::newRow("a minimum across, spread not shown") << int(SpreadFit::Pair) << false << true << true << 68.0
                                                            << 8.2 << 68.0;
        QTest::newRow("a minimum across, trimmer") << int(SpreadFit::Trimmer) << false << true << true << 0.0 << 8.2
                                                   << 2.05;
        QTest::newRow("a minimum across, inductance job") << int(SpreadFit::Pair) << true << false << true << 1.8
                                                          << 0.0 << 0.0;
    }
    void paddersOffered()
    {
        QFETCH(int, fit);
        QFETCH(bool, spreadShown);
        QFETCH(bool, band);
        QFETCH(bool, minimum);
        QFETCH(double, across);
        QFETCH(double, series);
        QFETCH(double, parallel);
        DesignJob job;
        job.kind = band ? DesignJob::Kind::Band : DesignJob::Kind::Inductance;
        job.spread = spreadShown;
        if (minimum)
            job.minimumTank = 100;
        CoilCandidate coil;
        Bandspread s;
        s.fit = static_cast<SpreadFit>(fit);
        s.series = 6.5;
        s.parallel = 2.19;
        s.roundedSeries = 8.2;
        if (s.fit == SpreadFit::Pair)
            s.roundedParallel = across;
        if (s.fit == SpreadFit::Trimmer) {
            s.trimmerLowest = 1.96;
            s.trimmerHighest = 2.14;
        }
        coil.spread = s;
        const OfferedPadders p = PaddersOffered(coil, job);
        QCOMPARE(p.series.value_or(0), series);
        QCOMPARE(p.parallel.value_or(0), parallel);
        QCOMPARE(bool(p.series), series != 0);
        QCOMPARE(bool(p.parallel), parallel != 0);
    }
    // the table's heads in each language's own words, never English in their place
    void headsInEachLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("band");
        QTest::addColumn<QString>("head");
        QTest::newRow("Italian as ever") << 0 << int(design_text::kSpacing) << true << "Spaziatura [mm]";
        QTest::newRow("German wire") << 2 << int(design_text::kWire) << true << "Draht";
        QTest::newRow("French Q at f") << 3 << int(design_text::kQCentre) << false << QString::fromUtf8("Q \xC3\xA0 f");
        QTest::newRow("Spanish winding") << 4 << int(design_text::kWinding) << true << QString::fromUtf8("C\xC3\xB3mo bobinar");
        QTest::newRow("Spanish band") << 4 << int(design_text::kBand) << true << "Banda [kHz]";
    }
    void headsInEachLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, column);
        QFETCH(bool, band);
        QFETCH(QString, head);
        const DesignJob::Kind kind = band ? DesignJob::Kind::Band : DesignJob::Kind::Inductance;
        QCOMPARE(QString::fromUtf8(design_text::ColumnHead(column, kind, static_cast<Language>(language))), head);
    }
};

QTEST_GUILESS_MAIN(DesignTest)
#include "tst_design.moc"
