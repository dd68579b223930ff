// Switching languages: labels, menus, check marks and the toolkit's own texts.
#include "app_texts.h"
#include "ui/main_dialog/menu_template.h"
#include "resource.h"
#include "support/dialog_fixture.h"
#include "support/form_text.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QLineEdit>
#include <QMenuBar>
#include <QtTest/QtTest>

using namespace coilab;
using test::DialogFixture;

namespace {

QString TextOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return qobject_cast<QGroupBox*>(w)->title();
}

// Each drop-down's title, then its items as "text=command", "-" for a separator.
QStringList MenuTexts(QMenuBar* bar)
{
    QStringList texts;
    for (QAction* top : bar->actions()) {
        texts << top->text();
        for (QAction* item : top->menu()->actions())
            texts << (item->isSeparator() ? QStringLiteral("-") : item->text() + '=' + item->data().toString());
    }
    return texts;
}

// The menus: the original items in their order, then the program's own additions at the ends.
const QString kItalianMenu =
    "&File|Apri...=57601|Salva...=57604|Stampa...=57607|-|Esci=57665|-|Copia risultati=57634|"
    "Visualizza|Grafico=32774|Calcolatrice=16|-|Italiano=32776|English=32777|Deutsch=32780|Français=32781|Español=32782|-|"
    "Analisi=32778|Progetto=32779|"
    "?|Aiuto...\tF1=32775|-|Informazioni...=57664";
const QString kEnglishMenu =
    "&File|Open...=57601|Save...=57604|Print...=57607|-|Exit=57665|-|Copy results=57634|"
    "View|Graph=32774|Calculator=16|-|Italiano=32776|English=32777|Deutsch=32780|Français=32781|Español=32782|-|"
    "Analysis=32778|Design=32779|"
    "?|Help...\tF1=32775|-|Info...=57664";

// "Italiano" and "English" items: "+" checked, "-" unchecked; both must stay enabled.
QString LanguageChecks(QMenuBar* bar)
{
    QString marks;
    for (int command : {res::ID_LANGUAGE_ITALIAN, res::ID_LANGUAGE_ENGLISH}) {
        QAction* item = ui::FindMenuItem(bar, command);
        if (!item || !item->isEnabled())
            return QStringLiteral("missing or disabled");
        marks += item->isChecked() ? '+' : '-';
    }
    return marks;
}

// Every text a language switch writes: control, the template's text, Italian, English.
struct LabelTexts {
    int control;
    const char* initial;
    const char* italian;
    const char* english;
};

