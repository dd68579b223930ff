#pragma once
// A prepared SQLite statement that finalizes itself, with the few binds and
// columns the notebook uses. Result codes are returned, never thrown.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace coilab::notebook {

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql)
    {
        code_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_OK when prepared, else why not
    int Prepared() const { return code_; }

    void Bind(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }
    void Bind(int index, double value) { sqlite3_bind_double(stmt_, index, value); }
    void Bind(int index, std::string_view text)
    {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void BindNull(int index) { sqlite3_bind_null(stmt_, index); }

    // SQLITE_ROW, SQLITE_DONE or a fault
    int Step() { return stmt_ ? sqlite3_step(stmt_) : code_; }
    // ready to run again with new binds
    void Reset()
    {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int code_ = SQLITE_OK;
};

}  // namespace coilab::notebook
