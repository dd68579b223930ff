// The notebook's file: recording, finding, marking, deleting and exporting
// coils; the data folder; a notebook of the first version opened after its
// migration; and the faults it must survive: two writers at once, a writer
// killed mid-write, a damaged file, a read-only folder, a full disk.
#include "data_folder.h"
#include "notebook.h"
#include "notebook_export.h"
#include "support/locale_pin.h"

#include <QtTest/QtTest>

#include <sqlite3.h>

#include <csignal>
#include <fcntl.h>
#include <map>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace coilab::notebook;

Q_DECLARE_METATYPE(Fault)

namespace {

// 2026-12-13 10:00:00 UTC, and minutes after it
constexpr qint64 Morning = 1797156000000;
constexpr qint64 Minute = 60000;

CoilEntry Coil(std::string kind, std::int64_t timeMs, std::vector<KeyText> inputs, std::vector<KeyText> figures,
               std::string name = {})
{
    CoilEntry e;
    e.kind = std::move(kind);
    e.timeMs = timeMs;
    e.inputs = std::move(inputs);
    e.figures = std::move(figures);
    e.name = std::move(name);
    return e;
}

QStringList Names(const std::vector<CoilEntry>& entries)
{
    QStringList out;
    for (const CoilEntry& e : entries)
        out << QString::fromStdString(e.name);
    return out;
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// runs SQL straight on a file, as another program (or an older Coilab) would
int RawSql(const std::string& file, const char* sql)
{
    sqlite3* db = nullptr;
    int code = sqlite3_open(file.c_str(), &db);
    if (code == SQLITE_OK)
        code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return code;
}

std::string RawText(const std::string& file, const char* sql)
{
    sqlite3* db = nullptr;
    std::string text = "(failed)";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return text;
}

// Four coils of three windows over an hour, the fixture of the finding tests.
void RecordFour(Notebook& notebook)
{
    const std::vector<CoilEntry> coils = {
        Coil("main", Morning, {{"turns", "10"}, {"diameter", "20"}}, {{"inductance", "2.86"}}, "ten turns"),
        Coil("analysis", Morning + 20 * Minute, {{"turns", "50"}, {"frequency", "7100"}},
             {{"inductance", "12.5"}, {"q", "180"}}, "forty metres"),
        Coil("design", Morning + 40 * Minute, {{"wire", "AWG 24"}}, {{"inductance", "4.7"}}, "design row"),
        Coil("unfinished", Morning + 60 * Minute, {{"turns", "1,5"}, {"diameter", ""}}, {}, "typed only"),
    };
    for (const CoilEntry& c : coils)
        QVERIFY(notebook.Record(c).Ok());
}

std::unique_ptr<Notebook> OpenOrFail(const std::string& file)
{
    Opened o = Notebook::Open(file);
    if (!o.problem.Ok())
        qWarning("open: fault %d, code %d", static_cast<int>(o.problem.fault), o.problem.sqliteCode);
    return std::move(o.notebook);
}

}  // namespace

class NotebookTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::string File(const char* name = "notebook.sqlite") const { return dir_.filePath(name).toStdString(); }

private slots:
    void initTestCase()
    {
        coilab::test::PinLocaleFromEnvironment();
        QVERIFY(dir_.isValid());
    }

    void cleanup()
    {
        QDir d(dir_.path());
        for (const QString& f : d.entryList(QDir::Files | QDir::Hidden))
            d.remove(f);
    }

    void dataFolder_data()
    {
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("appData");
        QTest::addColumn<QString>("folder");
        QTest::newRow("xdg") << false << "/data/u" << "/home/u" << "" << "/data/u/coilab";
        QTest::newRow("home") << false << "" << "/home/u" << "" << "/home/u/.local/share/coilab";
        QTest::newRow("relative xdg ignored") << false << "rel/data" << "/home/u" << "" << "/home/u/.local/share/coilab";
        QTest::newRow("nothing set") << false << "" << "" << "" << "";
        QTest::newRow("windows") << true << "/data/u" << "/home/u" << "C:\\Users\\u\\AppData\\Roaming"
                                 << "C:\\Users\\u\\AppData\\Roaming\\Coilab";
        QTest::newRow("windows without appdata") << true << "" << "/home/u" << "" << "";
    }
    void dataFolder()
    {
        QFETCH(bool, windows);
        QFETCH(QString, xdg);
        QFETCH(QString, home);
        QFETCH(QString, appData);
        QFETCH(QString, folder);
        std::map<std::string, std::string> vars;
        if (!xdg.isEmpty())
            vars["XDG_DATA_HOME"] = xdg.toStdString();
        if (!home.isEmpty())
            vars["HOME"] = home.toStdString();
        if (!appData.isEmpty())
            vars["APPDATA"] = appData.toStdString();
        const Environment env = [&](const char* name) -> const char* {
            auto it = vars.find(name);
            return it == vars.end() ? nullptr : it->second.c_str();
        };
        QCOMPARE(QString::fromStdString(DataFolder(windows ? System::Windows : System::Linux, env)), folder);
    }

