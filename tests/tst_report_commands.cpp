// The File menu's Open, Save and Print on the main dialog.
#include "app_texts.h"
#include "graph/graph_window.h"
#include "report/report_reader.h"
#include "support/dialog_fixture.h"
#include "support/report_fixture.h"

#include <QtTest/QtTest>

using namespace coilab;

class ReportCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void openSettingsAndTitle_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("becomesCurrent");
        QTest::newRow("a report") << "good" << true;
        QTest::newRow("a faulty line: partly loaded") << "faulty" << true;
        QTest::newRow("cannot be opened") << "missing" << false;
    }
    void openSettingsAndTitle()
    {
        QFETCH(QString, kind);
        QFETCH(bool, becomesCurrent);
        QTemporaryDir dir;
        const QString path = dir.filePath("bobina.txt");
        if (kind == "good")
            QVERIFY(test::WriteBytes(path, test::Fixture("report_en.txt")));
        if (kind == "faulty")
            QVERIFY(test::WriteBytes(path, test::Fixture("report_it.txt").left(300)));
        test::ReportBench b;
        b.reportFileName = "old.txt";
        b.platform.chosenFiles.push_back(path.toStdString());
        report::ReportContext c = b.Context();
        report::OpenReportCommand(c);
        const FileDialogOptions& o = b.platform.fileDialogs.at(0);
        QVERIFY(!o.save && o.mustExist && o.hideReadOnly);
        QCOMPARE(QString::fromStdString(o.defaultExtension), QStringLiteral("txt"));
        QCOMPARE(QString::fromStdString(o.initialName), QString());
        QCOMPARE(QString::fromStdString(o.filter), QStringLiteral("TXT Files (*.txt)|*.txt|All Files (*.*)|*.*||"));
        QCOMPARE(b.refreshes, 1);
        if (becomesCurrent) {
            QCOMPARE(b.title, QString::fromUtf8(kAppTitle) + " - bobina.txt");
            QCOMPARE(QString::fromStdString(b.reportFileName), QStringLiteral("bobina.txt"));
        } else {
            QCOMPARE(b.title, QStringLiteral("(start)"));
            QCOMPARE(QString::fromStdString(b.reportFileName), QStringLiteral("old.txt"));
        }
    }

    void openCancelled()
    {
        test::ReportBench b;
        test::Fill(b.form, "Turns=5");
        report::ReportContext c = b.Context();
        report::OpenReportCommand(c);
        QCOMPARE(test::Texts(b.form, "Turns"), QStringLiteral("Turns=5"));
        QCOMPARE(b.refreshes, 0);
    }

    // Through the dialog's menu: save in English, reopen, the graph window refreshed.
    void roundTripOnTheDialog()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("coil.txt");
        test::DialogFixture f;
        f.dialog->FillDefaults();
        f.dialog->OnCommand(res::IDC_CALCULATE_INDUCTANCE);
        f.dialog->OnCommand(res::IDC_CALCULATE_LOWEST);
        f.dialog->OnCommand(res::IDC_CALCULATE_HIGHEST);
        f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        f.platform.chosenFiles = {path.toStdString(), path.toStdString()};
        QVERIFY(f.dialog->OnCommand(res::ID_FILE_SAVE));
        QCOMPARE(f.dialog->windowTitle(), QString::fromUtf8(kAppTitle) + " - coil.txt");
        QVERIFY(test::ReadBytes(path).contains("Number of turns          : 100\r\n"));

        f.dialog->OnCommand(res::ID_VIEW_GRAPH);  // the graph window open while loading
        f.dialog->Graph.fonts = {};
        f.dialog->GetForm().SetText(FieldId::Turns, "7");
        QVERIFY(f.dialog->OnCommand(res::ID_FILE_OPEN));
        QCOMPARE(test::Texts(f.dialog->GetForm(), "Turns; WireDiameter; CapacitanceMin; Inductance; FrequencyMax"),
                 QStringLiteral("Turns=100; WireDiameter=0.500; CapacitanceMin=10; Inductance=; FrequencyMax="));
        QVERIFY(f.dialog->Graph.fonts.text > 0);  // refitted by the refresh after the reset
        QCOMPARE(f.platform.messages.size(), std::size_t{1});  // "Salvato in" alone
    }

    // A report named at start opens as File > Open opens it: the same fields, title and
    // messages; a relative name is taken from the current folder, a missing file leaves all as it was.
    void openNamedAtStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("absolute") << "coil.txt" << false << QString::fromUtf8(kAppTitle) + " - coil.txt" << "";
        QTest::newRow("relative") << "coil.txt" << true << QString::fromUtf8(kAppTitle) + " - coil.txt" << "";
        QTest::newRow("missing") << "none.txt" << true << QString::fromUtf8(kAppTitle) << "none.txt was not found.";
    }
    void openNamedAtStart()
    {
        QFETCH(QString, name);
        QFETCH(bool, relative);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(test::WriteBytes(dir.filePath("coil.txt"), test::Fixture("report_it.txt")));
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        test::DialogFixture f;
        f.dialog->OpenReport((relative ? name : dir.filePath(name)).toStdString());
        QCOMPARE(f.dialog->windowTitle(), title);
        if (message.isEmpty()) {
            QVERIFY(f.platform.messages.empty());
            QCOMPARE(test::Texts(f.dialog->GetForm(), "Turns; CoilDiameter; CapacitanceMax"),
                     QStringLiteral("Turns=100; CoilDiameter=30.000; CapacitanceMax=300"));
        } else {
            QCOMPARE(f.platform.messages.size(), std::size_t{1});
            QVERIFY2(QString::fromStdString(f.platform.messages[0].text).endsWith(message),
                     f.platform.messages[0].text.c_str());
        }
    }

    void printFromTheMenu()
    {
        test::DialogFixture f;
        QVERIFY(f.dialog->OnCommand(res::ID_FILE_PRINT));  // the user cancels the print dialog
        QCOMPARE(f.platform.printDialogs, 1);
        QVERIFY(f.platform.messages.empty());
    }
};

QTEST_MAIN(ReportCommandsTest)
#include "tst_report_commands.moc"
