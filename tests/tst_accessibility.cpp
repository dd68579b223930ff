// Reading the main window right, for everyone: the note on a field read only
// in part, the keypad's decimal key, names for screen readers (through Qt's
// accessibility interface) and dark text on the fixed background under a dark theme.
#include "ui/widgets/dialog_controls.h"
#include "ui/widgets/entry_field.h"
#include "support/dialog_fixture.h"
#include "support/form_text.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QtTest/QtTest>

#include <set>

using namespace coilab;
using test::DialogFixture;
using test::Id;

namespace {

QAccessibleInterface* Accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

QString NameOf(QWidget* w) { return Accessible(w)->text(QAccessible::Name); }

ui::EntryField* Entry(DialogFixture& f, FieldId id) { return qobject_cast<ui::EntryField*>(f.Edit(id)); }

// The darkest pixel of a widget as drawn.
int DarkestLightness(QWidget* w)
{
    const QImage image = w->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, image.pixelColor(x, y).lightness());
    return darkest;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Typed text that the fields read only in part: a mark, a tooltip and a
    // description saying what was read; the number itself is read as ever.
    void readAsNote_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("reads");
        QTest::newRow("decimal comma") << 0 << "WireDiameter" << "1,5"
                                       << QString::fromUtf8("Letto come 1 (il separatore decimale è il punto)") << "1.000";
        QTest::newRow("decimal comma, English") << 1 << "WireDiameter" << "1,5"
                                                << "Read as 1 (the decimal separator is the full stop)" << "1.000";
        QTest::newRow("comma after a point") << 0 << "CapacitanceMax" << "2.5,7"
                                             << QString::fromUtf8("Letto come 2.5 (il separatore decimale è il punto)") << "2.500";
        QTest::newRow("letters") << 1 << "Inductance" << "abc" << "Read as 0 (the decimal separator is the full stop)" << "0.000";
        QTest::newRow("clean") << 0 << "WireDiameter" << "0.5" << "" << "0.500";
        QTest::newRow("blanks around a clean number") << 0 << "CoilDiameter" << " 30 " << "" << "30.000";
        QTest::newRow("turns with a fraction") << 0 << "Turns" << "12.5"
                                               << "Letto come 12 (le spire sono un numero intero)" << "12.000";
        QTest::newRow("turns with a fraction, English") << 1 << "Turns" << "12.5"
                                                        << "Read as 12 (turns are a whole number)" << "12.000";
        QTest::newRow("whole turns") << 1 << "Turns" << "100" << "" << "100.000";
    }
    void readAsNote()
    {
        QFETCH(int, language);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        QFETCH(QString, reads);
        DialogFixture f;
        if (language == 1)
            f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        const FieldId id = test::FieldNamed(field);
        f.Type(id, typed);
        ui::EntryField* entry = Entry(f, id);
        QCOMPARE(entry->Note(), note);
        QCOMPARE(entry->toolTip(), note);
        QCOMPARE(Accessible(entry)->text(QAccessible::Description), note);
        const double read = id == FieldId::Turns ? f.dialog->GetForm().ReadInteger(id) : f.dialog->GetForm().ReadNumber(id);
        QCOMPARE(QString::number(read, 'f', 3), reads);  // the number is read as it always was
    }

    // The note follows every change of the text and of the language.
    void noteFollowsTheText()
    {
        DialogFixture f;
        ui::EntryField* wire = Entry(f, FieldId::WireDiameter);
        f.Type(FieldId::WireDiameter, "1,");
        QVERIFY(!wire->Note().isEmpty());
        QTest::keyClick(wire, Qt::Key_Backspace);  // "1"
        QCOMPARE(wire->Note(), QString());
        f.dialog->GetForm().SetText(FieldId::WireDiameter, "0,5");  // a program write
        QCOMPARE(wire->Note(), QString::fromUtf8("Letto come 0 (il separatore decimale è il punto)"));
        f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        QCOMPARE(wire->Note(), QStringLiteral("Read as 0 (the decimal separator is the full stop)"));
        f.dialog->GetForm().Clear(FieldId::WireDiameter);
        QCOMPARE(wire->Note(), QString());
        QCOMPARE(Accessible(wire)->text(QAccessible::Description), QString());
        // a marked field is drawn with a frame that an unmarked one lacks
        const QImage plain = wire->grab().toImage();
        f.dialog->GetForm().SetText(FieldId::WireDiameter, "x");
        QVERIFY(wire->grab().toImage() != plain);
    }

    // The keypad's decimal key types a full stop whatever the layout gives; the comma key still types a comma.
    void keypadDecimalKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::newRow("keypad comma") << int(Qt::Key_Comma) << int(Qt::KeypadModifier) << "1.5";
        QTest::newRow("keypad full stop") << int(Qt::Key_Period) << int(Qt::KeypadModifier) << "1.5";
        QTest::newRow("comma key") << int(Qt::Key_Comma) << int(Qt::NoModifier) << "1,5";
    }
    void keypadDecimalKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        DialogFixture f;
        f.Type(FieldId::WireDiameter, "1");
        QTest::keyClick(f.Edit(FieldId::WireDiameter), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::keyClick(f.Edit(FieldId::WireDiameter), Qt::Key_5, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.Text(FieldId::WireDiameter), text);
        f.Type(FieldId::TurnSpacing, "0");  // typing still updates the linked field
        QCOMPARE(f.Text(FieldId::CentreDistance), text == "1.5" ? QStringLiteral("1.500") : QStringLiteral("1.000"));
    }

    // Every control has a distinct name in the current language; fields are named after their labels.
    void names_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expected");  // "control=name"
        QTest::newRow("Italian") << 0
                                 << QStringList{
                                        "1008=Diametro filo [mm]",
                                        "1003=Spire",
                                        "1004=L [\u00b5H]",
                                        "1006=Frequenza [kHz] (Frequenza minima)",
                                        "1020=Frequenza [kHz] (Frequenza massima)",
                                        "1026=Fattore di merito Q(RLC) (Frequenza minima)",
                                        "1022=Resistenza filo [Ohm]",
                                        "1023=L --> : calcola le spire dall'induttanza",
                                        "1011=FCmax --> : calcola l'induttanza dalla frequenza minima e da C max",
                                        "1012=FL --> : calcola C max dalla frequenza minima",
                                        "1018=FL --> : calcola C min dalla frequenza massima",
                                        "1058=Spaziatura spire: aumenta o diminuisci di 0,1 mm",
                                        "1001=Calcola Induttanza",
                                    };
        QTest::newRow("English") << 1
                                 << QStringList{
                                        "1008=Wire diameter [mm]",
                                        "1003=Turns",
                                        "1006=Frequency [kHz] (Lowest frequency)",
                                        "1020=Frequency [kHz] (Highest frequency)",
                                        "1027=Q(RLC) factor (Highest frequency)",
                                        "1022=Wire resistance [Ohm]",
                                        "1023=L --> : calculate the turns from the inductance",
                                        "1011=FCmax --> : calculate the inductance from the lowest frequency and Hi C",
                                        "1012=FL --> : calculate Hi C from the lowest frequency",
                                        "1018=FL --> : calculate Lo C from the highest frequency",
                                        "1058=Turn spacing: step up or down by 0.1 mm",
                                        "1001=Calculate Inductance",
                                    };
    }
    void names()
    {
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        DialogFixture f;
        // after a switch each way, so the names follow the language both ways
        f.dialog->OnCommand(language == 0 ? res::ID_LANGUAGE_ENGLISH : res::ID_LANGUAGE_ITALIAN);
        f.dialog->OnCommand(language == 0 ? res::ID_LANGUAGE_ITALIAN : res::ID_LANGUAGE_ENGLISH);
        for (const QString& row : expected) {
            const int control = row.section('=', 0, 0).toInt();
            QCOMPARE(NameOf(f.Control(control)), row.section('=', 1));
        }
        // distinct and non-empty for every field, button and the up-down control
        std::set<QString> seen;
        QList<QWidget*> controls;
        for (const FieldInfo& field : kFields)
            controls << f.Control(Id(field.id));
        for (QAbstractButton* button : f.dialog->findChildren<QAbstractButton*>())
            if (button->isVisible())
                controls << button;
        controls << f.Control(res::IDC_SPACING_UPDOWN);
        for (QWidget* w : controls) {
            const QString name = NameOf(w);
            QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
            QVERIFY2(seen.insert(name).second, qPrintable(name));
        }
        // a button's name begins with what it shows, for speech input
        for (QAbstractButton* button : f.dialog->findChildren<QAbstractButton*>())
            if (button->isVisible())
                QVERIFY2(NameOf(button).startsWith(button->text()), qPrintable(NameOf(button)));
    }

    // A field's label is its buddy, and screen readers are told so.
    void labels()
    {
        DialogFixture f;
        auto* label = qobject_cast<QLabel*>(f.Control(res::IDC_LABEL_WIRE_DIAMETER));
        QCOMPARE(label->buddy(), f.Control(Id(FieldId::WireDiameter)));
        const auto labelled = Accessible(f.Control(Id(FieldId::WireDiameter)))->relations(QAccessible::Label);
        QVERIFY(std::any_of(labelled.begin(), labelled.end(), [&](const auto& r) { return r.first == Accessible(label); }));
    }

    // Every result display is heard by its label (with its unit) as its name and the value
    // shown as its text, read-only, after the example coil and both tuning ends; an empty
    // display reads as empty.
    void displaysHeard_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expected");  // "control=name=text"
        // Italian as at start: the labels of the window's template
        QTest::newRow("Italian") << 0
                                 << QStringList{
                                        QString::fromUtf8("1022=Resistenza filo [Ohm]=0.854"),
                                        QString::fromUtf8("1025=Rapporto lung./diam.=1.667"),
                                        QString::fromUtf8("1016=Sezione filo [mm²]=0.196"),
                                        QString::fromUtf8("1056=Dist. centro-centro [mm]="),
                                        QString::fromUtf8("1015=Lunghezza bobina [mm]=50.000"),
                                        QString::fromUtf8("1014=Lunghezza filo [m]=9.582"),
                                        QString::fromUtf8("1017=Fattore di merito Q(RLF) (Frequenza Minima)=810.363"),
                                        QString::fromUtf8("1026=Fattore di merito Q(RLC) (Frequenza Minima)=810.363"),
                                        QString::fromUtf8("1024=Fattore di merito Q(RLF) (Frequenza Massima)=4438.542"),
                                        QString::fromUtf8("1027=Fattore di merito Q(RLC) (Frequenza Massima)=4438.542"),
                                    };
        QTest::newRow("English") << 1
                                 << QStringList{
                                        QString::fromUtf8("1022=Wire resistance [Ohm]=0.854"),
                                        QString::fromUtf8("1025=Width/Diam. ratio=1.667"),
                                        QString::fromUtf8("1016=Wire section [mm²]=0.196"),
                                        QString::fromUtf8("1056=Centre-Centre [mm]="),
                                        QString::fromUtf8("1015=Coil width [mm]=50.000"),
                                        QString::fromUtf8("1014=Wire length [m]=9.582"),
                                        QString::fromUtf8("1017=Q(F,L) factor (Lowest frequency)=810.363"),
                                        QString::fromUtf8("1026=Q(RLC) factor (Lowest frequency)=810.363"),
                                        QString::fromUtf8("1024=Q(RLF) factor (Highest frequency)=4438.542"),
                                        QString::fromUtf8("1027=Q(RLC) factor (Highest frequency)=4438.542"),
                                    };
    }
    void displaysHeard()
    {
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        DialogFixture f;
        if (language == 1)
            f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        for (const QString& row : expected)  // before any calculation: empty
            QCOMPARE(Accessible(f.Control(row.section('=', 0, 0).toInt()))->textInterface()->characterCount(), 0);
        f.dialog->FillDefaults();
        for (int command : {res::IDC_CALCULATE_INDUCTANCE, res::IDC_CALCULATE_LOWEST, res::IDC_CALCULATE_HIGHEST})
            f.dialog->OnCommand(command);
        QStringList rowsByControl;
        for (const QString& row : expected)
            rowsByControl << row.section('=', 0, 0);
        for (const FieldInfo& field : kFields)  // the table leaves no display out
            if (field.kind == FieldKind::Display)
                QVERIFY2(rowsByControl.contains(QString::number(Id(field.id))), field.name.data());
        for (const QString& row : expected) {
            QAccessibleInterface* display = Accessible(f.Control(row.section('=', 0, 0).toInt()));
            const QString text = row.section('=', 2);
            QCOMPARE(display->text(QAccessible::Name), row.section('=', 1, 1));
            QAccessibleTextInterface* value = display->textInterface();
            QVERIFY(value);
            QCOMPARE(value->text(0, value->characterCount()), text);
            QCOMPARE(display->text(QAccessible::Value), text);
            QVERIFY(display->state().readOnly);
        }
    }

    // The up-down control is a spin box whose actions step the spacing.
    void upDownActions()
    {
        DialogFixture f;
        test::Fill(f.dialog->GetForm(), "WireDiameter=0.5; TurnSpacing=0");
        QAccessibleInterface* upDown = Accessible(f.Control(res::IDC_SPACING_UPDOWN));
        QCOMPARE(upDown->role(), QAccessible::SpinBox);
        upDown->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(f.Text(FieldId::TurnSpacing), QStringLiteral("0.100"));
        upDown->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(f.Text(FieldId::TurnSpacing), QStringLiteral("0.000"));
    }

    // The geometry warning mark says what it warns of.
    void warningMarkDescription()
    {
        DialogFixture f;
        test::Fill(f.dialog->GetForm(), "Turns=5; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=0");
        f.dialog->OnCommand(res::IDC_CALCULATE_INDUCTANCE);
        QAccessibleInterface* mark = Accessible(f.Control(res::IDC_GEOMETRY_WARNING));
        QCOMPARE(mark->text(QAccessible::Name), QStringLiteral("Avviso sulla geometria della bobina"));
        QVERIFY(mark->text(QAccessible::Description).startsWith(QStringLiteral("La lunghezza della bobina")));
    }

    // The length/diameter ratio is drawn in its field's own text colour, not a fixed
    // black, unless the rule marks it red: a theme that gives the text another colour is kept.
    void lengthRatioTakesThePalettesColour()
    {
        DialogFixture f;
        QWidget* ratio = f.Control(Id(FieldId::LengthRatio));
        QPalette palette = ratio->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 200));
        ratio->setPalette(palette);
        f.dialog->FillDefaults();
        f.dialog->OnCommand(res::IDC_CALCULATE_INDUCTANCE);  // 1.667: not red
        const QImage image = ratio->grab().toImage();
        bool blue = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                blue |= c.blue() > 150 && c.red() < 60 && c.green() < 60;
            }
        QVERIFY2(blue, "the ratio is not drawn in the field's text colour");
    }

    // A dark desktop theme: the text on the fixed light-blue background stays dark.
    void darkTheme()
    {
        const QPalette saved = QApplication::palette();
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(25, 25, 25));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Button, QColor(55, 55, 55));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        const auto restore = qScopeGuard([&] { QApplication::setPalette(saved); });
        {
            DialogFixture f;
            f.dialog->FillDefaults();
            f.dialog->OnCommand(res::IDC_CALCULATE_INDUCTANCE);
            for (int control : {res::IDC_LABEL_WIRE_DIAMETER, Id(FieldId::WireResistance), res::IDC_GROUP_COIL}) {
                QWidget* w = f.Control(control);
                QVERIFY2(w->palette().color(QPalette::WindowText).lightness() < 60, qPrintable(w->objectName()));
                QVERIFY2(DarkestLightness(w) < 90, qPrintable(w->objectName()));  // its text as drawn
            }
            // edit fields keep the theme's colours, readable in themselves
            QLineEdit* edit = f.Edit(FieldId::Turns);
            QCOMPARE(edit->palette().color(QPalette::Base), QColor(25, 25, 25));
            QCOMPARE(edit->palette().color(QPalette::Text), QColor(230, 230, 230));
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
