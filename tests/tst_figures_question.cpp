// Saving, printing or copying the report while the main window marks a figure
// it carries as computed for earlier inputs asks first: Recalculate, "... as it
// is", or Cancel. Recalculate saves the figures the coil on show gives, the
// ones coilab-calc's report reads from the saved file; Cancel does nothing;
// nothing marked, nothing asked. The centre distance a design row or a report
// leaves behind is marked too.
#include "report/report_text.h"
#include "support/dialog_fixture.h"
#include "support/form_text.h"
#include "support/report_fixture.h"
#include "ui/desktop/qt_platform.h"
#include "ui/side_windows/design_window.h"
#include "ui/widgets/dialog_controls.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

using namespace coilab;
using test::DialogFixture;
using test::Id;

namespace {

void Retype(DialogFixture& f, FieldId id, const QString& text)
{
    f.Edit(id)->selectAll();
    f.Type(id, text);
}

// The coil of 10 µH that L --> winds with 10 turns: a 76 mm former, 2 mm wire spaced
// 0.5 mm, tuned by 365 pF. Both ends computed first for 30 turns, then the 10 µH typed
// and L --> pressed: the tuning ends still show the 30 turns' frequencies, marked.
void TenMicrohenriesAfterThirtyTurns(DialogFixture& f)
{
    Form& form = f.dialog->GetForm();
    test::Fill(form, "Turns=30; CoilDiameter=76; WireDiameter=2; TurnSpacing=0.5; CapacitanceMax=365; CapacitanceMin=10");
    for (int command : {res::IDC_CALCULATE_INDUCTANCE, res::IDC_CALCULATE_LOWEST, res::IDC_CALCULATE_HIGHEST})
        f.dialog->OnCommand(command);
    Retype(f, FieldId::Inductance, QStringLiteral("10"));
    f.dialog->OnCommand(res::IDC_CALCULATE_TURNS);
}

void ExampleWithBothEnds(DialogFixture& f)
{
    f.dialog->FillDefaults();
    for (int command : {res::IDC_CALCULATE_INDUCTANCE, res::IDC_CALCULATE_LOWEST, res::IDC_CALCULATE_HIGHEST})
        f.dialog->OnCommand(command);
}

// The line of a report (UTF-8) that starts with `label`, without it.
QString ReportValue(const QByteArray& cp1252, const QString& label)
{
    const QString text = QString::fromLatin1(cp1252);  // the labels and numbers here are Latin-1 too
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        if (line.startsWith(label))
            return line.mid(label.size());
    return QStringLiteral("(no line %1)").arg(label);
}

const QString kFrequencyMin = QStringLiteral("Frequenza minima  [KHz] : ");
const QString kInductance = QString::fromUtf8("Induttanza L       [\xC2\xB5H] : ");

}  // namespace

