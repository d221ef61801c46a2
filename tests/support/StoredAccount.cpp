/*
 * Copies the backend's SQLite file into a Store, from which tests pull single records as JSON.
 * ReadStore makes two passes: accounts yields the user id, which then selects that user's storage
 * rows. Record reads only the copy, so later writes to the file don't show.
 */
#include "tests/support/StoredAccount.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testing_support {

Store ReadStore(const std::string& path) {
  Store store;
  sqlite3* db = nullptr;
  // Without the create flag a missing file is an error, not a new empty database.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << path;
    // A failed open can still leave a handle that has to be closed.
    sqlite3_close(db);
    return store;
  }
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT user_id, display_name FROM accounts", -1, &statement, nullptr);
  std::string userId;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    ++store.accounts;
    // With several rows the last supplies the id and name, though all are counted.
    userId = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    store.displayName = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
  }
  sqlite3_finalize(statement);
  sqlite3_prepare_v2(db, "SELECT collection, key, value, version, update_time FROM storage WHERE user_id = ?", -1,
                     &statement, nullptr);
  sqlite3_bind_text(statement, 1, userId.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::string name = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) + "/" +
                       reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    store.objects[name] = {reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)),
                           reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)),
                           sqlite3_column_int64(statement, 4)};
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return store;
}

nlohmann::json Record(const Store& store, const std::string& key) {
  auto found = store.objects.find("player_data/" + key);
  if (found == store.objects.end()) return nullptr;
  // Malformed text gives a discarded value rather than an exception, distinct from null.
  return nlohmann::json::parse(found->second.value, nullptr, false);
}

}  // namespace testing_support