const LabelTexts kLabels[] = {
    {res::IDC_GROUP_COIL, "Bobina", "Bobina", "Coil"},
    {res::IDC_GROUP_LOWEST, "Frequenza Minima", "Frequenza minima", "Lowest frequency"},
    {res::IDC_GROUP_HIGHEST, "Frequenza Massima", "Frequenza massima", "Highest frequency"},
    {res::IDC_LABEL_TURNS, "Spire", "Spire", "Turns"},
    {res::IDC_LABEL_WIRE_DIAMETER, "Diametro filo  [mm]", "Diametro filo  [mm]", "Wire diameter  [mm]"},
    {res::IDC_LABEL_COIL_DIAMETER, "Diametro nucleo  [mm]", "Diametro nucleo  [mm]", "Coil diameter  [mm]"},
    {res::IDC_LABEL_TURN_SPACING, "Spaziatura spire  [mm]", "Spaziatura spire  [mm]", "Turn spacing  [mm]"},
    {res::IDC_LABEL_INDUCTANCE, "L  [µH]", "L  [µH]", "L  [µH]"},
    {res::IDC_LABEL_WIRE_SECTION, "Sezione filo  [mm²]", "Sezione filo  [mm²]", "Wire section  [mm²]"},
    {res::IDC_LABEL_WIRE_RESISTANCE, "Resistenza filo  [Ohm]", "Resistenza filo  [Ohm]", "Wire resistance  [Ohm]"},
    {res::IDC_LABEL_WIRE_LENGTH, "Lunghezza filo  [m]", "Lunghezza filo  [m]", "Wire length  [m]"},
    {res::IDC_LABEL_COIL_LENGTH, "Lunghezza bobina  [mm]", "Lunghezza bobina  [mm]", "Coil width  [mm]"},
    {res::IDC_LABEL_LENGTH_RATIO, "Rapporto lung./diam.", "Rapporto lung./diam.", "Width/Diam. ratio"},
    {res::IDC_LABEL_CAPACITANCE_MAX, "C max  [pF]", "C max  [pF]", "Hi C  [pF]"},
    {res::IDC_LABEL_FREQUENCY_MIN, "Frequenza  [KHz]", "Frequenza  [kHz]", "Frequency  [kHz]"},
    {res::IDC_LABEL_WAVELENGTH_MIN, "Lunghezza d'onda  [m]", "Lunghezza d'onda  [m]", "Wave length  [m]"},
    {res::IDC_LABEL_QRLF_MIN, "Fattore di  merito Q(RLF)", "Fattore di merito Q(F,L)", "Q(F,L) factor"},
    {res::IDC_LABEL_CAPACITANCE_MIN, "C min  [pF]", "C min  [pF]", "Lo C  [pF]"},
    {res::IDC_LABEL_FREQUENCY_MAX, "Freq. max  [KHz]", "Frequenza  [kHz]", "Frequency  [kHz]"},
    {res::IDC_LABEL_WAVELENGTH_MAX, "Lunghezza d'onda  [m]", "Lunghezza d'onda  [m]", "Wave length  [m]"},
    {res::IDC_LABEL_QRLF_MAX, "Fattore di  merito Q(RLF)", "Fattore di merito Q(RLF)", "Q(RLF) factor"},
    {res::IDC_LABEL_QRLC_MIN, "Fattore di  merito Q(RLC)", "Fattore di merito Q(RLC)", "Q(RLC) factor"},
    {res::IDC_LABEL_QRLC_MAX, "Fattore di  merito Q(RLC)", "Fattore di merito Q(RLC)", "Q(RLC) factor"},
    {res::IDC_LABEL_CENTRE_DISTANCE, "Dist. centro-centro  [mm]", "Dist. centro-centro  [mm]", "Centre-Centre  [mm]"},
    {res::IDC_CALCULATE_INDUCTANCE, "Calcola Induttanza", "Calcola Induttanza", "Calculate Inductance"},
    {res::IDC_CALCULATE_LOWEST, "Calcola Frequenza Minima", "Calcola Frequenza Minima", "Calculate Lowest Frequency"},
    {res::IDC_CALCULATE_HIGHEST, "Calcola Frequenza Massima", "Calcola Frequenza Massima", "Calculate Highest Frequency"},
};

void OpenDropDownOf(QMenuBar* bar, QAction* item)
{
    for (QAction* top : bar->actions())
        if (top->menu()->actions().contains(item))
            emit top->menu()->aboutToShow();
}

