// The main dialog on the offscreen platform: its Form, typing, buttons and
// keys, right-click example values, colours, layout and the small commands.
#include "app_texts.h"
#include "ui/main_dialog/coilab_app.h"
#include "graph/graph_window.h"
#include "ui/widgets/dialog_controls.h"
#include "ui/main_dialog/menu_template.h"
#include "support/dialog_fixture.h"
#include "support/form_contract.h"
#include "support/form_text.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QShortcut>
#include <QStyleFactory>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>

using namespace coilab;
using test::DialogFixture;
using test::Id;

namespace {

class DialogHarness : public test::FormHarness {
public:
    explicit DialogHarness(DialogFixture& f) : f_(f) {}
    Form& form() override { return f_.dialog->GetForm(); }
    void Focus(FieldId id) override { f_.Edit(id)->setFocus(); }
    void FocusElsewhere() override { f_.Control(res::IDC_CALCULATE_INDUCTANCE)->setFocus(); }
    void Type(const std::string& text) override { QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text)); }

private:
    DialogFixture& f_;
};

bool HasRed(QWidget* w)
{
    const QImage image = w->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                return true;
        }
    return false;
}

// What a command or key visibly did: the desktop dialogs it asked for, and whether the window closed.
QStringList DialogsAndClosing(const DialogFixture& f)
{
    QStringList seen;
    for (const FileDialogOptions& o : f.platform.fileDialogs)
        seen << (o.save ? "save dialog" : "open dialog");
    if (f.platform.printDialogs)
        seen << "print dialog";
    if (!f.dialog->isVisible())
        seen << "closed";
    return seen;
}

// WCAG 2's contrast ratio of two colours: relative luminance of sRGB, (L1 + 0.05) / (L2 + 0.05).
double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop palette, as qt6ct's "darker" scheme gives one: light text on
// dark grey, and a blue highlight.
QPalette DarkDesktopPalette()
{
    QPalette p;
    p.setColor(QPalette::WindowText, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Button, QColor(0x42, 0x42, 0x45));
    p.setColor(QPalette::Light, QColor(0x97, 0x97, 0x97));
    p.setColor(QPalette::Midlight, QColor(0x5e, 0x5c, 0x5b));
    p.setColor(QPalette::Dark, QColor(0x64, 0x64, 0x64));
    p.setColor(QPalette::Mid, QColor(0x74, 0x70, 0x6d));
    p.setColor(QPalette::Text, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::BrightText, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::ButtonText, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
    p.setColor(QPalette::Window, QColor(0x22, 0x20, 0x20));
    p.setColor(QPalette::Shadow, QColor(0xe7, 0xe4, 0xe0));
    p.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    p.setColor(QPalette::HighlightedText, QColor(0xf9, 0xf9, 0xf9));
    return p;
}

// The desktop's palette as the platform gives one to the program: through
// the style, with no role set by the program itself.
class DesktopStyle : public QProxyStyle {
public:
    explicit DesktopStyle(const QPalette& colours) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), colours_(colours) {}
    using QProxyStyle::polish;
    void polish(QPalette& palette) override { palette = colours_; }

private:
    QPalette colours_;
};

// A light desktop palette: dark text on light grey.
QPalette LightDesktopPalette()
{
    QPalette p;
    p.setColor(QPalette::WindowText, QColor(0, 0, 0));
    p.setColor(QPalette::Button, QColor(0xef, 0xef, 0xef));
    p.setColor(QPalette::Light, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Midlight, QColor(0xca, 0xca, 0xca));
    p.setColor(QPalette::Dark, QColor(0x9f, 0x9f, 0x9f));
    p.setColor(QPalette::Mid, QColor(0xb8, 0xb8, 0xb8));
    p.setColor(QPalette::Text, QColor(0, 0, 0));
    p.setColor(QPalette::BrightText, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::ButtonText, QColor(0, 0, 0));
    p.setColor(QPalette::Base, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    p.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
    p.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    p.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    return p;
}

}  // namespace

class MainDialogTest : public QObject {
    Q_OBJECT
private slots:
    void formContract()
    {
        DialogFixture f;
        DialogHarness h(f);
        f.dialog->GetForm().SetChangedHandler({});  // the contract installs its own observers
        test::CheckFormContract(h);
    }

