// Reading reports back: the six restored fields, line errors, file errors,
// and the reset that comes first.
#include "report/report_reader.h"
#include "report/report_text.h"
#include "support/report_fixture.h"

#include <QtTest/QtTest>

#include <atomic>
#include <thread>
#include <vector>

#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

using namespace coilab;
using namespace coilab::report;

Q_DECLARE_METATYPE(coilab::report::ReadOutcome)

namespace {

const QString kSix = "Turns; WireDiameter; CoilDiameter; TurnSpacing; CapacitanceMax; CapacitanceMin";
const QString kLoaded = "Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=0.000; CapacitanceMax=300; CapacitanceMin=10";
const QString kLoadedUpTo6 = "Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=0.000; CapacitanceMax=; CapacitanceMin=";

// The Italian fixture with line n (from 1) replaced.
QByteArray WithLine(int n, const QByteArray& line, const QByteArray& base = test::Fixture("report_it.txt"))
{
    QList<QByteArray> lines = base.split('\n');
    lines[n - 1] = line + '\r';
    return lines.join('\n');
}

// Fails every read after the first `good` bytes.
class FailingSource : public ByteSource {
public:
    FailingSource(QByteArray bytes, qsizetype good) : bytes_(std::move(bytes)), good_(good) {}
    long Read(char* buffer, std::size_t size, FileError& error) override
    {
        if (pos_ >= good_) {
            error = FileError::HardwareIo;
            return -1;
        }
        const qsizetype n = std::min<qsizetype>(qsizetype(size), std::min(good_, bytes_.size()) - pos_);
        std::memcpy(buffer, bytes_.constData() + pos_, std::size_t(n));
        pos_ += n;
        return long(n);
    }

private:
    QByteArray bytes_;
    qsizetype good_;
    qsizetype pos_ = 0;
};

}  // namespace

class ReportReaderTest : public QObject {
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("message");
        QTest::addColumn<ReadOutcome>("outcome");
        const QByteArray it = test::Fixture("report_it.txt");
        const QByteArray en = test::Fixture("report_en.txt");
        const QString empty = "Turns=; WireDiameter=; CoilDiameter=; TurnSpacing=; CapacitanceMax=; CapacitanceMin=";

        QTest::newRow("Italian") << it << kLoaded << "" << ReadOutcome::Loaded;
        QTest::newRow("English layout, colon 26th") << en << kLoaded << "" << ReadOutcome::Loaded;
        QTest::newRow("LF line ends") << QByteArray(it).replace("\r\n", "\n") << kLoaded << "" << ReadOutcome::Loaded;
        QTest::newRow("no final line end") << it.left(it.indexOf("\r\nFrequenza massima")) << kLoaded << "" << ReadOutcome::Loaded;
        QTest::newRow("only 17 lines, each ended") << it.left(it.indexOf("Frequenza massima")) << kLoaded << "" << ReadOutcome::Loaded;
        QTest::newRow("garbage after line 17") << it + QByteArray("\x00\xff garbage\r\n:::\r\n", 16) << kLoaded << "" << ReadOutcome::Loaded;
        QTest::newRow("whole numbers truncate") << WithLine(12, "Capacit\xE0 massima   [pF] : 47.5") + QByteArray()
                                                << "Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=0.000; CapacitanceMax=47; CapacitanceMin=10"
                                                << "" << ReadOutcome::Loaded;
        QTest::newRow("0.4 is above zero, written as 0") << WithLine(17, "Capacit\xE0 minima    [pF] : 0.4")
                                                         << "Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=0.000; CapacitanceMax=300; CapacitanceMin=0"
                                                         << "" << ReadOutcome::Loaded;
        QTest::newRow("text after the number") << WithLine(4, "Diametro filo      [mm] : 0.25 mm enamelled")
                                               << "Turns=100; WireDiameter=0.250; CoilDiameter=30.000; TurnSpacing=0.000; CapacitanceMax=300; CapacitanceMin=10"
                                               << "" << ReadOutcome::Loaded;
        QTest::newRow("any 24 characters before the colon") << WithLine(5, "xxxxxxxxxxxxxxxxxxxxxxxx: 12")
                                                            << "Turns=100; WireDiameter=0.500; CoilDiameter=12.000; TurnSpacing=0.000; CapacitanceMax=300; CapacitanceMin=10"
                                                            << "" << ReadOutcome::Loaded;
        QTest::newRow("1,5 reads as 1") << WithLine(5, "Diametro nucleo    [mm] : 1,5")
                                        << "Turns=100; WireDiameter=0.500; CoilDiameter=1.000; TurnSpacing=0.000; CapacitanceMax=300; CapacitanceMin=10"
                                        << "" << ReadOutcome::Loaded;
        const QByteArray longLine(5000, 'x');
        QTest::newRow("long lines") << WithLine(9, longLine) + longLine
                                    << kLoaded << "" << ReadOutcome::Loaded;
        QTest::newRow("long value line") << WithLine(6, "Spaziatura spire   [mm] : 0.25" + QByteArray(300, ' ') + "end")
                                         << "Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=0.250; CapacitanceMax=300; CapacitanceMin=10"
                                         << "" << ReadOutcome::Loaded;

