// Saving reports: the bytes on disk, the confirmation and title, and every
// failure leaving an existing report as it was.
#include "report_commands.h"
#include "report_writer.h"
#include "support/report_fixture.h"

#include <QtTest/QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace coilab;
using namespace coilab::report;

namespace {

// Files may grow to `bytes` at most while it lives: writes past that fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class ReportSaveTest : public QObject {
    Q_OBJECT
private slots:
    void saveBothLanguages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("Italian") << 0 << "report_it.txt";
        QTest::newRow("English") << 1 << "report_en.txt";
    }
    void saveBothLanguages()
    {
        QFETCH(int, language);
        QFETCH(QString, fixture);
        QTemporaryDir dir;
        const QString path = dir.filePath("bobina.txt");
        test::ReportBench b;
        b.language = language;
        b.reportFileName = "bobina.txt";  // as after opening it
        test::Fill(b.form, test::kExampleResults);
        b.platform.chosenFiles.push_back(path.toStdString());
        ReportContext c = b.Context();
        SaveReportCommand(c);
        QCOMPARE(test::ReadBytes(path), test::Fixture(fixture));
        QCOMPARE(b.LastMessage(), "Salvato in\n\n" + path);  // Italian in either language
        QCOMPARE(b.platform.messages.back().icon, MessageIcon::Information);
        QCOMPARE(b.title, QStringLiteral("Pellaro Coilab - Calcolo Bobine in Aria - bobina.txt"));
        QCOMPARE(Entries(dir.path()), QStringList{"bobina.txt"});  // no scratch file left behind
    }

    void dialogSettingsAndFirstLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("coil.txt");
        test::ReportBench b;
        b.platform.chosenFiles = {path.toStdString(), path.toStdString()};
        ReportContext c = b.Context();
        SaveReportCommand(c);
        const FileDialogOptions& o = b.platform.fileDialogs.at(0);
        QVERIFY(o.save && o.confirmOverwrite && o.hideReadOnly);
        QCOMPARE(QString::fromStdString(o.defaultExtension), QStringLiteral(".TXT"));
        QCOMPARE(QString::fromStdString(o.initialName), QStringLiteral("Coilab"));
        QCOMPARE(QString::fromStdString(o.filter), QStringLiteral("Text file (*.txt)|*.txt|All files (*.*)|*.*||"));
        // the first save names no file; the second names the one the first wrote
        QVERIFY(test::ReadBytes(path).startsWith("Pellaro Coilab - Calcolo Bobine in Aria - \r\n"));
        QCOMPARE(QString::fromStdString(b.reportFileName), QStringLiteral("coil.txt"));
        SaveReportCommand(c);
        QVERIFY(test::ReadBytes(path).startsWith("Pellaro Coilab - Calcolo Bobine in Aria - coil.txt\r\n"));
    }

    void cancelChangesNothing()
    {
        test::ReportBench b;
        ReportContext c = b.Context();
        SaveReportCommand(c);
        QVERIFY(b.platform.messages.empty());
        QCOMPARE(b.title, QStringLiteral("(start)"));
    }

    void keepsPermissionsOfTheReplacedFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("r.txt");
        QVERIFY(test::WriteBytes(path, "old"));
        QVERIFY(::chmod(path.toLocal8Bit().constData(), 0640) == 0);
        QCOMPARE(WriteFileReplacing(path.toStdString(), "new").stage, WriteResult::Written);
        struct stat st {};
        QVERIFY(::stat(path.toLocal8Bit().constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0640);
        QCOMPARE(test::ReadBytes(path), QByteArray("new"));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::newRow("folder that does not exist") << "nofolder" << "%1 contains an incorrect path." << int(MessageIcon::Warning);
        QTest::newRow("a folder in place of the file") << "folder" << "Access to %1 was denied." << int(MessageIcon::Warning);
        QTest::newRow("full disk over an old report") << "full" << "Disk full while accessing %1." << int(MessageIcon::Stop);
        QTest::newRow("a device that is always full") << "devfull" << "Disk full while accessing %1." << int(MessageIcon::Stop);
    }
    void failures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QTemporaryDir dir;
        QString path = dir.filePath("bobina.txt");
        const QByteArray old = test::Fixture("report_en.txt");
        if (kind == "nofolder")
            path = dir.filePath("missing/bobina.txt");
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("bobina.txt"));
        else if (kind == "full")
            QVERIFY(test::WriteBytes(path, old));
        else if (kind == "devfull")
            path = "/dev/full";

        test::ReportBench b;
        b.reportFileName = "before.txt";
        test::Fill(b.form, test::kExampleResults);
        b.platform.chosenFiles.push_back(path.toStdString());
        ReportContext c = b.Context();
        {
            std::optional<FileSizeLimit> limit;
            if (kind == "full")
                limit.emplace(100);  // the report is larger
            SaveReportCommand(c);
        }
        QCOMPARE(b.platform.messages.size(), std::size_t{1});
        QCOMPARE(b.LastMessage(), message.arg(path));
        QCOMPARE(int(b.platform.messages[0].icon), icon);
        // nothing becomes current
        QCOMPARE(b.title, QStringLiteral("(start)"));
        QCOMPARE(QString::fromStdString(b.reportFileName), QStringLiteral("before.txt"));
        if (kind == "full") {
            QCOMPARE(test::ReadBytes(path), old);  // byte for byte
            QCOMPARE(Entries(dir.path()), QStringList{"bobina.txt"});
        }
        if (kind == "folder")
            QVERIFY(QFileInfo(path).isDir());
        if (kind == "nofolder")
            QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
    }
};

QTEST_GUILESS_MAIN(ReportSaveTest)
#include "tst_report_save.moc"
