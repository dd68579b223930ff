// The engine's requests, as any face asks them: the example coil's figures
// (the values the main window and the analysis window show for it), the
// backward calculations, the tuning range, the design search with its
// progress and stop, a report read from memory; and each kind of bad input as
// its error value, the input it is about and the values involved.
#include "engine/engine.h"

#include "numbers/number_text.h"
#include "support/locale_pin.h"

#include <QFile>
#include <QtTest/QtTest>

using namespace coilab;
using namespace coilab::engine;

Q_DECLARE_METATYPE(coilab::engine::ErrorCode)
Q_DECLARE_METATYPE(coilab::engine::Input)

namespace {

QString Fixed(const std::optional<double>& value, int decimals = 3)
{
    return value ? QString::fromStdString(FormatFixed(*value, decimals)) : QStringLiteral("(nothing)");
}

// 100 turns of 0.5 mm wire on 30 mm, close wound, tuned by 300 and 10 pF.
CoilRequest ExampleCoil()
{
    CoilRequest q;
    q.turns = 100;
    q.former = 30;
    q.wire = 0.5;
    q.capacitanceMax = 300;
    q.capacitanceMin = 10;
    return q;
}

QStringList Values(const Error& e)
{
    QStringList out;
    for (const std::string& v : e.values)
        out << QString::fromStdString(v);
    return out;
}

// A request's input set to a value, or left out.
void Set(CoilRequest& q, Input input, std::optional<double> value)
{
    switch (input) {
    case Input::Turns: q.turns = value; break;
    case Input::Former: q.former = value; break;
    case Input::Wire: q.wire = value; break;
    case Input::Spacing: q.spacing = value; break;
    case Input::CapacitanceMax: q.capacitanceMax = value; break;
    case Input::CapacitanceMin: q.capacitanceMin = value; break;
    case Input::Stray: q.stray = value; break;
    case Input::Permittivity: q.permittivity = value; break;
    case Input::WorkingFrequency: q.workingFrequency = value; break;
    case Input::Series: q.series = value; break;
    case Input::Parallel: q.parallel = value; break;
    default: QFAIL("no such input of the coil");
    }
}

DesignRequest BroadcastBand()
{
    DesignRequest q;
    q.low = 530;
    q.high = 1700;
    q.capacitanceMax = 365;
    q.capacitanceMin = 12;
    q.formers = "40, 50";
    q.wires = "AWG 24-30";
    q.longest = 100;
    return q;
}

}  // namespace

class EngineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::PinLocaleFromEnvironment(); }

    // The example coil as the main window's fields and the analysis window give it.
    void exampleCoil_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("expected");
        const CoilResult r = RunCoil(ExampleCoil());
        QVERIFY(r.errors.empty());
        QVERIFY(r.computed);
        QTest::newRow("Wheeler") << Fixed(r.figures.inductance) << "143.680";
        QTest::newRow("wire section") << Fixed(r.figures.wireSection) << "0.196";
        QTest::newRow("wire resistance") << Fixed(r.figures.wireResistance) << "0.854";
        QTest::newRow("wire length") << Fixed(r.figures.wireLength) << "9.582";
        QTest::newRow("coil length") << Fixed(r.figures.coilLength) << "50.000";
        QTest::newRow("length ratio") << Fixed(r.figures.lengthRatio) << "1.667";
        QTest::newRow("centre distance") << Fixed(r.figures.centreDistance) << "0.500";
        QTest::newRow("lowest frequency") << Fixed(r.lowest->frequencyKhz) << "766.587";
        QTest::newRow("lowest wavelength") << Fixed(r.lowest->wavelengthM) << "391.074";
        QTest::newRow("lowest Q(RLF)") << Fixed(r.lowest->qrlf) << "810.363";
        QTest::newRow("highest frequency") << Fixed(r.highest->frequencyKhz) << "4198.769";
        QTest::newRow("highest wavelength") << Fixed(r.highest->wavelengthM) << "71.400";
        QTest::newRow("highest Q(RLF)") << Fixed(r.highest->qrlf) << "4438.542";
        QTest::newRow("current sheet") << Fixed(r.analysis.currentSheet) << "144.269";
        QTest::newRow("round wire") << Fixed(r.analysis.roundWire) << "142.575";
        QTest::newRow("Wheeler's error") << Fixed(r.analysis.wheelerError, 2) << "-0.41";
        QTest::newRow("proximity") << Fixed(r.analysis.proximityFactor) << "4.623";
        QTest::newRow("self-capacitance") << Fixed(r.analysis.selfCapacitance) << "1.083";
        QTest::newRow("tunes to") << Fixed(r.analysis.lowest.tunedKhz) << "768.166";
        QTest::newRow("realistic Q") << Fixed(r.analysis.lowest.realisticQ) << "91.603";
        QTest::newRow("terminal inductance") << Fixed(r.analysis.lowest.effectiveInductance, 2) << "143.09";
    }
    void exampleCoil()
    {
        QFETCH(QString, figure);
        QFETCH(QString, expected);
        QCOMPARE(figure, expected);
    }

    // A bandspread's capacitors and the stray reach "tunes to": 50 turns of 1 mm on
    // 32 mm spaced 0.612, 50 pF and 10 pF stray. By hand (L 27.817 uH, C_s 1.408 pF):
    // 1/(2 pi sqrt(L 61.408 pF)) = 3850.81 kHz; with 8.2 pF in series and 1.8 across,
    // 50 x 8.2 / 58.2 + 1.8 = 8.8447 pF, 1/(2 pi sqrt(L 20.2527 pF)) = 6705.39 kHz.
    void coilTakesTheBandspread_data()
    {
        QTest::addColumn<std::optional<double>>("series");
        QTest::addColumn<std::optional<double>>("parallel");
        QTest::addColumn<double>("tuned");
        QTest::newRow("direct") << std::optional<double>() << std::optional<double>() << 3850.81;
        QTest::newRow("bandspread") << std::optional<double>(8.2) << std::optional<double>(1.8) << 6705.39;
    }
    void coilTakesTheBandspread()
    {
        QFETCH(std::optional<double>, series);
        QFETCH(std::optional<double>, parallel);
        QFETCH(double, tuned);
        CoilRequest q;
        q.turns = 50;
        q.former = 32;
        q.wire = 1;
        q.spacing = 0.612;
        q.capacitanceMax = 50;
        q.capacitanceMin = 5;
        q.stray = 10;
        q.series = series;
        q.parallel = parallel;
        const CoilResult r = RunCoil(q);
        QVERIFY(r.errors.empty());
        QVERIFY2(std::abs(*r.analysis.lowest.tunedKhz - tuned) < 0.1, qPrintable(Fixed(r.analysis.lowest.tunedKhz)));
        QVERIFY(r.strayGiven);
        QVERIFY(!r.permittivityGiven);
    }

    // Each bad input of the coil as its error: a missing or bad turns, former or wire
    // leaves no figures; a bad capacitor, stray, permittivity or working frequency is
    // left out and the coil's own figures stay.
    void coilErrors_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<std::optional<double>>("value");
        QTest::addColumn<ErrorCode>("code");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("computed");
        using V = std::optional<double>;
        QTest::newRow("no turns") << Input::Turns << V() << ErrorCode::Missing << QStringList{} << false;
        QTest::newRow("no wire") << Input::Wire << V() << ErrorCode::Missing << QStringList{} << false;
        QTest::newRow("no turns at all") << Input::Turns << V(0) << ErrorCode::NotAboveZero << QStringList{"0"} << false;
        QTest::newRow("a former of nothing") << Input::Former << V(-2.5) << ErrorCode::NotAboveZero << QStringList{"-2.5"} << false;
        QTest::newRow("a wire beyond any")
            << Input::Wire << V(1000) << ErrorCode::OutsideRange << QStringList{"1000", "0.001", "100", "mm"} << false;
        QTest::newRow("overlapping turns") << Input::Spacing << V(-0.1) << ErrorCode::TurnsOverlap << QStringList{"-0.1"} << false;
        QTest::newRow("no capacitor") << Input::CapacitanceMax << V(0) << ErrorCode::NotAboveZero << QStringList{"0"} << true;
        QTest::newRow("a capacitor beyond any") << Input::CapacitanceMin << V(1e8) << ErrorCode::OutsideRange
                                                << QStringList{"100000000", "0.01", "10000000", "pF"} << true;
        QTest::newRow("a negative stray") << Input::Stray << V(-1) << ErrorCode::BelowZero << QStringList{"-1"} << true;
        QTest::newRow("a former thinner than air") << Input::Permittivity << V(0.5) << ErrorCode::BelowOne
                                                   << QStringList{"0.5"} << true;
        QTest::newRow("a frequency of nothing") << Input::WorkingFrequency << V(0) << ErrorCode::NotAboveZero
                                                << QStringList{"0"} << true;
        QTest::newRow("a negative capacitor across") << Input::Parallel << V(-3) << ErrorCode::BelowZero
                                                     << QStringList{"-3"} << true;
    }
    void coilErrors()
    {
        QFETCH(Input, input);
        QFETCH(std::optional<double>, value);
        QFETCH(ErrorCode, code);
        QFETCH(QStringList, values);
        QFETCH(bool, computed);
        CoilRequest q = ExampleCoil();
        Set(q, input, value);
        const CoilResult r = RunCoil(q);
        QCOMPARE(r.errors.size(), std::size_t(1));
        QCOMPARE(r.errors[0].code, code);
        QCOMPARE(r.errors[0].field, input);
        QCOMPARE(Values(r.errors[0]), values);
        QCOMPARE(r.computed, computed);
        // the coil's own figures stay where only its circuit was wrong
        QCOMPARE(Fixed(r.figures.inductance), computed ? QStringLiteral("143.680") : QStringLiteral("(nothing)"));
    }

    // A number as typed into a field: the engine's one strict, locale-free reading.
    void typed_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("value");
        QTest::addColumn<std::optional<ErrorCode>>("code");
        using V = std::optional<double>;
        using C = std::optional<ErrorCode>;
        QTest::newRow("empty: not given") << Input::Wire << "" << V() << C();
        QTest::newRow("a decimal") << Input::Wire << "0.5" << V(0.5) << C();
        QTest::newRow("an exponent") << Input::CapacitanceMax << "1.5e2" << V(150) << C();
        QTest::newRow("a decimal comma") << Input::Wire << "0,5" << V() << C(ErrorCode::DecimalComma);
        QTest::newRow("words") << Input::Former << "abc" << V() << C(ErrorCode::NotANumber);
        QTest::newRow("blanks around") << Input::Former << " 30" << V() << C(ErrorCode::NotANumber);
        QTest::newRow("turns in a fraction") << Input::Turns << "12.5" << V() << C(ErrorCode::NotWhole);
        QTest::newRow("turns with an exponent") << Input::Turns << "1e12" << V() << C(ErrorCode::NotWhole);
        QTest::newRow("turns beyond 32 bits") << Input::Turns << "99999999999" << V() << C(ErrorCode::TooLarge);
        QTest::newRow("beyond a double") << Input::Wire << "1e400" << V() << C(ErrorCode::TooLarge);
        QTest::newRow("whole turns") << Input::Turns << "100" << V(100) << C();
    }
    void typed()
    {
        QFETCH(Input, input);
        QFETCH(QString, text);
        QFETCH(std::optional<double>, value);
        QFETCH(std::optional<ErrorCode>, code);
        const Typed t = ReadTyped(input, text.toStdString());
        QCOMPARE(t.value, value);
        QCOMPARE(t.error.has_value(), code.has_value());
        if (code) {
            QCOMPARE(t.error->code, *code);
            QCOMPARE(t.error->field, input);
            QCOMPARE(Values(*t.error), QStringList{text});
        }
    }

    // The main window's backward formulas.
    void backward_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("expected");
        TurnsRequest turns;
        turns.inductance = 59.109;
        turns.former = 30;
        turns.wire = 0.5;
        const TurnsResult fifty = RunTurns(turns);
        QVERIFY(fifty.errors.empty());
        QTest::newRow("turns") << QString::number(fifty.turns.value_or(-1)) << "50";
        turns.inductance = 59;
        QTest::newRow("the turns' inductance") << Fixed(RunTurns(turns).figures.inductance) << "59.109";
        turns.inductance = 143.68;
        QTest::newRow("the turns' wire") << Fixed(RunTurns(turns).figures.wireLength) << "9.582";
        QTest::newRow("the turns' ratio") << Fixed(RunTurns(turns).figures.lengthRatio) << "1.667";
        QTest::newRow("capacitance") << Fixed(RunCapacitance({1000, 84.434}).capacitance) << "300.001";
        QTest::newRow("inductance") << Fixed(RunInductance({1000, 300}).inductance) << "84.434";
        // 10 GHz on 0.01 pF wants 1/(4 pi^2 x 1e20 x 1e-14) H = 0.02533 uH, the field's 0.025
        QTest::newRow("the edges") << Fixed(RunInductance({10000000, 0.01}).inductance) << "0.025";
        const TuningRangeResult range = RunTuningRange({143.68, 300, 10});
        QVERIFY(range.errors.empty());
        QTest::newRow("range's lowest") << Fixed(range.lowest->frequencyKhz) << "766.587";
        QTest::newRow("range's top") << Fixed(range.highest->frequencyKhz) << "4198.769";
        QTest::newRow("range's longest wave") << Fixed(range.lowest->wavelengthM) << "391.074";
        QTest::newRow("range's shortest wave") << Fixed(range.highest->wavelengthM) << "71.400";
    }
    void backward()
    {
        QFETCH(QString, figure);
        QFETCH(QString, expected);
        QCOMPARE(figure, expected);
    }

    // Wheeler's formula without a root, said as values: which limit, and the figures of it.
    void turnsWithoutRoot_data()
    {
        QTest::addColumn<double>("inductance");
        QTest::addColumn<double>("former");
        QTest::addColumn<double>("wire");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<ErrorCode>("code");
        QTest::addColumn<Input>("field");
        QTest::addColumn<QStringList>("values");
        // a pitch above 0.9 of the mean radius: 0.9 x (1 + 0.1) / 2 = 0.495 mm
        QTest::newRow("two positive roots") << 10.0 << 1.0 << 0.1 << 1.0 << ErrorCode::NoTurnsForSpacing << Input::Spacing
                                            << QStringList{"10", "1", "0.495"};
        QTest::newRow("no real root") << 0.001 << 10.0 << 1.0 << 100.0 << ErrorCode::NoTurnsForSpacing << Input::Spacing
                                      << QStringList{"0.001", "100", "4.95"};
        QTest::newRow("below one turn") << 0.00001 << 30.0 << 0.5 << 0.0 << ErrorCode::BelowOneTurn << Input::Inductance
                                        << QStringList{"0.00001"};
    }
    void turnsWithoutRoot()
    {
        QFETCH(double, inductance);
        QFETCH(double, former);
        QFETCH(double, wire);
        QFETCH(double, spacing);
        QFETCH(ErrorCode, code);
        QFETCH(Input, field);
        QFETCH(QStringList, values);
        const TurnsResult r = RunTurns({inductance, former, wire, spacing});
        QCOMPARE(r.errors.size(), std::size_t(1));
        QCOMPARE(r.errors[0].code, code);
        QCOMPARE(r.errors[0].field, field);
        QCOMPARE(Values(r.errors[0]), values);
        QVERIFY(!r.turns);
    }

    // The backward requests name what they lack.
    void backwardMissing()
    {
        const CapacitanceResult c = RunCapacitance({std::nullopt, 84.434});
        QCOMPARE(c.errors.size(), std::size_t(1));
        QCOMPARE(c.errors[0].code, ErrorCode::Missing);
        QCOMPARE(c.errors[0].field, Input::Frequency);
        QVERIFY(!c.capacitance);
        const InductanceResult i = RunInductance({0, std::nullopt});
        QCOMPARE(i.errors.size(), std::size_t(2));
        QCOMPARE(i.errors[0].code, ErrorCode::NotAboveZero);
        QCOMPARE(i.errors[1].field, Input::CapacitanceMax);
        const TuningRangeResult range = RunTuningRange({std::nullopt, 300, 10});
        QCOMPARE(range.errors.size(), std::size_t(1));
        QCOMPARE(range.errors[0].field, Input::Inductance);
        QVERIFY(!range.lowest);
    }

    // The design's job and stock, checked as the search's own rules check them.
    void designErrors_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<ErrorCode>("code");
        QTest::addColumn<Input>("field");
        QTest::addColumn<QList<Input>>("also");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("both jobs") << 0 << ErrorCode::TwoJobs << Input::Low << QList<Input>{Input::Inductance} << QStringList{};
        QTest::newRow("no job") << 1 << ErrorCode::NoJob << Input::None
                                << QList<Input>{Input::Low, Input::High, Input::CapacitanceMax, Input::CapacitanceMin,
                                                Input::Inductance, Input::Frequency}
                                << QStringList{};
        QTest::newRow("the band upside down") << 2 << ErrorCode::HighNotAbove << Input::High << QList<Input>{Input::Low}
                                              << QStringList{"500", "900"};
        QTest::newRow("no formers") << 3 << ErrorCode::Missing << Input::Formers << QList<Input>{} << QStringList{};
        QTest::newRow("a minimum for an inductance") << 4 << ErrorCode::BandOnly << Input::MinimumTank << QList<Input>{}
                                                     << QStringList{};
        QTest::newRow("a comma in the wires") << 5 << ErrorCode::ListDecimalComma << Input::Wires << QList<Input>{}
                                              << QStringList{"0,5"};
        QTest::newRow("formers not understood") << 6 << ErrorCode::NotUnderstood << Input::Formers << QList<Input>{}
                                                << QStringList{"big"};
        QTest::newRow("a capacitor upside down") << 7 << ErrorCode::CapacitorUpsideDown << Input::CapacitanceMin
                                                 << QList<Input>{Input::CapacitanceMax} << QStringList{"400", "365"};
        QTest::newRow("a margin of half the band") << 8 << ErrorCode::MarginTooWide << Input::Margin << QList<Input>{}
                                                   << QStringList{"50"};
        QTest::newRow("a minimum beyond any capacitor") << 9 << ErrorCode::OutsideRange << Input::MinimumTank
                                                        << QList<Input>{}
                                                        << QStringList{"100000000", "0.01", "10000000", "pF"};
    }
    void designErrors()
    {
        QFETCH(int, change);
        QFETCH(ErrorCode, code);
        QFETCH(Input, field);
        QFETCH(QList<Input>, also);
        QFETCH(QStringList, values);
        DesignRequest q = BroadcastBand();
        switch (change) {
        case 0: q.inductance = 100; break;
        case 1: q.low = q.high = q.capacitanceMax = q.capacitanceMin = std::nullopt; break;
        case 2: q.low = 900; q.high = 500; break;
        case 3: q.formers.reset(); break;
        case 4:
            q.low = q.high = q.capacitanceMax = q.capacitanceMin = std::nullopt;
            q.inductance = 100;
            q.frequency = 1000;
            q.minimumTank = 50;
            break;
        case 5: q.wires = "AWG 24, 0,5"; break;
        case 6: q.formers = "40, big"; break;
        case 7: q.capacitanceMin = 400; break;
        case 8: q.margin = 50; break;
        case 9: q.minimumTank = 1e8; break;
        }
        const DesignResult r = RunDesign(q);
        QVERIFY(!r.errors.empty());
        QCOMPARE(r.errors[0].code, code);
        QCOMPARE(r.errors[0].field, field);
        QCOMPARE(QList<Input>(r.errors[0].also.begin(), r.errors[0].also.end()), also);
        QCOMPARE(Values(r.errors[0]), values);
        QVERIFY(!r.outcome);
    }

    // The search tells its progress once per former and wire, and stops when told.
    void designProgressAndStop()
    {
        DesignRequest q = BroadcastBand();
        QList<double> told;
        q.progress = [&](double share) {
            told << share;
            return true;
        };
        const DesignResult done = RunDesign(q);
        QVERIFY(done.errors.empty());
        QVERIFY(done.outcome);
        QVERIFY(!done.outcome->candidates.empty());
        QCOMPARE(told.size(), 14);  // two formers by seven wires
        QCOMPARE(told.last(), 1.0);
        q.progress = [](double) { return false; };
        const DesignResult stopped = RunDesign(q);
        QCOMPARE(stopped.errors.size(), std::size_t(1));
        QCOMPARE(stopped.errors[0].code, ErrorCode::SearchStopped);
        QVERIFY(!stopped.outcome);
    }

    // For 7000-7300 kHz on a 5-50 pF dial the second coil is 50 turns on 32 mm, and the
    // band is spread over the dial unless told not to.
    void designSpread_data()
    {
        QTest::addColumn<SpreadChoice>("choice");
        QTest::addColumn<bool>("spread");
        QTest::newRow("auto") << SpreadChoice::Auto << true;
        QTest::newRow("no") << SpreadChoice::No << false;
    }
    void designSpread()
    {
        QFETCH(SpreadChoice, choice);
        QFETCH(bool, spread);
        DesignRequest q;
        q.low = 7000;
        q.high = 7300;
        q.capacitanceMax = 50;
        q.capacitanceMin = 5;
        q.formers = "20, 25, 32";
        q.wires = "0.5, 0.8, 1, 1.2";
        q.longest = 80;
        q.spread = choice;
        const DesignResult r = RunDesign(q);
        QVERIFY(r.errors.empty());
        QCOMPARE(r.job.spread, spread);
        QCOMPARE(r.job.stray, 10.0);  // the band's stray when not given
        QCOMPARE(r.outcome->candidates.at(1).turns, 50);
        QCOMPARE(r.outcome->candidates.at(1).former, 32.0);
    }

    // A saved report's text, read from memory: the example coil, or the reader's word on it.
    void report_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Italian") << "report_it.txt";
        QTest::newRow("English") << "report_en.txt";
    }
    void report()
    {
        QFETCH(QString, file);
        QFile f(qEnvironmentVariable("COILAB_TEST_DATA") + "/" + file);
        QVERIFY2(f.open(QIODevice::ReadOnly), "run through ctest: COILAB_TEST_DATA names the reports");
        ReportRequest q;
        q.text = f.readAll().toStdString();
        q.name = file.toStdString();
        q.stray = 5;
        const CoilResult r = RunReport(q);
        QVERIFY(r.errors.empty());
        QCOMPARE(r.coil.turns, 100);
        QCOMPARE(Fixed(r.figures.inductance), QStringLiteral("143.680"));
        QCOMPARE(Fixed(r.lowest->frequencyKhz), QStringLiteral("766.587"));
        QCOMPARE(r.circuit.strayCapacitance, 5.0);
        QVERIFY(r.strayGiven);
    }
    void reportUnreadable()
    {
        ReportRequest q;
        q.text = "Pellaro Coilab\r\n\r\nNumber of turns          : 100\r\n";
        q.name = "short.txt";
        const CoilResult r = RunReport(q);
        QCOMPARE(r.errors.size(), std::size_t(1));
        QCOMPARE(r.errors[0].code, ErrorCode::ReportUnreadable);
        QCOMPARE(r.errors[0].field, Input::Report);
        QVERIFY(!r.errors[0].values.empty());
        QVERIFY(!r.computed);
    }

    // Every input the faces name has a key, and the key names it back.
    void keys_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("key");
        QTest::newRow("turns") << Input::Turns << "turns";
        QTest::newRow("C max") << Input::CapacitanceMax << "cmax";
        QTest::newRow("a minimum across the coil") << Input::MinimumTank << "min-tank";
        QTest::newRow("the working frequency") << Input::WorkingFrequency << "working-frequency";
    }
    void keys()
    {
        QFETCH(Input, input);
        QFETCH(QString, key);
        QCOMPARE(QString::fromStdString(std::string(Key(input))), key);
        QCOMPARE(InputKeyed(key.toStdString()), input);
    }
};

QTEST_GUILESS_MAIN(EngineTest)
#include "tst_engine.moc"