        QTest::newRow("empty file") << QByteArray() << empty << "Line 1. File error." << ReadOutcome::LineError;
        QTest::newRow("16 lines") << it.left(it.indexOf("Capacit\xE0 minima")) << "Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=0.000; CapacitanceMax=300; CapacitanceMin="
                                  << "Line 17. File error." << ReadOutcome::LineError;
        QTest::newRow("exactly 25 characters") << WithLine(3, "Spire                   :")
                                               << empty << "Line 3 error 2.\n\n><" << ReadOutcome::LineError;
        QTest::newRow("short line") << WithLine(3, "Spire : 100")
                                    << empty << "Line 3 error 1.\n\n>Spire : 100<" << ReadOutcome::LineError;
        QTest::newRow("colon elsewhere") << WithLine(4, "Diametro filo      [mm]   0.5 : x")
                                         << "Turns=100; WireDiameter=; CoilDiameter=; TurnSpacing=; CapacitanceMax=; CapacitanceMin="
                                         << "Line 4 error 1.\n\n>Diametro filo      [mm]   0.5 : x<" << ReadOutcome::LineError;
        QTest::newRow("empty CapacitanceMin stops at 17") << WithLine(17, "Capacit\xE0 minima    [pF] : ")
                                                          << "Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=0.000; CapacitanceMax=300; CapacitanceMin="
                                                          << "Line 17 error 2.\n\n> <" << ReadOutcome::LineError;
        QTest::newRow("0,5 is 0") << WithLine(4, "Diametro filo      [mm] : 0,5")
                                  << "Turns=100; WireDiameter=; CoilDiameter=; TurnSpacing=; CapacitanceMax=; CapacitanceMin="
                                  << "Line 4 error 2.\n\n> 0,5<" << ReadOutcome::LineError;
        QTest::newRow("message decodes the line") << WithLine(12, "Capacit\xE0 massima   [pF] : none")
                                                  << "Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=0.000; CapacitanceMax=; CapacitanceMin="
                                                  << "Line 12 error 2.\n\n> none<" << ReadOutcome::LineError;
        QTest::newRow("error 1 shows the whole line") << WithLine(12, "Capacit\xE0 massima   [pF]  300")
                                                      << "Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=0.000; CapacitanceMax=; CapacitanceMin="
                                                      << QString::fromUtf8("Line 12 error 1.\n\n>Capacità massima   [pF]  300<") << ReadOutcome::LineError;
        // whatever file was chosen, the message quotes text: controls and bytes no character
        // has become U+FFFD, and a long line is cut at 100 characters
        const QString r(QChar(0xFFFD));
        static const char pngStart[] = "\x89PNG\r\n\x1A\n"  // a picture's first bytes: its signature, then its header
                                       "\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0\x1F\xF3\xFF" "a\n"
                                       "\0\0\0\x04gAMA\0\0\xB1\x8F\x0B\xFC" "a\x05\0\0\0\tpHYs";
        const QByteArray png(pngStart, sizeof pngStart - 1);
        QTest::newRow("a PNG picture") << png << empty
                                       << "Line 3 error 1.\n\n>" + r.repeated(4) + "IHDR" + r.repeated(14) + QString::fromUtf8("óÿa<")
                                       << ReadOutcome::LineError;
        QTest::newRow("controls in a value") << WithLine(4, "Diametro filo      [mm] : \x07\x1B[31mred\t")
                                             << "Turns=100; WireDiameter=; CoilDiameter=; TurnSpacing=; CapacitanceMax=; CapacitanceMin="
                                             << "Line 4 error 2.\n\n> " + r + r + "[31mred" + r + "<" << ReadOutcome::LineError;
        QTest::newRow("bytes Windows-1252 leaves unassigned") << WithLine(3, "Spire\x81\x85\x8D\x7F")
                                                              << empty << "Line 3 error 1.\n\n>Spire" + r + QChar(0x2026) + r + r + "<"
                                                              << ReadOutcome::LineError;
        QTest::newRow("a long line is cut") << WithLine(3, QByteArray(300, 'x'))
                                            << empty << "Line 3 error 1.\n\n>" + QString(99, 'x') + QChar(0x2026) + "<"
                                            << ReadOutcome::LineError;
        QTest::newRow("a long value is cut") << WithLine(17, "Capacit\xE0 minima    [pF] : " + QByteArray(200, 'z'))
                                             << "Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=0.000; CapacitanceMax=300; CapacitanceMin="
                                             << "Line 17 error 2.\n\n> " + QString(98, 'z') + QChar(0x2026) + "<"
                                             << ReadOutcome::LineError;
        // a close-wound coil (spacing 0) reads back; a negative or missing spacing does not
        QTest::newRow("negative spacing") << WithLine(6, "Spaziatura spire   [mm] : -0.1")
                                          << "Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=; CapacitanceMax=; CapacitanceMin="
                                          << "Line 6 error 2.\n\n> -0.1<" << ReadOutcome::LineError;
        QTest::newRow("letters for spacing") << WithLine(6, "Spaziatura spire   [mm] : abc")
                                             << "Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=; CapacitanceMax=; CapacitanceMin="
                                             << "Line 6 error 2.\n\n> abc<" << ReadOutcome::LineError;
        QTest::newRow("minus zero spacing") << WithLine(6, "Spaziatura spire   [mm] : -0")
                                            << kLoaded << "" << ReadOutcome::Loaded;
        QTest::newRow("turns beyond 32 bits") << WithLine(3, "Spire                   : 2147483648")
                                              << empty << "Line 3 error 2.\n\n> 2147483648<" << ReadOutcome::LineError;
        QTest::newRow("largest turns") << WithLine(3, "Spire                   : 2147483647.9")
                                       << "Turns=2147483647; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=0.000; CapacitanceMax=300; CapacitanceMin=10"
                                       << "" << ReadOutcome::Loaded;
        QTest::newRow("capacitance 1e400") << WithLine(17, "Capacit\xE0 minima    [pF] : 1e400")
                                           << "Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=0.000; CapacitanceMax=300; CapacitanceMin="
                                           << "Line 17 error 2.\n\n> 1e400<" << ReadOutcome::LineError;
        // a size too large for a double is no size
        QTest::newRow("wire diameter 1e400") << WithLine(4, "Diametro filo      [mm] : 1e400")
                                             << "Turns=100; WireDiameter=; CoilDiameter=; TurnSpacing=; CapacitanceMax=; CapacitanceMin="
                                             << "Line 4 error 2.\n\n> 1e400<" << ReadOutcome::LineError;
        QTest::newRow("coil diameter 1e400") << WithLine(5, "Diametro nucleo    [mm] : 1e400")
                                             << "Turns=100; WireDiameter=0.500; CoilDiameter=; TurnSpacing=; CapacitanceMax=; CapacitanceMin="
                                             << "Line 5 error 2.\n\n> 1e400<" << ReadOutcome::LineError;
        QTest::newRow("spacing -1e400") << WithLine(6, "Spaziatura spire   [mm] : -1e400")
                                        << "Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=; CapacitanceMax=; CapacitanceMin="
                                        << "Line 6 error 2.\n\n> -1e400<" << ReadOutcome::LineError;
        QTest::newRow("spacing 1e400") << WithLine(6, "Spaziatura spire   [mm] : 1e400")
                                       << "Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing=; CapacitanceMax=; CapacitanceMin="
                                       << "Line 6 error 2.\n\n> 1e400<" << ReadOutcome::LineError;
        // no report line comes near 8 KiB: a longer one is an error of its own, read no further
        const QByteArray tooLong(8200, 'x');
        QTest::newRow("an ignored line past 8 KiB") << WithLine(9, tooLong) << kLoadedUpTo6 << "Line 9 is too long." << ReadOutcome::LineError;
        QTest::newRow("a value line past 8 KiB") << WithLine(12, "Capacit\xE0 massima   [pF] : 300" + QByteArray(8200, ' '))
                                                 << kLoadedUpTo6 << "Line 12 is too long." << ReadOutcome::LineError;
        QTest::newRow("8 KiB and a CR still a line") << WithLine(9, QByteArray(8192, 'x')) << kLoaded << "" << ReadOutcome::Loaded;
        QTest::newRow("no line end in 50 KB") << QByteArray(50000, 'y') << empty << "Line 1 is too long." << ReadOutcome::LineError;
        QTest::newRow("English short of its colon") << WithLine(3, "Number of turns          ", en)
                                                    << empty << "Line 3 error 1.\n\n>Number of turns          <" << ReadOutcome::LineError;
    }
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, fields);
        QFETCH(QString, message);
        QFETCH(ReadOutcome, outcome);
        QTemporaryDir dir;
        const QString path = dir.filePath("report.txt");
        QVERIFY(test::WriteBytes(path, file));
        test::ReportBench b;
        test::Fill(b.form, "Turns=9; WireDiameter=9; CoilDiameter=9; TurnSpacing=9; CapacitanceMax=9; CapacitanceMin=9; "
                           "Inductance=5; WireSection=5; FrequencyMin=5; QrlcMin=5; FrequencyMax=5; QrlfMax=5; CentreDistance=7");
        int refreshesSeenEmpty = -1;
        const ReadOutcome got = ReadReportFile(b.form, b.platform, path.toStdString(), [&] {
            refreshesSeenEmpty = b.form.GetText(FieldId::Turns).empty() && b.form.GetText(FieldId::FrequencyMin).empty();
        }, Language::English);
        QCOMPARE(got, outcome);
        QCOMPARE(test::Texts(b.form, kSix), fields);
        QCOMPARE(b.LastMessage(), message);
        if (!message.isEmpty()) {
            QCOMPARE(b.platform.messages.size(), std::size_t{1});
            QCOMPARE(b.platform.messages[0].icon, MessageIcon::Warning);
        }
        QCOMPARE(refreshesSeenEmpty, 1);  // the graph refreshed once, after the reset and before reading
        // results of the reset stay empty: nothing is recalculated after the load
        QCOMPARE(test::Texts(b.form, "Inductance; WireSection; FrequencyMin; QrlcMin; FrequencyMax; QrlfMax; CentreDistance"),
                 QStringLiteral("Inductance=; WireSection=; FrequencyMin=; QrlcMin=; FrequencyMax=; QrlfMax=; CentreDistance=7"));
    }

    void fileErrors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("reset");
        QTest::newRow("missing") << "missing" << "%1 was not found." << true;
        QTest::newRow("missing folder") << "folder" << "%1 contains an incorrect path." << true;
        QTest::newRow("a folder") << "directory" << "Access to %1 was denied." << true;
        QTest::newRow("held by another program") << "locked"
                                                  << "Encountered a sharing violation while accessing %1.\n\n"
                                                     "Another program holds the file open." << true;
        // refused before anything is emptied or read: a pipe nobody writes would block, a device never ends
        QTest::newRow("a named pipe") << "fifo" << "%1 is not a report file." << false;
        QTest::newRow("an endless device") << "/dev/zero" << "%1 is not a report file." << false;
        QTest::newRow("a device") << "/dev/null" << "%1 is not a report file." << false;
    }
    void fileErrors()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(bool, reset);
        QTemporaryDir dir;
        QString path = dir.filePath("report.txt");
        int holder = -1;
        if (kind == "folder")
            path = dir.filePath("no/such/report.txt");
        if (kind == "directory")
            QVERIFY(QDir(dir.path()).mkdir("report.txt"));
        if (kind == "locked") {
            QVERIFY(test::WriteBytes(path, test::Fixture("report_it.txt")));
            holder = ::open(path.toLocal8Bit().constData(), O_RDONLY);
            QVERIFY(holder >= 0 && ::flock(holder, LOCK_EX) == 0);
        }
        if (kind == "fifo")
            QVERIFY(::mkfifo(path.toLocal8Bit().constData(), 0600) == 0);
        if (kind.startsWith("/dev/")) {
            path = kind;
            if (!QFileInfo::exists(path))
                QSKIP("this system has no such device");
        }
        test::ReportBench b;
        test::Fill(b.form, "Turns=9; CapacitanceMin=9");
        QCOMPARE(ReadReportFile(b.form, b.platform, path.toStdString(), {}, Language::English), ReadOutcome::OpenFailed);
        if (holder >= 0)
            ::close(holder);
        QCOMPARE(b.LastMessage(), message.arg(path));
        QCOMPARE(b.platform.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(test::Texts(b.form, "Turns; CapacitanceMin"),
                 reset ? QStringLiteral("Turns=; CapacitanceMin=")  // the reset stays
                       : QStringLiteral("Turns=9; CapacitanceMin=9"));
    }

    // Readers share a report: one program reading it (a shared lock, as
    // `flock -s` takes) does not stop another.
    void readersShare_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::newRow("a shared lock held here") << "lock";
        QTest::newRow("flock -s held by another process") << "flock -s";
    }
    void readersShare()
    {
        QFETCH(QString, holder);
        QTemporaryDir dir;
        const QString path = dir.filePath("report.txt");
        QVERIFY(test::WriteBytes(path, test::Fixture("report_it.txt")));
        int fd = -1;
        QProcess flock;
        if (holder == "lock") {
            fd = ::open(path.toLocal8Bit().constData(), O_RDONLY);
            QVERIFY(fd >= 0 && ::flock(fd, LOCK_SH) == 0);
        } else {
            if (QStandardPaths::findExecutable("flock").isEmpty())
                QSKIP("no flock program here");
            flock.start("flock", {"-s", path, "sleep", "30"});
            QVERIFY(flock.waitForStarted());
            // held once an exclusive lock can no longer be had
            const int probe = ::open(path.toLocal8Bit().constData(), O_RDONLY);
            QVERIFY(probe >= 0);
            const auto held = [probe] {
                if (::flock(probe, LOCK_EX | LOCK_NB) != 0)
                    return true;
                ::flock(probe, LOCK_UN);  // not yet: let it go again
                return false;
            };
            QTRY_VERIFY(held());
            ::close(probe);
        }
        const auto release = qScopeGuard([&] {
            if (fd >= 0)
                ::close(fd);
            flock.kill();
            flock.waitForFinished();
        });
        test::ReportBench b;
        QCOMPARE(ReadReportFile(b.form, b.platform, path.toStdString(), {}, Language::English), ReadOutcome::Loaded);
        QCOMPARE(b.LastMessage(), QString());
        QCOMPARE(test::Texts(b.form, kSix), kLoaded);
    }

    // Many readers of one report at once: none is refused.
    void parallelReaders()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("report.txt");
        QVERIFY(test::WriteBytes(path, test::Fixture("report_it.txt")));
        std::atomic<int> refused{0};
        std::vector<std::thread> readers;
        readers.reserve(8);
        for (int t = 0; t < 8; ++t)
            readers.emplace_back([&] {
                for (int i = 0; i < 50; ++i) {
                    test::ReportBench b;
                    if (ReadReportFile(b.form, b.platform, path.toStdString(), {}, Language::English) != ReadOutcome::Loaded)
                        ++refused;
                }
            });
        for (std::thread& t : readers)
            t.join();
        QCOMPARE(refused.load(), 0);
    }

    // Whatever a source holds, the reader asks for a bounded number of bytes.
    void endlessSourceIsReadBoundedly_data()
    {
        QTest::addColumn<char>("fill");
        QTest::newRow("no line ends") << 'z';
        QTest::newRow("only line ends") << '\n';
        QTest::newRow("zero bytes") << '\0';
    }
    void endlessSourceIsReadBoundedly()
    {
        QFETCH(char, fill);
        class Endless : public ByteSource {
        public:
            explicit Endless(char c) : c_(c) {}
            long Read(char* buffer, std::size_t size, FileError&) override
            {
                std::memset(buffer, c_, size);
                given += size;
                return long(size);
            }
            std::size_t given = 0;

        private:
            char c_;
        } source(fill);
        test::ReportBench b;
        QCOMPARE(ReadReportLines(b.form, b.platform, source, "endless"), ReadOutcome::LineError);
        QVERIFY2(source.given <= 17 * 8192 + 2 * 4096, qPrintable(QString::number(source.given)));
        QCOMPARE(b.platform.messages.size(), std::size_t{1});
    }

    void readFailureMidFile()
    {
        test::ReportBench b;
        const QByteArray it = test::Fixture("report_it.txt");
        FailingSource source(it, it.indexOf("Spaziatura"));  // lines 1 to 5 arrive, then the system fails
        QCOMPARE(ReadReportLines(b.form, b.platform, source, "/r/report.txt"), ReadOutcome::ReadFailed);
        QCOMPARE(b.LastMessage(), QStringLiteral("An unknown error occurred while accessing /r/report.txt."));
        QCOMPARE(b.platform.messages[0].icon, MessageIcon::Stop);
        QCOMPARE(test::Texts(b.form, "Turns; WireDiameter; CoilDiameter; TurnSpacing"),
                 QStringLiteral("Turns=100; WireDiameter=0.500; CoilDiameter=30.000; TurnSpacing="));
    }

    // A report saved in German, French or Spanish is written in that language in
    // Windows-1252, and opening it gives back the six figures it was saved with.
    void otherLanguagesRoundTrip_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("wireLengthLine");  // the report's 8th line, as on disk
        QTest::newRow("German") << "de" << QByteArray("Drahtl\xE4nge           [m] : 9.582\r");
        QTest::newRow("French") << "fr" << QByteArray("Longueur du fil      [m] : 9.582\r");
        QTest::newRow("Spanish") << "es" << QByteArray("Longitud del hilo    [m] : 9.582\r");
    }
    void otherLanguagesRoundTrip()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, wireLengthLine);
        Language language = Language::Italian;
        QVERIFY(LanguageOfCode(code.toStdString(), language));
        test::ReportBench saved;
        test::Fill(saved.form, test::kExampleResults);
        const QByteArray bytes = QByteArray::fromStdString(ReportFileBytes(MakeReport(saved.form, language, "spule.txt")));
        QCOMPARE(bytes.split('\n').value(7), wireLengthLine);
        QTemporaryDir dir;
        const QString path = dir.filePath("spule.txt");
        QVERIFY(test::WriteBytes(path, bytes));
        test::ReportBench b;
        QCOMPARE(ReadReportFile(b.form, b.platform, path.toStdString(), {}, language), ReadOutcome::Loaded);
        QCOMPARE(test::Texts(b.form, kSix), kLoaded);
        QCOMPARE(b.platform.messages.size(), std::size_t{0});
    }

    // Writes reach the fields through the Form, so the focus guard applies as for any program write.
    void writesGoThroughTheForm()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("r.txt");
        QVERIFY(test::WriteBytes(path, test::Fixture("report_it.txt")));
        test::ReportBench b;
        QStringList changed;
        b.form.SetChangedHandler([&](FieldId id) { changed << test::NameOf(id) + '=' + QString::fromStdString(b.form.GetText(id)); });
        ReadReportFile(b.form, b.platform, path.toStdString(), {}, Language::English);
        QCOMPARE(changed.mid(changed.size() - 6).join(' '),
                 QStringLiteral("Turns=100 WireDiameter=0.500 CoilDiameter=30.000 TurnSpacing=0.000 CapacitanceMax=300 CapacitanceMin=10"));
    }
};

QTEST_GUILESS_MAIN(ReportReaderTest)
#include "tst_report_reader.moc"
