// The notebook's tables and their migrations (see schema.h).
#include "schema.h"

#include "numbers/double_chars.h"

#include <string>
#include <system_error>

namespace coilab::notebook {

namespace {

constexpr const char* Version1 =
    "CREATE TABLE coils(id INTEGER PRIMARY KEY, kind TEXT NOT NULL, time INTEGER NOT NULL,"
    " name TEXT NOT NULL DEFAULT '', note TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE coil_values(coil INTEGER NOT NULL REFERENCES coils(id), role INTEGER NOT NULL,"
    " seq INTEGER NOT NULL, key TEXT NOT NULL, text TEXT NOT NULL, PRIMARY KEY(coil, role, seq)) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

constexpr const char* Version1To2 =
    "ALTER TABLE coils ADD COLUMN star INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE coils ADD COLUMN deleted INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE coils ADD COLUMN words TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE coil_values ADD COLUMN number REAL;"
    "UPDATE coil_values SET number = coilab_number(text);"
    "CREATE INDEX coils_by_time ON coils(time, id);"
    "CREATE INDEX coil_values_by_number ON coil_values(key, number);"
    "PRAGMA user_version = 2;";

void Number(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const int size = sqlite3_value_bytes(arguments[0]);
    double value = 0;
    if (text && size > 0) {
        const auto [end, error] = ReadDoubleChars(text, text + size, value);
        if (error == std::errc() && end == text + size) {
            sqlite3_result_double(context, value);
            return;
        }
    }
    sqlite3_result_null(context);
}

int Run(sqlite3* db, const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }

}  // namespace

int SchemaVersion(sqlite3* db, int* code)
{
    sqlite3_stmt* stmt = nullptr;
    *code = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
    int version = -1;
    if (*code == SQLITE_OK) {
        *code = sqlite3_step(stmt);
        if (*code == SQLITE_ROW) {
            version = sqlite3_column_int(stmt, 0);
            *code = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return version;
}

int AddFunctions(sqlite3* db)
{
    return sqlite3_create_function_v2(db, "coilab_number", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Number,
                                      nullptr, nullptr, nullptr);
}

int CreateOrMigrate(sqlite3* db, int fromVersion)
{
    std::string steps;
    if (fromVersion < 1)
        steps += Version1;
    if (fromVersion < 2) {
        steps += Version1To2;
        steps += SetWordsSql;
        steps += ";";
    }
    if (steps.empty())
        return SQLITE_OK;
    int code = Run(db, "BEGIN IMMEDIATE");
    if (code != SQLITE_OK)
        return code;
    // another copy may have migrated it while this one waited
    int readCode = SQLITE_OK;
    if (SchemaVersion(db, &readCode) != fromVersion) {
        Run(db, "ROLLBACK");
        return readCode == SQLITE_OK ? SQLITE_OK : readCode;
    }
    code = Run(db, steps);
    if (code == SQLITE_OK)
        code = Run(db, "COMMIT");
    if (code != SQLITE_OK)
        Run(db, "ROLLBACK");
    return code;
}

}  // namespace coilab::notebook
