/*
 * Wraps the SQLite C interface. TDatabase owns the connection and records the last failure code
 * and text in failure_. TStatement holds a reference to its TDatabase, so the database must
 * outlive its statements, and failures during prepare or step are stored in the database's
 * Failure(). Connections are opened with SQLITE_OPEN_NOMUTEX, so one connection must not be used
 * by two threads at once. Extended result codes are turned on for every opened connection.
 */
#include "database.h"

#include <sqlite3.h>

#include <utility>

namespace sql {

// Extended result codes are on, so the low byte holds the primary code; for example
// SQLITE_CORRUPT_INDEX masks to SQLITE_CORRUPT.
bool TFailure::Damaged() const {
    const int primary = Code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The moved-from object is left with a null handle, so its destructor closes nothing.
TDatabase::TDatabase(TDatabase&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), failure_(std::move(other.failure_)) {}

TDatabase& TDatabase::operator=(TDatabase&& other) noexcept {
    if (this != &other) {
        Close();
        db_ = std::exchange(other.db_, nullptr);
        failure_ = std::move(other.failure_);
    }
    return *this;
}

TDatabase::~TDatabase() { Close(); }

// Any previous connection is closed first, and create takes effect only together with write. On
// failure sqlite3_open_v2 may still have produced a handle, so Fail reads its message before Close
// frees it.
bool TDatabase::Open(const std::string& path, bool write, bool create) {
    Close();
    int flags = write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (write && create) flags |= SQLITE_OPEN_CREATE;
    const int code = sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        Fail(code);
        Close();
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    failure_ = {};
    return true;
}

void TDatabase::Close() {
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Always returns false, so callers can write `return ok || Fail(code)`. Without a connection it
// uses SQLite's generic text for the code.
bool TDatabase::Fail(int code) {
    failure_.Code = code;
    failure_.Text = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return false;
}

// The script is copied because sqlite3_exec needs a NUL-terminated string, which a string_view
// need not be.
bool TDatabase::Execute(std::string_view script) {
    if (db_ == nullptr) return Fail(SQLITE_MISUSE);
    const std::string text(script);
    const int code = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr);
    return code == SQLITE_OK || Fail(code);
}

// Reads the first column of the first row. No row, or a failure, gives nullopt; an SQL NULL reads
// as 0.
std::optional<std::int64_t> TDatabase::Integer(std::string_view query) {
    TStatement statement(*this, query);
    if (!statement.Next()) return std::nullopt;
    return statement.Integer(0);
}

std::int64_t TDatabase::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int TDatabase::Changes() const { return sqlite3_changes(db_); }

// If prepare fails, statement_ stays null, so every Bind, Next and Run does nothing and Ok() is
// false. Passing the size means the query need not be NUL-terminated, and only its first statement
// is prepared.
TStatement::TStatement(TDatabase& db, std::string_view query) : db_(db) {
    if (db.Handle() == nullptr) {
        db_.Fail(SQLITE_MISUSE);
        return;
    }
    const int code = sqlite3_prepare_v2(db.Handle(), query.data(), static_cast<int>(query.size()),
                                        &statement_, nullptr);
    if (code != SQLITE_OK) {
        db_.Fail(code);
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

TStatement::~TStatement() { sqlite3_finalize(statement_); }

TStatement& TStatement::Bind(int index, std::int64_t value) {
    if (statement_) sqlite3_bind_int64(statement_, index, value);
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may end right after binding.
TStatement& TStatement::Bind(int index, std::string_view text) {
    if (statement_)
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    return *this;
}

TStatement& TStatement::BindBlob(int index, std::string_view bytes) {
    if (statement_)
        sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    return *this;
}

TStatement& TStatement::BindNull(int index) {
    if (statement_) sqlite3_bind_null(statement_, index);
    return *this;
}

// A failed step sets failed_, because Fail returns false. SQLITE_DONE ends the rows without a
// failure.
bool TStatement::Next() {
    if (!statement_) return false;
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) failed_ = !db_.Fail(code);
    return false;
}

// Resets right after stepping so the statement can run again; the bindings remain. A returned row
// also counts as success.
bool TStatement::Run() {
    if (!statement_) return false;
    const int code = sqlite3_step(statement_);
    sqlite3_reset(statement_);
    if (code == SQLITE_DONE || code == SQLITE_ROW) return true;
    failed_ = true;
    return db_.Fail(code);
}

// Unlike Run, this also clears the bindings.
void TStatement::Reset() {
    if (!statement_) return;
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::int64_t TStatement::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

bool TStatement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

// Reads the value as a blob so embedded NUL bytes survive and BLOB columns work too; NULL gives an
// empty string.
std::string TStatement::Text(int column) const {
    const void* bytes = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    if (bytes == nullptr) return {};
    return std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

}  // namespace sql
