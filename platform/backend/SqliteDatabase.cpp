/*
 * Wraps the SQLite C API in two owning types. The database opens the connection and prepares
 * statements; a statement is then bound, stepped with Next until Done or Error, read column by
 * column while on a row, and Reset before its next use. Failures come back as return values, and
 * ErrorMessage gives the connection's text for them.
 */
#include "platform/backend/SqliteDatabase.h"

#include <sqlite3.h>

namespace platform {

SqliteStatement::SqliteStatement(sqlite3_stmt* statement) : _statement(statement) {}

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

bool SqliteStatement::Bind(int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's string may be
  // gone by the time Next runs.
  return sqlite3_bind_text(_statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
         SQLITE_OK;
}

bool SqliteStatement::Bind(int index, std::int64_t number) {
  return sqlite3_bind_int64(_statement.get(), index, number) == SQLITE_OK;
}

SqliteStatement::Step SqliteStatement::Next() {
  int result = sqlite3_step(_statement.get());
  if (result == SQLITE_ROW) return Step::Row;
  if (result == SQLITE_DONE) return Step::Done;
  return Step::Error;
}

std::string SqliteStatement::Text(int column) const {
  // The text is fetched before its length because the fetch may convert the value, and the byte
  // count must be that of the converted text. An SQL NULL gives a null pointer and becomes an
  // empty string.
  const unsigned char* text = sqlite3_column_text(_statement.get(), column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(_statement.get(), column)));
}

std::int64_t SqliteStatement::Integer(int column) const { return sqlite3_column_int64(_statement.get(), column); }

void SqliteStatement::Reset() {
  sqlite3_reset(_statement.get());
  // sqlite3_reset keeps the bound values, so they are cleared separately; a parameter not bound
  // again is then NULL and not left over from the last use.
  sqlite3_clear_bindings(_statement.get());
}

SqliteDatabase::~SqliteDatabase() { Close(); }

bool SqliteDatabase::Open(const std::string& path) {
  Close();
  int result = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (result != SQLITE_OK) {
    // A failed open usually still hands back a connection that holds the message and has to be
    // closed. The message is copied first, since closing frees it; without a connection the result
    // code supplies the text.
    _openError = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(result);
    sqlite3_close_v2(_db);
    _db = nullptr;
    return false;
  }
  sqlite3_extended_result_codes(_db, 1);
  return true;
}

void SqliteDatabase::Close() {
  if (!_db) return;
  sqlite3_close_v2(_db);
  _db = nullptr;
}

bool SqliteDatabase::Execute(const std::string& sql) {
  return sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string SqliteDatabase::QueryText(const std::string& sql) {
  SqliteStatement statement = Prepare(sql);
  // A failed prepare, a failed step and a query without rows all give the same empty string.
  if (!statement.valid() || statement.Next() != SqliteStatement::Step::Row) return {};
  return statement.Text(0);
}

SqliteStatement SqliteDatabase::Prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(_db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return SqliteStatement();
  }
  return SqliteStatement(statement);
}

std::string SqliteDatabase::ErrorMessage() const {
  // With no connection there is nothing to ask SQLite, so the message kept by a failed Open is
  // used.
  if (!_db) return _openError.empty() ? "the database is not open" : _openError;
  return sqlite3_errmsg(_db);
}

}  // namespace platform
