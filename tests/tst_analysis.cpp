// The analysis of the Form, as the analysis window shows it: the example coil
// at both ends of its tuning range (the expected figures worked out from the
// sources' formulas on their own), the former's permittivity and the stray
// capacitance, results that belong to an earlier coil, and fields that give
// no coil.
#include "analysis/coil_analysis.h"
#include "form/memory_form.h"
#include "numbers/number_text.h"
#include "present/analysis_rows.h"
#include "support/form_text.h"
#include "support/locale_pin.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace coilab;

namespace {

QString Fixed(const std::optional<double>& value, int decimals = 3)
{
    return value ? QString::fromStdString(FormatFixed(*value, decimals)) : QStringLiteral("(nothing)");
}

const char* const kExample =
    "Turns=100; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=0; CapacitanceMax=300; CapacitanceMin=10";

// The window's settings: the former's permittivity, the stray, and the
// bandspread's capacitors (nothing: none).
AnalysisSettings Settings(double permittivity, double stray, std::optional<double> series = std::nullopt,
                          std::optional<double> parallel = std::nullopt)
{
    AnalysisSettings s;
    s.formerPermittivity = permittivity;
    s.strayCapacitance = stray;
    s.seriesCapacitance = series;
    s.parallelCapacitance = parallel;
    return s;
}

}  // namespace

class AnalysisTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::PinLocaleFromEnvironment(); }

    // The example coil, tuned by 300 and 10 pF with no stray: the main window's
    // 766.587 and 4198.769 kHz, and what the circuit really tunes to.
    void exampleCoil()
    {
        MemoryForm form;
        test::Fill(form, kExample);
        const CoilAnalysis a = AnalyseCoil(form);
        QCOMPARE(Fixed(a.wheeler), QStringLiteral("143.680"));
        QCOMPARE(Fixed(a.currentSheet), QStringLiteral("144.269"));
        QCOMPARE(Fixed(a.roundWire), QStringLiteral("142.575"));
        QCOMPARE(Fixed(a.wheelerError, 2), QStringLiteral("-0.41"));
        QCOMPARE(Fixed(a.proximityFactor, 4), QStringLiteral("4.6230"));
        QCOMPARE(Fixed(a.selfCapacitance), QStringLiteral("1.083"));
        QVERIFY2(std::abs(*a.selfResonanceKhz / 15287 - 1) < 1e-4, qPrintable(Fixed(a.selfResonanceKhz)));
        QVERIFY(!a.outsideCapacitanceRange);
        QVERIFY(!a.resonanceNearTuning);  // 15.3 MHz is above three times 4.0 MHz

        QCOMPARE(Fixed(a.lowest.classicKhz), QStringLiteral("766.587"));
        QCOMPARE(Fixed(a.lowest.classicQ), QStringLiteral("810.363"));
        QCOMPARE(Fixed(a.lowest.tunedKhz), QStringLiteral("768.166"));
        QCOMPARE(Fixed(a.lowest.differencePercent, 2), QStringLiteral("0.21"));
        QCOMPARE(Fixed(a.lowest.skinDepthMm, 4), QStringLiteral("0.0754"));  // annealed copper, 1/58 ohm mm2/m
        QVERIFY(!a.lowest.skinUndeveloped);
        QCOMPARE(Fixed(a.lowest.acResistance), QStringLiteral("7.512"));
        QCOMPARE(Fixed(a.lowest.realisticQ), QStringLiteral("91.603"));
        QCOMPARE(Fixed(a.lowest.effectiveInductance), QStringLiteral("143.090"));
        QCOMPARE(Fixed(a.lowest.effectiveQ), QStringLiteral("91.273"));

        QCOMPARE(Fixed(a.highest.classicKhz), QStringLiteral("4198.769"));
        QCOMPARE(Fixed(a.highest.classicQ), QStringLiteral("4438.542"));
        QCOMPARE(Fixed(a.highest.tunedKhz), QStringLiteral("4003.741"));
        QCOMPARE(Fixed(a.highest.differencePercent, 2), QStringLiteral("-4.64"));
        QCOMPARE(Fixed(a.highest.acResistance), QStringLiteral("15.741"));
        QCOMPARE(Fixed(a.highest.realisticQ), QStringLiteral("227.850"));
        QCOMPARE(Fixed(a.highest.effectiveInductance), QStringLiteral("158.019"));
        QCOMPARE(Fixed(a.highest.effectiveQ), QStringLiteral("205.582"));
    }

    // A polyethylene former (2.3) raises the self-capacitance to 1.421 pF and lowers the
    // self-resonance; 5 pF of stray lowers both tuned ends further.
    void formerAndStray()
    {
        MemoryForm form;
        test::Fill(form, kExample);
        const CoilAnalysis air = AnalyseCoil(form);
        const CoilAnalysis a = AnalyseCoil(form, Settings(2.3, 5));
        QCOMPARE(Fixed(a.selfCapacitance), QStringLiteral("1.421"));
        QVERIFY(*a.selfResonanceKhz < *air.selfResonanceKhz);
        QCOMPARE(Fixed(a.highest.tunedKhz), QStringLiteral("3289.276"));
        QCOMPARE(Fixed(a.lowest.tunedKhz), QStringLiteral("761.446"));
        QCOMPARE(Fixed(a.highest.classicKhz), QStringLiteral("4198.769"));  // the main window's formula knows no strays

        // settings that are no permittivity or capacitance give nothing they would enter
        const CoilAnalysis badStray = AnalyseCoil(form, Settings(1, -2));
        QVERIFY(!badStray.highest.tunedKhz && !badStray.highest.realisticQ && badStray.highest.classicKhz);
        QVERIFY(badStray.selfCapacitance);
        const CoilAnalysis badFormer = AnalyseCoil(form, Settings(0.5, 0));
        QVERIFY(!badFormer.selfCapacitance && !badFormer.selfResonanceKhz && !badFormer.highest.tunedKhz);
        QVERIFY(badFormer.roundWire);
        QVERIFY(!AnalyseCoil(form, Settings(std::nan(""), 0)).selfResonanceKhz);
    }

    // The tuning ends come from the coil the Form holds now: frequencies left in
    // the fields by an earlier coil are not read.
    void tuningEndsFollowTheCoil()
    {
        MemoryForm form;
        test::Fill(form, QString::fromLatin1(kExample) +
                             "; Turns=50; Inductance=143.680; FrequencyMin=766.587; QrlfMin=810.363");
        const CoilAnalysis a = AnalyseCoil(form);
        QCOMPARE(Fixed(a.wheeler), QStringLiteral("59.109"));
        QCOMPARE(Fixed(a.lowest.classicKhz), QStringLiteral("1195.178"));
        test::Fill(form, "CapacitanceMin=");
        const CoilAnalysis noLow = AnalyseCoil(form);
        QVERIFY(!noLow.highest.classicKhz && !noLow.highest.tunedKhz && !noLow.highest.realisticQ);
        QVERIFY(noLow.lowest.tunedKhz);
    }

    // A bandspread's fixed capacitors: the design's row of 50 turns of 1 mm wire at a
    // 0.612 mm spacing on 32 mm (L 27.817 uH, C_s 1.408 pF) with 5-50 pF and 10 pF of
    // stray, 8.2 pF in series and 1.8 pF across. By hand, 1/(2 pi sqrt(L C)) with
    // C = C_v 8.2 / (C_v + 8.2) + 1.8 + 1.408 + 10: at 50 pF 20.2527 pF, 6705.39 kHz;
    // at 5 pF 16.3141 pF, 7471.09 kHz. None: 61.408 and 16.408 pF, 3850.81 and
    // 7449.67 kHz; 8.2 in series alone 18.4527 and 14.5141 pF, 7024.82 and 7920.83 kHz;
    // 1.8 across alone 63.208 and 18.208 pF, 3795.59 and 7071.86 kHz. The main
    // window's frequency knows neither, and one that is no capacitance gives no tuning.
    void bandspreadCapacitors_data()
    {
        QTest::addColumn<QVariant>("series");    // pF; invalid: none
        QTest::addColumn<QVariant>("parallel");  // pF; invalid: none
        QTest::addColumn<double>("lowest");      // kHz; 0: nothing
        QTest::addColumn<double>("highest");
        const QVariant none;
        QTest::newRow("8.2 in series, 1.8 across") << QVariant(8.2) << QVariant(1.8) << 6705.39 << 7471.09;
        QTest::newRow("none") << none << none << 3850.81 << 7449.67;
        QTest::newRow("8.2 in series") << QVariant(8.2) << none << 7024.82 << 7920.83;
        QTest::newRow("1.8 across") << none << QVariant(1.8) << 3795.59 << 7071.86;
        QTest::newRow("0 in series") << QVariant(0.0) << QVariant(1.8) << 0.0 << 0.0;
        QTest::newRow("-1 across") << QVariant(8.2) << QVariant(-1.0) << 0.0 << 0.0;
    }
    void bandspreadCapacitors()
    {
        QFETCH(QVariant, series);
        QFETCH(QVariant, parallel);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        MemoryForm form;
        test::Fill(form, "Turns=50; WireDiameter=1; CoilDiameter=32; TurnSpacing=0.612; CapacitanceMax=50; "
                         "CapacitanceMin=5");
        const auto optional = [](const QVariant& v) { return v.isValid() ? std::optional(v.toDouble()) : std::nullopt; };
        const CoilAnalysis a = AnalyseCoil(form, Settings(1, 10, optional(series), optional(parallel)));
        QCOMPARE(Fixed(a.roundWire), QStringLiteral("27.817"));
        QCOMPARE(Fixed(a.selfCapacitance), QStringLiteral("1.408"));
        // rounding L and C_s to three decimals moves the hand's figures by under 0.1 kHz
        for (auto [end, expected] : {std::pair{&a.lowest, lowest}, {&a.highest, highest}}) {
            if (expected == 0) {
                QVERIFY(!end->tunedKhz && !end->realisticQ);
                continue;
            }
            QVERIFY(end->tunedKhz);
            QVERIFY2(std::abs(*end->tunedKhz - expected) < 0.1, qPrintable(Fixed(end->tunedKhz)));
            QVERIFY(end->realisticQ);
        }
        const CoilAnalysis plain = AnalyseCoil(form, Settings(1, 10));
        QCOMPARE(Fixed(a.lowest.classicKhz), Fixed(plain.lowest.classicKhz));
        QCOMPARE(Fixed(a.highest.classicKhz), Fixed(plain.highest.classicKhz));
        QVERIFY(a.lowest.classicKhz);
    }

    // Near the self-resonance a Q and the terminals' figures mean nothing.
    void nearSelfResonance()
    {
        MemoryForm form;
        test::Fill(form, QString::fromLatin1(kExample) + "; CapacitanceMin=0.01");  // tunes 12.7 MHz, 0.83 of it
        const CoilAnalysis a = AnalyseCoil(form);
        QVERIFY(a.highest.tunedKhz && a.highest.nearSelfResonance);
        QVERIFY(!a.highest.realisticQ && !a.highest.effectiveInductance && !a.highest.effectiveQ);
        QVERIFY(a.resonanceNearTuning);
        QVERIFY(!a.lowest.nearSelfResonance && a.lowest.realisticQ);
    }

    // The rows as every face prints them: the label with its unit, the value
    // with its decimals, "not meaningful" near the self-resonance, a dash for
    // nothing, and the warnings; in both languages.
    void rowsAsPrinted_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expected");  // "label=text" of rows picked by key
        QTest::addColumn<QStringList>("warnings");
        const QString example = QString::fromLatin1(kExample);
        QTest::newRow("example, English")
            << example << 1
            << QStringList{QString::fromUtf8("inductance_current_sheet_uH:Current sheet (Nagaoka)  [µH]=144.269"),
                           "wheeler_error_percent:Wheeler's error  [%]=-0.41",
                           "proximity_factor:Proximity factor (Medhurst)=4.6230",
                           QString::fromUtf8("lowest_terminal_inductance_uH:Inductance at the terminals  [µH]=143.090"),
                           "highest_tuned_kHz:Tunes to (with self- and stray capacitance)  [kHz]=4003.741",
                           "lowest_realistic_q:Realistic Q of the coil=91.603",
                           "highest_classic_q_rlf:Q from DC resistance (the main window's Q(RLF))=4438.542"}
            << QStringList{};
        QTest::newRow("example, Italian")
            << example << 0
            << QStringList{QString::fromUtf8("wheeler_as_main_uH:Wheeler (come nella finestra principale)  [µH]=143.680"),
                           QString::fromUtf8("self_capacitance_pF:Capacità propria (Knight)  [pF]=1.083"),
                           "lowest_tuned_difference_percent:Differenza  [%]=0.21"}
            << QStringList{};
        QTest::newRow("near the self-resonance, Italian")
            << example + "; CapacitanceMin=0.01" << 0
            << QStringList{"highest_realistic_q:Q realistico della bobina=non significativo (vicino all'autorisonanza)",
                           QString::fromUtf8("highest_terminal_q:Q ai morsetti=non significativo (vicino all'autorisonanza)"),
                           QString::fromUtf8("lowest_realistic_q:Q realistico della bobina=91.603")}
            << QStringList{QString::fromUtf8("L'autorisonanza è sotto tre volte la frequenza massima: qui la bobina non "
                                             "è più una semplice induttanza.")};
        QTest::newRow("no coil: dashes")
            << "Turns=0; WireDiameter=0.5; CoilDiameter=30" << 1
            << QStringList{QString::fromUtf8("inductance_round_wire_uH:Round wire (Rosa)  [µH]=—"),
                           QString::fromUtf8("lowest_terminal_q:Q at the terminals=—")}
            << QStringList{};
        QTest::newRow("thin wire, English")
            << "Turns=200; WireDiameter=0.1; CoilDiameter=20; TurnSpacing=0; CapacitanceMax=500" << 1
            << QStringList{}
            << QStringList{"Lowest frequency: the wire is thinner than three skin depths, where Medhurst's proximity "
                           "table overstates the loss: the true Q is higher."};
    }
    void rowsAsPrinted()
    {
        QFETCH(QString, fields);
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, warnings);
        MemoryForm form;
        test::Fill(form, fields);
        const CoilAnalysis a = AnalyseCoil(form);
        const auto lang = static_cast<Language>(language);
        const std::vector<AnalysisRow> rows = AnalysisRows(a);
        for (const QString& e : expected) {
            const QString key = e.section(':', 0, 0);
            const auto row = std::find_if(rows.begin(), rows.end(),
                                          [&](const AnalysisRow& r) { return QString::fromUtf8(r.key.data(), qsizetype(r.key.size())) == key; });
            QVERIFY2(row != rows.end(), qPrintable(key));
            const QString shown = QString::fromStdString(LabelWithUnit(LabelOf(row->key), lang)) + "=" +
                                  QString::fromStdString(AnalysisValueText(*row, lang));
            QCOMPARE(key + ":" + shown, e);
        }
        QStringList said;
        for (const std::string& w : AnalysisWarnings(a, lang))
            said << QString::fromStdString(w);
        QCOMPARE(said, warnings);
    }

    // A thin wire at a low frequency: the skin effect is not developed and the window says so.
    void undevelopedSkinEffect()
    {
        MemoryForm form;
        test::Fill(form, "Turns=200; WireDiameter=0.1; CoilDiameter=20; TurnSpacing=0; CapacitanceMax=500");
        const CoilAnalysis a = AnalyseCoil(form);
        QVERIFY(a.lowest.tunedKhz && *a.lowest.tunedKhz < 400);  // 0.1 mm is under 3 skin depths there
        QVERIFY(a.lowest.skinUndeveloped);
        QVERIFY(a.lowest.realisticQ);  // still given, with the note
    }

    void fieldsThatGiveNoCoil_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::newRow("empty") << "";
        QTest::newRow("infinite wire") << "Turns=5; WireDiameter=1e400; CoilDiameter=30";
        QTest::newRow("negative turns") << "Turns=-3; WireDiameter=1; CoilDiameter=30";
        QTest::newRow("vanishing former") << "Turns=10; WireDiameter=1; CoilDiameter=1e-400";
        QTest::newRow("turns past 32 bits") << "Turns=99999999999; WireDiameter=1; CoilDiameter=3";
    }
    void fieldsThatGiveNoCoil()
    {
        QFETCH(QString, fields);
        MemoryForm form;
        test::Fill(form, fields + "; CapacitanceMax=300; CapacitanceMin=10");
        const CoilAnalysis a = AnalyseCoil(form);
        QVERIFY(!a.wheeler && !a.currentSheet && !a.roundWire && !a.wheelerError && !a.selfCapacitance &&
                !a.selfResonanceKhz && !a.proximityFactor);
        for (const TuningEndAnalysis* end : {&a.lowest, &a.highest})
            QVERIFY(!end->classicKhz && !end->tunedKhz && !end->realisticQ && !end->effectiveQ);
    }
    // the labels and headings in each language's own words, never English in their place
    void labelsInEachLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("Italian as ever") << 0 << "former_mm" << "Diametro del supporto";
        QTest::newRow("German turns") << 2 << "turns" << "Windungen";
        QTest::newRow("German, a lowest end's row") << 2 << "lowest_realistic_q" << "Realistisches Q der Spule";
        QTest::newRow("French skin depth") << 3 << "skin_depth_mm" << QString::fromUtf8("\xC3\x89paisseur de peau");
        QTest::newRow("French working row") << 3 << "working_terminal_q" << "Q aux bornes";
        QTest::newRow("Spanish self-capacitance") << 4 << "self_capacitance_pF" << "Capacidad propia (Knight)";
        QTest::newRow("Spanish stray") << 4 << "stray_pF" << QString::fromUtf8("Capacidad par\xC3\xA1sita");
    }
    void labelsInEachLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, key);
        QFETCH(QString, label);
        QCOMPARE(QString::fromUtf8(LabelOf(key.toStdString()).label.pick(static_cast<Language>(language))), label);
    }

    void headingsInEachLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("heading");
        QTest::newRow("German lowest") << 2 << int(FigureSection::Lowest) << "Niedrigste Frequenz";
        QTest::newRow("French working") << 3 << int(FigureSection::Working) << QString::fromUtf8("\xC3\x80 la fr\xC3\xA9quence de travail");
        QTest::newRow("Spanish circuit") << 4 << int(FigureSection::Circuit) << "Soporte y circuito";
        QTest::newRow("no heading") << 2 << int(FigureSection::None) << "";
    }
    void headingsInEachLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, section);
        QFETCH(QString, heading);
        QCOMPARE(QString::fromUtf8(HeadingOf(static_cast<FigureSection>(section), static_cast<Language>(language))), heading);
    }
};

QTEST_GUILESS_MAIN(AnalysisTest)
#include "tst_analysis.moc"
