#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// A prepared statement. Values reach SQL only through Bind, never through the statement's text.
// Reset after each use puts it back for the next one, bindings cleared.
class SqliteStatement {
 public:
  enum class Step { Row, Done, Error };

  SqliteStatement() = default;
  explicit SqliteStatement(sqlite3_stmt* statement);

  bool valid() const { return _statement != nullptr; }
  // Parameters count from 1, as SQLite numbers them.
  bool Bind(int index, const std::string& text);
  bool Bind(int index, std::int64_t number);
  Step Next();
  // Columns count from 0.
  std::string Text(int column) const;
  std::int64_t Integer(int column) const;
  void Reset();

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  std::unique_ptr<sqlite3_stmt, Finalizer> _statement;
};

// One connection to a database file.
class SqliteDatabase {
 public:
  SqliteDatabase() = default;
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Opens the file, creating it when missing. SQLite reads the file lazily, so a file that is not a
  // database shows only at the first statement.
  bool Open(const std::string& path);
  // Finalize every statement of this connection first.
  void Close();
  bool isOpen() const { return _db != nullptr; }

  // Runs fixed SQL without parameters (schema, pragmas, transaction control).
  bool Execute(const std::string& sql);
  // Runs fixed SQL that answers one text value (a pragma's setting); empty on failure.
  std::string QueryText(const std::string& sql);
  // An invalid statement on failure.
  SqliteStatement Prepare(const std::string& sql);

  // SQLite's message for the last failure of this connection.
  std::string ErrorMessage() const;

 private:
  sqlite3* _db = nullptr;
  std::string _openError;
};

}  // namespace platform
