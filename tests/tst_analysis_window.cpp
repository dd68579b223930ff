// The analysis window on the offscreen platform: opened from the View menu,
// beside the main dialog, following the Form, its own two settings and the
// language, every value heard by a screen reader, closed by Escape.
#include "ui/side_windows/analysis_window.h"
#include "ui/widgets/entry_field.h"
#include "ui/main_dialog/menu_template.h"
#include "support/dialog_fixture.h"
#include "support/form_text.h"
#include "ui/widgets/value_display.h"

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QtTest/QtTest>

#include <set>

using namespace coilab;
using test::DialogFixture;

namespace {

QString ValueOf(ui::CAnalysisWindow& w, const QString& name)
{
    ui::ValueDisplay* value = w.ValueNamed(name);
    return value ? value->text() : QStringLiteral("(no value named %1)").arg(name);
}

// What a screen reader hears as the text of the display named `name`.
QString HeardAs(ui::CAnalysisWindow& w, const QString& name)
{
    ui::ValueDisplay* value = w.ValueNamed(name);
    if (!value)
        return QStringLiteral("(no value named %1)").arg(name);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(value);
    if (a->text(QAccessible::Name) != name)
        return QStringLiteral("(named %1)").arg(a->text(QAccessible::Name));
    QAccessibleTextInterface* text = a->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
}

void Settle() { QCoreApplication::processEvents(); }

// The example coil, both tuning ends computed, then View > Analysis.
ui::CAnalysisWindow& OpenOnTheExample(DialogFixture& f)
{
    f.dialog->FillDefaults();
    for (int command : {res::IDC_CALCULATE_INDUCTANCE, res::IDC_CALCULATE_LOWEST, res::IDC_CALCULATE_HIGHEST})
        f.dialog->OnCommand(command);
    QAction* item = ui::FindMenuItem(f.dialog->GetMenuBar(), res::ID_VIEW_ANALYSIS);
    if (item)
        item->trigger();
    return f.dialog->GetAnalysisWindow();
}

void Retype(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    Settle();
}

}  // namespace

class AnalysisWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Every figure of the example coil, as shown and as heard, in both languages:
    // the exact inductances, one self-resonance (Knight's), and at each end the main
    // window's frequency beside the one the circuit really tunes to.
    void exampleCoil_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("expected");  // "name=value"
        QTest::newRow("Italian") << 0 << "Coilab - Analisi"
                                 << QStringList{
                                        QString::fromUtf8("Wheeler (come nella finestra principale) [µH]=143.680"),
                                        QString::fromUtf8("Foglio di corrente (Nagaoka) [µH]=144.269"),
                                        QString::fromUtf8("Filo tondo (Rosa) [µH]=142.575"),
                                        "Errore di Wheeler [%]=-0.41",
                                        QString::fromUtf8("Fattore di prossimità (Medhurst)=4.6230"),
                                        QString::fromUtf8("Capacità propria (Knight) [pF]=1.083"),
                                        "Frequenza come nella finestra principale [kHz] (Frequenza minima)=766.587",
                                        QString::fromUtf8("Si accorda a (con capacità propria e parassita) [kHz] (Frequenza minima)=768.166"),
                                        "Differenza [%] (Frequenza minima)=0.21",
                                        "Q realistico della bobina (Frequenza minima)=91.603",
                                        QString::fromUtf8("Induttanza ai morsetti [µH] (Frequenza minima)=143.090"),
                                        "Q ai morsetti (Frequenza minima)=91.273",
                                        "Q dalla resistenza in continua (il Q(RLF) della finestra principale) (Frequenza minima)=810.363",
                                        "Frequenza come nella finestra principale [kHz] (Frequenza massima)=4198.769",
                                        QString::fromUtf8("Si accorda a (con capacità propria e parassita) [kHz] (Frequenza massima)=4003.741"),
                                        "Differenza [%] (Frequenza massima)=-4.64",
                                        "Q realistico della bobina (Frequenza massima)=227.850",
                                        "Q ai morsetti (Frequenza massima)=205.582",
                                        "Q dalla resistenza in continua (il Q(RLF) della finestra principale) (Frequenza massima)=4438.542",
                                    };
        QTest::newRow("English") << 1 << "Coilab - Analysis"
                                 << QStringList{
                                        QString::fromUtf8("Current sheet (Nagaoka) [µH]=144.269"),
                                        QString::fromUtf8("Round wire (Rosa) [µH]=142.575"),
                                        "Proximity factor (Medhurst)=4.6230",
                                        "Self-capacitance (Knight) [pF]=1.083",
                                        "Frequency as in the main window [kHz] (Highest frequency)=4198.769",
                                        "Tunes to (with self- and stray capacitance) [kHz] (Highest frequency)=4003.741",
                                        "Difference [%] (Highest frequency)=-4.64",
                                        "Realistic Q of the coil (Lowest frequency)=91.603",
                                        "Q at the terminals (Highest frequency)=205.582",
                                        "Q from DC resistance (the main window's Q(RLF)) (Lowest frequency)=810.363",
                                    };
    }
    void exampleCoil()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QStringList, expected);
        DialogFixture f;
        if (language == 1)
            f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        ui::CAnalysisWindow& w = OpenOnTheExample(f);
        QVERIFY(w.Exists());
        QCOMPARE(f.dialog->CommandChecked(res::ID_VIEW_ANALYSIS), std::optional<bool>(true));
        QCOMPARE(w.windowTitle(), title);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), title);
        for (const QString& row : expected) {
            const QString name = row.section('=', 0, 0);
            QCOMPARE(ValueOf(w, name), row.section('=', 1));
            QCOMPARE(HeardAs(w, name), row.section('=', 1));
        }
        // one self-resonance, Knight's corrected helical line: 15 287 kHz
        const QString srf = language == 0 ? QStringLiteral("Frequenza di autorisonanza (Knight) [kHz]")
                                           : QStringLiteral("Self-resonant frequency (Knight) [kHz]");
        QVERIFY2(std::abs(ValueOf(w, srf).toDouble() - 15287) < 1.5, qPrintable(ValueOf(w, srf)));
        QCOMPARE(HeardAs(w, srf), ValueOf(w, srf));
        QCOMPARE(w.WarningText(), QString());  // 0.5 mm is many skin depths at both ends
    }

    // Every value is heard by its row's name; the names are distinct and follow the language.
    void accessibleNamesAndLanguage()
    {
        DialogFixture f;
        f.dialog->FillDefaults();
        f.dialog->OnCommand(res::ID_VIEW_ANALYSIS);
        ui::CAnalysisWindow& w = f.dialog->GetAnalysisWindow();
        std::set<QString> names;
        for (QLabel* row : w.findChildren<QLabel*>())
            if (QWidget* value = row->buddy()) {  // each row's label has its value or setting as buddy
                const QString name = QAccessible::queryAccessibleInterface(value)->text(QAccessible::Name);
                QVERIFY2(name.startsWith(row->text().simplified()), qPrintable(name));
                QVERIFY2(names.insert(name).second, qPrintable(name));
            }
        QVERIFY(names.count(QString::fromUtf8("Permittività relativa del supporto")));
        QVERIFY(names.count(QString::fromUtf8("Capacità parassita [pF]")));
        f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        QCOMPARE(w.windowTitle(), QStringLiteral("Coilab - Analysis"));
        QCOMPARE(ValueOf(w, QString::fromUtf8("Round wire (Rosa) [µH]")), QStringLiteral("142.575"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w.StrayField())->text(QAccessible::Name),
                 QStringLiteral("Stray capacitance [pF]"));
        // no frequency computed in the main window: the ends come from the capacitances all the same
        QCOMPARE(ValueOf(w, QStringLiteral("Tunes to (with self- and stray capacitance) [kHz] (Lowest frequency)")),
                 QStringLiteral("768.166"));
    }

    // The former's permittivity lowers the self-resonance; the stray capacitance lowers the
    // tuned ends; both stay as typed when the window is closed and opened again.
    void formerAndStray()
    {
        DialogFixture f;
        ui::CAnalysisWindow& w = OpenOnTheExample(f);
        const QString srf = QStringLiteral("Frequenza di autorisonanza (Knight) [kHz]");
        const QString top = QString::fromUtf8("Si accorda a (con capacità propria e parassita) [kHz] (Frequenza massima)");
        const double inAir = ValueOf(w, srf).toDouble();
        Retype(w.PermittivityField(), QStringLiteral("2.3"));
        QCOMPARE(ValueOf(w, QString::fromUtf8("Capacità propria (Knight) [pF]")), QStringLiteral("1.421"));
        QVERIFY(ValueOf(w, srf).toDouble() < inAir);
        Retype(w.StrayField(), QStringLiteral("5"));
        QCOMPARE(ValueOf(w, top), QStringLiteral("3289.276"));
        QCOMPARE(w.PermittivityField()->Note(), QString());

        QTest::keyClick(&w, Qt::Key_Escape);
        f.dialog->OnCommand(res::ID_VIEW_ANALYSIS);
        QCOMPARE(w.PermittivityField()->text(), QStringLiteral("2.3"));
        QCOMPARE(w.StrayField()->text(), QStringLiteral("5"));
        QCOMPARE(ValueOf(w, top), QStringLiteral("3289.276"));
    }

    // Settings that are no number, or out of range, say what was read and compute nothing
    // from it; a decimal comma is refused, never read in part as 2 for "2,3".
    void badSettings_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("permittivity");  // else the stray
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("selfCapacitance");
        QTest::addColumn<QString>("tunesTo");  // at the highest frequency
        const QString dash = QString::fromUtf8("—");
        QTest::newRow("letters for the permittivity") << 0 << true << "abc"
                                                      << QString::fromUtf8("Letto come 0: la permittività relativa va da 1 (aria) in su")
                                                      << dash << dash;
        QTest::newRow("permittivity below air, English") << 1 << true << "0.5"
                                                         << "Read as 0.5: the relative permittivity is 1 (air) or more" << dash << dash;
        QTest::newRow("decimal comma") << 0 << true << "2,3"
                                       << QString::fromUtf8("\"2,3\" non è un numero. Niente virgola qui: il separatore "
                                                            "decimale è il punto (0.8, non 0,8)")
                                       << dash << dash;
        QTest::newRow("decimal comma in the stray, English") << 1 << false << "2,5"
                                                             << "\"2,5\" is not a number. No comma here: the decimal "
                                                                "separator is the full stop (0.8, not 0,8)"
                                                             << "1.083" << dash;
        QTest::newRow("a long decimal comma, quoted in its first 40 characters")
            << 1 << false << "2,5" + QString("0").repeated(45)
            << "\"2,5" + QString("0").repeated(37) + QString::fromUtf8("\u2026\" is not a number. No comma here: the "
                                                                       "decimal separator is the full stop (0.8, not 0,8)")
            << "1.083" << dash;
        QTest::newRow("negative stray") << 0 << false << "-1"
                                        << QString::fromUtf8("Letto come -1: la capacità parassita va da 0 pF in su") << "1.083"
                                        << dash;
        QTest::newRow("infinite stray, English") << 1 << false << "1e400"
                                                 << QString::fromUtf8("Read as ∞: the stray capacitance is 0 pF or more")
                                                 << "1.083" << dash;
        QTest::newRow("empty stray is none") << 0 << false << "" << "" << "1.083" << "4003.741";
    }
    void badSettings()
    {
        QFETCH(int, language);
        QFETCH(bool, permittivity);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        QFETCH(QString, selfCapacitance);
        QFETCH(QString, tunesTo);
        DialogFixture f;
        if (language == 1)
            f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        ui::CAnalysisWindow& w = OpenOnTheExample(f);
        ui::EntryField* field = permittivity ? w.PermittivityField() : w.StrayField();
        Retype(field, typed);
        QCOMPARE(field->Note(), note);
        QVERIFY(field->toolTip().startsWith(note));  // then the hint on typical values
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description), field->toolTip());
        QCOMPARE(ValueOf(w, QString::fromUtf8(language == 0 ? "Capacità propria (Knight) [pF]" : "Self-capacitance (Knight) [pF]")),
                 selfCapacitance);
        QCOMPARE(ValueOf(w, QString::fromUtf8(language == 0
                                                  ? "Si accorda a (con capacità propria e parassita) [kHz] (Frequenza massima)"
                                                  : "Tunes to (with self- and stray capacitance) [kHz] (Highest frequency)")),
                 tunesTo);
    }

    // The hints name the typical materials and what the stray covers.
    void hints()
    {
        DialogFixture f;
        ui::CAnalysisWindow& w = OpenOnTheExample(f);
        QVERIFY(w.PermittivityField()->toolTip().contains(QStringLiteral("polietilene 2.3")));
        QVERIFY(w.StrayField()->toolTip().contains(QStringLiteral("compensatore")));
        f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        QVERIFY(w.PermittivityField()->toolTip().contains(QStringLiteral("PTFE 2.1, polyethylene 2.3")));
        QVERIFY(w.StrayField()->toolTip().contains(QStringLiteral("trimmer")));
    }

    // A bandspread's two fixed capacitors, empty at start: typed in, "Tunes to" follows them
    // and the main window's frequency does not. The design's row of 50 turns of 1 mm wire at a
    // 0.612 mm spacing on 32 mm (L 27.817 uH, C_s 1.408 pF), 5-50 pF, 10 pF of stray; by hand
    // 1/(2 pi sqrt(L C)), C = C_v C_ser / (C_v + C_ser) + C_par + 11.408 pF: with 8.2 and 1.8 pF
    // 20.2527 and 16.3141 pF, 6705.39 and 7471.09 kHz; with none 61.408 and 16.408 pF, 3850.81
    // and 7449.67 kHz. A comma or a value out of range is said beside its field and tunes nothing.
    void bandspreadCapacitors_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("parallel");
        QTest::addColumn<QString>("note");  // beside the field that has one
        QTest::addColumn<double>("lowest");   // kHz; 0: a dash
        QTest::addColumn<double>("highest");
        QTest::newRow("8.2 and 1.8") << 0 << "8.2" << "1.8" << "" << 6705.39 << 7471.09;
        QTest::newRow("8.2 and 1.8, English") << 1 << "8.2" << "1.8" << "" << 6705.39 << 7471.09;
        QTest::newRow("empty: none") << 0 << "" << "" << "" << 3850.81 << 7449.67;
        QTest::newRow("a comma in the series, English")
            << 1 << "8,2" << "1.8"
            << "\"8,2\" is not a number. No comma here: the decimal separator is the full stop (0.8, not 0,8)" << 0.0
            << 0.0;
        QTest::newRow("a comma across")
            << 0 << "8.2" << "1,8"
            << QString::fromUtf8("\"1,8\" non è un numero. Niente virgola qui: il separatore decimale è il punto "
                                 "(0.8, non 0,8)")
            << 0.0 << 0.0;
        QTest::newRow("nothing in series, English")
            << 1 << "0" << "" << "Read as 0: the series capacitor is above 0 pF (empty: none)" << 0.0 << 0.0;
        QTest::newRow("negative across")
            << 0 << "" << "-1" << "Letto come -1: il condensatore in parallelo va da 0 pF in su (vuoto: nessuno)"
            << 0.0 << 0.0;
    }
    void bandspreadCapacitors()
    {
        QFETCH(int, language);
        QFETCH(QString, series);
        QFETCH(QString, parallel);
        QFETCH(QString, note);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        DialogFixture f;
        if (language == 1)
            f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        ui::CAnalysisWindow& w = OpenOnTheExample(f);
        QCOMPARE(w.SeriesField()->text(), QString());
        QCOMPARE(w.ParallelField()->text(), QString());
        test::Fill(f.dialog->GetForm(), "Turns=50; CoilDiameter=32; WireDiameter=1; TurnSpacing=0.612; "
                                        "CapacitanceMax=50; CapacitanceMin=5");
        Retype(w.StrayField(), QStringLiteral("10"));
        const auto name = [&](const char* it, const char* en) { return QString::fromUtf8(language == 0 ? it : en); };
        const QString low = name("Si accorda a (con capacità propria e parassita) [kHz] (Frequenza minima)",
                                 "Tunes to (with self- and stray capacitance) [kHz] (Lowest frequency)");
        const QString high = name("Si accorda a (con capacità propria e parassita) [kHz] (Frequenza massima)",
                                  "Tunes to (with self- and stray capacitance) [kHz] (Highest frequency)");
        const QString classic = name("Frequenza come nella finestra principale [kHz] (Frequenza minima)",
                                     "Frequency as in the main window [kHz] (Lowest frequency)");
        const QString classicBefore = ValueOf(w, classic);
        Retype(w.SeriesField(), series);
        Retype(w.ParallelField(), parallel);
        QCOMPARE(w.SeriesField()->Note() + w.ParallelField()->Note(), note);
        for (auto [row, expected] : {std::pair{low, lowest}, {high, highest}}) {
            if (expected == 0) {
                QCOMPARE(ValueOf(w, row), QString::fromUtf8("—"));
                continue;
            }
            bool number = false;
            const double shown = ValueOf(w, row).toDouble(&number);
            // L and C_s to three decimals move the hand's figures by under 0.1 kHz
            QVERIFY2(number && std::abs(shown - expected) < 0.1, qPrintable(ValueOf(w, row)));
            QCOMPARE(HeardAs(w, row), ValueOf(w, row));
        }
        QCOMPARE(ValueOf(w, classic), classicBefore);
        QVERIFY(classicBefore != QString::fromUtf8("—"));
    }

    // The two capacitors' fields are heard by their labels, say what they are in their hints,
    // and follow the language.
    void bandspreadFieldsNamed()
    {
        DialogFixture f;
        ui::CAnalysisWindow& w = OpenOnTheExample(f);
        const auto heard = [](QWidget* field) {
            return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
        };
        QCOMPARE(heard(w.SeriesField()), QStringLiteral("Condensatore in serie [pF]"));
        QCOMPARE(heard(w.ParallelField()), QStringLiteral("Condensatore in parallelo [pF]"));
        QVERIFY(w.SeriesField()->toolTip().contains(QStringLiteral("Usa nella finestra principale")));
        QVERIFY(w.ParallelField()->toolTip().contains(QStringLiteral("allargamento di banda")));
        f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        QCOMPARE(heard(w.SeriesField()), QStringLiteral("Series capacitor [pF]"));
        QCOMPARE(heard(w.ParallelField()), QStringLiteral("Parallel capacitor [pF]"));
        QVERIFY(w.SeriesField()->toolTip().contains(QStringLiteral("Use in the main window")));
        QVERIFY(w.ParallelField()->toolTip().contains(QStringLiteral("bandspread")));
        // each label has its field as buddy, so the label's shortcut and relation lead to it
        QLabel* seriesLabel = nullptr;
        for (QLabel* label : w.findChildren<QLabel*>())
            if (label->buddy() == w.SeriesField())
                seriesLabel = label;
        QVERIFY(seriesLabel);
        QCOMPARE(seriesLabel->text().simplified(), QStringLiteral("Series capacitor [pF]"));
    }

    // It reads the Form again at every change, typed or written.
    void followsTheForm()
    {
        DialogFixture f;
        f.dialog->FillDefaults();
        f.dialog->OnCommand(res::ID_VIEW_ANALYSIS);
        ui::CAnalysisWindow& w = f.dialog->GetAnalysisWindow();
        const QString sheet = QString::fromUtf8("Foglio di corrente (Nagaoka) [µH]");
        QCOMPARE(ValueOf(w, sheet), QStringLiteral("144.269"));
        QLineEdit* turns = f.Edit(FieldId::Turns);
        turns->setFocus();
        QTest::keyClick(turns, Qt::Key_Backspace);  // "10"
        Settle();
        // 10 turns on 5 mm: K = 0.28242 by the elliptic integrals, L = 5.186 µH
        QCOMPARE(ValueOf(w, sheet), QStringLiteral("5.186"));
        QCOMPARE(HeardAs(w, sheet), QStringLiteral("5.186"));
        test::Fill(f.dialog->GetForm(), "WireDiameter=");
        Settle();
        QCOMPARE(ValueOf(w, sheet), QString::fromUtf8("—"));
        // near the self-resonance Q means nothing, and the window says so
        test::Fill(f.dialog->GetForm(), "Turns=100; WireDiameter=0.5; CapacitanceMin=0.01");
        Settle();
        QCOMPARE(ValueOf(w, QStringLiteral("Q realistico della bobina (Frequenza massima)")),
                 QStringLiteral("non significativo (vicino all'autorisonanza)"));
        QCOMPARE(ValueOf(w, QStringLiteral("Q ai morsetti (Frequenza massima)")),
                 QStringLiteral("non significativo (vicino all'autorisonanza)"));
        QVERIFY(w.WarningText().contains(QStringLiteral("sotto tre volte la frequenza massima")));
        // a thin wire at a low frequency: the proximity table overstates the loss, and the window says so
        test::Fill(f.dialog->GetForm(), "Turns=200; WireDiameter=0.1; CoilDiameter=20; CapacitanceMax=500; CapacitanceMin=400");
        Settle();
        QVERIFY(w.WarningText().contains(QString::fromUtf8("Frequenza minima: il filo è più sottile di tre profondità")));
    }

    // The working frequency: empty at start (nothing shown), then 3500 kHz for 25 turns of
    // 1 mm spaced 1 mm on 25 mm, as worked from the models (L_eff 6.7255 uH, R 0.56939 ohm,
    // reactance 147.902 ohm, Q at the terminals 258.1), shown and heard in both languages.
    void workingFrequency_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expected");  // "name=value"
        QTest::newRow("Italian") << 0
                                 << QStringList{QString::fromUtf8("Induttanza ai morsetti [µH] (Alla frequenza di lavoro)=6.726"),
                                                QString::fromUtf8("Resistenza serie della bobina (pelle e prossimità) [Ω] "
                                                                  "(Alla frequenza di lavoro)=0.5694"),
                                                QStringLiteral("Reattanza ai morsetti [Ω] (Alla frequenza di lavoro)=147.902"),
                                                QStringLiteral("Q ai morsetti (Alla frequenza di lavoro)=258.1")};
        QTest::newRow("English") << 1
                                 << QStringList{QString::fromUtf8("Inductance at the terminals [µH] (At the working frequency)=6.726"),
                                                QStringLiteral("Series resistance of the coil (skin and proximity) [Ω] "
                                                               "(At the working frequency)=0.5694"),
                                                QStringLiteral("Reactance at the terminals [Ω] (At the working frequency)=147.902"),
                                                QStringLiteral("Q at the terminals (At the working frequency)=258.1")};
    }
    void workingFrequency()
    {
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        DialogFixture f;
        if (language == 1)
            f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        ui::CAnalysisWindow& w = OpenOnTheExample(f);
        test::Fill(f.dialog->GetForm(), "Turns=25; CoilDiameter=25; WireDiameter=1; TurnSpacing=1");
        Settle();
        QCOMPARE(w.WorkingFrequencyField()->text(), QString());
        for (const QString& row : expected)
            QCOMPARE(ValueOf(w, row.section('=', 0, 0)), QString::fromUtf8("—"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w.WorkingFrequencyField())->text(QAccessible::Name),
                 language == 0 ? QStringLiteral("Frequenza di lavoro [kHz]") : QStringLiteral("Working frequency [kHz]"));
        Retype(w.WorkingFrequencyField(), QStringLiteral("3500"));
        for (const QString& row : expected) {
            const QString name = row.section('=', 0, 0);
            QCOMPARE(ValueOf(w, name), row.section('=', 1));
            QCOMPARE(HeardAs(w, name), row.section('=', 1));
        }
        // fewer turns than Medhurst measured: said
        QVERIFY(w.WarningText().contains(language == 0 ? QStringLiteral("Meno di 30 spire") : QStringLiteral("Fewer than 30 turns")));
        Retype(w.WorkingFrequencyField(), QStringLiteral("-5"));
        QVERIFY(w.WorkingFrequencyField()->Note().contains(language == 0 ? QStringLiteral("sopra 0 kHz") : QStringLiteral("above 0 kHz")));
        QCOMPARE(ValueOf(w, expected.front().section('=', 0, 0)), QString::fromUtf8("—"));
    }

    // 25 turns of 1 mm wire at 2 mm pitch on 25 mm show two resonances: Knight's 75 709.827 kHz,
    // the coil's own, and 62 124.138 kHz where L with its own capacitance would resonate. The
    // window says which is which, that the figures near resonance go by the lower, and that the
    // tuning adds the self-capacitance; the working frequency's limit row is named for what it is.
    void twoResonancesSaid_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("knight");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("note");
        QTest::newRow("Italian")
            << 0 << QStringLiteral("Frequenza di autorisonanza (Knight) [kHz]=75709.827")
            << QString::fromUtf8("Limite del modello concentrato (la più bassa fra Knight e L con la capacità propria) [kHz] "
                                 "(Alla frequenza di lavoro)=62124.138")
            << QString::fromUtf8("L'autorisonanza di Knight è quella propria della bobina, quella di cui fidarsi. L con la "
                                 "capacità propria in parallelo risuonerebbe a 62124.138 kHz. Sopra 0.7 volte la più bassa "
                                 "delle due, i valori del modello concentrato si omettono; «Si accorda a» somma la "
                                 "capacità propria a C e alla parassita.");
        QTest::newRow("English")
            << 1 << QStringLiteral("Self-resonant frequency (Knight) [kHz]=75709.827")
            << QStringLiteral("Lumped model's limit (the lower of Knight's and L with the self-capacitance) [kHz] "
                              "(At the working frequency)=62124.138")
            << QString::fromUtf8("Knight's self-resonance is the coil's own, the one to trust. L with the self-capacitance "
                                 "across it would resonate at 62124.138 kHz. Above 0.7 of the lower of the two, the lumped "
                                 "model's figures are left out; “Tunes to” adds the self-capacitance to C and the stray.");
    }
    void twoResonancesSaid()
    {
        QFETCH(int, language);
        QFETCH(QString, knight);
        QFETCH(QString, limit);
        QFETCH(QString, note);
        DialogFixture f;
        if (language == 1)
            f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        ui::CAnalysisWindow& w = OpenOnTheExample(f);
        test::Fill(f.dialog->GetForm(), "Turns=25; CoilDiameter=25; WireDiameter=1; TurnSpacing=1");
        Retype(w.WorkingFrequencyField(), QStringLiteral("3500"));
        for (const QString& row : {knight, limit}) {
            QCOMPARE(ValueOf(w, row.section('=', 0, 0)), row.section('=', 1));
            QCOMPARE(HeardAs(w, row.section('=', 0, 0)), row.section('=', 1));
        }
        QCOMPARE(w.ResonanceNoteText(), note);
        // heard as it reads
        const QLabel* shown = nullptr;
        for (const QLabel* label : w.findChildren<QLabel*>())
            if (label->text() == note)
                shown = label;
        QVERIFY(shown);
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(shown))->text(QAccessible::Name), note);
    }

    // 2000 turns of 0.1 mm on 20 mm at 1150 kHz: too close to resonance (L with its own
    // capacitance resonates at 1156.03 kHz), said instead of a terminal inductance 97 times L.
    void workingFrequencyNearResonance()
    {
        DialogFixture f;
        ui::CAnalysisWindow& w = OpenOnTheExample(f);
        test::Fill(f.dialog->GetForm(), "Turns=2000; CoilDiameter=20; WireDiameter=0.1; TurnSpacing=0");
        Retype(w.WorkingFrequencyField(), QStringLiteral("1150"));
        QCOMPARE(ValueOf(w, QString::fromUtf8("Induttanza ai morsetti [µH] (Alla frequenza di lavoro)")),
                 QStringLiteral("troppo vicino alla risonanza"));
        QVERIFY(w.WarningText().contains(QStringLiteral("troppo vicino alla risonanza (1156.0")));
        QVERIFY(ValueOf(w, QString::fromUtf8("Resistenza serie della bobina (pelle e prossimità) [Ω] (Alla frequenza di lavoro)"))
                    .toDouble() > 0);
    }

    void escapeAndMenuClose()
    {
        DialogFixture f;
        ui::CAnalysisWindow& w = f.dialog->GetAnalysisWindow();
        f.dialog->OnCommand(res::ID_VIEW_ANALYSIS);
        QVERIFY(w.Exists());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.Exists());
        QCOMPARE(f.dialog->CommandChecked(res::ID_VIEW_ANALYSIS), std::optional<bool>(false));
        f.dialog->OnCommand(res::ID_VIEW_ANALYSIS);
        QVERIFY(w.Exists());
        f.dialog->OnCommand(res::ID_VIEW_ANALYSIS);  // the menu item closes it again
        QVERIFY(!w.Exists());
    }

    // Beside its main window, on the side the screen has room for; never over it.
    void besideTheMainWindow_data()
    {
        QTest::addColumn<QPoint>("mainAt");
        QTest::newRow("room on the right") << QPoint(0, 0);
        QTest::newRow("room on the left only") << QPoint(500, 0);
    }
    void besideTheMainWindow()
    {
        QFETCH(QPoint, mainAt);
        QWidget main;
        main.setGeometry(QRect(mainAt, QSize(200, 150)));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        MemoryForm form;
        ui::CAnalysisWindow w(form, [] { return Language::Italian; });
        w.Open(&main);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY2(!w.frameGeometry().intersects(main.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2").arg(w.frameGeometry().x()).arg(w.frameGeometry().y())));
        QCOMPARE(w.frameGeometry().top(), main.frameGeometry().top());
    }

    // What the window says of a bad setting is said at its field in the window's
    // words: never a command-line option's name, though the engine's errors name
    // their inputs as coilab-calc's options do.
    void badSettingNamesNoOption_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("field");  // permittivity, stray, series, parallel, working frequency
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("option");
        QTest::newRow("permittivity below air") << 0 << 0 << "0.5" << "--permittivity";
        QTest::newRow("negative stray, English") << 1 << 1 << "-3" << "--stray";
        QTest::newRow("series of 0 pF") << 0 << 2 << "0" << "--series";
        QTest::newRow("parallel with a comma, English") << 1 << 3 << "4,7" << "--parallel";
        QTest::newRow("working frequency of letters") << 0 << 4 << "abc" << "--working-frequency";
    }
    void badSettingNamesNoOption()
    {
        QFETCH(int, language);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, option);
        DialogFixture f;
        if (language == 1)
            f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        ui::CAnalysisWindow& w = OpenOnTheExample(f);
        ui::EntryField* const fields[] = {w.PermittivityField(), w.StrayField(), w.SeriesField(), w.ParallelField(),
                                          w.WorkingFrequencyField()};
        Retype(fields[field], typed);
        const QString note = fields[field]->Note();
        QVERIFY2(!note.isEmpty(), qPrintable(typed));
        QVERIFY2(!note.contains(option), qPrintable(note));
        QVERIFY2(!note.contains(QStringLiteral("--")), qPrintable(note));
        QVERIFY(fields[field]->toolTip().startsWith(note));  // at its own field
        for (ui::EntryField* other : fields)
            if (other != fields[field])
                QCOMPARE(other->Note(), QString());
    }
};

QTEST_MAIN(AnalysisWindowTest)
#include "tst_analysis_window.moc"