class FiguresQuestionTest : public QObject {
    Q_OBJECT
private slots:
    // Asked or not, by what is marked and the command; unanswered (Escape), nothing happens.
    void askedOrNot_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("asked");
        for (auto [command, name] : {std::pair{res::ID_FILE_SAVE, "save"}, {res::ID_FILE_PRINT, "print"},
                                     {res::ID_EDIT_COPY, "copy"}}) {
            QTest::newRow(qPrintable(QStringLiteral("nothing marked, %1").arg(name))) << "" << command << false;
            QTest::newRow(qPrintable(QStringLiteral("50 turns typed, %1").arg(name))) << "Turns=50" << command << true;
            QTest::newRow(qPrintable(QStringLiteral("a new C max typed, %1").arg(name)))
                << "CapacitanceMax=365" << command << true;
            QTest::newRow(qPrintable(QStringLiteral("10 uH and L -->, %1").arg(name))) << "L" << command << true;
            // the report carries no centre distance: marked, but nothing it hands on is
            QTest::newRow(qPrintable(QStringLiteral("a design row's wire, %1").arg(name))) << "row" << command << false;
        }
    }
    void askedOrNot()
    {
        QFETCH(QString, change);
        QFETCH(int, command);
        QFETCH(bool, asked);
        DialogFixture f;
        ExampleWithBothEnds(f);
        if (change == "L") {
            Retype(f, FieldId::Inductance, QStringLiteral("10"));
            f.dialog->OnCommand(res::IDC_CALCULATE_TURNS);
        } else if (change == "row") {
            Retype(f, FieldId::WireDiameter, QStringLiteral("0.8"));
            f.Edit(FieldId::Turns)->setFocus();  // the user goes on elsewhere
            CoilCandidate coil;
            coil.turns = 20;
            coil.former = 25;
            coil.wire.diameter = 1;
            coil.spacing = 0.2;
            DesignJob job;
            job.kind = DesignJob::Kind::Inductance;
            emit f.dialog->GetDesignWindow().coilChosen(coil, job);
            QCOMPARE(f.Text(FieldId::CentreDistance), QStringLiteral("0.800"));  // still the typed wire's
        } else if (!change.isEmpty()) {
            const QString name = change.section('=', 0, 0);
            Retype(f, test::FieldNamed(name), change.section('=', 1));
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bobina.txt"));
        f.platform.chosenFiles.push_back(path.toStdString());
        const std::string before = report::MakeReport(f.dialog->GetForm(), f.dialog->Language, f.dialog->ReportFileName);

        f.dialog->OnCommand(command);

        QCOMPARE(f.platform.questions.size(), std::size_t(asked ? 1 : 0));
        const bool ran = !asked;  // the scripted user answers nothing: Escape, Cancel
        QCOMPARE(f.platform.fileDialogs.size(), std::size_t(ran && command == res::ID_FILE_SAVE ? 1 : 0));
        QCOMPARE(QFileInfo::exists(path), ran && command == res::ID_FILE_SAVE);
        QCOMPARE(f.platform.printDialogs, ran && command == res::ID_FILE_PRINT ? 1 : 0);
        QCOMPARE(f.platform.clipboard, ran && command == res::ID_EDIT_COPY ? before : std::string());
        if (ran && command == res::ID_FILE_SAVE)  // the report's bytes as ever
            QCOMPARE(test::ReadBytes(path), QByteArray::fromStdString(report::ReportFileBytes(before)));
    }

    // The coil: the report said 445.888 kHz where the coil tunes to 2628 kHz.
    // Recalculate saves what the coil on show gives: L = 10.047 µH for its 10 turns
    // (Wheeler, inches: r = 39 / 25.4, l = 24.5 / 25.4, r² · 100 / (9 r + 10 l) = 10.0473),
    // f = 1 / (2π √(10.047 µH · 365 pF)) = 2628.182 kHz; coilab-calc's report of the
    // very file says the same. "As it is" saves the figures on show; Cancel, nothing.
    void answers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("inductance");
        QTest::addColumn<QString>("frequency");  // empty: the frequency on show before
        QTest::newRow("Recalculate") << int(StaleAnswer::Recalculate) << "10.047" << "2628.182";
        QTest::newRow("Save as it is") << int(StaleAnswer::AsItIs) << "10" << "";  // as typed
        QTest::newRow("Cancel") << int(StaleAnswer::Cancel) << "" << "";
    }
    void answers()
    {
        QFETCH(int, answer);
        QFETCH(QString, inductance);
        QFETCH(QString, frequency);
        DialogFixture f;
        TenMicrohenriesAfterThirtyTurns(f);
        QCOMPARE(f.Text(FieldId::Turns), QStringLiteral("10"));
        const QString shownBefore = f.Text(FieldId::FrequencyMin);
        QVERIFY(shownBefore != QStringLiteral("2628.182"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bobina.txt"));
        f.platform.chosenFiles.push_back(path.toStdString());
        f.platform.answers.push_back(std::size_t(answer));

        f.dialog->OnCommand(res::ID_FILE_SAVE);

        QCOMPARE(f.platform.questions.size(), std::size_t{1});
        if (inductance.isEmpty()) {
            QVERIFY(!QFileInfo::exists(path));
            QVERIFY(f.platform.fileDialogs.empty());
            QCOMPARE(f.Text(FieldId::FrequencyMin), shownBefore);  // nothing recalculated
            return;
        }
        const QByteArray saved = test::ReadBytes(path);
        QCOMPARE(ReportValue(saved, kInductance), inductance);
        QCOMPARE(ReportValue(saved, kFrequencyMin), frequency.isEmpty() ? shownBefore : frequency);
        QCOMPARE(f.Text(FieldId::FrequencyMin), frequency.isEmpty() ? shownBefore : frequency);
        if (frequency.isEmpty())
            return;
        // nothing is marked any more: saving again asks nothing
        f.platform.chosenFiles.push_back(path.toStdString());
        f.dialog->OnCommand(res::ID_FILE_SAVE);
        QCOMPARE(f.platform.questions.size(), std::size_t{1});

        // coilab-calc reads the coil from the saved file and gives the same frequency
        QProcess calc;
        calc.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(COILAB_CALC_PATH)), {"--json", "report", path});
        QVERIFY(calc.waitForFinished(30000));
        QCOMPARE(calc.exitCode(), 0);
        const QByteArray json = calc.readAllStandardOutput();
        QVERIFY2(json.contains("\"lowest_frequency_kHz\": 2628.182,"), json.constData());
        QVERIFY2(json.contains("\"inductance_wheeler_uH\": 10.047,"), json.constData());
    }

    // Print and copy take the recalculated figures too.
    void recalculatedForPrintAndCopy()
    {
        DialogFixture f;
        TenMicrohenriesAfterThirtyTurns(f);
        f.platform.answers.push_back(std::size_t(StaleAnswer::Recalculate));
        f.dialog->OnCommand(res::ID_EDIT_COPY);
        QVERIFY2(QString::fromStdString(f.platform.clipboard).contains("Frequenza minima  [KHz] : 2628.182\n"),
                 f.platform.clipboard.c_str());
        QCOMPARE(f.platform.questions.back().buttons[1], std::string("Copia cos\xC3\xAC com'\xC3\xA8"));
    }

    // The centre distance a design row or a report leaves behind is marked, and heard.
    void centreDistanceMarked()
    {
        DialogFixture f;
        ExampleWithBothEnds(f);
        Retype(f, FieldId::TurnSpacing, QStringLiteral("0.2"));
        QCOMPARE(f.Text(FieldId::CentreDistance), QStringLiteral("0.700"));
        QWidget* centre = f.Control(Id(FieldId::CentreDistance));
        const auto described = [centre] {
            return QAccessible::queryAccessibleInterface(centre)->text(QAccessible::Description);
        };
        QCOMPARE(described(), QString());
        f.Edit(FieldId::Turns)->setFocus();  // the user goes on elsewhere

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("coil.txt"));
        QVERIFY(test::WriteBytes(path, test::Fixture(QStringLiteral("report_it.txt"))));  // spacing 0, wire 0.5
        f.platform.chosenFiles.push_back(path.toStdString());
        f.dialog->OnCommand(res::ID_FILE_OPEN);
        QCOMPARE(f.Text(FieldId::CentreDistance), QStringLiteral("0.700"));
        QCOMPARE(described(), QStringLiteral("Calcolato per filo e spaziatura precedenti: riscrivi uno dei due"));
        f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        QCOMPARE(described(), QStringLiteral("Computed for the previous wire and spacing: type either again"));
        Retype(f, FieldId::WireDiameter, QStringLiteral("0.5"));
        QCOMPARE(f.Text(FieldId::CentreDistance), QStringLiteral("0.500"));
        QCOMPARE(described(), QString());
    }

    // The real message box: Escape cancels in either language (no file dialog, nothing
    // written), Enter recalculates; the buttons read as they say to a screen reader.
    void escapeCancels_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("Italian") << int(Language::Italian)
                                 << QStringList{"Ricalcola", QString::fromUtf8("Salva così com'è"), "Annulla"};
        QTest::newRow("English") << int(Language::English) << QStringList{"Recalculate", "Save as it is", "Cancel"};
    }
    void escapeCancels()
    {
        QFETCH(int, language);
        QFETCH(QStringList, buttons);
        ui::QtPlatform platform;
        ui::CCoilabDlg dialog(platform);
        platform.SetMainWindow(&dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        if (language == int(Language::English))
            dialog.OnCommand(res::ID_LANGUAGE_ENGLISH);
        dialog.FillDefaults();
        for (int command : {res::IDC_CALCULATE_INDUCTANCE, res::IDC_CALCULATE_LOWEST, res::IDC_CALCULATE_HIGHEST})
            dialog.OnCommand(command);
        dialog.GetForm().SetText(FieldId::CapacitanceMax, "365");

        QStringList shown, heard;
        QString defaultButton;
        bool otherDialog = false;
        std::function<void()> answer;
        answer = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                for (QAbstractButton* b : box->buttons()) {
                    shown << b->text();
                    heard << QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
                }
                if (box->defaultButton())
                    defaultButton = box->defaultButton()->text();
                QTest::keyClick(box, Qt::Key_Escape);
            } else if (modal) {
                otherDialog = true;  // a file dialog: the question was not cancelled
                if (auto* d = qobject_cast<QDialog*>(modal))
                    d->reject();
            } else {
                QTimer::singleShot(10, this, answer);
            }
        };
        QTimer::singleShot(0, this, answer);
        dialog.OnCommand(res::ID_FILE_SAVE);

        QVERIFY(!otherDialog);
        std::sort(shown.begin(), shown.end());
        std::sort(heard.begin(), heard.end());
        QStringList expected = buttons;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(shown, expected);
        QCOMPARE(heard, expected);
        QCOMPARE(defaultButton, buttons[0]);
        QCOMPARE(QString::fromStdString(dialog.GetForm().GetText(FieldId::FrequencyMin)), QStringLiteral("766.587"));
    }
};

QTEST_MAIN(FiguresQuestionTest)
#include "tst_figures_question.moc"
