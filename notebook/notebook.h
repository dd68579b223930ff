#pragma once
// The notebook: every coil the program computed, kept in a SQLite file in the
// user's data folder (data_folder.h), safe under two running copies (WAL, a
// busy timeout, one transaction per coil) and under a crash (a coil is there
// whole or not at all). Every operation gives its result or its problem as a
// value; a face that gets a problem says so and goes on without a notebook.

#include "coil_entry.h"
#include "notebook_fault.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace coilab::notebook {

enum class Mode {
    ReadWrite,  // creates the folder and the file, migrates an older notebook, sets a damaged one aside
    ReadOnly,   // never writes: a missing, older, newer or damaged notebook is a problem
};

// Coils whose value under `key` (an input or a figure) is a number within
// [low, high]; an unset end is open.
struct FigureRange {
    std::string key;
    std::optional<double> low;
    std::optional<double> high;
};

// What to find; every condition given must hold. Newest first.
struct Query {
    std::string words;  // each word (split at blanks) somewhere in kind, name, note, a key or a value
    std::optional<FigureRange> figure;
    std::optional<std::int64_t> fromMs;  // time at or after
    std::optional<std::int64_t> toMs;    // time before
    bool starredOnly = false;
    bool deleted = false;  // false: the coils in use; true: only the deleted ones (still there for Undo)
    std::int64_t offset = 0;
    std::int64_t limit = 100;
};

class Notebook;

struct Opened {
    std::unique_ptr<Notebook> notebook;  // null with a problem
    Problem problem;
    // where a damaged notebook was moved before a fresh one was started, so
    // the face can tell the user; empty when none was
    std::string setAside;
};

class Notebook {
public:
    // The notebook in `file` (see NotebookFile), made when missing.
    static Opened Open(const std::string& file, Mode mode = Mode::ReadWrite);

    // Moves a damaged notebook (and its write-ahead log) aside, as
    // NAME.damaged-N.sqlite beside it (N the first number free), and gives
    // the new path. The notebook must not be open in this process.
    static Outcome<std::string> SetAside(const std::string& file);

    ~Notebook();
    Notebook(const Notebook&) = delete;
    Notebook& operator=(const Notebook&) = delete;

    const std::string& File() const { return file_; }
    bool IsReadOnly() const { return readOnly_; }

    // Adds a coil (its id and deleted flag are ignored; a time of 0 is now).
    // The new coil's id.
    Outcome<std::int64_t> Record(const CoilEntry& entry);
    // Adds many coils in one transaction (an import): all of them or none.
    Outcome<std::vector<std::int64_t>> RecordMany(const std::vector<CoilEntry>& entries);

    Outcome<std::vector<CoilEntry>> Find(const Query& query) const;
    Outcome<std::int64_t> Count(const Query& query) const;
    // a coil by its id, deleted or not
    Outcome<CoilEntry> Get(std::int64_t id) const;

    Problem SetName(std::int64_t id, const std::string& name);
    Problem SetNote(std::int64_t id, const std::string& note);
    Problem SetStar(std::int64_t id, bool star);
    // Deleting marks the coil; Undelete brings it back as it was.
    Problem Delete(std::int64_t id);
    Problem Undelete(std::int64_t id);

private:
    Notebook(sqlite3* db, std::string file, bool readOnly);
    Problem Fail(int code) const;
    int Insert(const CoilEntry& entry, std::int64_t* id);
    Problem Change(std::int64_t id, const char* sql, const std::string* text, std::int64_t number, bool words);
    Outcome<std::vector<CoilEntry>> Rows(const Query& query, bool count, std::int64_t* total) const;
    Problem ReadValues(CoilEntry& entry) const;

    sqlite3* db_ = nullptr;
    std::string file_;
    bool readOnly_ = false;
};

// The time now, in milliseconds since 1970-01-01 UTC.
std::int64_t NowMs();

}  // namespace coilab::notebook
