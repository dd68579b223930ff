#pragma once
// What went wrong in the notebook, as a value: a code, the file or folder it
// concerns and SQLite's own result code. No words: each face says it in the
// user's language, and the program goes on without a notebook when it must.

#include <optional>
#include <string>
#include <utility>

namespace coilab::notebook {

enum class Fault {
    None,
    NoDataFolder,       // neither the data folder's variable nor a home is set
    CannotCreateFolder, // the data folder could not be made (path: the folder)
    ReadOnly,           // the folder or the file refuses writing
    DiskFull,           // the disk (or the user's quota, or file size limit) is full
    Busy,               // another copy held the notebook longer than the busy timeout
    Damaged,            // not a notebook SQLite can read (set aside when opened for writing)
    NewerVersion,       // written by a newer Coilab: left untouched
    OlderVersion,       // an older notebook opened read-only, which cannot migrate it
    NotFound,           // no such notebook (read-only open) or no such coil
    Failed,             // any other refusal of SQLite or the system
};

struct Problem {
    Fault fault = Fault::None;
    std::string path;  // the notebook's file or folder
    int sqliteCode = 0;  // SQLite's extended result code, 0 when not SQLite's

    bool Ok() const { return fault == Fault::None; }
};

// A value or the problem that kept it.
template <class T>
struct Outcome {
    std::optional<T> value;
    Problem problem;

    bool Ok() const { return value.has_value(); }
    static Outcome Of(T v) { return Outcome{std::move(v), {}}; }
    static Outcome Failing(Problem p) { return Outcome{std::nullopt, std::move(p)}; }
};

}  // namespace coilab::notebook

namespace coilab::notebook {

// SQLite's result code (and the system's errno behind it, when an I/O
// error) as a problem with `path`.
Problem ProblemOf(int sqliteCode, int systemErrno, const std::string& path);

}  // namespace coilab::notebook
