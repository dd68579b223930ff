// The File menu's Open, Save and Print on the main dialog.
#include "app_texts.h"
#include "graph/graph_window.h"
#include "report/report_reader.h"
#include "support/dialog_fixture.h"
#include "support/report_fixture.h"

#include "ui/desktop/system_names.h"

#include <QtTest/QtTest>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace coilab;

namespace {

// Removes the folder by the system's bytes, also the names QTemporaryDir cannot reach as text.
auto RemovedByBytes(const QTemporaryDir& dir)
{
    return qScopeGuard([path = QFile::encodeName(dir.path()).toStdString()] {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    });
}

}  // namespace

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
        QTest::addColumn<QByteArray>("folder");  // where the report is, inside the current folder
        QTest::addColumn<QByteArray>("name");    // as the command line gives it: the system's bytes
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QString title = QString::fromUtf8(kAppTitle);
        QTest::newRow("absolute") << QByteArray() << QByteArray("coil.txt") << false << title + " - coil.txt" << "";
        QTest::newRow("relative") << QByteArray() << QByteArray("coil.txt") << true << title + " - coil.txt" << "";
        QTest::newRow("missing") << QByteArray() << QByteArray("none.txt") << true << title << "none.txt was not found.";
        // names whose bytes are not UTF-8 are opened by those bytes; the title shows what text can of them
        QTest::newRow("a name not UTF-8, relative") << QByteArray() << QByteArray("bad\xff.txt") << true
                                                    << title + " - bad\uFFFD.txt" << "";
        QTest::newRow("a name not UTF-8, absolute") << QByteArray() << QByteArray("bad\xff.txt") << false
                                                    << title + " - bad\uFFFD.txt" << "";
        QTest::newRow("in a folder not UTF-8") << QByteArray("d\xff") << QByteArray("coil.txt") << false
                                               << title + " - coil.txt" << "";
        QTest::newRow("current folder not UTF-8") << QByteArray("d\xff") << QByteArray("coil.txt") << true
                                                  << title + " - coil.txt" << "";
    }
    void openNamedAtStart()
    {
        QFETCH(QByteArray, folder);
        QFETCH(QByteArray, name);
        QFETCH(bool, relative);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const auto clean = RemovedByBytes(dir);
        QByteArray where = QFile::encodeName(dir.path());
        if (!folder.isEmpty()) {
            where += '/' + folder;
            QVERIFY(::mkdir(where.constData(), 0700) == 0);
        }
        if (name != "none.txt") {
            std::ofstream out((where + '/' + name).toStdString(), std::ios::binary);
            const QByteArray report = test::Fixture("report_it.txt");
            QVERIFY(out.write(report.constData(), report.size()).flush());
        }
        char before[4096];
        QVERIFY(::getcwd(before, sizeof before) != nullptr);
        QVERIFY(::chdir(where.constData()) == 0);
        const auto back = qScopeGuard([&] { QVERIFY(::chdir(before) == 0); });
        test::DialogFixture f;
        f.dialog->OpenReport((relative ? name : where + '/' + name).toStdString());
        QCOMPARE(f.dialog->windowTitle(), title);
        if (message.isEmpty()) {
            QVERIFY2(f.platform.messages.empty(), f.platform.messages.empty() ? "" : f.platform.messages[0].text.c_str());
            QCOMPARE(test::Texts(f.dialog->GetForm(), "Turns; CoilDiameter; CapacitanceMax"),
                     QStringLiteral("Turns=100; CoilDiameter=30.000; CapacitanceMax=300"));
        } else {
            QCOMPARE(f.platform.messages.size(), std::size_t{1});
            QVERIFY2(QString::fromStdString(f.platform.messages[0].text).endsWith(message),
                     f.platform.messages[0].text.c_str());
        }
    }

    // A file dialog's choice as the system's bytes: a part the text shows as
    // U+FFFD is found again in its folder, so that Save As into d\xff saves
    // there and nowhere else.
    void systemPathOfAChoice_data()
    {
        QTest::addColumn<QByteArrayList>("folders");  // made in a scratch folder
        QTest::addColumn<QString>("chosen");          // after the scratch folder
        QTest::addColumn<QByteArray>("expected");     // the bytes after it; "-" for none
        QTest::newRow("plain") << QByteArrayList{"d"} << "d/Coilab.txt" << QByteArray("d/Coilab.txt");
        QTest::newRow("UTF-8 beyond ASCII") << QByteArrayList{"bobina_\xce\xa9"} << "bobina_\u03A9/Coilab.txt"
                                            << QByteArray("bobina_\xce\xa9/Coilab.txt");
        QTest::newRow("a folder not UTF-8") << QByteArrayList{"d\xff"} << "d\uFFFD/Coilab.txt"
                                            << QByteArray("d\xff/Coilab.txt");
        QTest::newRow("two deep") << QByteArrayList{"d\xff", "d\xff/e\xfe"} << "d\uFFFD/e\uFFFD/r.txt"
                                  << QByteArray("d\xff/e\xfe/r.txt");
        QTest::newRow("two files answering to one text") << QByteArrayList{"d"} << "d/bad\uFFFD.txt" << QByteArray("-");
        QTest::newRow("a folder truly named with U+FFFD") << QByteArrayList{"d\xef\xbf\xbd"} << "d\uFFFD/r.txt"
                                                          << QByteArray("d\xef\xbf\xbd/r.txt");
        // d\xff and d\uFFFD both answer to the text: neither is taken
        QTest::newRow("two folders, one text") << QByteArrayList{"d\xff", "d\xef\xbf\xbd"} << "d\uFFFD/r.txt"
                                               << QByteArray("-");
        QTest::newRow("a folder that is not there") << QByteArrayList{"d"} << "x\uFFFD/r.txt" << QByteArray("-");
    }
    void systemPathOfAChoice()
    {
        QFETCH(QByteArrayList, folders);
        QFETCH(QString, chosen);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const auto clean = RemovedByBytes(dir);
        const QByteArray root = QFile::encodeName(dir.path());
        for (const QByteArray& folder : folders)
            QVERIFY(::mkdir((root + '/' + folder).constData(), 0700) == 0);
        if (chosen.contains("bad")) {  // the file is there, and a second one answering to the same text
            QVERIFY(std::ofstream((root + "/d/bad\xff.txt").toStdString()).good());
            QVERIFY(std::ofstream((root + "/d/bad\xfe.txt").toStdString()).good());
        }
        const std::optional<std::string> path = ui::SystemPathOf(dir.path() + '/' + chosen);
        if (expected == "-")
            QVERIFY2(!path, path ? path->c_str() : "");
        else
            QCOMPARE(QByteArray::fromStdString(path.value_or("(none)")), root + '/' + expected);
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
