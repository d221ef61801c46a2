/*
 * Loads the packaged table of storage objects on first use and hands out that same instance
 * afterwards. Packaged lets Problem walk the entries through Visit with a ProblemFinder and stops
 * the program on a fault, so callers get a reference and need no error path.
 */
#include "game/data/PlayerStorageSettings.h"

#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/io/Assets.h"

namespace brelmoss {
namespace {

struct ProblemFinder {
  std::string problem;
  std::set<std::pair<std::string, std::string>> seen;

  void operator()(const char* name, const platform::StorageObjectSettings& entry) {
    // Visit runs through its entries to the end, so the ones after a fault are skipped here and
    // the first problem is the one reported.
    if (!problem.empty()) return;
    if (entry.Collection.empty() || entry.Key.empty()) {
      problem = std::string(name) + " needs a collection and a key";
    } else if (!seen.emplace(entry.Collection, entry.Key).second) {
      problem = std::string(name) + " names " + entry.Collection + "/" + entry.Key + " a second time";
    }
  }
};

}  // namespace

std::string PlayerStorageSettings::Problem() const {
  ProblemFinder finder;
  // Visit is not const; ProblemFinder takes the entries by const reference, so the cast changes
  // nothing.
  const_cast<PlayerStorageSettings*>(this)->Visit(finder);
  return finder.problem;
}

const PlayerStorageSettings& PlayerStorageSettings::Packaged() {
  static const std::shared_ptr<PlayerStorageSettings> packaged = [] {
    std::shared_ptr<PlayerStorageSettings> settings = engine::Assets::Load<PlayerStorageSettings>(AssetId);
    std::string problem = settings ? settings->Problem() : "the asset is missing or unreadable";
    if (!problem.empty()) {
      engine::Debug::LogError(std::string("Player storage settings \"") + AssetId + "\": " + problem +
                              "; fix the content, the save records cannot be stored");
      std::abort();
    }
    return settings;
  }();
  return *packaged;
}

}  // namespace brelmoss