    void startState()
    {
        DialogFixture f;
        QCOMPARE(f.dialog->windowTitle(), QString::fromUtf8(kAppTitle));
        QCOMPARE(QApplication::focusWidget(), f.Edit(FieldId::Turns));
        QCOMPARE(f.dialog->pos(), QPoint(0, 0));
        QVERIFY(f.dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(f.dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.dialog->minimumSize(), f.dialog->maximumSize());  // fixed size
        for (const FieldInfo& field : kFields)
            QCOMPARE(f.Text(field.id), QString());
        QVERIFY(f.Control(res::IDC_COMPACT_GRAPH) == nullptr);  // the hidden static is never built
        QVERIFY(!f.dialog->GetMenuBar()->isNativeMenuBar());  // never moved to a desktop's global menu
    }

    void tabOrder()
    {
        DialogFixture f;
        const QList<int> expected{Id(FieldId::Turns),          Id(FieldId::CoilDiameter),     Id(FieldId::WireDiameter),
                                  Id(FieldId::TurnSpacing),    res::IDC_CALCULATE_INDUCTANCE, Id(FieldId::Inductance),
                                  Id(FieldId::CapacitanceMax), res::IDC_CALCULATE_LOWEST,    Id(FieldId::FrequencyMin),
                                  Id(FieldId::WavelengthMin),  Id(FieldId::CapacitanceMin),  res::IDC_CALCULATE_HIGHEST,
                                  Id(FieldId::FrequencyMax),   Id(FieldId::WavelengthMax),   res::IDC_CALCULATE_TURNS,
                                  res::IDC_INDUCTANCE_FOR_FREQUENCY, res::IDC_CAPACITANCE_LOWEST, res::IDC_CAPACITANCE_HIGHEST};
        QWidget* w = f.Control(Id(FieldId::Turns));
        for (int id : expected) {
            QCOMPARE(w->objectName(), QString::number(id));
            w = w->nextInFocusChain();
            while (w->focusPolicy() != Qt::StrongFocus)
                w = w->nextInFocusChain();
        }
        QCOMPARE(w->objectName(), QStringLiteral("1003"));
    }

    void typingKeepsLinkedFieldsInStep()
    {
        DialogFixture f;
        f.dialog->GetForm().SetText(FieldId::WireDiameter, "0.8");
        QCOMPARE(f.Text(FieldId::CentreDistance), QString());  // a program write, not typing
        f.Type(FieldId::TurnSpacing, "1.2");
        QCOMPARE(f.Text(FieldId::CentreDistance), QStringLiteral("2.000"));

        f.dialog->GetForm().SetText(FieldId::Inductance, "143.680");
        f.dialog->GetForm().SetText(FieldId::WireResistance, "0.854");
        f.Type(FieldId::FrequencyMin, "1000");
        QCOMPARE(f.Text(FieldId::WavelengthMin), QStringLiteral("299.793"));
        QCOMPARE(f.Text(FieldId::QrlfMin), QStringLiteral("1057.105"));
        f.Type(FieldId::WavelengthMax, "300");
        QCOMPARE(f.Text(FieldId::FrequencyMax), QStringLiteral("999.308"));
    }

    void exampleCoilWithEnter()
    {
        DialogFixture f;
        f.Type(FieldId::Turns, "100");
        f.Type(FieldId::CoilDiameter, "30");
        f.Type(FieldId::WireDiameter, "0.5");
        f.Type(FieldId::TurnSpacing, "0");
        QTest::keyClick(f.Edit(FieldId::TurnSpacing), Qt::Key_Return);
        QCOMPARE(f.Text(FieldId::Inductance), QStringLiteral("143.680"));
        QCOMPARE(f.Text(FieldId::LengthRatio), QStringLiteral("1.667"));
        QCOMPARE(f.Text(FieldId::CentreDistance), QStringLiteral("0.500"));
        QVERIFY(f.dialog->isVisible());
    }

    void enterPressesTheFocusedButton()
    {
        DialogFixture f;
        f.dialog->FillDefaults();
        f.dialog->GetForm().SetText(FieldId::Inductance, "143.680");
        f.dialog->GetForm().SetText(FieldId::WireResistance, "0.854");
        f.Control(res::IDC_CALCULATE_LOWEST)->setFocus();
        QTest::keyClick(f.Control(res::IDC_CALCULATE_LOWEST), Qt::Key_Return);
        QCOMPARE(f.Text(FieldId::FrequencyMin), QStringLiteral("766.587"));
        QCOMPARE(f.Text(FieldId::WireSection), QString());  // the default button did not run
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("L --> finds turns") << "Inductance=143.680; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=0" << 1023 << "Turns=100";
        QTest::newRow("FCmax --> inductance") << "FrequencyMin=1000; CapacitanceMax=300" << 1011 << "Inductance=84.434";
        QTest::newRow("FL --> lowest") << "Inductance=84.434; FrequencyMin=1000" << 1012 << "CapacitanceMax=300.001";
        QTest::newRow("FL --> highest") << "Inductance=84.434; FrequencyMax=1000" << 1018 << "CapacitanceMin=300.001";
        QTest::newRow("highest frequency") << "Inductance=143.680; WireResistance=0.854; CapacitanceMin=10" << 1019 << "FrequencyMax=4198.769; QrlcMax=4438.542";
        QTest::newRow("inductance") << "Turns=10; WireDiameter=1; CoilDiameter=20; TurnSpacing=1" << 1001 << "Inductance=1.526; CoilLength=19.000";
    }
    void buttons()
    {
        QFETCH(QString, fields);
        QFETCH(int, button);
        QFETCH(QString, expected);
        DialogFixture f;
        test::Fill(f.dialog->GetForm(), fields);
        QTest::mouseClick(f.Control(button), Qt::LeftButton);
        QCOMPARE(test::TextsLike(f.dialog->GetForm(), expected), expected);
    }

    void turnsWithoutSolutionTellsTheUser()
    {
        DialogFixture f;
        test::Fill(f.dialog->GetForm(), "Inductance=0.001; WireDiameter=1; CoilDiameter=10; TurnSpacing=10; Turns=5");
        QTest::mouseClick(f.Control(res::IDC_CALCULATE_TURNS), Qt::LeftButton);
        QCOMPARE(f.platform.messages.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(f.platform.messages[0].text), QStringLiteral("Nessuna soluzione. -147.400264"));
        QCOMPARE(f.Text(FieldId::Turns), QString());
    }

    void upDownSteps()
    {
        DialogFixture f;
        test::Fill(f.dialog->GetForm(), "WireDiameter=0.5; TurnSpacing=0");
        QWidget* upDown = f.Control(res::IDC_SPACING_UPDOWN);
        QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(upDown->width() / 2, 1));
        QCOMPARE(test::Texts(f.dialog->GetForm(), "TurnSpacing; CentreDistance"), QStringLiteral("TurnSpacing=0.100; CentreDistance=0.600"));
        QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(upDown->width() / 2, upDown->height() - 2));
        QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(upDown->width() / 2, upDown->height() - 2));
        QCOMPARE(test::Texts(f.dialog->GetForm(), "TurnSpacing; CentreDistance"), QStringLiteral("TurnSpacing=0.000; CentreDistance=0.500"));
        QTest::keyClick(upDown, Qt::Key_Up);
        QCOMPARE(f.Text(FieldId::TurnSpacing), QStringLiteral("0.100"));
    }

    void rightClickExampleValues_data()
    {
        QTest::addColumn<int>("control");  // 0: the dialog's background
        QTest::addColumn<bool>("fills");
        QTest::newRow("background") << 0 << true;
        QTest::newRow("label") << res::IDC_LABEL_TURNS << true;
        QTest::newRow("result field") << Id(FieldId::WireResistance) << true;
        QTest::newRow("group box") << res::IDC_GROUP_LOWEST << true;
        QTest::newRow("edit field") << Id(FieldId::Inductance) << false;
        QTest::newRow("push button") << res::IDC_CALCULATE_INDUCTANCE << false;
        QTest::newRow("small button") << res::IDC_CALCULATE_TURNS << false;
        QTest::newRow("up-down") << res::IDC_SPACING_UPDOWN << false;
    }
    void rightClickExampleValues()
    {
        QFETCH(int, control);
        QFETCH(bool, fills);
        DialogFixture f;
        test::Fill(f.dialog->GetForm(), "Inductance=7; QrlfMax=8");
        QWidget* target = control ? f.Control(control) : f.dialog.get();
        const QPoint where = control ? QPoint(target->width() / 2, target->height() / 2)
                                     : f.Control(res::IDC_GROUP_COIL)->geometry().bottomLeft() + QPoint(20, 3);  // between the groups
        if (control == res::IDC_GROUP_LOWEST)  // inside the group box, away from its controls
            QTest::mouseClick(target, Qt::RightButton, {}, QPoint(target->width() - 4, target->height() - 4));
        else
            QTest::mouseClick(target, Qt::RightButton, {}, where);
        const QString example = "Turns=100; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=0; CapacitanceMax=300; CapacitanceMin=10";
        const QString empty = "Turns=; WireDiameter=; CoilDiameter=; TurnSpacing=; CapacitanceMax=; CapacitanceMin=";
        QCOMPARE(test::Texts(f.dialog->GetForm(), "Turns; WireDiameter; CoilDiameter; TurnSpacing; CapacitanceMax; CapacitanceMin"),
                 fills ? example : empty);
        QCOMPARE(test::Texts(f.dialog->GetForm(), "Inductance; QrlfMax; CentreDistance"), QStringLiteral("Inductance=7; QrlfMax=8; CentreDistance="));
    }

    void lengthRatioColour()
    {
        DialogFixture f;
        QWidget* ratio = f.Control(static_cast<int>(FieldId::LengthRatio));
        test::Fill(f.dialog->GetForm(), "CoilDiameter=30; CoilLength=12; LengthRatio=0.400");
        QVERIFY(HasRed(ratio));
        QLineEdit* coil = f.Edit(FieldId::CoilDiameter);
        coil->setFocus();
        QTest::keyClick(coil, Qt::Key_End);
        QTest::keyClick(coil, Qt::Key_Backspace);  // 3 mm: the ratio repaints from the typed text
        QVERIFY(!HasRed(ratio));
        QTest::keyClick(coil, Qt::Key_0);  // 30 mm again
        QVERIFY(HasRed(ratio));
        test::Fill(f.dialog->GetForm(), "CoilDiameter=30; CoilLength=15; LengthRatio=0.500");
        QVERIFY(!HasRed(ratio));
    }

    void backgroundColour()
    {
        DialogFixture f;
        const QImage image = f.dialog->grab().toImage();
        const QPoint between = f.Control(res::IDC_GROUP_COIL)->geometry().bottomLeft() + QPoint(20, 3);
        QCOMPARE(image.pixelColor(between), QColor(166, 202, 240));
        const QRect edit = f.Edit(FieldId::Turns)->geometry();
        QCOMPARE(image.pixelColor(edit.center() + QPoint(edit.width() / 3, 0)), QColor(Qt::white));
        const QRect label = f.Control(res::IDC_LABEL_WIRE_RESISTANCE)->geometry();
        QCOMPARE(image.pixelColor(label.topRight() + QPoint(-1, 1)), QColor(166, 202, 240));
    }

    void menuBarTextContrast_data()
    {
        QTest::addColumn<QPalette>("desktop");  // the desktop's palette at start
        QTest::addColumn<QPalette>("later");    // the palette the desktop switches to while the program runs, if any
        QTest::newRow("light") << LightDesktopPalette() << QPalette();
        QTest::newRow("dark") << DarkDesktopPalette() << QPalette();
        QTest::newRow("light, then dark") << LightDesktopPalette() << DarkDesktopPalette();
        QTest::newRow("dark, then light") << DarkDesktopPalette() << LightDesktopPalette();
    }

    void menuBarTextContrast()
    {
        QFETCH(QPalette, desktop);
        QFETCH(QPalette, later);
        const QString styleBefore = QApplication::style()->name();
        const auto restore = qScopeGuard([&styleBefore] {
            QApplication::setStyle(QStyleFactory::create(styleBefore));
            QApplication::setPalette(QPalette());
        });
        QApplication::setStyle(new DesktopStyle(desktop));
        QCOMPARE(QApplication::palette().color(QPalette::ButtonText), desktop.color(QPalette::ButtonText));
        DialogFixture f;
        if (later.resolveMask() != 0)
            QApplication::setPalette(later);
        const QPalette drawnUnder = later.resolveMask() != 0 ? later : desktop;
        QMenuBar* bar = f.dialog->GetMenuBar();
        const QImage image = bar->grab().toImage();
        // the bar's background right of its last menu, and the colour in each menu's title furthest from it
        const QRect last = bar->actionGeometry(bar->actions().last());
        const QColor background = image.pixelColor(last.right() + 20, last.center().y());
        QCOMPARE(background, drawnUnder.color(QPalette::Window));
        for (QAction* menu : bar->actions()) {
            const QRect title = bar->actionGeometry(menu);
            double furthest = 1;
            for (int y = title.top(); y <= title.bottom(); ++y)
                for (int x = title.left(); x <= title.right(); ++x)
                    furthest = std::max(furthest, Contrast(image.pixelColor(x, y), background));
            QVERIFY2(furthest >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(menu->text()).arg(furthest, 0, 'f', 2)));
        }
    }

    void labelsShowInFull()
    {
        DialogFixture f;
        for (int language : {res::ID_LANGUAGE_ENGLISH, res::ID_LANGUAGE_ITALIAN}) {
            f.dialog->OnCommand(language);
            for (QLabel* label : f.dialog->findChildren<QLabel*>()) {
                auto* fitted = qobject_cast<ui::TemplateLabel*>(label);
                if (!fitted)
                    continue;
                const QFont font = fitted->FittedFont();
                QVERIFY2(QFontMetrics(font).horizontalAdvance(label->text()) <= label->contentsRect().width(),
                         qPrintable(label->text()));
                QVERIFY2(font.pointSizeF() >= 7.0, qPrintable(label->text()));
            }
            for (QAbstractButton* button : f.dialog->findChildren<QAbstractButton*>())
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(), qPrintable(button->text()));
            for (QGroupBox* box : f.dialog->findChildren<QGroupBox*>())
                QVERIFY(box->fontMetrics().horizontalAdvance(box->title()) < box->width());
        }
    }

    void geometryWarningMark()
    {
        DialogFixture f;
        QWidget* mark = f.Control(res::IDC_GEOMETRY_WARNING);
        QVERIFY(mark->isHidden());
        test::Fill(f.dialog->GetForm(), "Turns=5; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=0");
        f.dialog->OnCommand(res::IDC_CALCULATE_INDUCTANCE);  // a coil 2.5 mm long on a 30 mm former
        QVERIFY(!mark->isHidden());
        QVERIFY(mark->toolTip().startsWith(QStringLiteral("La lunghezza della bobina")));
        f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        QVERIFY(mark->toolTip().startsWith(QStringLiteral("The coil Width/Diameter ratio")));
        test::Fill(f.dialog->GetForm(), "Turns=100");
        f.dialog->OnCommand(res::IDC_CALCULATE_INDUCTANCE);
        QVERIFY(mark->isHidden());
        test::Fill(f.dialog->GetForm(), "Turns=5");
        f.dialog->OnCommand(res::IDC_CALCULATE_INDUCTANCE);
        QVERIFY(!mark->isHidden());
        test::Fill(f.dialog->GetForm(), "Turns=");
        f.dialog->OnCommand(res::IDC_CALCULATE_INDUCTANCE);  // results cleared: nothing to warn about
        QVERIFY(mark->isHidden());

        // the turns calculation writes the ratio too: 50 turns of 1 mm wire at 1 mm spacing on 20 mm
        test::Fill(f.dialog->GetForm(), "Inductance=10; WireDiameter=1; CoilDiameter=20; TurnSpacing=1");
        f.dialog->OnCommand(res::IDC_CALCULATE_TURNS);
        QCOMPARE(f.Text(FieldId::LengthRatio), QStringLiteral("4.950"));
        QVERIFY(!mark->isHidden());
        QVERIFY(mark->toolTip().startsWith(QStringLiteral("The coil Width/Diameter ratio")));
        test::Fill(f.dialog->GetForm(), "Inductance=1.526");
        f.dialog->OnCommand(res::IDC_CALCULATE_TURNS);  // 10 turns: 0.950
        QVERIFY(mark->isHidden());
    }

    void calculatorAndHelp()
    {
        DialogFixture f;
        f.platform.startSucceeds = false;
        f.platform.openSucceeds = false;
        QVERIFY(f.dialog->OnCommand(res::ID_VIEW_CALCULATOR));
        QCOMPARE(f.platform.started.size(), std::size_t{1});
        QCOMPARE(f.platform.started[0],
                 (std::vector<std::string>{"gnome-calculator", "kcalc", "mate-calc", "galculator", "xcalc"}));
        QTest::keyClick(f.Edit(FieldId::Turns), Qt::Key_F1);
        QVERIFY(f.dialog->OnCommand(res::ID_HELP_CONTENTS));
        QCOMPARE(f.platform.opened.size(), std::size_t{2});
        QVERIFY(QString::fromStdString(f.platform.opened[0]).endsWith(QStringLiteral("coilab.html#it")));
        QVERIFY(f.platform.messages.empty());  // failures show no message: the help comes in the program's own window
        QVERIFY(f.dialog->isVisible());
    }

    void helpKeyWithModifiersDoesNothing_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("opened");
        QTest::newRow("F1") << int(Qt::NoModifier) << 1;
        QTest::newRow("Shift+F1") << int(Qt::ShiftModifier) << 0;
        QTest::newRow("Ctrl+F1") << int(Qt::ControlModifier) << 0;
        QTest::newRow("Alt+F1") << int(Qt::AltModifier) << 0;
    }
    void helpKeyWithModifiersDoesNothing()
    {
        QFETCH(int, modifiers);
        QFETCH(int, opened);
        DialogFixture f;
        QTest::keyClick(f.Edit(FieldId::Turns), Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(int(f.platform.opened.size()), opened);
    }

    // Each menu item reaches the command of its identifier, and nothing else.
    void menuItemsRunTheirCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("effect");
        QTest::newRow("Apri...") << res::ID_FILE_OPEN << "open dialog";
        QTest::newRow("Salva...") << res::ID_FILE_SAVE << "save dialog";
        QTest::newRow("Stampa...") << res::ID_FILE_PRINT << "print dialog";
        QTest::newRow("Esci") << res::ID_APP_EXIT << "closed";
        QTest::newRow("Grafico") << res::ID_VIEW_GRAPH << "graph open";
        QTest::newRow("Calcolatrice") << res::ID_VIEW_CALCULATOR << "calculator";
        QTest::newRow("Italiano") << res::ID_LANGUAGE_ITALIAN << "Italian";
        QTest::newRow("English") << res::ID_LANGUAGE_ENGLISH << "English";
        QTest::newRow("Aiuto...") << res::ID_HELP_CONTENTS << "help";
        QTest::newRow("Informazioni...") << res::ID_APP_ABOUT << "About box";
    }
    void menuItemsRunTheirCommands()
    {
        QFETCH(int, command);
        QFETCH(QString, effect);
        DialogFixture f;
        if (command == res::ID_LANGUAGE_ITALIAN)
            f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);  // so that the switch shows
        const Language language = f.dialog->Language;
        QAction* item = ui::FindMenuItem(f.dialog->GetMenuBar(), command);
        QVERIFY(item);
        QString modal;
        QTimer::singleShot(0, [&] {  // a modal box: note it, close it
            if (QWidget* w = QApplication::activeModalWidget()) {
                modal = w->metaObject()->className();
                w->close();
            }
        });
        item->trigger();
        QCoreApplication::processEvents();

        QStringList seen = DialogsAndClosing(f);
        if (f.dialog->GetGraphWindow().Exists())
            seen << "graph open";
        if (!f.platform.started.empty())
            seen << "calculator";
        if (f.dialog->Language != language)
            seen << (f.dialog->Language == Language::Italian ? "Italian" : "English");
        for (const std::string& opened : f.platform.opened)
            if (QString::fromStdString(opened).contains(QStringLiteral("coilab.html#")))
                seen << "help";
        if (modal == QLatin1String("coilab::ui::CAboutDlg"))
            seen << "About box";
        QCOMPARE(seen.join(", "), effect);
    }

    // Closing the main window ends the application's run.
    void closeButtonEndsTheProgram()
    {
        ui::CCoilabApp app;
        bool closed = false;
        bool forced = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<ui::CCoilabDlg*>(w); dialog && dialog->isVisible())
                    closed = dialog->close();  // the caption's close button
        });
        QTimer::singleShot(5000, [&] {  // should the run not end, end it here and fail
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<ui::CCoilabDlg*>(w); dialog && dialog->isVisible()) {
                    forced = true;
                    dialog->reject();
                }
        });
        QCOMPARE(app.InitInstance(), false);
        QVERIFY(closed);
        QVERIFY(!forced);
    }

    void templateIdentifiersHaveNames()
    {
        // every identifier in the dialog templates and menus has its name in resource.h (or is a field)
        auto named = [](int id) {
            if (id < 0 || FindField(id))
                return true;
            for (const res::ResourceName& r : res::kResourceNames)
                if (r.value == id)
                    return true;
            return false;
        };
        for (const QString file : {"dialog_100", "dialog_102", "dialog_135", "menu"}) {
            QFile json(":/res/" + file + ".json");
            QVERIFY(json.open(QIODevice::ReadOnly));
            const QJsonObject o = QJsonDocument::fromJson(json.readAll()).object();
            QVERIFY2(named(o.value("id").toInt()), qPrintable(file));
            for (const auto& c : o.value("controls").toArray())
                QVERIFY2(named(c.toObject().value("id").toInt(-1)), qPrintable(file + ' ' + QString::number(c.toObject().value("id").toInt())));
            for (const auto& m : o.value("menus").toArray())
                for (const auto& item : m.toObject().value("items").toArray())
                    if (!item.toObject().value("separator").toBool())
                        QVERIFY2(named(item.toObject().value("id").toInt()), qPrintable(file + ' ' + item.toObject().value("text").toString()));
        }
    }

    // The desktop's usual keys reach the File commands; F10 opens the menu bar.
    void standardShortcuts_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("effect");
        QTest::newRow("Ctrl+O") << QKeySequence("Ctrl+O") << "open dialog";
        QTest::newRow("Ctrl+S") << QKeySequence("Ctrl+S") << "save dialog";
        QTest::newRow("Ctrl+P") << QKeySequence("Ctrl+P") << "print dialog";
        QTest::newRow("Ctrl+Q") << QKeySequence("Ctrl+Q") << "closed";
        QTest::newRow("F10") << QKeySequence("F10") << "menu bar";
    }
    void standardShortcuts()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, effect);
        DialogFixture f;
        QTimer::singleShot(100, [] {  // the menu F10 opens runs its own loop
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        QTest::keySequence(f.Edit(FieldId::Turns), keys);
        QStringList seen = DialogsAndClosing(f);
        if (f.dialog->GetMenuBar()->activeAction() == f.dialog->GetMenuBar()->actions().first())
            seen << "menu bar";
        QCOMPARE(seen.join(", "), effect);
    }

    // The report's text on the clipboard, from the menu or with Ctrl+Shift+C.
    void copyResults()
    {
        DialogFixture f;
        f.dialog->FillDefaults();
        f.dialog->OnCommand(res::IDC_CALCULATE_INDUCTANCE);
        QAction* copy = ui::FindMenuItem(f.dialog->GetMenuBar(), res::ID_EDIT_COPY);
        QVERIFY(copy);
        copy->trigger();
        QVERIFY(QString::fromStdString(f.platform.clipboard)
                    .startsWith(QString::fromUtf8("Pellaro Coilab - Calcolo Bobine in Aria - \n\n"
                                                  "Spire                   : 100\n"
                                                  "Diametro filo      [mm] : 0.5\n"
                                                  "Diametro nucleo    [mm] : 30\n"
                                                  "Spaziatura spire   [mm] : 0\n"
                                                  "Sezione filo      [mm²] : 0.196\n")));
        QCOMPARE(std::count(f.platform.clipboard.begin(), f.platform.clipboard.end(), '\n'), 20L);
        f.platform.clipboard.clear();
        f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        QTest::keySequence(f.Edit(FieldId::Turns), QKeySequence("Ctrl+Shift+C"));
        QVERIFY(QString::fromStdString(f.platform.clipboard).contains("\nNumber of turns          : 100\n"));
    }

    // An arrow held down steps again and again, and stops when let go.
    void upDownRepeatsWhileHeld()
    {
        DialogFixture f;
        test::Fill(f.dialog->GetForm(), "WireDiameter=0.5; TurnSpacing=0");
        QWidget* upDown = f.Control(res::IDC_SPACING_UPDOWN);
        const QPoint up(upDown->width() / 2, 1);
        QTest::mousePress(upDown, Qt::LeftButton, {}, up);
        QCOMPARE(f.Text(FieldId::TurnSpacing), QStringLiteral("0.100"));  // at once
        QTRY_VERIFY_WITH_TIMEOUT(f.dialog->GetForm().ReadNumber(FieldId::TurnSpacing) >= 0.3, 3000);
        QTest::mouseRelease(upDown, Qt::LeftButton, {}, up);
        const QString released = f.Text(FieldId::TurnSpacing);
        QTest::qWait(3 * ui::UpDownControl::kRepeatInterval);
        QCOMPARE(f.Text(FieldId::TurnSpacing), released);
    }

    void escapeClosesWithoutQuestion()
    {
        DialogFixture f;
        f.dialog->FillDefaults();
        QTest::keyClick(f.Edit(FieldId::CoilDiameter), Qt::Key_Escape);
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
        QVERIFY(f.platform.messages.empty());
    }

};

QTEST_MAIN(MainDialogTest)
#include "tst_main_dialog.moc"
