// coilab-calc run as a user runs it: the example coil's figures in JSON, CSV
// and text in both languages, ranges, the backward formulas, turns without a
// solution, the design of a broadcast coil, saved reports, the command line's
// faults and the help. Every expected figure is a literal worked out apart
// from the program.
#include "support/held_file.h"
#include "support/locale_pin.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

namespace {

struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// This build's coilab-calc (COILAB_CALC_PATH is where it lies from this program's folder).
QString BuiltProgram() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(COILAB_CALC_PATH)); }

// The program under test: this build's, or the one COILAB_CALC names (with
// COILAB_CALC_RUNNER to start it, as wine starts the Windows build).
QString Program() { return qEnvironmentVariable("COILAB_CALC", BuiltProgram()); }

// Two minutes: the sanitized build of the largest stock takes seconds alone and
// several times that on a loaded machine; only a run that hangs reaches it.
Outcome Calc(const QStringList& args)
{
    QProcess p;
    const QString runner = qEnvironmentVariable("COILAB_CALC_RUNNER");
    if (runner.isEmpty())
        p.start(Program(), args);
    else
        p.start(runner, QStringList{Program()} + args);
    Outcome o;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        o.err = "(the program did not finish normally)";
        return o;
    }
    o.status = p.exitCode();
    o.out = p.readAllStandardOutput();
    o.err = p.readAllStandardError();
    return o;
}

QStringList Args(const char* line) { return QString::fromUtf8(line).split(' ', Qt::SkipEmptyParts); }

// The output parsed as one JSON object; an empty object when it is not one.
QJsonObject Json(const QByteArray& out)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qWarning("not a JSON object (%s): %s", qPrintable(error.errorString()), out.left(300).constData());
    return doc.object();
}

QList<QByteArray> Lines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The cells of a CSV line by the header's keys (none of the cells here is quoted).
QHash<QString, QString> CsvRow(const QByteArray& header, const QByteArray& line)
{
    const QStringList keys = QString::fromUtf8(header).split(',');
    const QStringList cells = QString::fromUtf8(line).split(',');
    QHash<QString, QString> row;
    for (qsizetype i = 0; i < keys.size() && i < cells.size(); ++i)
        row.insert(keys[i], cells[i]);
    return row;
}

const char* const kExampleCoil = "coil --turns 100 --former 30 --wire 0.5 --spacing 0 --cmax 300 --cmin 10";

// The coil's keys without a capacitor, then those the capacitor adds, in their order.
const QStringList kCoilKeys = {
    "turns", "former_mm", "wire_mm", "spacing_mm", "inductance_wheeler_uH", "wire_section_mm2", "wire_resistance_ohm",
    "wire_length_m", "coil_length_mm", "length_ratio", "centre_distance_mm", "inductance_current_sheet_uH",
    "inductance_round_wire_uH", "wheeler_error_percent", "proximity_factor", "self_capacitance_pF",
    "self_resonance_kHz"};
const QStringList kCircuitKeys = {
    "stray_pF", "former_permittivity", "cmax_pF", "lowest_frequency_kHz", "lowest_wavelength_m", "lowest_q_rlf",
    "lowest_q_rlc", "lowest_tuned_kHz", "lowest_tuned_difference_percent", "lowest_skin_depth_mm",
    "lowest_ac_resistance_ohm", "lowest_realistic_q", "lowest_terminal_inductance_uH", "lowest_terminal_q", "cmin_pF",
    "highest_frequency_kHz", "highest_wavelength_m", "highest_q_rlf", "highest_q_rlc", "highest_tuned_kHz",
    "highest_tuned_difference_percent", "highest_skin_depth_mm", "highest_ac_resistance_ohm", "highest_realistic_q",
    "highest_terminal_inductance_uH", "highest_terminal_q"};

// The example coil's figures as the windows round them, printed without trailing zeros.
const QList<QPair<const char*, const char*>> kExampleFigures = {
    {"turns", "100"},
    {"former_mm", "30"},
    {"wire_mm", "0.5"},
    {"spacing_mm", "0"},
    {"inductance_wheeler_uH", "143.68"},
    {"wire_section_mm2", "0.196"},
    {"wire_resistance_ohm", "0.854"},
    {"wire_length_m", "9.582"},
    {"coil_length_mm", "50"},
    {"length_ratio", "1.667"},
    {"centre_distance_mm", "0.5"},
    {"inductance_current_sheet_uH", "144.269"},
    {"inductance_round_wire_uH", "142.575"},
    {"wheeler_error_percent", "-0.41"},
    {"proximity_factor", "4.623"},
    {"self_capacitance_pF", "1.083"},
    {"stray_pF", "0"},
    {"former_permittivity", "1"},
    {"cmax_pF", "300"},
    {"lowest_frequency_kHz", "766.587"},
    {"lowest_wavelength_m", "391.074"},
    {"lowest_q_rlf", "810.363"},
    {"lowest_q_rlc", "810.363"},
    {"lowest_tuned_kHz", "768.166"},
    {"lowest_tuned_difference_percent", "0.21"},
    {"lowest_skin_depth_mm", "0.0754"},
    {"lowest_ac_resistance_ohm", "7.512"},
    {"lowest_realistic_q", "91.603"},
    {"lowest_terminal_inductance_uH", "143.09"},
    {"lowest_terminal_q", "91.273"},
    {"cmin_pF", "10"},
    {"highest_frequency_kHz", "4198.769"},
    {"highest_wavelength_m", "71.4"},
    {"highest_q_rlf", "4438.542"},
    {"highest_q_rlc", "4438.542"},
    {"highest_tuned_kHz", "4003.741"},
    {"highest_tuned_difference_percent", "-4.64"},
    {"highest_skin_depth_mm", "0.033"},
    {"highest_ac_resistance_ohm", "15.741"},
    {"highest_realistic_q", "227.85"},
    {"highest_terminal_inductance_uH", "158.019"},
    {"highest_terminal_q", "205.582"},
};

// Knight's self-resonance of the example coil: 15.287 MHz, to 0.01 %.
bool NearExampleSelfResonance(double kHz) { return std::abs(kHz / 15287.0 - 1) < 1e-4; }

const char* const kBroadcastBand =
    "design --low 530 --high 1700 --cmax 365 --cmin 12 --stray 10 --formers 40,_50 --wires AWG_24-30 --enamel 1 "
    "--longest 100";

// The design's command line; "_" stands for a blank inside an argument.
QStringList DesignArgs(const char* line)
{
    QStringList args = Args(line);
    for (QString& a : args)
        a.replace('_', ' ');
    return args;
}

const QStringList kDesignCoilKeys = {
    "former_mm", "wire", "wire_mm", "turns", "spacing_mm", "close_wound", "length_mm", "length_over_diameter",
    "inductance_uH", "self_capacitance_pF", "band_low_kHz", "band_high_kHz", "q_low", "q_centre", "q_high",
    "best_q_medhurst", "self_resonance_kHz", "resonance_margin", "wire_length_m", "meets_job", "turns_needed",
    "reference_q_medhurst", "pitch_mm", "spacer_thread_mm", "highest_q", "easiest_to_wind", "dial_share",
    "spread_series_pF", "spread_parallel_pF", "spread_series_rounded_pF", "spread_parallel_rounded_pF",
    "spread_low_kHz", "spread_high_kHz", "spread_covers", "spread_trimmer_min_pF", "spread_trimmer_max_pF"};

QString Fixture(const char* name) { return qEnvironmentVariable("COILAB_TEST_DATA") + '/' + QLatin1String(name); }

}  // namespace

class CalcCliTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        coilab::test::PinLocaleFromEnvironment();
        const QFileInfo program(Program());
        QVERIFY2(qEnvironmentVariableIsEmpty("COILAB_CALC_RUNNER") ? program.isExecutable() : program.isFile(),
                 qPrintable(Program()));
        QVERIFY2(!qEnvironmentVariable("COILAB_TEST_DATA").isEmpty(), "run through ctest: COILAB_TEST_DATA names the reports");
    }

    // Every figure of both windows for the example coil, parsed back from JSON.
    void coilJson_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        for (const auto& [key, value] : kExampleFigures)
            QTest::newRow(key) << QString::fromLatin1(key) << QString::fromLatin1(value);
    }
    void coilJson()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const Outcome o = Calc(Args(kExampleCoil) << "--json");
        QCOMPARE(o.status, 0);
        QCOMPARE(o.err, QByteArray());
        const QJsonObject coil = Json(o.out);
        QVERIFY2(coil.value(key).isDouble(), qPrintable(key));
        QCOMPARE(coil.value(key).toDouble(), expected.toDouble());
    }

    // The keys are the documented ones, a well-behaved coil has no warnings, and
    // the self-resonance (known to 0.01 %) comes with them.
    void coilJsonKeys()
    {
        const Outcome o = Calc(Args(kExampleCoil) << "--json");
        const QJsonObject coil = Json(o.out);
        QStringList keys = coil.keys();
        QStringList documented = kCoilKeys + kCircuitKeys;
        documented << "warnings";
        keys.sort();
        documented.sort();
        QCOMPARE(keys, documented);
        QCOMPARE(coil.value("warnings").toArray(), QJsonArray());
        QVERIFY2(NearExampleSelfResonance(coil.value("self_resonance_kHz").toDouble()), o.out.constData());

        // without a capacitor there is no circuit to tell of
        const QJsonObject bare = Json(Calc(Args("coil --turns 100 --former 30 --wire 0.5 --json")).out);
        keys = bare.keys();
        documented = kCoilKeys;
        documented << "warnings";
        keys.sort();
        documented.sort();
        QCOMPARE(keys, documented);
    }

    // Figures that cannot be computed are null, and the inputs' warnings are listed.
    void coilJsonNullsAndWarnings()
    {
        // C min above C max: the main window's mark on the capacitor, as a warning
        const Outcome o = Calc(Args("coil --turns 100 --former 30 --wire 0.5 --cmax 10 --cmin 300 --json"));
        QCOMPARE(o.status, 0);
        const QJsonArray warnings = Json(o.out).value("warnings").toArray();
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings[0].toString(), QStringLiteral("C min is above C max"));

        // near its self-resonance the coil's Q means nothing
        const QJsonObject near = Json(Calc(Args("coil --turns 400 --former 100 --wire 0.2 --cmin 1 --json")).out);
        QVERIFY(near.value("highest_tuned_kHz").isDouble());
        QVERIFY(near.value("highest_realistic_q").isNull());
        QVERIFY(near.value("highest_terminal_q").isNull());
        QVERIFY(near.value("warnings").toArray().first().toString().startsWith("The self-resonance is below three"));
    }

    // The former's permittivity and the stray enter the analysis.
    void coilAnalysisSettings()
    {
        const Outcome o = Calc(Args(kExampleCoil) << "--permittivity" << "2.3" << "--stray" << "5" << "--json");
        QCOMPARE(o.status, 0);
        const QJsonObject coil = Json(o.out);
        QCOMPARE(coil.value("self_capacitance_pF").toDouble(), 1.421);
        QCOMPARE(coil.value("lowest_tuned_kHz").toDouble(), 761.446);
        QCOMPARE(coil.value("highest_tuned_kHz").toDouble(), 3289.276);
        QCOMPARE(coil.value("stray_pF").toDouble(), 5.0);
        QCOMPARE(coil.value("former_permittivity").toDouble(), 2.3);
        // the main window's figures ignore both
        QCOMPARE(coil.value("lowest_frequency_kHz").toDouble(), 766.587);
    }

    // A bandspread's fixed capacitors: the design's row of 50 turns of 1 mm wire at 0.612 mm on
    // 32 mm (L 27.817 uH, C_s 1.408 pF), 5-50 pF, 10 pF of stray. By hand 1/(2 pi sqrt(L C)),
    // C = C_v C_ser / (C_v + C_ser) + C_par + 11.408 pF: 8.2 and 1.8 pF give 6705.39 and
    // 7471.09 kHz; 8.2 alone 7024.82 and 7920.83; 1.8 alone 3795.59 and 7071.86. The main
    // window's frequency stays 4234.357 kHz at 50 pF; printed after the permittivity, only when given.
    void coilBandspreadCapacitors_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("8.2 in series, 1.8 across") << "--series 8.2 --parallel 1.8" << 6705.39 << 7471.09;
        QTest::newRow("8.2 in series") << "--series 8.2" << 7024.82 << 7920.83;
        QTest::newRow("1.8 across") << "--parallel 1.8" << 3795.59 << 7071.86;
    }
    void coilBandspreadCapacitors()
    {
        QFETCH(QString, options);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const QString coil = QStringLiteral("coil --turns 50 --former 32 --wire 1 --spacing 0.612 --cmax 50 --cmin 5 "
                                            "--stray 10 ");
        const Outcome o = Calc(Args(qPrintable(coil + options + " --csv")));
        QCOMPARE(o.status, 0);
        const QList<QByteArray> lines = Lines(o.out);
        QCOMPARE(lines.size(), 2);
        const QHash<QString, QString> row = CsvRow(lines[0], lines[1]);
        QVERIFY2(std::abs(row.value("lowest_tuned_kHz").toDouble() - lowest) < 0.1, qPrintable(row.value("lowest_tuned_kHz")));
        QVERIFY2(std::abs(row.value("highest_tuned_kHz").toDouble() - highest) < 0.1,
                 qPrintable(row.value("highest_tuned_kHz")));
        QCOMPARE(row.value("lowest_frequency_kHz"), QStringLiteral("4234.357"));
        // the keys as without them, the given ones after the permittivity
        QStringList keys = kCoilKeys + kCircuitKeys;
        int at = keys.indexOf("former_permittivity") + 1;
        if (options.contains("--series"))
            keys.insert(at++, "series_capacitor_pF");
        if (options.contains("--parallel"))
            keys.insert(at, "parallel_capacitor_pF");
        QCOMPARE(QString::fromUtf8(lines[0]), keys.join(','));
        // without them, not a word of them
        const QByteArray plain = Calc(Args(qPrintable(coil))).out;
        QVERIFY(!plain.contains("capacitor  ") && !plain.contains("Series capacitor"));
    }

    // The two capacitors refused as every decimal option is: a comma, nothing in series, a
    // negative one across, in the language asked.
    void coilBandspreadRefused_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("comma") << "--series 8,2"
                               << "coilab-calc: --series: \"8,2\" is not a number. No comma here: the decimal "
                                  "separator is the full stop (0.8, not 0,8)";
        QTest::newRow("nothing in series") << "--series 0" << "coilab-calc: --series: \"0\" must be above 0";
        QTest::newRow("negative across, Italian")
            << "--parallel -1 --lang it" << QString::fromUtf8("coilab-calc: --parallel: \"-1\" deve essere 0 o più");
    }
    void coilBandspreadRefused()
    {
        QFETCH(QString, options);
        QFETCH(QString, message);
        const Outcome o = Calc(Args(qPrintable("coil --turns 50 --former 32 --wire 1 --cmax 50 " + options)));
        QCOMPARE(o.status, 2);
        QCOMPARE(o.out, QByteArray());
        QCOMPARE(QString::fromUtf8(Lines(o.err).value(0)), message);
    }

    void coilCsv()
    {
        const Outcome o = Calc(Args(kExampleCoil) << "--csv");
        QCOMPARE(o.status, 0);
        const QList<QByteArray> lines = Lines(o.out);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(QString::fromUtf8(lines[0]), (kCoilKeys + kCircuitKeys).join(','));
        const QHash<QString, QString> row = CsvRow(lines[0], lines[1]);
        QCOMPARE(row.size(), kCoilKeys.size() + kCircuitKeys.size());
        for (const auto& [key, value] : kExampleFigures)
            QCOMPARE(row.value(key), QString::fromLatin1(value));
        QVERIFY(NearExampleSelfResonance(row.value("self_resonance_kHz").toDouble()));

        // what cannot be computed is an empty cell: the Q near the self-resonance
        const QList<QByteArray> near = Lines(Calc(Args("coil --turns 400 --former 100 --wire 0.2 --cmin 1 --csv")).out);
        QCOMPARE(near.size(), 2);
        QCOMPARE(CsvRow(near[0], near[1]).value("highest_realistic_q"), QString());
        QCOMPARE(CsvRow(near[0], near[1]).value("cmin_pF"), QStringLiteral("1"));
    }

    // Text: label, value aligned, unit, in the language asked.
    void coilText_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("line");
        const QString example = QString::fromLatin1(kExampleCoil);
        QTest::newRow("en inductance") << example << R"(^  Inductance \(Wheeler\) +143\.68 +µH$)";
        QTest::newRow("en resistance") << example << R"(^  Wire resistance +0\.854 +Ω$)";
        QTest::newRow("en Wheeler's error") << example << R"(^  Wheeler's error +-0\.41 +%$)";
        QTest::newRow("en lowest frequency") << example << R"(^Lowest frequency\n  C max +300 +pF\n  Frequency +766\.587 +kHz$)";
        QTest::newRow("it inductance") << "--lang it " + example << R"(^  Induttanza \(Wheeler\) +143\.68 +µH$)";
        QTest::newRow("it self-capacitance") << example + " --lang it" << R"(^  Capacità propria \(Knight\) +1\.083 +pF$)";
        QTest::newRow("it highest frequency")
            << example + " --lang it" << R"(^Frequenza massima\n  C min +10 +pF\n  Frequenza +4198\.769 +kHz$)";
        // the main window's two Q values use the wire's DC resistance, and say so
        QTest::newRow("en Q from DC resistance")
            << example << R"(^  Q\(RLF\) from DC resistance +810\.363$\n  Q\(RLC\) from DC resistance +810\.363$)";
        QTest::newRow("it Q from DC resistance")
            << example + " --lang it" << R"(^  Q\(RLF\) dalla resistenza in continua +4438\.542$)";
        QTest::newRow("en the lumped model's limit")
            << "coil --turns 25 --former 25 --wire 1 --spacing 1 --frequency 3500"
            << R"(^  Lumped model's limit \(the lower of Knight's and L with the self-capacitance\) +62124\.138 +kHz$)";
        QTest::newRow("en no figure") << "coil --turns 400 --former 100 --wire 0.2 --cmin 1"
                                      << R"(^  Inductance at the terminals +— +µH$)";
        QTest::newRow("en warning") << "coil --turns 100 --former 30 --wire 0.5 --cmax 10 --cmin 300"
                                    << R"(^Warning: C min is above C max$)";
        QTest::newRow("it warning") << "--lang it coil --turns 100 --former 30 --wire 0.5 --cmax 10 --cmin 300"
                                    << R"(^Attenzione: C min è maggiore di C max$)";
        QTest::newRow("backward formula") << "inductance --frequency 1000 --cmax 300"
                                          << R"(^Inductance +84\.434 +µH$)";
    }
    void coilText()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, line);
        const Outcome o = Calc(arguments.split(' '));
        QCOMPARE(o.status, 0);
        const QString text = QString::fromUtf8(o.out);
        const QRegularExpression wanted(line, QRegularExpression::MultilineOption);
        QVERIFY2(wanted.match(text).hasMatch(), qPrintable(text));
    }

    // The values of a figure line up on their decimal point.
    void textAlignment()
    {
        const QString text = QString::fromUtf8(Calc(Args(kExampleCoil)).out);
        qsizetype inductance = -1;
        qsizetype ratio = -1;
        for (const QString& l : text.split('\n')) {
            if (l.startsWith("  Inductance (Wheeler)"))
                inductance = l.indexOf('.');
            if (l.startsWith("  Length/diameter ratio"))
                ratio = l.indexOf("1.667") + 1;
        }
        QVERIFY(inductance > 0);
        QCOMPARE(ratio, inductance);
    }

    // The coil at a working frequency: 25 turns of 1 mm spaced 1 mm on 25 mm at 3.5 MHz. Worked
    // from the models: L 6.70418 uH, C_s 0.97898 pF, x = (2 pi f)^2 L C_s = 0.0031742; R =
    // phi R_dc R_ac/R_dc in annealed copper 0.56939 ohm; L_eff 6.7255 uH, R_eff 0.57302 ohm,
    // reactance 147.902 ohm, Q at the terminals 258.1; Knight's self-resonance 75.710 MHz.
    void workingFrequency_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("frequency") << "working_frequency_kHz" << 3500.0 << 0.0;
        QTest::newRow("L at the terminals") << "working_terminal_inductance_uH" << 6.7255 << 1e-3;
        QTest::newRow("series resistance") << "working_resistance_ohm" << 0.5694 << 1e-4;
        QTest::newRow("R at the terminals") << "working_terminal_resistance_ohm" << 0.5730 << 1e-4;
        QTest::newRow("reactance") << "working_reactance_ohm" << 147.902 << 2e-3;
        QTest::newRow("Q at the terminals") << "working_terminal_q" << 258.1 << 0.1;
        QTest::newRow("ratio to self-resonance") << "working_share_of_self_resonance" << 0.0462 << 1e-4;
        QTest::newRow("annealed copper") << "copper_resistivity_ohm_mm2_per_m" << 0.017241 << 1e-6;
    }
    void workingFrequency()
    {
        QFETCH(QString, key);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        const Outcome o = Calc(Args("coil --turns 25 --former 25 --wire 1 --spacing 1 --frequency 3500 --json"));
        QCOMPARE(o.status, 0);
        const QJsonObject coil = Json(o.out);
        QVERIFY2(coil.value(key).isDouble(), qPrintable(key));
        QVERIFY2(std::abs(coil.value(key).toDouble() - expected) <= tolerance,
                 qPrintable(QString::number(coil.value(key).toDouble(), 'g', 10)));
        QCOMPARE(coil.value("working_too_close_to_resonance").toBool(), false);
    }

    // 2000 turns of 0.1 mm on 20 mm resonate with their own capacitance at 1156.03 kHz: at
    // 1150 kHz the coil is too close to resonance, said, and no terminal inductance is given
    // (the lumped model would print some 97 times L); a range of frequencies gives a row each.
    void workingFrequencyNearResonance()
    {
        const Outcome o = Calc(Args("coil --turns 2000 --former 20 --wire 0.1 --frequency 1150 --json"));
        QCOMPARE(o.status, 0);
        const QJsonObject coil = Json(o.out);
        QCOMPARE(coil.value("working_too_close_to_resonance").toBool(), true);
        QVERIFY(coil.value("working_terminal_inductance_uH").isNull());
        QVERIFY(coil.value("working_terminal_q").isNull());
        QVERIFY(std::abs(coil.value("working_resonance_limit_kHz").toDouble() - 1156.03) < 0.01);
        const QJsonArray warnings = coil.value("warnings").toArray();
        QVERIFY(std::any_of(warnings.begin(), warnings.end(), [](const QJsonValue& w) {
            return w.toString().contains(QStringLiteral("too close to resonance (1156.0"));
        }));
        const Outcome sweep = Calc(Args("coil --turns 2000 --former 20 --wire 0.1 --frequency 400:1200:400 --json"));
        QCOMPARE(sweep.status, 0);
        QStringList close;
        for (const auto& row : Json(sweep.out).value("rows").toArray())
            close << (row.toObject().value("working_too_close_to_resonance").toBool() ? "yes" : "no");
        QCOMPARE(close, (QStringList{"no", "no", "yes"}));  // above 0.7 x 1156.03 = 809.2 kHz
    }

    // The 40 m job: the band uses at most 12.5 % of the swing, so --spread auto gives every coil
    // its bandspread capacitors (exact ones that tune 7000 and 7300 kHz, and rounded ones); --spread
    // no leaves them out of the text table; --margin and --series are taken as given.
    void designSpread_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("spread");
        QTest::addColumn<double>("margin");
        QTest::newRow("auto") << "" << true << 2.0;
        QTest::newRow("no, 5 %") << "--spread no --margin 5" << false << 5.0;
        QTest::newRow("yes, E24") << "--spread yes --series E24" << true << 2.0;
    }
    void designSpread()
    {
        QFETCH(QString, extra);
        QFETCH(bool, spread);
        QFETCH(double, margin);
        const Outcome o = Calc(Args("design --low 7000 --high 7300 --cmax 50 --cmin 5 --stray 20 --formers 20 --wires 1 "
                                    "--enamel bare --longest 100 --json")
                               << extra.split(' ', Qt::SkipEmptyParts));
        QCOMPARE(o.status, 0);
        const QJsonObject all = Json(o.out);
        const QJsonObject summary = all.value("summary").toObject();
        QCOMPARE(summary.value("spread").toBool(), spread);
        QCOMPARE(summary.value("margin_percent").toDouble(), margin);
        QVERIFY(std::abs(summary.value("dial_share").toDouble() - 0.125) < 1e-3);
        const QJsonArray coils = all.value("coils").toArray();
        QVERIFY(!coils.isEmpty());
        for (const auto& coil : coils) {
            const QJsonObject c = coil.toObject();
            QVERIFY(c.value("spread_series_pF").toDouble() > 0);
            QVERIFY(c.value("spread_parallel_pF").toDouble() >= 0);
            QVERIFY(c.value("band_low_kHz").toDouble() <= 7000 * (1 - margin / 100) + 1e-3);
            QVERIFY(c.value("band_high_kHz").toDouble() >= 7300 * (1 + margin / 100) - 1e-3);
            const double rounded = c.value("spread_series_rounded_pF").toDouble();
            if (extra.contains(QStringLiteral("E24")))  // a value of the E24 decade
                QVERIFY(QList<double>({1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7, 5.1,
                                       5.6, 6.2, 6.8, 7.5, 8.2, 9.1})
                            .contains(std::round(rounded / std::pow(10.0, std::floor(std::log10(rounded))) * 10) / 10));
        }
        const Outcome text = Calc(Args("design --low 7000 --high 7300 --cmax 50 --cmin 5 --stray 20 --formers 20 --wires 1 "
                                       "--enamel bare --longest 100 --lang en")
                                  << extra.split(' ', Qt::SkipEmptyParts));
        QCOMPARE(text.out.contains("Bandspread: C series / C parallel [pF]"), spread);
        QVERIFY(text.out.contains("Ranked by realistic Q at 7148.4 kHz"));
    }

    // Every row's bandspread capacitors tune beyond both ends of the band with its margin,
    // 6860-7446 kHz: 24 coils for 7000-7300 kHz with 5-50 pF, formers of 20, 25 and 32 mm and
    // wires of 0.5 to 1.2 mm in 80 mm, where the nearest values (3.9 and 3.3 pF on most rows)
    // lost the bottom. The 32 mm coil of 1 mm wire (27.817 uH, 1.408 pF of its own) takes 8.2
    // and 1.8 pF: 6705.4-7471.1 kHz; in E24 6.8 and 2.0 pF (6.8 leaves 1.956-2.135 pF across):
    // 6852.2-7476.8 kHz.
    void designSpreadCovers_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<double>("seriesPf");
        QTest::addColumn<double>("parallelPf");
        QTest::addColumn<double>("lowKhz");
        QTest::addColumn<double>("highKhz");
        QTest::newRow("E12") << "E12" << 8.2 << 1.8 << 6705.4 << 7471.1;
        QTest::newRow("E24") << "E24" << 6.8 << 2.0 << 6852.2 << 7476.8;
    }
    void designSpreadCovers()
    {
        QFETCH(QString, series);
        QFETCH(double, seriesPf);
        QFETCH(double, parallelPf);
        QFETCH(double, lowKhz);
        QFETCH(double, highKhz);
        const Outcome o = Calc(QStringList{"design", "--low", "7000", "--high", "7300", "--cmax", "50", "--cmin", "5",
                                           "--formers", "20; 25; 32", "--wires", "0.5; 0.8; 1; 1.2", "--longest", "80",
                                           "--spread", "yes", "--series", series, "--json"});
        QCOMPARE(o.status, 0);
        const QJsonArray coils = Json(o.out).value("coils").toArray();
        QCOMPARE(coils.size(), 24);
        int covering = 0;
        for (const auto& coil : coils) {
            const QJsonObject c = coil.toObject();
            QVERIFY2(c.value("spread_low_kHz").toDouble() <= 6860 && c.value("spread_high_kHz").toDouble() >= 7446,
                     qPrintable(QString::fromUtf8(QJsonDocument(c).toJson(QJsonDocument::Compact))));
            covering += c.value("spread_covers").toBool() ? 1 : 0;
            QVERIFY(c.value("spread_trimmer_min_pF").isNull() && c.value("spread_trimmer_max_pF").isNull());
        }
        QCOMPARE(covering, 24);
        const QJsonObject row = coils[1].toObject();
        QCOMPARE(row.value("former_mm").toDouble(), 32.0);
        QCOMPARE(row.value("wire_mm").toDouble(), 1.0);
        QCOMPARE(row.value("inductance_uH").toDouble(), 27.817);
        QCOMPARE(row.value("spread_series_rounded_pF").toDouble(), seriesPf);
        QCOMPARE(row.value("spread_parallel_rounded_pF").toDouble(), parallelPf);
        QVERIFY(std::abs(row.value("spread_low_kHz").toDouble() - lowKhz) < 0.15);
        QVERIFY(std::abs(row.value("spread_high_kHz").toDouble() - highKhz) < 0.15);
    }

    // --min-tank: at least N pF across the coil at the band's top. 100 pF at 7300 kHz keeps L at
    // most 1/((2 pi 7.3 MHz)^2 x 100 pF) = 4.753 uH, and the 45 pF swing spreads 6860-7446 kHz
    // only above 1.809 uH; each row says what is across its coil at 7300 kHz, in the JSON, the
    // CSV and the text. Without the option neither the summary nor a row has a key of its own.
    void designMinimumTank_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("note");
        QTest::newRow("en") << "en" << "Across the coil, at least" << "pF across the coil at 7300 kHz";
        QTest::newRow("it") << "it" << "Ai capi della bobina, almeno" << "pF ai capi della bobina a 7300 kHz";
    }
    void designMinimumTank()
    {
        QFETCH(QString, language);
        QFETCH(QString, label);
        QFETCH(QString, note);
        const QStringList job{"design", "--low", "7000", "--high", "7300", "--cmax", "50", "--cmin", "5", "--formers",
                              "20; 25; 32", "--wires", "0.5; 0.8; 1; 1.2", "--longest", "80", "--lang", language};
        const Outcome o = Calc(QStringList(job) << "--min-tank" << "100" << "--json");
        QCOMPARE(o.status, 0);
        const QJsonObject all = Json(o.out);
        const QJsonObject summary = all.value("summary").toObject();
        QCOMPARE(summary.value("min_tank_pF").toDouble(), 100.0);
        const QJsonArray window = summary.value("tank_inductance_window_uH").toArray();
        QCOMPARE(window.size(), 2);
        QCOMPARE(window[0].toDouble(), 1.809);
        QCOMPARE(window[1].toDouble(), 4.753);
        const QJsonArray coils = all.value("coils").toArray();
        QVERIFY(!coils.isEmpty());
        for (const auto& coil : coils) {
            const QJsonObject c = coil.toObject();
            const QString row = QString::fromUtf8(QJsonDocument(c).toJson(QJsonDocument::Compact));
            QVERIFY2(c.value("inductance_uH").toDouble() <= 4.753, qPrintable(row));
            QVERIFY2(c.value("tank_at_top_pF").toDouble() >= 100, qPrintable(row));
            QVERIFY2(c.value("spread_low_kHz").toDouble() <= 6860 && c.value("spread_high_kHz").toDouble() >= 7446,
                     qPrintable(row));
        }

        const Outcome csv = Calc(QStringList(job) << "--min-tank" << "100" << "--csv" << "--rows" << "1");
        QCOMPARE(csv.status, 0);
        const QList<QByteArray> lines = Lines(csv.out);
        QCOMPARE(QString::fromUtf8(lines[0]), (kDesignCoilKeys + QStringList{"tank_at_top_pF"}).join(','));
        QVERIFY(CsvRow(lines[0], lines[1]).value("tank_at_top_pF").toDouble() >= 100);

        const Outcome text = Calc(QStringList(job) << "--min-tank" << "100" << "--rows" << "1");
        QCOMPARE(text.status, 0);
        const QString t = QString::fromUtf8(text.out);
        QVERIFY2(t.contains(QRegularExpression("^" + label + R"( +100 +pF$)", QRegularExpression::MultilineOption)),
                 qPrintable(t));
        QVERIFY2(t.contains(QRegularExpression(R"(\d+\.\d )" + note)), qPrintable(t));

        const Outcome plain = Calc(QStringList(job) << "--json");
        QCOMPARE(plain.status, 0);
        const QJsonObject none = Json(plain.out);
        QVERIFY(!none.value("summary").toObject().contains("min_tank_pF"));
        QVERIFY(!none.value("coils").toArray()[0].toObject().contains("tank_at_top_pF"));
        QVERIFY(!plain.out.contains(label.toUtf8()));
    }

    // Where no pair of preferred values covers the band with its margin, the row says so
    // and names the trimmer across. 3500-3800 kHz with 10-100 pF: the 25 mm coil of 1 mm wire
    // (22.366 uH, 1.276 pF of its own, 11.276 pF besides the capacitor) needs C_A = 96.264 pF at
    // 3430 kHz and C_B = 75.385 pF at 3876 kHz. 39 pF in series is below the exact 40.658; 47 pF
    // leaves 53.015-55.863 pF across and 56 pF 49.091-55.624 pF, both between E12's 47 and 56
    // (55.625 pF with the coil's own capacitance unrounded: 55.63 to two decimals).
    void designSpreadTrimmer_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("said");
        QTest::newRow("en") << "en"
                            << "56 / trimmer 49.09 – 55.63 → 3373.2 – 3962.8 kHz (exactly 40.66 / 56.08): no E12 pair "
                               "covers the band with the margin";
        QTest::newRow("it") << "it"
                            << "56 / compensatore 49.09 – 55.63 → 3373.2 – 3962.8 kHz (esatti 40.66 / 56.08): nessuna "
                               "coppia E12 copre la banda col margine";
    }
    void designSpreadTrimmer()
    {
        QFETCH(QString, language);
        QFETCH(QString, said);
        const QStringList job{"design", "--low", "3500", "--high", "3800", "--cmax", "100", "--cmin", "10", "--formers",
                              "20; 25; 32", "--wires", "0.5; 0.8; 1; 1.2", "--longest", "80", "--spread", "yes",
                              "--rows", "7", "--lang", language};
        const Outcome o = Calc(QStringList(job) << "--json");
        QCOMPARE(o.status, 0);
        const QJsonObject row = Json(o.out).value("coils").toArray()[6].toObject();
        QCOMPARE(row.value("inductance_uH").toDouble(), 22.366);
        QCOMPARE(row.value("spread_covers").toBool(true), false);
        QCOMPARE(row.value("spread_series_rounded_pF").toDouble(), 56.0);
        QVERIFY(row.value("spread_parallel_rounded_pF").isNull());
        QVERIFY(std::abs(row.value("spread_trimmer_min_pF").toDouble() - 49.091) < 0.005);
        QVERIFY(std::abs(row.value("spread_trimmer_max_pF").toDouble() - 55.624) < 0.005);
        const Outcome text = Calc(job);
        QCOMPARE(text.status, 0);
        const QString last = QString::fromUtf8(Lines(text.out).last());
        QVERIFY2(last.endsWith(said), qPrintable(last));
    }

    // A range of turns: one row each, ten from 10 to 100.
    void sweepCsv()
    {
        const Outcome o = Calc(Args("coil --turns 10:100:10 --former 30 --wire 0.5 --spacing 0 --csv"));
        QCOMPARE(o.status, 0);
        QCOMPARE(o.err, QByteArray());
        const QList<QByteArray> lines = Lines(o.out);
        QCOMPARE(lines.size(), 11);
        QCOMPARE(QString::fromUtf8(lines[0]), kCoilKeys.join(','));
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(CsvRow(lines[0], lines[i]).value("turns"), QString::number(10 * i));
        QCOMPARE(CsvRow(lines[0], lines[5]).value("inductance_wheeler_uH"), QStringLiteral("59.109"));
        QCOMPARE(CsvRow(lines[0], lines[10]).value("inductance_wheeler_uH"), QStringLiteral("143.68"));
    }

    // Ranges: every combination, the first varying slowest; STOP reached within rounding, or not at all.
    void sweepJson_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("two ranges") << "coil --turns 10:20:10 --former 30 --wire 0.5:0.6:0.1 --json" << "turns"
                                    << QStringList{"10", "10", "20", "20"};
        QTest::newRow("second range") << "coil --turns 10:20:10 --former 30 --wire 0.5:0.6:0.1 --json" << "wire_mm"
                                      << QStringList{"0.5", "0.6", "0.5", "0.6"};
        QTest::newRow("steps land on stop") << "coil --turns 50 --former 30 --wire 0.1:0.3:0.1 --json" << "wire_mm"
                                            << QStringList{"0.1", "0.2", "0.3"};
        QTest::newRow("steps pass stop") << "coil --turns 50 --former 30 --wire 0.5 --spacing 0:1:0.3 --json"
                                         << "spacing_mm" << QStringList{"0", "0.3", "0.6", "0.9"};
        QTest::newRow("one value") << "inductance --frequency 1000:1000:5 --cmax 300 --json" << "inductance_uH"
                                   << QStringList{"84.434"};
    }

    // A range's values as the decimals they were typed with, printed exactly: no
    // trace of the steps' rounding, and no two rows merged by rounding them.
    void rangeValues_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("values");
        // at 2^29 a double's step is 2^-23 (1.19e-7): 0.00000005 rounds away, 0.0000001 to one step
        QTest::newRow("below a double's step") << "capacitance --frequency 1000 --inductance "
                                                  "536870912:536870912.0000001:0.00000005 --csv"
                                               << "inductance_uH"
                                               << QStringList{"536870912", "536870912", "536870912.0000001"};
        QTest::newRow("thirteen digits") << "coil --turns 10 --former 30 --wire 1.0000000000001:1.0000000000003:0.0000000000001 --csv"
                                         << "wire_mm" << QStringList{"1.0000000000001", "1.0000000000002", "1.0000000000003"};
        QTest::newRow("three steps of 0.3") << "coil --turns 10 --former 30 --wire 0.5 --spacing 0:1:0.3 --csv"
                                            << "spacing_mm" << QStringList{"0", "0.3", "0.6", "0.9"};
        QTest::newRow("lands on stop") << "coil --turns 10 --former 30 --wire 0.1:0.7:0.2 --csv" << "wire_mm"
                                       << QStringList{"0.1", "0.3", "0.5", "0.7"};
        QTest::newRow("exponents") << "coil --turns 10 --former 30 --wire 1e-3:5e-3:1e-3 --csv" << "wire_mm"
                                   << QStringList{"0.001", "0.002", "0.003", "0.004", "0.005"};
    }
    void rangeValues()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, key);
        QFETCH(QStringList, values);
        const Outcome o = Calc(arguments.split(' '));
        QCOMPARE(o.status, 0);
        const QList<QByteArray> lines = Lines(o.out);
        QStringList got;
        for (qsizetype i = 1; i < lines.size(); ++i)
            got << CsvRow(lines[0], lines[i]).value(key);
        QCOMPARE(got, values);
    }
    void sweepJson()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, key);
        QFETCH(QStringList, values);
        const Outcome o = Calc(arguments.split(' '));
        QCOMPARE(o.status, 0);
        const QJsonObject all = Json(o.out);
        QCOMPARE(all.keys(), QStringList{"rows"});
        QStringList got;
        for (const auto& row : all.value("rows").toArray())
            got << QString::number(row.toObject().value(key).toDouble(), 'g', 12);
        QCOMPARE(got, values);
    }

    // In text a range prints one block per value, apart by a blank line.
    void sweepText()
    {
        const Outcome o = Calc(Args("capacitance --frequency 1000:2000:1000 --inductance 84.434"));
        QCOMPARE(o.status, 0);
        const QStringList blocks = QString::fromUtf8(o.out).split("\n\n");
        QCOMPARE(blocks.size(), 2);
        QVERIFY2(blocks[0].contains(QRegularExpression(R"(^Capacitance +300\.001 +pF$)", QRegularExpression::MultilineOption)),
                 qPrintable(blocks[0]));
        QVERIFY2(blocks[1].contains(QRegularExpression(R"(^Frequency +2000 +kHz$)", QRegularExpression::MultilineOption)),
                 qPrintable(blocks[1]));
    }

    void backwardFormulas_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("expected");
        QTest::newRow("inductance") << "inductance --frequency 1000 --cmax 300" << "inductance_uH" << 84.434;
        QTest::newRow("capacitance") << "capacitance --frequency 1000 --inductance 84.434" << "capacitance_pF" << 300.001;
        QTest::newRow("turns") << "turns --inductance 59.109 --former 30 --wire 0.5" << "turns" << 50.0;
        QTest::newRow("turns' inductance")
            << "turns --inductance 59 --former 30 --wire 0.5" << "inductance_wheeler_uH" << 59.109;
        QTest::newRow("turns' coil") << "turns --inductance 143.68 --former 30 --wire 0.5 --spacing 0"
                                     << "wire_length_m" << 9.582;
        QTest::newRow("turns' ratio") << "turns --inductance 143.68 --former 30 --wire 0.5" << "length_ratio" << 1.667;
    }
    void backwardFormulas()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, key);
        QFETCH(double, expected);
        const Outcome o = Calc(arguments.split(' ') << "--json");
        QCOMPARE(o.status, 0);
        QCOMPARE(o.err, QByteArray());
        QCOMPARE(Json(o.out).value(key).toDouble(), expected);
    }

    // No root of Wheeler's formula: the engine's message as it stands, exit 1, nothing printed.
    void turnsNoSolution_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("message");
        // a pitch above 0.9 of the mean radius: both roots positive
        QTest::newRow("two positive roots") << "turns --inductance 10 --former 1 --wire 0.1 --spacing 1"
                                            << "^No number of turns gives 10 µH with a spacing of 1 mm: Wheeler's "
                                               "formula needs a spacing below 0\\.495 mm \\(0\\.9 times the coil's "
                                               "mean radius\\)\\.\\n$";
        QTest::newRow("no real root") << "turns --inductance 0.001 --former 10 --wire 1 --spacing 100"
                                      << "^No number of turns gives 0\\.001 µH with a spacing of 100 mm: Wheeler's "
                                         "formula needs a spacing below 4\\.95 mm";
        QTest::newRow("Italian") << "turns --lang it --inductance 10 --former 1 --wire 0.1 --spacing 1"
                                 << "^Nessun numero di spire dà 10 µH con una spaziatura di 1 mm: per la formula di "
                                    "Wheeler la spaziatura deve stare sotto 0\\.495 mm";
        QTest::newRow("below one turn") << "turns --inductance 0.00001 --former 30 --wire 0.5"
                                        << R"(^The inductance is below that of one turn: 0 turns\.\n$)";
    }
    void turnsNoSolution()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, message);
        for (const char* format : {"--json", "--csv", "--lang=en"}) {
            const Outcome o = Calc(arguments.split(' ') << format);
            QCOMPARE(o.status, 1);
            QCOMPARE(o.out, QByteArray());
            QVERIFY2(QRegularExpression(message).match(QString::fromUtf8(o.err)).hasMatch(), o.err.constData());
        }
    }

    // The edges of what any coil can be are taken, and give their figures: 1 Hz on 10 pH
    // wants 1/(4 pi^2 x 1 x 1e-11) F = 2.5330e21 pF; 10 GHz on 0.01 pF wants
    // 1/(4 pi^2 x 1e20 x 1e-14) H = 0.02533 uH, which the field rounds to 0.025.
    void rangeEdges_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("expected");
        QTest::newRow("1 Hz on 10 pH") << "capacitance --frequency 0.001 --inductance 0.00001" << "capacitance_pF"
                                       << 2.5330295910584444e21;
        QTest::newRow("10 GHz on 0.01 pF") << "inductance --frequency 10000000 --cmax 0.01" << "inductance_uH" << 0.025;
    }
    void rangeEdges()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, key);
        QFETCH(double, expected);
        const Outcome o = Calc(arguments.split(' ') << "--json");
        QCOMPARE(o.status, 0);
        QCOMPARE(o.err, QByteArray());
        const double got = Json(o.out).value(key).toDouble();
        QVERIFY2(std::abs(got / expected - 1) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
    }

    // In a range the rows without a solution stay, empty, and the run ends with 1.
    void turnsNoSolutionInRange()
    {
        const Outcome o = Calc(Args("turns --inductance 10 --former 1 --wire 0.1 --spacing 0:1:1 --csv"));
        QCOMPARE(o.status, 1);
        const QList<QByteArray> lines = Lines(o.out);
        QCOMPARE(lines.size(), 3);
        QVERIFY(!CsvRow(lines[0], lines[1]).value("turns").isEmpty());
        QCOMPARE(CsvRow(lines[0], lines[2]).value("turns"), QString());
        QCOMPARE(Lines(o.err).size(), 1);
        QVERIFY2(o.err.startsWith("No number of turns gives 10 µH with a spacing of 1 mm"), o.err.constData());
    }

    // The broadcast band with a 12-365 pF capacitor: it can be done, and every coil does it.
    void designBand()
    {
        const Outcome o = Calc(DesignArgs(kBroadcastBand) << "--json");
        QCOMPARE(o.status, 0);
        QCOMPARE(o.err, QByteArray());
        const QJsonObject all = Json(o.out);
        const QJsonObject s = all.value("summary").toObject();
        QCOMPARE(s.value("needed_ratio").toDouble(), 3.208);
        QCOMPARE(s.value("capacitor_ratio").toDouble(), 4.129);
        QVERIFY(std::abs(s.value("largest_parallel_pF").toDouble() - 26.0) < 0.05);
        QCOMPARE(s.value("coverable").toBool(), true);
        const QJsonArray window = s.value("inductance_window_uH").toArray();
        QCOMPARE(window.size(), 2);
        QCOMPARE(window[0].toDouble(), 240.468);
        QCOMPARE(window[1].toDouble(), 398.4);
        QCOMPARE(s.value("centre_kHz").toDouble(), 949.21);

        const QJsonArray coils = all.value("coils").toArray();
        QVERIFY(!coils.isEmpty());
        QCOMPARE(s.value("coils_found").toInt(), coils.size());
        QCOMPARE(coils.first().toObject().value("former_mm").toDouble(), 50.0);
        double previousQ = INFINITY;
        for (const auto& v : coils) {
            const QJsonObject c = v.toObject();
            const QString wire = c.value("wire").toString();
            QVERIFY2(QRegularExpression(R"(^AWG (2[4-9]|30) \(0\.\d{3} mm\)$)").match(wire).hasMatch(), qPrintable(wire));
            QVERIFY(c.value("meets_job").toBool());
            QVERIFY(c.value("inductance_uH").toDouble() >= 240.468 && c.value("inductance_uH").toDouble() <= 398.4);
            QVERIFY(c.value("band_low_kHz").toDouble() <= 530);
            QVERIFY(c.value("band_high_kHz").toDouble() >= 1700);
            QVERIFY(c.value("q_centre").toDouble() <= previousQ);
            QVERIFY(c.value("turns_needed").isNull());
            previousQ = c.value("q_centre").toDouble();
        }
    }

    // The same band out of the capacitor's reach, and with a smaller C min.
    void designSummaries_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("coverable");
        QTest::addColumn<double>("largestParallel");  // NaN: only below 0
        QTest::addColumn<double>("topReached");       // to one decimal; NaN: not checked
        QTest::newRow("band too wide") << "--high 5000" << false << double(NAN) << 2188.2;
        QTest::newRow("smaller C min") << "--cmin 10" << true << 28.22 << double(NAN);
    }
    void designSummaries()
    {
        QFETCH(QString, change);
        QFETCH(bool, coverable);
        QFETCH(double, largestParallel);
        QFETCH(double, topReached);
        QStringList args = DesignArgs(kBroadcastBand);
        const QStringList changed = change.split(' ');
        args[args.indexOf(changed[0]) + 1] = changed[1];
        const Outcome o = Calc(args << "--json");
        QCOMPARE(o.status, coverable ? 0 : 1);  // a band the capacitor cannot cover has no coil that meets it
        const QJsonObject s = Json(o.out).value("summary").toObject();
        QCOMPARE(s.value("coverable").toBool(), coverable);
        if (std::isnan(largestParallel))
            QVERIFY(s.value("largest_parallel_pF").toDouble() < 0);
        else
            QCOMPARE(s.value("largest_parallel_pF").toDouble(), largestParallel);
        if (!std::isnan(topReached))
            QVERIFY(std::abs(s.value("top_reached_kHz").toDouble() - topReached) < 0.05);
        if (!coverable)
            QVERIFY(s.value("inductance_window_uH").isNull());
    }

    // No coil meets the job: exit 1, and stderr names the cause that decides it
    // first; the summary and the coils that get closest still print.
    void designShortfall_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("coils");  // -1: some
        const QString band = "design --cmax 365 --cmin 12 --formers 40,_50 --wires AWG_24-30 --longest 100 --high 1700 ";
        QTest::newRow("the capacitor's ratio")
            << band + "--low 150"
            << "The band 150–1700 kHz needs a frequency ratio of 11.333, but the capacitor with 10 pF of stray covers "
               "only 4.129: it cannot be covered."
            << 0;
        QTest::newRow("the stray") << band + "--low 530 --stray 30"
                                   << "The band 530–1700 kHz needs a frequency ratio of 3.208, but the capacitor with "
                                      "30 pF of stray covers only 3.067: it cannot be covered."
                                   << -1;
        QTest::newRow("no room") << "design --low 530 --high 1700 --cmax 365 --cmin 12 --formers 40,_50 --wires AWG_24-30 "
                                    "--longest 1"
                                 << "No coil of the stock given will do within the length given." << 0;
        QTest::newRow("inductance missed") << "design --inductance 0.05 --frequency 7000 --formers 40 --wires 2 --longest 100"
                                           << "No coil of the stock given comes within 1 % of 0.05 µH" << -1;
        QTest::newRow("Italian") << "--lang it " + band + "--low 150"
                                 << "La banda 150–1700 kHz chiede un rapporto di frequenze di 11.333, ma il "
                                    "condensatore con 10 pF di capacità parassita ne copre solo 4.129: non si può coprire."
                                 << 0;
    }
    void designShortfall()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, cause);
        QFETCH(int, coils);
        const Outcome o = Calc(DesignArgs(qPrintable(arguments)) << "--json");
        QCOMPARE(o.status, 1);
        QVERIFY2(QString::fromUtf8(o.err).startsWith(cause), o.err.constData());
        QCOMPARE(Lines(o.err).size(), 1);
        const QJsonObject all = Json(o.out);
        const qsizetype found = all.value("coils").toArray().size();
        QCOMPARE(all.value("summary").toObject().value("coils_found").toInt(), found);
        if (coils < 0)
            QVERIFY(found > 0);
        else
            QCOMPARE(found, coils);
        // and the text prints the same sentence among its summary's
        const Outcome text = Calc(DesignArgs(qPrintable(arguments)));
        QCOMPARE(text.status, 1);
        QVERIFY2(QString::fromUtf8(text.out).contains(cause.left(40)), text.out.constData());
    }

    // The largest stock one search takes, streamed: every coil's line, its text never held whole.
    void designLargestStock()
    {
        QStringList formers;
        for (int d = 21; d <= 220; ++d)
            formers << QString::number(d);
        const QStringList args{"design", "--low", "530", "--high", "1700", "--cmax", "365", "--cmin", "12", "--formers",
                               formers.join(", "), "--wires", "AWG 0-56", "--longest", "100"};
        const Outcome o = Calc(QStringList(args) << "--csv");
        QCOMPARE(o.status, 0);
        const QList<QByteArray> lines = Lines(o.out);
        QCOMPARE(QString::fromUtf8(lines[0]), kDesignCoilKeys.join(','));
        for (const QByteArray& line : lines)
            QCOMPARE(line.count(','), kDesignCoilKeys.size() - 1);
        const Outcome json = Calc(QStringList(args) << "--json");
        QCOMPARE(json.status, 0);
        const QJsonObject all = Json(json.out);
        const int found = all.value("summary").toObject().value("coils_found").toInt();
        QVERIFY(found > 1000);
        QCOMPARE(all.value("coils").toArray().size(), found);
        QCOMPARE(lines.size(), found + 1);
    }

    // Memory that runs out is a message and exit 1, never an abort.
    void outOfMemory()
    {
        if (COILAB_SANITIZED)
            QSKIP("the sanitizers' shadow memory needs more address space than the limit leaves");
        QStringList formers;
        for (int d = 21; d <= 220; ++d)
            formers << QString::number(d);
        QProcess p;
        p.start(QStringLiteral("/bin/sh"),
                {"-c", "ulimit -v 12000 && exec \"$0\" \"$@\"", BuiltProgram(), "design", "--low",
                 "530", "--high", "1700", "--cmax", "365", "--cmin", "12", "--formers", formers.join(", "), "--wires",
                 "AWG 0-56", "--longest", "100", "--json"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(p.readAllStandardError(), QByteArray("coilab-calc: there is not enough memory for this\n"));
    }

    // Output into a file past the file-size limit (ulimit -f) is a write
    // error with its message and exit 1, never the end by SIGXFSZ.
    void fileSizeLimit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("English") << "en" << QByteArray("coilab-calc: the output cannot be written\n");
        QTest::newRow("Italian") << "it" << QByteArray("coilab-calc: l'uscita non si pu\xC3\xB2 scrivere\n");
    }
    void fileSizeLimit()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, message);
        if (!qEnvironmentVariableIsEmpty("COILAB_CALC_RUNNER"))
            QSKIP("the limit's signal is the native program's");
        QTemporaryDir dir;
        const QString file = dir.filePath("sweep.csv");
        QProcess p;
        p.setStandardOutputFile(file);
        p.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_DFL);  // as from a shell
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 1000;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        // 400 lines of CSV, far more than 1000 bytes
        p.start(Program(), {"--lang", language, "coil", "--turns", "1:400:1", "--former", "30", "--wire", "0.5", "--csv"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(p.readAllStandardError(), message);
        QCOMPARE(QFileInfo(file).size(), 1000);
    }

    // CSV: a line per coil under the coil keys; --rows keeps the best; text: the summary, then the table.
    void designCsvAndText()
    {
        const QJsonObject all = Json(Calc(DesignArgs(kBroadcastBand) << "--json").out);
        const QJsonArray coils = all.value("coils").toArray();
        QVERIFY(coils.size() > 3);

        const Outcome csv = Calc(DesignArgs(kBroadcastBand) << "--csv" << "--rows" << "3");
        QCOMPARE(csv.status, 0);
        const QList<QByteArray> lines = Lines(csv.out);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(QString::fromUtf8(lines[0]), kDesignCoilKeys.join(','));
        for (int i = 0; i < 3; ++i) {
            const QHash<QString, QString> row = CsvRow(lines[0], lines[i + 1]);
            const QJsonObject c = coils[i].toObject();
            QCOMPARE(row.value("wire"), c.value("wire").toString());
            QCOMPARE(row.value("turns").toInt(), c.value("turns").toInt());
            QCOMPARE(row.value("meets_job"), QStringLiteral("true"));
        }

        const Outcome text = Calc(DesignArgs(kBroadcastBand) << "--rows" << "2");
        QCOMPARE(text.status, 0);
        const QString t = QString::fromUtf8(text.out);
        QVERIFY2(t.contains(QRegularExpression(R"(^Frequency ratio needed +3\.208$)", QRegularExpression::MultilineOption)),
                 qPrintable(t));
        QVERIFY(t.contains(QRegularExpression(R"(^Inductance for the band \(stray alone\) +240\.468 – 398\.4 +µH$)",
                                              QRegularExpression::MultilineOption)));
        QVERIFY(t.contains(QRegularExpression(R"(^ *#  Former \[mm\]  Wire )", QRegularExpression::MultilineOption)));
        QVERIFY(t.contains(QRegularExpression(R"(^ *1 +50  AWG )", QRegularExpression::MultilineOption)));
        QVERIFY(!t.contains(QRegularExpression(R"(^ *3 +\d+  AWG )", QRegularExpression::MultilineOption)));
    }

    // The saved reports, in either language, hold the example coil.
    void report_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Italian") << "report_it.txt";
        QTest::newRow("English") << "report_en.txt";
    }
    void report()
    {
        QFETCH(QString, file);
        const Outcome o = Calc({"report", Fixture(qPrintable(file)), "--json"});
        QCOMPARE(o.status, 0);
        QCOMPARE(o.err, QByteArray());
        const QJsonObject coil = Json(o.out);
        for (const auto& [key, value] : kExampleFigures)
            QCOMPARE(coil.value(key).toDouble(), QString::fromLatin1(value).toDouble());

        // and the same as text, as coil prints it
        const Outcome text = Calc({"report", Fixture(qPrintable(file))});
        QCOMPARE(text.status, 0);
        QCOMPARE(text.out, Calc(Args(kExampleCoil)).out);
    }

    // What the reader cannot read: its message on stderr, exit 1, nothing on stdout.
    void reportUnreadable()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString missing = dir.filePath("bobina.txt");
        Outcome o = Calc({"report", missing});
        QCOMPARE(o.status, 1);
        QCOMPARE(o.out, QByteArray());
        QCOMPARE(QString::fromUtf8(o.err), missing + " was not found.\n");

        const QString faulty = dir.filePath("faulty.txt");
        QFile f(faulty);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("title\n\nNumber of turns          : many\n");
        f.close();
        o = Calc({"report", faulty, "--csv"});
        QCOMPARE(o.status, 1);
        QCOMPARE(o.out, QByteArray());
        QVERIFY2(o.err.startsWith("Line 3 error 2."), o.err.constData());
        QVERIFY(o.err.contains("many<"));
    }

    // A report another program writes: the fixed English words, then in the language of
    // --lang that another program holds the file; exit 1, nothing on stdout.
    void reportHeld_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("said");
        QTest::newRow("Italian") << "it" << QString::fromUtf8("Un altro programma tiene aperto il file.");
        QTest::newRow("English") << "en" << QStringLiteral("Another program holds the file open.");
    }
    void reportHeld()
    {
        QFETCH(QString, language);
        QFETCH(QString, said);
        if (!qEnvironmentVariableIsEmpty("COILAB_CALC_RUNNER"))
            QSKIP("flock(1) holds a file on this system only");
        if (!coilab::test::HeldByAnotherProgram::Available())
            QSKIP("no flock program here");
        QTemporaryDir dir;
        const QString path = dir.filePath("bobina.txt");
        QVERIFY(QFile::copy(Fixture("report_it.txt"), path));
        coilab::test::HeldByAnotherProgram holder;
        QVERIFY(holder.Hold(path, false));
        const Outcome o = Calc({"--lang", language, "report", path});
        QCOMPARE(o.status, 1);
        QCOMPARE(o.out, QByteArray());
        QCOMPARE(QString::fromUtf8(o.err), "Encountered a sharing violation while accessing " + path + ".\n\n" + said + '\n');
    }

    // A wrong command line: one line naming the option and quoting the text, a pointer to the help, exit 2.
    void badInput_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("quoted");
        const QString coil = "coil --turns 100 --former 30 --wire 0.5 ";
        QTest::newRow("letters") << "coil --turns 12abc --former 30 --wire 0.5" << R"(--turns: "12abc" is not a number)";
        QTest::newRow("nan") << "coil --turns 100 --former nan --wire 0.5" << R"(--former: "nan")";
        QTest::newRow("inf") << "coil --turns 100 --former 30 --wire inf" << R"(--wire: "inf")";
        QTest::newRow("overflow") << coil + "--cmax 1e400" << R"(--cmax: "1e400")";
        QTest::newRow("a former of 1e-16 mm") << "coil --turns 100 --former 1e-16 --wire 0.5"
                                             << R"(--former: "1e-16" must be from 0.1 to 10000 mm)";
        QTest::newRow("a capacitor of 1e308 pF") << coil + "--cmax 1e308 --cmin 10"
                                                << R"(--cmax: "1e308" must be from 0.01 to 10000000 pF)";
        QTest::newRow("a range, Italian") << "--lang it coil --turns 100 --former 1e-16 --wire 0.5"
                                         << R"(--former: "1e-16" deve stare fra 0.1 e 10000 mm)";
        QTest::newRow("a thick wire in a sweep") << "coil --turns 100 --former 30 --wire 50:150:50"
                                                << R"(--wire: "150" must be from 0.001 to 100 mm)";
        QTest::newRow("a wide spacing") << coil + "--spacing 1000.5" << R"(--spacing: "1000.5" must be from 0 to 1000 mm)";
        QTest::newRow("a stray of 100 µF") << coil + "--stray 1e8" << R"(--stray: "1e8" must be from 0 to 10000000 pF)";
        QTest::newRow("a permittivity of a thousand") << coil + "--permittivity 1000"
                                                     << R"(--permittivity: "1000" must be from 1 to 100)";
        QTest::newRow("a working frequency of 1 mHz") << coil + "--frequency 0.000001"
                                                     << R"(--frequency: "0.000001" must be from 0.001 to 10000000 kHz)";
        QTest::newRow("an inductance beyond a double") << "turns --inductance 1e300 --former 1 --wire 0.01"
                                                      << R"(--inductance: "1e300" must be from 0.00001 to 1000000000 µH)";
        QTest::newRow("a capacitance of 1e-200") << "capacitance --frequency 1000 --inductance 1e-200"
                                                << R"(--inductance: "1e-200" must be from 0.00001 to 1000000000 µH)";
        QTest::newRow("a frequency of 1e-200") << "inductance --frequency 1e-200 --cmax 300"
                                              << R"(--frequency: "1e-200" must be from 0.001 to 10000000 kHz)";
        QTest::newRow("a band in the terahertz") << "design --low 1e9 --high 2e9 --cmax 365 --cmin 12 --formers 40 "
                                                    "--wires 0.5 --longest 100"
                                                 << R"(--low: "1e9" must be from 0.001 to 10000000 kHz)";
        QTest::newRow("a winding of a kilometre") << "design --inductance 10 --frequency 7000 --formers 40 --wires 0.5 "
                                                     "--longest 1e6"
                                                  << R"(--longest: "1e6" must be from 0.1 to 10000 mm)";
        QTest::newRow("a reel of 1e9 m") << "design --inductance 10 --frequency 7000 --formers 40 --wires 0.5 "
                                            "--longest 100 --longest-wire 1e9"
                                         << R"(--longest-wire: "1e9" must be from 0.001 to 1000000 m)";
        QTest::newRow("a minimum across the coil of 100 µF")
            << "design --low 7000 --high 7300 --cmax 50 --cmin 5 --formers 20 --wires 1 --longest 80 --min-tank 1e8"
            << R"(--min-tank: "1e8" must be from 0.01 to 10000000 pF)";
        QTest::newRow("a minimum across the coil of 0 pF")
            << "design --low 7000 --high 7300 --cmax 50 --cmin 5 --formers 20 --wires 1 --longest 80 --min-tank 0"
            << R"(--min-tank: "0" must be above 0)";
        QTest::newRow("a minimum across the coil of an inductance")
            << "design --inductance 5 --frequency 7000 --formers 20 --wires 1 --longest 80 --min-tank 100"
            << "design: --min-tank belongs to a band";
        QTest::newRow("decimal comma") << "coil --turns 100 --former 30 --wire 1,5"
                                       << R"(--wire: "1,5" is not a number. No comma here: the decimal separator is )"
                                          R"(the full stop (0.8, not 0,8))";
        QTest::newRow("decimal comma, Italian") << "--lang it coil --turns 100 --former 30 --wire 1,5"
                                                << R"(--wire: "1,5" non è un numero. Niente virgola qui: il separatore )"
                                                   R"(decimale è il punto (0.8, non 0,8))";
        QTest::newRow("decimal comma in a range") << "coil --turns 100 --former 30 --wire 0.5:1,5:0.5"
                                                  << R"(--wire: "1,5" is not a number. No comma here)";
        QTest::newRow("a long decimal comma")
            << "coil --turns 100 --former 30 --wire 0,12345678901234567890123456789012345678901234567890"
            << QString::fromUtf8(R"(--wire: "0,12345678901234567890123456789012345678…" is not a number. No comma )"
                                 R"(here: the decimal separator is the full stop (0.8, not 0,8))");
        QTest::newRow("comma in a whole number") << "coil --turns 1,000 --former 30 --wire 0.5"
                                                 << R"(--turns: "1,000" is not a number. No comma here)";
        QTest::newRow("decimal comma in the wires")
            << "design --inductance 28 --frequency 7000 --formers 25 --wires AWG_24,_0,8 --longest 80"
            << R"(--wires: "0,8" is not a number. No comma between two digits: the decimal separator is the full )"
               R"(stop (0.8, not 0,8); the items are parted by a comma and a blank, or by a semicolon (40, 50 or )"
               R"(40; 50))";
        QTest::newRow("formers without blanks") << "design --low 530 --high 1700 --cmax 365 --cmin 12 --formers 40,50 "
                                                   "--wires 0.5 --longest 100"
                                                << R"(--formers: "40,50" is not a number. No comma between two digits)";
        QTest::newRow("decimal comma in the formers, Italian")
            << "--lang it design --low 530 --high 1700 --cmax 365 --cmin 12 --formers 32,5 --wires 0.5 --longest 100"
            << R"(--formers: "32,5" non è un numero. Niente virgola fra due cifre: il separatore decimale è il punto )"
               R"((0.8, non 0,8); le voci si separano con una virgola e uno spazio, o con un punto e virgola (40, 50 )"
               R"(o 40; 50))";
        QTest::newRow("long stretch of a list with a comma")
            << "design --low 530 --high 1700 --cmax 365 --cmin 12 --formers 4,5" + QString("0").repeated(45) +
                   " --wires 0.5 --longest 100"
            << "--formers: \"4,5" + QString("0").repeated(37) + QString::fromUtf8("\u2026\" is not a number. No comma "
                                                                                   "between two digits: the decimal");
        QTest::newRow("hexadecimal") << "coil --turns 100 --former 0x10 --wire 0.5" << R"(--former: "0x10")";
        QTest::newRow("blank inside") << "inductance --frequency 1000 --cmax=3 00" << R"(unexpected argument "00")";
        QTest::newRow("fractional turns") << "coil --turns 12.5 --former 30 --wire 0.5"
                                          << R"(--turns: "12.5" is not a whole number)";
        QTest::newRow("missing option") << "coil --turns 100 --wire 0.5" << "--former is missing";
        QTest::newRow("option without value") << "coil --turns 100 --former 30 --wire" << "--wire needs a value";
        QTest::newRow("value taken by option") << "coil --turns --former 30 --wire 0.5" << "--turns needs a value";
        QTest::newRow("unknown option") << coil + "--colour red" << R"(unknown option "--colour")";
        QTest::newRow("unknown subcommand") << "frobnicate --turns 3" << R"(unknown command "frobnicate")";
        QTest::newRow("unknown option before the command") << "--foo coil --turns 100 --former 30 --wire 0.5"
                                                           << R"(coilab-calc: unknown option "--foo")";
        QTest::newRow("unknown option before the command, Italian")
            << "--lang it --foo coil --turns 100 --former 30 --wire 0.5" << R"(coilab-calc: opzione sconosciuta "--foo")";
        QTest::newRow("an option took the command") << "--turns coil --former 30 --wire 0.5"
                                                    << R"(coilab-calc: --turns took "coil" for its value)";
        QTest::newRow("no command") << "--json" << "coilab-calc: no command given";
        QTest::newRow("range upside down") << "coil --turns 10:1:1 --former 30 --wire 0.5" << R"(--turns: "10:1:1")";
        QTest::newRow("range without step") << "coil --turns 1:10:0 --former 30 --wire 0.5" << R"(--turns: "1:10:0")";
        QTest::newRow("range of two") << "coil --turns 1:10 --former 30 --wire 0.5" << R"(--turns: "1:10")";
        QTest::newRow("too many rows") << "coil --turns 1:400:1 --former 1:400:1 --wire 0.5" << "100000 rows";
        QTest::newRow("no turns") << "coil --turns 0 --former 30 --wire 0.5" << R"(--turns: "0" must be above 0)";
        QTest::newRow("zero in a range") << "coil --turns 0:10:5 --former 30 --wire 0.5" << R"(--turns: "0")";
        QTest::newRow("negative capacitance") << coil + "--cmin -10" << R"(--cmin: "-10")";
        QTest::newRow("negative stray") << coil + "--stray -1" << R"(--stray: "-1")";
        QTest::newRow("permittivity below air") << coil + "--permittivity 0.9" << R"(--permittivity: "0.9")";
        QTest::newRow("no frequency") << "capacitance --frequency 0 --inductance 10" << R"(--frequency: "0")";
        QTest::newRow("given twice") << coil + "--turns 5" << "--turns is given twice";
        QTest::newRow("both formats") << "--json --csv " + coil << "--json and --csv";
        QTest::newRow("language") << "--lang xx " + coil << R"(--lang: "xx" is not one of it, en, de, fr, es)";
        QTest::newRow("Italian") << "--lang it coil --turns 12abc --former 30 --wire 0.5"
                                 << R"(--turns: "12abc" non è un numero)";
        QTest::newRow("former not understood") << "design --low 530 --high 1700 --cmax 365 --cmin 12 --formers 40,abc "
                                                  "--wires 0.5 --longest 100"
                                               << R"(--formers: not understood: "abc")";
        QTest::newRow("band upside down") << "design --low 530 --high 500 --cmax 365 --cmin 12 --formers 40 "
                                             "--wires 0.5 --longest 100"
                                          << R"(--high: "500" must be above --low)";
        QTest::newRow("margin of a half") << "design --low 530 --high 1700 --cmax 365 --cmin 12 --formers 40 "
                                            "--wires 0.5 --longest 100 --margin 50"
                                         << R"(--margin: "50" must be under 50)";
        QTest::newRow("negative margin") << "design --low 530 --high 1700 --cmax 365 --cmin 12 --formers 40 "
                                            "--wires 0.5 --longest 100 --margin -1"
                                         << R"(--margin: "-1")";
        QTest::newRow("two jobs") << "design --low 530 --inductance 10 --formers 40 --wires 0.5 --longest 100"
                                  << "not both";
        QTest::newRow("enamel") << "design --inductance 10 --frequency 7000 --formers 40 --wires 0.5 --longest 100 "
                                   "--enamel 3"
                                << R"(--enamel: "3")";
        QTest::newRow("report without file") << "report" << "the report file is missing";
        QTest::newRow("overlapping turns") << coil + "--spacing -1"
                                           << R"(--spacing: "-1": the turns overlap, as they do at any spacing below 0 mm)";
        QTest::newRow("overlapping turns, barely") << "turns --inductance 10 --former 30 --wire 0.5 --spacing -0.001"
                                                   << R"(--spacing: "-0.001": the turns overlap)";
        QTest::newRow("overlap in a range") << coil + "--spacing -0.2:0.2:0.1" << R"(--spacing: "-0.2": the turns overlap)";
        QTest::newRow("overlap, Italian") << "--lang it " + coil + "--spacing -1"
                                          << R"(--spacing: "-1": le spire si sovrappongono, come con ogni spaziatura sotto 0 mm)";
        QTest::newRow("value without name") << coil + "--=5" << R"(coil: unknown option "--=5")";
        // a value is quoted in its first 40 characters (here 45 of them), whole characters
        QTest::newRow("long value") << "coil --turns 100 --former 30 --wire " + QString("wire").repeated(11) + "s"
                                    << "--wire: \"" + QString("wire").repeated(10) + QString::fromUtf8("\u2026\" is not a number");
        QTest::newRow("long value of two-byte characters")
            << "coil --turns 100 --former 30 --wire " + QString::fromUtf8("\u00b5").repeated(45)
            << "--wire: \"" + QString::fromUtf8("\u00b5").repeated(40) + QString::fromUtf8("\u2026\" is not a number");
        QTest::newRow("long command") << QString("x").repeated(41) << "unknown command \"" + QString("x").repeated(40) +
                                                                       QString::fromUtf8("\u2026\"");
        QTest::newRow("40 characters whole") << "coil --turns 100 --former 30 --wire " + QString("wire").repeated(10)
                                             << "--wire: \"" + QString("wire").repeated(10) + "\" is not a number";
        QStringList formers;
        for (int d = 20; d <= 220; ++d)
            formers << QString::number(d);
        QTest::newRow("too many formers") << "design --low 530 --high 1700 --cmax 365 --cmin 12 --formers " +
                                                 formers.join(';') + " --wires 0.5 --longest 100"
                                          << "--formers: 201 formers listed, but one search takes at most 200";
        QStringList wires;
        for (int w = 100; w <= 300; ++w)
            wires << QString::number(w / 1000.0);
        QTest::newRow("too many wires") << "design --inductance 10 --frequency 7000 --formers 40 --wires " +
                                               wires.join(';') + " --longest 100"
                                        << "--wires: 201 wires listed, but one search takes at most 200";
        // ten searches of 200 formers by AWG 0-56 (57 wires) once ran past 100 s: refused before the first
        formers.removeFirst();
        QTest::newRow("a run of too many searches")
            << "design --low 500:509:1 --high 1700 --cmax 365 --cmin 12 --formers " + formers.join(';') +
                   " --wires AWG_0-56 --longest 100"
            << "design: the ranges ask for 114000 pairs of a former and a wire over 10 searches; one run searches at "
               "most 40000, as many as one search of the largest stock";
        QTest::newRow("a run of too many searches, Italian")
            << "--lang it design --low 500:509:1 --high 1700 --cmax 365 --cmin 12 --formers " + formers.join(';') +
                   " --wires AWG_0-56 --longest 100"
            << "design: gli intervalli chiedono 114000 coppie di supporto e filo in 10 ricerche";
    }
    void badInput()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, quoted);
        QStringList args = arguments.split(' ');
        for (QString& a : args)  // "_" stands for a blank inside an argument
            a.replace('_', ' ');
        const Outcome o = Calc(args);
        QCOMPARE(o.status, 2);
        QCOMPARE(o.out, QByteArray());
        const QList<QByteArray> lines = Lines(o.err);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith("coilab-calc: "), o.err.constData());
        QVERIFY2(QString::fromUtf8(lines[0]).contains(quoted), o.err.constData());
        QVERIFY2(lines[1].endsWith("--help"), o.err.constData());
    }

    void help_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("program") << "--help" << QStringList{"Usage: coilab-calc", "coil", "turns", "capacitance",
                                                             "inductance", "design", "report", "--json", "--csv",
                                                             "START:STOP:STEP"};
        QTest::newRow("coil") << "coil --help" << QStringList{"--turns N", "--former MM", "--wire MM", "--spacing",
                                                               "--cmax", "--cmin", "--stray", "--permittivity"};
        QTest::newRow("help first") << "--help turns" << QStringList{"--inductance UH", "--former", "--wire"};
        QTest::newRow("design") << "design --help" << QStringList{"--low", "--high", "--formers", "--wires",
                                                                   "--enamel bare|1|2", "--longest", "--rows"};
        QTest::newRow("report") << "report --help" << QStringList{"report", "FILE", "--stray"};
        QTest::newRow("Italian") << "--lang it capacitance --help" << QStringList{"Uso:", "Opzioni:", "--frequency"};
        QTest::newRow("wins over faults") << "coil --turns abc --help" << QStringList{"--turns N"};
    }
    void help()
    {
        QFETCH(QString, arguments);
        QFETCH(QStringList, named);
        const Outcome o = Calc(arguments.split(' '));
        QCOMPARE(o.status, 0);
        QCOMPARE(o.err, QByteArray());
        const QString text = QString::fromUtf8(o.out);
        for (const QString& n : named)
            QVERIFY2(text.contains(n), qPrintable(n + " in:\n" + text));
    }

    // --lang takes every language the program has: its words on stdout (the help, a warning, yes and no, a design
    // that finds nothing) and on stderr (a wrong command line), with the exit status they always have. (The figures'
    // own labels and the design's summary are the engine's words, tested with the engine.)
    void otherLanguages_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("out");
        QTest::addColumn<QStringList>("err");
        const QString warned = "coil --turns 100 --former 30 --wire 0.5 --cmax 10 --cmin 300";
        const QString band = "design --low 530 --high 1700 --cmax 365 --cmin 12 --formers 40 --wires 0.5 ";
        QTest::newRow("German help") << "--lang de --help" << 0
                                     << QStringList{"Aufruf: coilab-calc [--json|--csv] [--lang it|en|de|fr|es] BEFEHL "
                                                    "[OPTIONEN]",
                                                    "Befehle:\n", "Optionen:\n", "START:ENDE:SCHRITT"}
                                     << QStringList{};
        QTest::newRow("French help of coil")
            << "--lang fr coil --help" << 0
            << QStringList{"Usage : coilab-calc", "  --turns N", "nombre de spires", "diamètre du mandrin [mm]"}
            << QStringList{};
        QTest::newRow("Spanish help of design, --lang=")
            << "--lang=es design --help" << 0
            << QStringList{"Uso: coilab-calc", "Opciones:", "el devanado más largo que cabe [mm]",
                           "capacidad parásita en paralelo con el condensador [pF], 10 si no se indica"}
            << QStringList{};
        QTest::newRow("German warning") << "--lang de " + warned << 0 << QStringList{"\nAchtung: "} << QStringList{};
        QTest::newRow("French warning") << "--lang fr " + warned << 0 << QStringList{"\nAttention : "}
                                        << QStringList{};
        QTest::newRow("Spanish warning") << "--lang es " + warned << 0 << QStringList{"\nAtención: "}
                                         << QStringList{};
        QTest::newRow("German design, nothing fits")
            << "--lang de " + band + "--longest 1" << 1
            << QStringList{"  ja\n", "  nein\n", "\n\nKeine Spule aus dem angegebenen Material passt in die angegebene Länge.\n"}
            << QStringList{};
        QTest::newRow("French design, two jobs")
            << "--lang fr design --low 530 --inductance 10 --formers 40 --wires 0.5 --longest 100" << 2
            << QStringList{}
            << QStringList{"coilab-calc: design : une bande ou une inductance, pas les deux (--low avec --inductance)\n"
                           "voir coilab-calc design --help\n"};
        QTest::newRow("Spanish design, nothing fits")
            << "--lang es " + band + "--longest 1" << 1
            << QStringList{"  sí\n", "\n\nNinguna bobina del material indicado sirve dentro de la longitud dada.\n"}
            << QStringList{};
        QTest::newRow("French, not a number") << "--lang fr coil --turns x --former 30 --wire 0.5" << 2
                                              << QStringList{}
                                              << QStringList{"--turns : « x » n'est pas un nombre"};
        QTest::newRow("Spanish, missing") << "--lang es coil --turns 100 --former 30" << 2 << QStringList{}
                                          << QStringList{"coil: falta --wire\nvéase coilab-calc coil --help\n"};
        QTest::newRow("German, out of range")
            << "--lang de coil --turns 100 --former 0.01 --wire 0.5" << 2 << QStringList{}
            << QStringList{"--former: \"0.01\" muss zwischen "};
    }
    void otherLanguages()
    {
        QFETCH(QString, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, out);
        QFETCH(QStringList, err);
        const Outcome o = Calc(arguments.split(' '));
        QCOMPARE(o.status, status);
        const QString shown = QString::fromUtf8(o.out);
        const QString said = QString::fromUtf8(o.err);
        for (const QString& words : out)
            QVERIFY2(shown.contains(words), qPrintable(words + " in:\n" + shown));
        for (const QString& words : err)
            QVERIFY2(said.contains(words), qPrintable(words + " in:\n" + said));
        if (status == 0)
            QCOMPARE(o.err, QByteArray());
    }

    void version()
    {
        const Outcome o = Calc({"--version"});
        QCOMPARE(o.status, 0);
        QCOMPARE(o.out, QByteArray("coilab-calc 1.0.0\n"));
        QCOMPARE(o.err, QByteArray());
    }
};

QTEST_GUILESS_MAIN(CalcCliTest)
#include "tst_calc_cli.moc"
