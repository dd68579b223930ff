#pragma once
// The notebook's tables, version by version (PRAGMA user_version), and the
// steps that bring an older notebook to the current version.
//
// Version 1: coils(id, kind, time, name, note) and coil_values(coil, role,
//   seq, key, text), role 0 for an input and 1 for a figure.
// Version 2: a coil's star and deleted flag, the words it is found by
//   (kind, name, note, keys and texts), each value's number for finding by a
//   figure's range, and the indexes on time and on (key, number).

#include <sqlite3.h>

namespace coilab::notebook {

inline constexpr int CurrentSchemaVersion = 2;

// The version the file carries, or -1 when it cannot be read (its SQLite code in *code).
int SchemaVersion(sqlite3* db, int* code);

// Creates the tables in an empty file, or migrates an older version, in one
// transaction. SQLITE_OK, or SQLite's code.
int CreateOrMigrate(sqlite3* db, int fromVersion);

// Gives the connection the SQL function the tables' rules use:
// coilab_number(text), the value of a text that is wholly a locale-free
// number ("12.5", "-3e-6"), else NULL. SQLITE_OK, or SQLite's code.
int AddFunctions(sqlite3* db);

// The statement that sets the words a coil is found by: its kind, name,
// note, then each key=text (SQLite's LIKE matches ASCII letters in either
// case), for every coil; add a WHERE for some.
inline constexpr const char* SetWordsSql =
    "UPDATE coils SET words = kind || char(31) || name || char(31) || note || char(31) || "
    "coalesce((SELECT group_concat(key || '=' || text, char(31)) FROM coil_values WHERE coil = coils.id), '')";

}  // namespace coilab::notebook
