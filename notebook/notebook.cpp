// The notebook's file: opening (with its set-aside of a damaged file and its
// migrations), recording, finding and marking coils.
#include "notebook.h"

#include "schema.h"
#include "sqlite_statement.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace coilab::notebook {

namespace fs = std::filesystem;

namespace {

// how long a write waits for another running copy before it gives up
constexpr int BusyTimeoutMs = 5000;

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

Problem FolderProblem(const std::error_code& error, const std::string& folder)
{
    const auto e = static_cast<std::errc>(error.value());
    if (e == std::errc::permission_denied || e == std::errc::read_only_file_system ||
        e == std::errc::operation_not_permitted)
        return {Fault::ReadOnly, folder, 0};
    if (e == std::errc::no_space_on_device)
        return {Fault::DiskFull, folder, 0};
    return {Fault::CannotCreateFolder, folder, 0};
}

// whether this user may write the file, or make it in its folder
bool Writable(const std::string& file)
{
#ifdef _WIN32
    (void)file;
    return true;
#else
    std::error_code error;
    if (fs::exists(file, error))
        return ::access(file.c_str(), W_OK) == 0;
    const std::string folder = fs::path(file).parent_path().string();
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
#endif
}

// Opens and sets up the connection; on success *out holds it. The problem,
// with damage kept apart so that the caller can set the file aside.
Problem Connect(const std::string& file, Mode mode, sqlite3** out)
{
    *out = nullptr;
    sqlite3* db = nullptr;
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    auto fail = [&](int c) {
        const int systemErrno = db ? sqlite3_system_errno(db) : 0;
        sqlite3_close(db);
        return ProblemOf(c, systemErrno, file);
    };
    if (code != SQLITE_OK) {
        // SQLite tries the file read-only after EACCES and keeps that errno
        if ((code & 0xff) == SQLITE_CANTOPEN && mode == Mode::ReadWrite && !Writable(file))
            return fail(SQLITE_READONLY);
        return fail(code);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    if (mode == Mode::ReadWrite && sqlite3_db_readonly(db, "main") == 1)
        return fail(SQLITE_READONLY);
    if (mode == Mode::ReadOnly)
        code = Exec(db, "PRAGMA query_only = ON");
    if (code == SQLITE_OK)
        code = AddFunctions(db);
    if (code == SQLITE_OK)  // reads the schema: a damaged first page shows here
        code = Exec(db, "SELECT count(*) FROM sqlite_master");
    if (code != SQLITE_OK)
        return fail(code);
    *out = db;
    return {};
}

std::string EscapeLike(const std::string& word)
{
    std::string out;
    for (char c : word) {
        if (c == '%' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text + ' ') {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

}  // namespace

std::int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Notebook::Notebook(sqlite3* db, std::string file, bool readOnly)
    : db_(db), file_(std::move(file)), readOnly_(readOnly)
{
}

Notebook::~Notebook() { sqlite3_close(db_); }

Problem Notebook::Fail(int code) const { return ProblemOf(code, sqlite3_system_errno(db_), file_); }

Outcome<std::string> Notebook::SetAside(const std::string& file)
{
    const fs::path path(file);
    const std::string stem = path.extension() == ".sqlite" ? path.stem().string() : path.filename().string();
    std::error_code error;
    for (int n = 1; n < 10000; ++n) {
        const fs::path aside = path.parent_path() / (stem + ".damaged-" + std::to_string(n) + ".sqlite");
        if (fs::exists(aside, error) || fs::exists(aside.string() + "-wal", error))
            continue;
        fs::rename(path, aside, error);
        if (error)
            return Outcome<std::string>::Failing(FolderProblem(error, file));
        // the log belongs to the damaged file; the shared index is rebuilt from it
        if (fs::exists(file + "-wal", error))
            fs::rename(file + "-wal", aside.string() + "-wal", error);
        fs::remove(file + "-shm", error);
        return Outcome<std::string>::Of(aside.string());
    }
    return Outcome<std::string>::Failing({Fault::Failed, file, 0});
}

Opened Notebook::Open(const std::string& file, Mode mode)
{
    Opened opened;
    if (file.empty()) {
        opened.problem = {Fault::NoDataFolder, file, 0};
        return opened;
    }
    std::error_code error;
    if (mode == Mode::ReadOnly) {
        if (!fs::exists(file, error)) {
            opened.problem = {Fault::NotFound, file, 0};
            return opened;
        }
    } else {
        const fs::path folder = fs::path(file).parent_path();
        if (!folder.empty() && !fs::is_directory(folder, error)) {
            fs::create_directories(folder, error);
            if (error) {
                opened.problem = FolderProblem(error, folder.string());
                return opened;
            }
        }
    }

    sqlite3* db = nullptr;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Problem p = Connect(file, mode, &db);
        int version = -1;
        if (p.Ok()) {
            int code = SQLITE_OK;
            version = SchemaVersion(db, &code);
            if (code != SQLITE_OK) {
                p = ProblemOf(code, sqlite3_system_errno(db), file);
                sqlite3_close(db);
                db = nullptr;
            }
        }
        if (p.Ok() && version > CurrentSchemaVersion)
            p = {Fault::NewerVersion, file, 0};
        else if (p.Ok() && mode == Mode::ReadWrite) {
            // a write-ahead log: readers never block the writer, and a commit
            // is whole or absent after a crash; FULL syncs the log at each
            // commit, so a power cut loses at most the coil being written
            const int code = Exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
            if (code != SQLITE_OK)
                p = ProblemOf(code, sqlite3_system_errno(db), file);
        }
        if (p.Ok() && version < CurrentSchemaVersion && mode == Mode::ReadOnly)
            p = {Fault::OlderVersion, file, 0};
        else if (p.Ok() && version < CurrentSchemaVersion) {
            const int code = CreateOrMigrate(db, version);
            if (code != SQLITE_OK)
                p = ProblemOf(code, sqlite3_system_errno(db), file);
        }
        if (p.Ok()) {
            opened.notebook.reset(new Notebook(db, file, mode == Mode::ReadOnly));
            return opened;
        }
        if (db)
            sqlite3_close(db);
        db = nullptr;
        if (p.fault != Fault::Damaged || mode == Mode::ReadOnly || attempt > 0) {
            opened.problem = p;
            return opened;
        }
        Outcome<std::string> aside = SetAside(file);
        if (!aside.Ok()) {
            opened.problem = aside.problem;
            return opened;
        }
        opened.setAside = *aside.value;
    }
    return opened;
}

int Notebook::Insert(const CoilEntry& entry, std::int64_t* id)
{
    Statement coil(db_, "INSERT INTO coils(kind, time, name, note, star) VALUES(?1, ?2, ?3, ?4, ?5)");
    if (coil.Prepared() != SQLITE_OK)
        return coil.Prepared();
    coil.Bind(1, entry.kind);
    coil.Bind(2, entry.timeMs != 0 ? entry.timeMs : NowMs());
    coil.Bind(3, entry.name);
    coil.Bind(4, entry.note);
    coil.Bind(5, std::int64_t{entry.star ? 1 : 0});
    int code = coil.Step();
    if (code != SQLITE_DONE)
        return code;
    *id = sqlite3_last_insert_rowid(db_);

    Statement value(db_, "INSERT INTO coil_values(coil, role, seq, key, text, number)"
                         " VALUES(?1, ?2, ?3, ?4, ?5, coilab_number(?5))");
    if (value.Prepared() != SQLITE_OK)
        return value.Prepared();
    for (int role = 0; role < 2; ++role) {
        const std::vector<KeyText>& values = role == 0 ? entry.inputs : entry.figures;
        for (std::size_t i = 0; i < values.size(); ++i) {
            value.Reset();
            value.Bind(1, *id);
            value.Bind(2, std::int64_t{role});
            value.Bind(3, static_cast<std::int64_t>(i));
            value.Bind(4, values[i].key);
            value.Bind(5, values[i].text);
            code = value.Step();
            if (code != SQLITE_DONE)
                return code;
        }
    }
    Statement words(db_, std::string(SetWordsSql) + " WHERE id = ?1");
    words.Bind(1, *id);
    code = words.Step();
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

Outcome<std::vector<std::int64_t>> Notebook::RecordMany(const std::vector<CoilEntry>& entries)
{
    using Result = Outcome<std::vector<std::int64_t>>;
    if (readOnly_)
        return Result::Failing({Fault::ReadOnly, file_, 0});
    int code = Exec(db_, "BEGIN IMMEDIATE");
    if (code != SQLITE_OK)
        return Result::Failing(Fail(code));
    std::vector<std::int64_t> ids;
    ids.reserve(entries.size());
    for (const CoilEntry& entry : entries) {
        std::int64_t id = 0;
        code = Insert(entry, &id);
        if (code != SQLITE_OK)
            break;
        ids.push_back(id);
    }
    if (code == SQLITE_OK)
        code = Exec(db_, "COMMIT");
    if (code != SQLITE_OK) {
        const Problem p = Fail(code);
        Exec(db_, "ROLLBACK");
        return Result::Failing(p);
    }
    return Result::Of(std::move(ids));
}

Outcome<std::int64_t> Notebook::Record(const CoilEntry& entry)
{
    Outcome<std::vector<std::int64_t>> ids = RecordMany({entry});
    if (!ids.Ok())
        return Outcome<std::int64_t>::Failing(ids.problem);
    return Outcome<std::int64_t>::Of(ids.value->front());
}

Problem Notebook::ReadValues(CoilEntry& entry) const
{
    Statement values(db_, "SELECT role, key, text FROM coil_values WHERE coil = ?1 ORDER BY role, seq");
    values.Bind(1, entry.id);
    int code = SQLITE_ROW;
    while ((code = values.Step()) == SQLITE_ROW)
        (values.Int(0) == 0 ? entry.inputs : entry.figures).push_back({values.Text(1), values.Text(2)});
    return code == SQLITE_DONE ? Problem{} : Fail(code);
}

Outcome<std::vector<CoilEntry>> Notebook::Rows(const Query& query, bool count, std::int64_t* total) const
{
    using Result = Outcome<std::vector<CoilEntry>>;
    std::string sql = count ? "SELECT count(*) FROM coils WHERE deleted = ?1"
                            : "SELECT id, kind, time, name, note, star, deleted FROM coils WHERE deleted = ?1";
    if (query.starredOnly)
        sql += " AND star = 1";
    if (query.fromMs)
        sql += " AND time >= ?2";
    if (query.toMs)
        sql += " AND time < ?3";
    if (query.figure) {
        sql += " AND id IN (SELECT coil FROM coil_values WHERE key = ?4";
        if (query.figure->low)
            sql += " AND number >= ?5";
        if (query.figure->high)
            sql += " AND number <= ?6";
        if (!query.figure->low && !query.figure->high)
            sql += " AND number IS NOT NULL";
        sql += ")";
    }
    const std::vector<std::string> words = Words(query.words);
    for (std::size_t i = 0; i < words.size(); ++i)
        sql += " AND words LIKE ?" + std::to_string(10 + i) + " ESCAPE '\\'";
    if (!count)
        sql += " ORDER BY time DESC, id DESC LIMIT ?7 OFFSET ?8";

    Statement rows(db_, sql);
    if (rows.Prepared() != SQLITE_OK)
        return Result::Failing(Fail(rows.Prepared()));
    rows.Bind(1, std::int64_t{query.deleted ? 1 : 0});
    if (query.fromMs)
        rows.Bind(2, *query.fromMs);
    if (query.toMs)
        rows.Bind(3, *query.toMs);
    if (query.figure) {
        rows.Bind(4, query.figure->key);
        if (query.figure->low)
            rows.Bind(5, *query.figure->low);
        if (query.figure->high)
            rows.Bind(6, *query.figure->high);
    }
    for (std::size_t i = 0; i < words.size(); ++i)
        rows.Bind(static_cast<int>(10 + i), "%" + EscapeLike(words[i]) + "%");
    if (!count) {
        rows.Bind(7, query.limit);
        rows.Bind(8, query.offset);
    }

    std::vector<CoilEntry> entries;
    int code = SQLITE_ROW;
    while ((code = rows.Step()) == SQLITE_ROW) {
        if (count) {
            *total = rows.Int(0);
            continue;
        }
        CoilEntry e;
        e.id = rows.Int(0);
        e.kind = rows.Text(1);
        e.timeMs = rows.Int(2);
        e.name = rows.Text(3);
        e.note = rows.Text(4);
        e.star = rows.Int(5) != 0;
        e.deleted = rows.Int(6) != 0;
        entries.push_back(std::move(e));
    }
    if (code != SQLITE_DONE)
        return Result::Failing(Fail(code));
    for (CoilEntry& e : entries) {
        Problem p = ReadValues(e);
        if (!p.Ok())
            return Result::Failing(p);
    }
    return Result::Of(std::move(entries));
}

Outcome<std::vector<CoilEntry>> Notebook::Find(const Query& query) const { return Rows(query, false, nullptr); }

Outcome<std::int64_t> Notebook::Count(const Query& query) const
{
    std::int64_t total = 0;
    Outcome<std::vector<CoilEntry>> rows = Rows(query, true, &total);
    if (!rows.Ok())
        return Outcome<std::int64_t>::Failing(rows.problem);
    return Outcome<std::int64_t>::Of(total);
}

Outcome<CoilEntry> Notebook::Get(std::int64_t id) const
{
    using Result = Outcome<CoilEntry>;
    Statement row(db_, "SELECT kind, time, name, note, star, deleted FROM coils WHERE id = ?1");
    row.Bind(1, id);
    const int code = row.Step();
    if (code == SQLITE_DONE)
        return Result::Failing({Fault::NotFound, file_, 0});
    if (code != SQLITE_ROW)
        return Result::Failing(Fail(code));
    CoilEntry e;
    e.id = id;
    e.kind = row.Text(0);
    e.timeMs = row.Int(1);
    e.name = row.Text(2);
    e.note = row.Text(3);
    e.star = row.Int(4) != 0;
    e.deleted = row.Int(5) != 0;
    Problem p = ReadValues(e);
    if (!p.Ok())
        return Result::Failing(p);
    return Result::Of(std::move(e));
}

Problem Notebook::Change(std::int64_t id, const char* sql, const std::string* text, std::int64_t number, bool words)
{
    if (readOnly_)
        return {Fault::ReadOnly, file_, 0};
    int code = Exec(db_, "BEGIN IMMEDIATE");
    if (code != SQLITE_OK)
        return Fail(code);
    Statement change(db_, sql);
    change.Bind(1, id);
    if (text)
        change.Bind(2, *text);
    else
        change.Bind(2, number);
    code = change.Step();
    bool found = sqlite3_changes(db_) > 0;
    if (code == SQLITE_DONE && found && words) {
        Statement update(db_, std::string(SetWordsSql) + " WHERE id = ?1");
        update.Bind(1, id);
        code = update.Step();
    }
    if (code == SQLITE_DONE && found)
        code = Exec(db_, "COMMIT");
    if (code == SQLITE_OK)
        return {};
    const Problem p = code == SQLITE_DONE ? Problem{Fault::NotFound, file_, 0} : Fail(code);
    Exec(db_, "ROLLBACK");
    return p;
}

Problem Notebook::SetName(std::int64_t id, const std::string& name)
{
    return Change(id, "UPDATE coils SET name = ?2 WHERE id = ?1", &name, 0, true);
}

Problem Notebook::SetNote(std::int64_t id, const std::string& note)
{
    return Change(id, "UPDATE coils SET note = ?2 WHERE id = ?1", &note, 0, true);
}

Problem Notebook::SetStar(std::int64_t id, bool star)
{
    return Change(id, "UPDATE coils SET star = ?2 WHERE id = ?1", nullptr, star ? 1 : 0, false);
}

Problem Notebook::Delete(std::int64_t id)
{
    return Change(id, "UPDATE coils SET deleted = ?2 WHERE id = ?1", nullptr, 1, false);
}

Problem Notebook::Undelete(std::int64_t id)
{
    return Change(id, "UPDATE coils SET deleted = ?2 WHERE id = ?1", nullptr, 0, false);
}

}  // namespace coilab::notebook
