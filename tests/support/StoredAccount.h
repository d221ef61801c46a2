#pragma once

// What the embedded backend store on disk holds for its one player, read straight from its SQLite
// file, as a later run of the game would find it.

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace testing_support {

struct StoredObject {
  std::string value;
  std::string version;
  long long updateTime = 0;
};

struct Store {
  std::string displayName;
  int accounts = 0;
  // The player's objects by "collection/key".
  std::map<std::string, StoredObject> objects;
};

// The store file at `path`; a test failure when it cannot be opened.
Store ReadStore(const std::string& path);
// The player's "player_data/`key`" record as JSON; null when it is not stored.
nlohmann::json Record(const Store& store, const std::string& key);

}  // namespace testing_support