    // the folder is made when missing, and a coil reads back as it went in
    void recordAndGet()
    {
        const std::string file = dir_.filePath("new/deeper/notebook.sqlite").toStdString();
        auto notebook = OpenOrFail(file);
        QVERIFY(notebook);
        CoilEntry e = Coil("main", Morning, {{"turns", "10"}, {"length", "0.10"}}, {{"inductance", "2.86"}}, "first");
        e.note = "wound on a pill bottle, \"tight\"";
        e.star = true;
        const Outcome<std::int64_t> id = notebook->Record(e);
        QVERIFY(id.Ok());
        QCOMPARE(*id.value, std::int64_t{1});
        const Outcome<CoilEntry> back = notebook->Get(1);
        QVERIFY(back.Ok());
        e.id = 1;
        QVERIFY(*back.value == e);
        QCOMPARE(notebook->Get(2).problem.fault, Fault::NotFound);
        QCOMPARE(QString::fromStdString(RawText(file, "PRAGMA journal_mode")), QStringLiteral("wal"));
        QDir(dir_.filePath("new")).removeRecursively();
    }

    void listNewestFirstByPages_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("first page") << 0 << 2 << QStringList{"typed only", "design row"};
        QTest::newRow("second page") << 2 << 2 << QStringList{"forty metres", "ten turns"};
        QTest::newRow("past the end") << 4 << 2 << QStringList{};
    }
    void listNewestFirstByPages()
    {
        QFETCH(int, offset);
        QFETCH(int, limit);
        QFETCH(QStringList, names);
        auto notebook = OpenOrFail(File());
        QVERIFY(notebook);
        RecordFour(*notebook);
        Query q;
        q.offset = offset;
        q.limit = limit;
        QCOMPARE(Names(*notebook->Find(q).value), names);
        QCOMPARE(*notebook->Count(q).value, std::int64_t{4});
    }

    // by words anywhere (kind, name, key, value), by a figure's range, by dates
    void find_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<QStringList>("names");
        const qint64 none = -1;
        const double open = qQNaN();
        QTest::newRow("a word of a name") << "metres" << "" << open << open << none << none
                                          << QStringList{"forty metres"};
        QTest::newRow("any case") << "FORTY" << "" << open << open << none << none << QStringList{"forty metres"};
        QTest::newRow("a value typed") << "awg" << "" << open << open << none << none << QStringList{"design row"};
        QTest::newRow("a kind") << "analysis" << "" << open << open << none << none << QStringList{"forty metres"};
        QTest::newRow("two words, both needed") << "turns ten" << "" << open << open << none << none
                                                << QStringList{"ten turns"};
        QTest::newRow("a key and its value") << "frequency=7100" << "" << open << open << none << none
                                             << QStringList{"forty metres"};
        QTest::newRow("percent is a letter") << "10%" << "" << open << open << none << none << QStringList{};
        QTest::newRow("inductance 4 to 13") << "" << "inductance" << 4.0 << 13.0 << none << none
                                            << QStringList{"design row", "forty metres"};
        QTest::newRow("inductance from 3") << "" << "inductance" << 3.0 << open << none << none
                                           << QStringList{"design row", "forty metres"};
        QTest::newRow("turns up to 10") << "" << "turns" << open << 10.0 << none << none
                                        << QStringList{"ten turns"};  // "1,5" is no number
        QTest::newRow("has a q") << "" << "q" << open << open << none << none << QStringList{"forty metres"};
        QTest::newRow("the first half hour") << "" << "" << open << open << Morning << Morning + 30 * Minute
                                             << QStringList{"forty metres", "ten turns"};
        QTest::newRow("to is before") << "" << "" << open << open << Morning + 40 * Minute << Morning + 60 * Minute
                                      << QStringList{"design row"};
        QTest::newRow("words and dates") << "turns" << "" << open << open << Morning + Minute << none
                                         << QStringList{"typed only", "forty metres"};
    }
    void find()
    {
        QFETCH(QString, words);
        QFETCH(QString, key);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(QStringList, names);
        auto notebook = OpenOrFail(File());
        QVERIFY(notebook);
        RecordFour(*notebook);
        Query q;
        q.words = words.toStdString();
        if (!key.isEmpty()) {
            q.figure = FigureRange{key.toStdString(), {}, {}};
            if (!qIsNaN(low))
                q.figure->low = low;
            if (!qIsNaN(high))
                q.figure->high = high;
        }
        if (from >= 0)
            q.fromMs = from;
        if (to >= 0)
            q.toMs = to;
        const Outcome<std::vector<CoilEntry>> found = notebook->Find(q);
        QVERIFY(found.Ok());
        QCOMPARE(Names(*found.value), names);
        QCOMPARE(*notebook->Count(q).value, static_cast<std::int64_t>(names.size()));
    }

    // a name and a note are found by their words at once; a star is a filter
    void nameNoteStar()
    {
        auto notebook = OpenOrFail(File());
        QVERIFY(notebook);
        RecordFour(*notebook);
        QVERIFY(notebook->SetName(3, "for the VFO").Ok());
        QVERIFY(notebook->SetNote(1, "wound 14 December").Ok());
        QVERIFY(notebook->SetStar(2, true).Ok());
        Query q;
        q.words = "vfo";
        QCOMPARE(Names(*notebook->Find(q).value), QStringList{"for the VFO"});
        q.words = "december";
        QCOMPARE(Names(*notebook->Find(q).value), QStringList{"ten turns"});
        q.words = "design row";  // the old name is no longer found, the kind still is
        QCOMPARE(Names(*notebook->Find(q).value), QStringList{});
        q.words.clear();
        q.starredOnly = true;
        QCOMPARE(Names(*notebook->Find(q).value), QStringList{"forty metres"});
        QVERIFY(notebook->SetStar(2, false).Ok());
        QCOMPARE(Names(*notebook->Find(q).value), QStringList{});
        QCOMPARE(notebook->SetName(99, "none").fault, Fault::NotFound);
    }

    void deleteAndUndo()
    {
        auto notebook = OpenOrFail(File());
        QVERIFY(notebook);
        RecordFour(*notebook);
        QVERIFY(notebook->Delete(2).Ok());
        Query inUse;
        QCOMPARE(Names(*notebook->Find(inUse).value), (QStringList{"typed only", "design row", "ten turns"}));
        Query bin;
        bin.deleted = true;
        QCOMPARE(Names(*notebook->Find(bin).value), QStringList{"forty metres"});
        QVERIFY(notebook->Get(2).value->deleted);
        QVERIFY(notebook->Undelete(2).Ok());
        QCOMPARE(Names(*notebook->Find(inUse).value),
                 (QStringList{"typed only", "design row", "forty metres", "ten turns"}));
        QCOMPARE(Names(*notebook->Find(bin).value), QStringList{});
        QCOMPARE(notebook->Delete(7).fault, Fault::NotFound);
    }

    void exportJson()
    {
        CoilEntry a = Coil("main", Morning + 1234, {{"turns", "10"}, {"length", "0.10"}}, {{"inductance", "2.86"}},
                           "tab\there");
        a.id = 4;
        a.note = "say \"hi\"\\";
        a.star = true;
        CoilEntry b = Coil("unfinished", 0, {}, {});
        b.id = 1;
        const std::string expected =
            "{\"format\": \"coilab-notebook\", \"version\": 1, \"coils\": [\n"
            "{\"id\": 4, \"kind\": \"main\", \"time\": \"2026-12-13T10:00:01.234Z\", \"name\": \"tab\\there\", "
            "\"note\": \"say \\\"hi\\\"\\\\\", \"star\": true, \"inputs\": {\"turns\": \"10\", \"length\": \"0.10\"}, "
            "\"figures\": {\"inductance\": \"2.86\"}},\n"
            "{\"id\": 1, \"kind\": \"unfinished\", \"time\": \"1970-01-01T00:00:00.000Z\", \"name\": \"\", "
            "\"note\": \"\", \"star\": false, \"inputs\": {}, \"figures\": {}}\n"
            "]}\n";
        QCOMPARE(QString::fromStdString(ExportJson({a, b})), QString::fromStdString(expected));
        QCOMPARE(QString::fromStdString(ExportJson({})),
                 QStringLiteral("{\"format\": \"coilab-notebook\", \"version\": 1, \"coils\": []}\n"));
    }

    void exportCsv()
    {
        CoilEntry a = Coil("main", Morning, {{"turns", "10"}}, {{"inductance", "2.86"}}, "a, b");
        a.id = 2;
        CoilEntry b = Coil("analysis", Morning + Minute, {{"turns", "50"}, {"frequency", "7100"}}, {{"q", "180"}},
                           "say \"x\"");
        b.id = 3;
        b.star = true;
        QCOMPARE(QString::fromStdString(ExportCsv({b, a})),
                 QStringLiteral("id,time,kind,name,note,star,input.turns,input.frequency,figure.q,figure.inductance\n"
                                "3,2026-12-13T10:01:00.000Z,analysis,\"say \"\"x\"\"\",,1,50,7100,180,\n"
                                "2,2026-12-13T10:00:00.000Z,main,\"a, b\",,0,10,,,2.86\n"));
    }

    // a notebook of the first version, as that version wrote it, opens with its coils
    void opensFirstVersion()
    {
        const std::string file = File();
        QCOMPARE(RawSql(file,
                        "CREATE TABLE coils(id INTEGER PRIMARY KEY, kind TEXT NOT NULL, time INTEGER NOT NULL,"
                        " name TEXT NOT NULL DEFAULT '', note TEXT NOT NULL DEFAULT '');"
                        "CREATE TABLE coil_values(coil INTEGER NOT NULL REFERENCES coils(id), role INTEGER NOT NULL,"
                        " seq INTEGER NOT NULL, key TEXT NOT NULL, text TEXT NOT NULL,"
                        " PRIMARY KEY(coil, role, seq)) WITHOUT ROWID;"
                        "INSERT INTO coils VALUES(1, 'main', 1797156000000, 'old one', 'from before');"
                        "INSERT INTO coils VALUES(2, 'design', 1797156060000, '', '');"
                        "INSERT INTO coil_values VALUES(1, 0, 0, 'turns', '12');"
                        "INSERT INTO coil_values VALUES(1, 1, 0, 'inductance', '3.3');"
                        "INSERT INTO coil_values VALUES(2, 0, 0, 'wire', 'AWG 30');"
                        "INSERT INTO coil_values VALUES(2, 1, 0, 'inductance', '22');"
                        "PRAGMA user_version = 1;"),
                 SQLITE_OK);
        {
            Opened o = Notebook::Open(file, Mode::ReadOnly);  // read-only cannot migrate
            QCOMPARE(o.problem.fault, Fault::OlderVersion);
        }
        auto notebook = OpenOrFail(file);
        QVERIFY(notebook);
        QCOMPARE(QString::fromStdString(RawText(file, "PRAGMA user_version")), QStringLiteral("2"));
        Query q;
        q.figure = FigureRange{"inductance", 20.0, 25.0};
        QCOMPARE(*notebook->Count(q).value, std::int64_t{1});
        QCOMPARE(notebook->Find(q).value->front().id, std::int64_t{2});
        q = {};
        q.words = "before";
        QCOMPARE(Names(*notebook->Find(q).value), QStringList{"old one"});
        const CoilEntry old = *notebook->Get(1).value;
        QVERIFY(!old.star && !old.deleted);
        QVERIFY((old.inputs == std::vector<KeyText>{{"turns", "12"}}));
        QVERIFY(notebook->Record(Coil("main", Morning + 2 * Minute, {}, {}, "new")).Ok());
        q = {};
        QCOMPARE(Names(*notebook->Find(q).value), (QStringList{"new", "", "old one"}));
    }

    void leavesNewerVersionAlone()
    {
        const std::string file = File();
        QCOMPARE(RawSql(file, "CREATE TABLE later(x); PRAGMA user_version = 9;"), SQLITE_OK);
        const QByteArray before = FileBytes(QString::fromStdString(file));
        Opened o = Notebook::Open(file);
        QCOMPARE(o.problem.fault, Fault::NewerVersion);
        QVERIFY(!o.notebook);
        QCOMPARE(FileBytes(QString::fromStdString(file)), before);
    }

    // a damaged file is moved aside, kept byte for byte, and a fresh notebook begins
    void setsDamagedAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("keepHeader");
        QTest::newRow("not a database") << QByteArray("Coilab report\r\nTurns: 10\r\n").repeated(200) << false;
        QTest::newRow("schema page overwritten") << QByteArray(1000, '\xA5') << true;
    }
    void setsDamagedAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, keepHeader);
        const std::string file = File();
        const QString path = QString::fromStdString(file);
        {
            auto notebook = OpenOrFail(file);
            QVERIFY(notebook);
            RecordFour(*notebook);
        }
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            if (keepHeader) {  // the 100-byte header stays, the schema after it is garbage
                QVERIFY(f.seek(100));
                f.write(bytes);
            } else {
                f.resize(0);
                f.write(bytes);
            }
        }
        const QByteArray damaged = FileBytes(path);
        QFile(path + "-wal").remove();
        QFile(path + "-shm").remove();
        QVERIFY(QFile::copy(path, dir_.filePath("notebook.damaged-1.sqlite")));  // an earlier one is kept too
        Opened o = Notebook::Open(file);
        QVERIFY(o.problem.Ok());
        QVERIFY(o.notebook);
        QCOMPARE(QString::fromStdString(o.setAside), dir_.filePath("notebook.damaged-2.sqlite"));
        QCOMPARE(FileBytes(dir_.filePath("notebook.damaged-2.sqlite")), damaged);
        QCOMPARE(*o.notebook->Count({}).value, std::int64_t{0});
        QVERIFY(o.notebook->Record(Coil("main", Morning, {}, {}, "after")).Ok());
    }

    void damagedReadOnlyIsLeft()
    {
        const std::string file = File();
        const QString path = QString::fromStdString(file);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        Opened o = Notebook::Open(file, Mode::ReadOnly);
        QCOMPARE(o.problem.fault, Fault::Damaged);
        QCOMPARE(QString::fromStdString(o.problem.path), path);
        QCOMPARE(FileBytes(path), QByteArray(4096, 'x'));
        QVERIFY(o.setAside.empty());
    }

    // read-only: never writes; a missing notebook is said so
    void readOnlyOpen()
    {
        const std::string file = File();
        QCOMPARE(Notebook::Open(file, Mode::ReadOnly).problem.fault, Fault::NotFound);
        QVERIFY(!QFile::exists(QString::fromStdString(file)));
        {
            auto notebook = OpenOrFail(file);
            QVERIFY(notebook);
            RecordFour(*notebook);
        }
        const QByteArray before = FileBytes(QString::fromStdString(file));
        Opened o = Notebook::Open(file, Mode::ReadOnly);
        QVERIFY(o.notebook);
        QVERIFY(o.notebook->IsReadOnly());
        QCOMPARE(*o.notebook->Count({}).value, std::int64_t{4});
        QCOMPARE(o.notebook->Record(Coil("main", Morning, {}, {})).problem.fault, Fault::ReadOnly);
        QCOMPARE(o.notebook->SetStar(1, true).fault, Fault::ReadOnly);
        QCOMPARE(o.notebook->Delete(1).fault, Fault::ReadOnly);
        o.notebook.reset();
        QCOMPARE(FileBytes(QString::fromStdString(file)), before);
    }

    void noDataFolder() { QCOMPARE(Notebook::Open("").problem.fault, Fault::NoDataFolder); }

    // A folder that refuses writing gives ReadOnly with the folder or file;
    // as root the child drops to nobody, for whom the mode holds.
    void readOnlyFolder_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("faultPath");
        QTest::newRow("the data folder cannot be made") << "locked/coilab/notebook.sqlite" << "locked/coilab";
        QTest::newRow("the file cannot be made") << "locked/notebook.sqlite" << "locked/notebook.sqlite";
    }
    void readOnlyFolder()
    {
        QFETCH(QString, where);
        QFETCH(QString, faultPath);
        QTemporaryDir base;
        QVERIFY(base.isValid());
        QVERIFY(QDir(base.path()).mkdir("locked"));
        QVERIFY(::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(base.filePath("locked")).constData(), 0555) == 0);
        const std::string file = base.filePath(where).toStdString();
        int pipeFds[2];
        QVERIFY(::pipe(pipeFds) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(2);
            Opened o = Notebook::Open(file);
            const std::string answer = std::to_string(static_cast<int>(o.problem.fault)) + " " + o.problem.path;
            ssize_t written = ::write(pipeFds[1], answer.data(), answer.size());
            ::_exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 3);
        }
        ::close(pipeFds[1]);
        QByteArray answer;
        char buffer[512];
        ssize_t n;
        while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
            answer.append(buffer, n);
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY(::chmod(QFile::encodeName(base.filePath("locked")).constData(), 0755) == 0);
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(QString::fromUtf8(answer),
                 QString::number(static_cast<int>(Fault::ReadOnly)) + " " + base.filePath(faultPath));
    }

    // a notebook file the user may only read gives ReadOnly when opened to write
    void readOnlyFile()
    {
        const std::string file = File();
        {
            auto notebook = OpenOrFail(file);
            QVERIFY(notebook);
        }
        QVERIFY(::chmod(file.c_str(), 0444) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(100);
            ::_exit(static_cast<int>(Notebook::Open(file).problem.fault));
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ::chmod(file.c_str(), 0644);
        QCOMPARE(WEXITSTATUS(status), static_cast<int>(Fault::ReadOnly));
    }

    // When the disk fills, recording gives DiskFull with the file, the coils
    // before it stay whole, and recording works again once there is room. The
    // disk is a 256 KiB tmpfs mounted in a child's own mount namespace.
    void diskFull()
    {
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const std::string folder = base.filePath("small").toStdString();
        QVERIFY(QDir(base.path()).mkdir("small"));
        const std::string file = folder + "/notebook.sqlite";
        int pipeFds[2];
        QVERIFY(::pipe(pipeFds) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0)
                ::_exit(77);
            std::string answer;
            {
                Opened o = Notebook::Open(file);
                if (!o.notebook)
                    ::_exit(2);
                Problem problem;
                int recorded = 0;
                for (int i = 0; i < 1000 && problem.Ok(); ++i) {
                    CoilEntry e = Coil("main", Morning + i, {{"turns", std::to_string(i)}}, {}, "filler");
                    e.note = std::string(8000, 'n');
                    const Outcome<std::int64_t> id = o.notebook->Record(e);
                    problem = id.problem;
                    recorded += id.Ok() ? 1 : 0;
                }
                answer = std::to_string(static_cast<int>(problem.fault)) + " " + problem.path + " " +
                         std::to_string(recorded) + " " + std::to_string(*o.notebook->Count({}).value);
                if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT, "size=8m") != 0)
                    ::_exit(3);
                answer += o.notebook->Record(Coil("main", Morning, {}, {}, "room again")).Ok() ? " recorded" : " refused";
            }
            answer += " " + RawText(file, "PRAGMA integrity_check") + " " + RawText(file, "SELECT count(*) FROM coils");
            const ssize_t written = ::write(pipeFds[1], answer.data(), answer.size());
            ::_exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 4);
        }
        ::close(pipeFds[1]);
        QByteArray answer;
        char buffer[512];
        ssize_t n;
        while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
            answer.append(buffer, n);
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
            QSKIP("this user may not mount a small file system in a namespace of its own");
        QCOMPARE(WEXITSTATUS(status), 0);
        const QStringList parts = QString::fromUtf8(answer).split(' ');
        QCOMPARE(parts.size(), 7);
        QCOMPARE(parts[0], QString::number(static_cast<int>(Fault::DiskFull)));
        QCOMPARE(parts[1], QString::fromStdString(file));
        const int recorded = parts[2].toInt();
        QVERIFY(recorded > 0);
        QCOMPARE(parts[3].toInt(), recorded);  // every coil before the full disk is there
        QCOMPARE(parts[4], QStringLiteral("recorded"));
        QCOMPARE(parts[5], QStringLiteral("ok"));
        QCOMPARE(parts[6].toInt(), recorded + 1);
    }

    // two running copies record at once: every coil of both is kept
    void twoWritersKeepBoth()
    {
        const std::string file = File();
        {
            auto notebook = OpenOrFail(file);
            QVERIFY(notebook);
        }
        constexpr int Each = 150;
        pid_t children[2];
        for (int w = 0; w < 2; ++w) {
            children[w] = ::fork();
            QVERIFY(children[w] >= 0);
            if (children[w] == 0) {
                Opened o = Notebook::Open(file);
                if (!o.notebook)
                    ::_exit(10 + static_cast<int>(o.problem.fault));
                for (int i = 0; i < Each; ++i) {
                    const CoilEntry e = Coil("main", Morning + i, {{"turns", std::to_string(i)}},
                                             {{"inductance", std::to_string(i)}}, "writer" + std::to_string(w));
                    const Outcome<std::int64_t> id = o.notebook->Record(e);
                    if (!id.Ok())
                        ::_exit(30 + static_cast<int>(id.problem.fault));
                }
                ::_exit(0);
            }
        }
        for (pid_t child : children) {
            int status = -1;
            ::waitpid(child, &status, 0);
            QCOMPARE(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
        }
        auto notebook = OpenOrFail(file);
        QVERIFY(notebook);
        for (const char* writer : {"writer0", "writer1"}) {
            Query q;
            q.words = writer;
            QCOMPARE(*notebook->Count(q).value, std::int64_t{Each});
        }
        QCOMPARE(QString::fromStdString(RawText(file, "PRAGMA integrity_check")), QStringLiteral("ok"));
    }

    // A writer killed mid-write loses at most the coil it was writing: every
    // coil it said was recorded is there, whole, and the file is sound.
    void killedWriterLosesAtMostOne_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("early") << 5;
        QTest::newRow("later") << 120;
    }
    void killedWriterLosesAtMostOne()
    {
        QFETCH(int, before);
        const std::string file = File();
        int pipeFds[2];
        QVERIFY(::pipe(pipeFds) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            Opened o = Notebook::Open(file);
            if (!o.notebook)
                ::_exit(1);
            for (int i = 0;; ++i) {
                CoilEntry e = Coil("main", Morning + i, {{"turns", std::to_string(i)}, {"diameter", "20"}},
                                   {{"inductance", std::to_string(i)}, {"q", "100"}}, "coil" + std::to_string(i));
                e.note = std::string(static_cast<std::size_t>(i % 5000), 'w');
                const Outcome<std::int64_t> id = o.notebook->Record(e);
                if (!id.Ok())
                    ::_exit(2);
                const std::int64_t committed = *id.value;
                if (::write(pipeFds[1], &committed, sizeof committed) != sizeof committed)
                    ::_exit(3);
            }
        }
        ::close(pipeFds[1]);
        std::vector<std::int64_t> committed;
        std::int64_t id = 0;
        while (static_cast<int>(committed.size()) < before && ::read(pipeFds[0], &id, sizeof id) == sizeof id)
            committed.push_back(id);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY(WIFSIGNALED(status));
        while (::read(pipeFds[0], &id, sizeof id) == sizeof id)
            committed.push_back(id);
        ::close(pipeFds[0]);
        QCOMPARE(static_cast<int>(committed.size()) >= before, true);

        auto notebook = OpenOrFail(file);
        QVERIFY(notebook);
        QCOMPARE(QString::fromStdString(RawText(file, "PRAGMA integrity_check")), QStringLiteral("ok"));
        const std::int64_t count = *notebook->Count({}).value;
        QVERIFY2(count == std::int64_t(committed.size()) || count == std::int64_t(committed.size()) + 1,
                 qPrintable(QStringLiteral("%1 coils, %2 committed").arg(count).arg(committed.size())));
        for (std::int64_t c : committed) {
            const Outcome<CoilEntry> e = notebook->Get(c);
            QVERIFY(e.Ok());
            QCOMPARE(e.value->inputs.size(), std::size_t{2});
            QCOMPARE(e.value->figures.size(), std::size_t{2});
            QCOMPARE(e.value->name, "coil" + std::to_string(c - 1));
        }
    }
};

QTEST_GUILESS_MAIN(NotebookTest)
#include "tst_notebook.moc"