// Chooses a menu item the way the user does: opening its drop-down, then the item.
void Choose(QMenuBar* bar, int command)
{
    QAction* item = ui::FindMenuItem(bar, command);
    QVERIFY(item);
    OpenDropDownOf(bar, item);
    item->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void startsItalian()
    {
        DialogFixture f;
        QCOMPARE(f.dialog->Language, Language::Italian);
        QCOMPARE(LanguageChecks(f.dialog->GetMenuBar()), QStringLiteral("+-"));
        QCOMPARE(MenuTexts(f.dialog->GetMenuBar()).join('|'), kItalianMenu);
        for (const LabelTexts& row : kLabels)  // the template's own texts
            QCOMPARE(TextOf(f.Control(row.control)), QString::fromUtf8(row.initial));
    }

    void switches_data()
    {
        QTest::addColumn<QList<int>>("commands");
        QTest::addColumn<int>("language");
        QTest::newRow("English") << QList<int>{res::ID_LANGUAGE_ENGLISH} << 1;
        QTest::newRow("English then Italiano") << QList<int>{res::ID_LANGUAGE_ENGLISH, res::ID_LANGUAGE_ITALIAN} << 0;
        QTest::newRow("Italiano at start") << QList<int>{res::ID_LANGUAGE_ITALIAN} << 0;
        QTest::newRow("English twice") << QList<int>{res::ID_LANGUAGE_ENGLISH, res::ID_LANGUAGE_ENGLISH} << 1;
    }
    void switches()
    {
        QFETCH(QList<int>, commands);
        QFETCH(int, language);
        const auto lang = static_cast<Language>(language);
        DialogFixture f;
        const QString fields = "Turns=100; Inductance=143.680; FrequencyMin=766.587; QrlfMax=4438.542";
        test::Fill(f.dialog->GetForm(), fields);
        f.dialog->ReportFileName = "bobina.txt";
        for (int command : commands)
            Choose(f.dialog->GetMenuBar(), command);

        QCOMPARE(f.dialog->Language, lang);
        QCOMPARE(LanguageChecks(f.dialog->GetMenuBar()), QString(language == 0 ? "+-" : "-+"));
        for (const LabelTexts& row : kLabels)
            QCOMPARE(TextOf(f.Control(row.control)), QString::fromUtf8(language == 0 ? row.italian : row.english));
        QCOMPARE(MenuTexts(f.dialog->GetMenuBar()).join('|'), language == 0 ? kItalianMenu : kEnglishMenu);
        // nothing else changes
        QCOMPARE(test::Texts(f.dialog->GetForm(), "Turns; Inductance; FrequencyMin; QrlfMax"), fields);
        QCOMPARE(f.dialog->windowTitle(), QString::fromUtf8(kAppTitle));
        QCOMPARE(f.dialog->ReportFileName, std::string("bobina.txt"));
        QCOMPARE(TextOf(f.Control(res::IDC_CALCULATE_TURNS)), QStringLiteral("L -->"));
        QCOMPARE(TextOf(f.Control(res::IDC_INDUCTANCE_FOR_FREQUENCY)), QStringLiteral("FCmax -->"));
    }

    void rowsOfNote()
    {
        DialogFixture f;
        Choose(f.dialog->GetMenuBar(), res::ID_LANGUAGE_ENGLISH);
        Choose(f.dialog->GetMenuBar(), res::ID_LANGUAGE_ITALIAN);
        QCOMPARE(TextOf(f.Control(res::IDC_LABEL_QRLF_MIN)), QStringLiteral("Fattore di merito Q(F,L)"));
        QCOMPARE(TextOf(f.Control(res::IDC_LABEL_FREQUENCY_MAX)), QStringLiteral("Frequenza  [kHz]"));
        QCOMPARE(TextOf(f.Control(res::IDC_LABEL_INDUCTANCE)), QString::fromUtf8("L  [µH]"));
    }

    // The toolkit's own dialogs and menus speak the program's language.
    void toolkitTexts()
    {
        DialogFixture f;
        auto texts = [] {
            return QStringList{QCoreApplication::translate("QPlatformTheme", "Cancel"),
                               QCoreApplication::translate("QFileDialog", "&Save"),
                               QCoreApplication::translate("QLineEdit", "&Undo")};
        };
        QCOMPARE(texts(), (QStringList{"Annulla", "&Salva", "Ann&ulla"}));  // Italian at start
        f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        QCOMPARE(texts(), (QStringList{"Cancel", "&Save", "&Undo"}));
        f.dialog->OnCommand(res::ID_LANGUAGE_ITALIAN);
        f.dialog->OnCommand(res::ID_LANGUAGE_ITALIAN);
        QCOMPARE(texts(), (QStringList{"Annulla", "&Salva", "Ann&ulla"}));
        // a field's own context menu
        QMenu* menu = f.Edit(FieldId::Turns)->createStandardContextMenu();
        QVERIFY(menu->actions().first()->text().startsWith(QStringLiteral("Ann&ulla")));
        delete menu;
    }

    // The languages after Italiano and English: every label, the menu bar in the
    // language (each language's item in its own name), one check mark, and the
    // toolkit's buttons; back to Italian, all is as at start.
    void furtherLanguages_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("checks");
        QTest::addColumn<QStringList>("labels");  // Bobina, Spire, Diametro filo, Calcola Induttanza, Frequenza
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("toolkit");  // Cancel, &Save, &Undo
        QTest::newRow("Deutsch") << 32780 << "--+--"
            << QStringList{"Spule", "Wdg.-Zahl", QString::fromUtf8("Draht-Ø  [mm]"), QString::fromUtf8("Induktivität berechnen"), "Frequenz  [kHz]"}
            << QString::fromUtf8("&Datei|Öffnen...=57601|Speichern...=57604|Drucken...=57607|-|Beenden=57665|-|Ergebnisse kopieren=57634|"
                                 "Ansicht|Diagramm=32774|Taschenrechner=16|-|Italiano=32776|English=32777|Deutsch=32780|Français=32781|Español=32782|-|"
                                 "Analyse=32778|Entwurf=32779|?|Hilfe...\tF1=32775|-|Info...=57664")
            << QStringList{"Abbrechen", "S&peichern", QString::fromUtf8("&Rückgängig")};
        QTest::newRow("Français") << 32781 << "---+-"
            << QStringList{"Bobine", "Spires", QString::fromUtf8("Diamètre du fil  [mm]"), "Calculer l'inductance", QString::fromUtf8("Fréquence  [kHz]")}
            << QString::fromUtf8("&Fichier|Ouvrir...=57601|Enregistrer...=57604|Imprimer...=57607|-|Quitter=57665|-|Copier les résultats=57634|"
                                 "Affichage|Graphique=32774|Calculatrice=16|-|Italiano=32776|English=32777|Deutsch=32780|Français=32781|Español=32782|-|"
                                 "Analyse=32778|Conception=32779|?|Aide...\tF1=32775|-|À propos...=57664")
            << QStringList{"Annuler", "&Enregistrer", "&Annuler"};
        QTest::newRow("Español") << 32782 << "----+"
            << QStringList{"Bobina", "Espiras", QString::fromUtf8("Diámetro del hilo  [mm]"), "Calcular inductancia", "Frecuencia  [kHz]"}
            << QString::fromUtf8("&Archivo|Abrir...=57601|Guardar...=57604|Imprimir...=57607|-|Salir=57665|-|Copiar resultados=57634|"
                                 "Ver|Gráfico=32774|Calculadora=16|-|Italiano=32776|English=32777|Deutsch=32780|Français=32781|Español=32782|-|"
                                 "Análisis=32778|Diseño=32779|?|Ayuda...\tF1=32775|-|Acerca de...=57664")
            << QStringList{"Cancelar", "&Guardar", "&Deshacer"};
    }
    void furtherLanguages()
    {
        QFETCH(int, command);
        QFETCH(QString, checks);
        QFETCH(QStringList, labels);
        QFETCH(QString, menu);
        QFETCH(QStringList, toolkit);
        DialogFixture f;
        QMenuBar* bar = f.dialog->GetMenuBar();
        Choose(bar, command);
        QString marks;
        for (int item : {32776, 32777, 32780, 32781, 32782}) {
            QAction* action = ui::FindMenuItem(bar, item);
            QVERIFY(action && action->isEnabled() && action->isCheckable());
            marks += action->isChecked() ? '+' : '-';
        }
        QCOMPARE(marks, checks);
        QStringList shown;
        for (int control : {res::IDC_GROUP_COIL, res::IDC_LABEL_TURNS, res::IDC_LABEL_WIRE_DIAMETER, res::IDC_CALCULATE_INDUCTANCE,
                            res::IDC_LABEL_FREQUENCY_MAX})
            shown << TextOf(f.Control(control));
        QCOMPARE(shown, labels);
        QCOMPARE(MenuTexts(bar).join('|'), menu);
        QCOMPARE(f.dialog->windowTitle(), QString::fromUtf8(kAppTitle));
        QCOMPARE((QStringList{QCoreApplication::translate("QPlatformTheme", "Cancel"), QCoreApplication::translate("QFileDialog", "&Save"),
                              QCoreApplication::translate("QLineEdit", "&Undo")}),
                 toolkit);
        {  // a message box's button, as the program's questions show it
            QMessageBox box;
            box.setStandardButtons(QMessageBox::Cancel);
            QCOMPARE(box.button(QMessageBox::Cancel)->text(), toolkit.first());
        }
        Choose(bar, res::ID_LANGUAGE_ITALIAN);
        QCOMPARE(LanguageChecks(bar), QStringLiteral("+-"));
        QCOMPARE(MenuTexts(bar).join('|'), kItalianMenu);
        QCOMPARE(TextOf(f.Control(res::IDC_CALCULATE_INDUCTANCE)), QStringLiteral("Calcola Induttanza"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    }

    // What a screen reader hears of the fields and the arrow buttons follows the switch.
    void accessibleNames_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("name");
        const int turns = test::Id(FieldId::Turns);
        const int lowest = test::Id(FieldId::FrequencyMin);
        QTest::newRow("it turns") << res::ID_LANGUAGE_ITALIAN << turns << "Spire";
        QTest::newRow("it lowest frequency") << res::ID_LANGUAGE_ITALIAN << lowest << "Frequenza [kHz] (Frequenza minima)";
        QTest::newRow("en L -->") << res::ID_LANGUAGE_ENGLISH << int(res::IDC_CALCULATE_TURNS) << "L --> : calculate the turns from the inductance";
        QTest::newRow("de turns") << 32780 << turns << "Wdg.-Zahl";
        QTest::newRow("de lowest frequency") << 32780 << lowest << "Frequenz [kHz] (Tiefste Frequenz)";
        QTest::newRow("de L -->") << 32780 << int(res::IDC_CALCULATE_TURNS) << QString::fromUtf8("L --> : Windungen aus der Induktivität berechnen");
        QTest::newRow("de spacing arrows") << 32780 << int(res::IDC_SPACING_UPDOWN) << QString::fromUtf8("Windungsabstand: um 0,1 mm erhöhen oder verringern");
        QTest::newRow("fr wire") << 32781 << test::Id(FieldId::WireDiameter) << QString::fromUtf8("Diamètre du fil [mm]");
        QTest::newRow("fr FL -->") << 32781 << int(res::IDC_CAPACITANCE_LOWEST) << QString::fromUtf8("FL --> : calculer C max à partir de la fréquence minimale");
        QTest::newRow("es highest frequency") << 32782 << test::Id(FieldId::FrequencyMax) << QString::fromUtf8("Frecuencia [kHz] (Frecuencia máxima)");
        QTest::newRow("es turns") << 32782 << turns << "Espiras";
    }
    void accessibleNames()
    {
        QFETCH(int, command);
        QFETCH(int, control);
        QFETCH(QString, name);
        DialogFixture f;
        Choose(f.dialog->GetMenuBar(), command);
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(f.Control(control));
        QVERIFY(heard);
        QCOMPARE(heard->text(QAccessible::Name), name);
    }

    // The check marks are right as soon as the menu is opened, after any switch.
    void checksFollowWithoutReopening()
    {
        DialogFixture f;
        QMenuBar* bar = f.dialog->GetMenuBar();
        f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);  // not through the menu
        QCOMPARE(LanguageChecks(bar), QStringLiteral("-+"));
        QAction* english = ui::FindMenuItem(bar, res::ID_LANGUAGE_ENGLISH);
        english->setChecked(false);  // as a click on a checked item would leave it
        OpenDropDownOf(bar, english);
        QCOMPARE(LanguageChecks(bar), QStringLiteral("-+"));
    }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
