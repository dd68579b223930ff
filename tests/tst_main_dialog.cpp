// The main dialog on the offscreen platform: its Form, typing, buttons and
// keys, right-click example values, colours, layout and the small commands.
#include "app_texts.h"
#include "dialog_controls.h"
#include "menu_template.h"
#include "support/dialog_fixture.h"
#include "support/form_contract.h"
#include "support/form_text.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QtTest/QtTest>

using namespace coilab;
using test::DialogFixture;

namespace {

class DialogHarness : public test::FormHarness {
public:
    explicit DialogHarness(DialogFixture& f) : f_(f) {}
    Form& form() override { return f_.dialog->form(); }
    void Focus(FieldId id) override { f_.Edit(id)->setFocus(); }
    void FocusElsewhere() override { f_.Control(1001)->setFocus(); }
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

}  // namespace

class MainDialogTest : public QObject {
    Q_OBJECT
private slots:
    void formContract()
    {
        DialogFixture f;
        DialogHarness h(f);
        f.dialog->form().SetChangedHandler({});  // the contract installs its own observers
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
        QVERIFY(f.Control(1029) == nullptr);  // the hidden static is never built
    }

    void tabOrder()
    {
        DialogFixture f;
        const QList<int> expected{1003, 1009, 1008, 1007, 1001, 1004, 1002, 1005, 1006,
                                  1010, 1013, 1019, 1020, 1021, 1023, 1011, 1012, 1018};
        QWidget* w = f.Control(1003);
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
        f.dialog->form().SetText(FieldId::WireDiameter, "0.8");
        QCOMPARE(f.Text(FieldId::CentreDistance), QString());  // a program write, not typing
        f.Type(FieldId::TurnSpacing, "1.2");
        QCOMPARE(f.Text(FieldId::CentreDistance), QStringLiteral("2.000"));

        f.dialog->form().SetText(FieldId::Inductance, "143.680");
        f.dialog->form().SetText(FieldId::WireResistance, "0.854");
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
        f.dialog->form().SetText(FieldId::Inductance, "143.680");
        f.dialog->form().SetText(FieldId::WireResistance, "0.854");
        f.Control(1005)->setFocus();
        QTest::keyClick(f.Control(1005), Qt::Key_Return);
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
        QTest::newRow("highest frequency") << "Inductance=143.680; WireResistance=0.854; CapacitanceMin=10" << 1019 << "FrequencyMax=4198.769; QrlcMax=3237.099";
        QTest::newRow("inductance") << "Turns=10; WireDiameter=1; CoilDiameter=20; TurnSpacing=1" << 1001 << "Inductance=1.526; CoilLength=19.000";
    }
    void buttons()
    {
        QFETCH(QString, fields);
        QFETCH(int, button);
        QFETCH(QString, expected);
        DialogFixture f;
        test::Fill(f.dialog->form(), fields);
        QTest::mouseClick(f.Control(button), Qt::LeftButton);
        QCOMPARE(test::TextsLike(f.dialog->form(), expected), expected);
    }

    void turnsWithoutSolutionTellsTheUser()
    {
        DialogFixture f;
        test::Fill(f.dialog->form(), "Inductance=0.001; WireDiameter=1; CoilDiameter=10; TurnSpacing=10; Turns=5");
        QTest::mouseClick(f.Control(1023), Qt::LeftButton);
        QCOMPARE(f.platform.messages.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(f.platform.messages[0].text), QStringLiteral("Nessuna soluzione. -147.400264"));
        QCOMPARE(f.Text(FieldId::Turns), QString());
    }

