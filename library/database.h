#pragma once
// A thin hold on an SQLite database: the connection and its prepared
// statements closed by their owners, the result codes kept as they are. The
// case library speaks SQL through it. Qt-free.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace sql {

// The result code of the last failed call and its text.
struct TFailure {
    int Code = 0;  // an SQLite result code; 0: none
    std::string Text;

    // The database file is damaged or is no database.
    bool Damaged() const;
};

class TStatement;

class TDatabase {
  public:
    TDatabase() = default;
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;
    TDatabase(TDatabase&& other) noexcept;
    TDatabase& operator=(TDatabase&& other) noexcept;
    ~TDatabase();

    // Opens (and, with create, makes) the file; read-only without write.
    bool Open(const std::string& path, bool write, bool create);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // Runs one or more statements without results.
    bool Execute(std::string_view script);
    // The one value of a query that returns a single integer; none on failure.
    std::optional<std::int64_t> Integer(std::string_view query);

    std::int64_t LastInsertId() const;
    int Changes() const;

    const TFailure& Failure() const { return failure_; }
    // Records the code of a failed call (and the connection's text for it).
    bool Fail(int code);

    sqlite3* Handle() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
    TFailure failure_;
};

// A prepared statement; parameters are numbered from 1.
class TStatement {
  public:
    TStatement(TDatabase& db, std::string_view query);
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;
    ~TStatement();

    // Prepared, and no step has failed.
    bool Ok() const { return statement_ != nullptr && !failed_; }

    TStatement& Bind(int index, std::int64_t value);
    TStatement& Bind(int index, std::string_view text);
    TStatement& BindBlob(int index, std::string_view bytes);
    TStatement& BindNull(int index);

    // Steps once: true when a row is there. A failure ends the rows and is
    // kept in the database's Failure().
    bool Next();
    // Steps a statement without rows; false on failure.
    bool Run();
    void Reset();

    std::int64_t Integer(int column) const;
    bool IsNull(int column) const;
    std::string Text(int column) const;

  private:
    TDatabase& db_;
    sqlite3_stmt* statement_ = nullptr;
    bool failed_ = false;
};

}  // namespace sql