    void upDownSteps()
    {
        DialogFixture f;
        test::Fill(f.dialog->form(), "WireDiameter=0.5; TurnSpacing=0");
        QWidget* upDown = f.Control(1058);
        QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(upDown->width() / 2, 1));
        QCOMPARE(test::Texts(f.dialog->form(), "TurnSpacing; CentreDistance"), QStringLiteral("TurnSpacing=0.100; CentreDistance=0.600"));
        QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(upDown->width() / 2, upDown->height() - 2));
        QTest::mouseClick(upDown, Qt::LeftButton, {}, QPoint(upDown->width() / 2, upDown->height() - 2));
        QCOMPARE(test::Texts(f.dialog->form(), "TurnSpacing; CentreDistance"), QStringLiteral("TurnSpacing=0.000; CentreDistance=0.500"));
        QTest::keyClick(upDown, Qt::Key_Up);
        QCOMPARE(f.Text(FieldId::TurnSpacing), QStringLiteral("0.100"));
    }

    void rightClickExampleValues_data()
    {
        QTest::addColumn<int>("control");  // 0: the dialog's background
        QTest::addColumn<bool>("fills");
        QTest::newRow("background") << 0 << true;
        QTest::newRow("label") << 1035 << true;
        QTest::newRow("result field") << 1022 << true;
        QTest::newRow("group box") << 1033 << true;
        QTest::newRow("edit field") << 1004 << false;
        QTest::newRow("push button") << 1001 << false;
        QTest::newRow("small button") << 1023 << false;
        QTest::newRow("up-down") << 1058 << false;
    }
    void rightClickExampleValues()
    {
        QFETCH(int, control);
        QFETCH(bool, fills);
        DialogFixture f;
        test::Fill(f.dialog->form(), "Inductance=7; QrlfMax=8");
        QWidget* target = control ? f.Control(control) : f.dialog.get();
        const QPoint where = control ? QPoint(target->width() / 2, target->height() / 2)
                                     : f.Control(1032)->geometry().bottomLeft() + QPoint(20, 3);  // between the groups
        if (control == 1033)  // inside the group box, away from its controls
            QTest::mouseClick(target, Qt::RightButton, {}, QPoint(target->width() - 4, target->height() - 4));
        else
            QTest::mouseClick(target, Qt::RightButton, {}, where);
        const QString example = "Turns=100; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=0; CapacitanceMax=300; CapacitanceMin=10";
        const QString empty = "Turns=; WireDiameter=; CoilDiameter=; TurnSpacing=; CapacitanceMax=; CapacitanceMin=";
        QCOMPARE(test::Texts(f.dialog->form(), "Turns; WireDiameter; CoilDiameter; TurnSpacing; CapacitanceMax; CapacitanceMin"),
                 fills ? example : empty);
        QCOMPARE(test::Texts(f.dialog->form(), "Inductance; QrlfMax; CentreDistance"), QStringLiteral("Inductance=7; QrlfMax=8; CentreDistance="));
    }

    void lengthRatioColour()
    {
        DialogFixture f;
        QWidget* ratio = f.Control(static_cast<int>(FieldId::LengthRatio));
        test::Fill(f.dialog->form(), "CoilDiameter=30; CoilLength=12; LengthRatio=0.400");
        QVERIFY(HasRed(ratio));
        QLineEdit* coil = f.Edit(FieldId::CoilDiameter);
        coil->setFocus();
        QTest::keyClick(coil, Qt::Key_End);
        QTest::keyClick(coil, Qt::Key_Backspace);  // 3 mm: the ratio repaints from the typed text
        QVERIFY(!HasRed(ratio));
        QTest::keyClick(coil, Qt::Key_0);  // 30 mm again
        QVERIFY(HasRed(ratio));
        test::Fill(f.dialog->form(), "CoilDiameter=30; CoilLength=15; LengthRatio=0.500");
        QVERIFY(!HasRed(ratio));
    }

    void backgroundColour()
    {
        DialogFixture f;
        const QImage image = f.dialog->grab().toImage();
        const QPoint between = f.Control(1032)->geometry().bottomLeft() + QPoint(20, 3);
        QCOMPARE(image.pixelColor(between), QColor(166, 202, 240));
        const QRect edit = f.Edit(FieldId::Turns)->geometry();
        QCOMPARE(image.pixelColor(edit.center() + QPoint(edit.width() / 3, 0)), QColor(Qt::white));
        const QRect label = f.Control(1044)->geometry();
        QCOMPARE(image.pixelColor(label.topRight() + QPoint(-1, 1)), QColor(166, 202, 240));
    }

    void labelsShowInFull()
    {
        DialogFixture f;
        for (int language : {32777, 32776}) {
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
        QWidget* mark = f.Control(1060);
        QVERIFY(mark->isHidden());
        test::Fill(f.dialog->form(), "Turns=5; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=0");
        f.dialog->OnCommand(1001);  // a coil 2.5 mm long on a 30 mm former
        QVERIFY(!mark->isHidden());
        QVERIFY(mark->toolTip().startsWith(QStringLiteral("La lunghezza della bobina")));
        f.dialog->OnCommand(32777);
        QVERIFY(mark->toolTip().startsWith(QStringLiteral("The coil Width/Diameter ratio")));
        test::Fill(f.dialog->form(), "Turns=100");
        f.dialog->OnCommand(1001);
        QVERIFY(mark->isHidden());
        test::Fill(f.dialog->form(), "Turns=5");
        f.dialog->OnCommand(1001);
        QVERIFY(!mark->isHidden());
        test::Fill(f.dialog->form(), "Turns=");
        f.dialog->OnCommand(1001);  // results cleared: nothing to warn about
        QVERIFY(mark->isHidden());
    }

    void calculatorAndHelp()
    {
        DialogFixture f;
        f.platform.startSucceeds = false;
        f.platform.openSucceeds = false;
        QVERIFY(f.dialog->OnCommand(16));
        QCOMPARE(f.platform.started.size(), std::size_t{1});
        QCOMPARE(f.platform.started[0].front(), std::string("gnome-calculator"));
        QTest::keyClick(f.Edit(FieldId::Turns), Qt::Key_F1);
        QVERIFY(f.dialog->OnCommand(32775));
        QCOMPARE(f.platform.opened.size(), std::size_t{2});
        QVERIFY(QString::fromStdString(f.platform.opened[0]).endsWith(QStringLiteral("coilab.html")));
        QVERIFY(f.platform.messages.empty());  // failures show nothing
        QVERIFY(f.dialog->isVisible());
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

    void exitCommandCloses()
    {
        DialogFixture f;
        QAction* exit = ui::FindMenuItem(f.dialog->MenuBar(), 57665);
        QVERIFY(exit);
        exit->trigger();
        QVERIFY(!f.dialog->isVisible());
    }
};

QTEST_MAIN(MainDialogTest)
#include "tst_main_dialog.moc"
