/*
 * Turns one comma-separated string into a list of nicknames and gives entries out at random or by
 * index. The string is loaded and split on first use, then kept in function-local statics for the
 * rest of the run, so a failed load is reported once and not tried again.
 */
#include "game/match/BotNames.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"

namespace brelmoss {
namespace {

constexpr const char* kResource = "BotNames";
constexpr const char* kFallbackName = "Player";

struct BotNamesResource {
  std::string LIST_NAME;

  template <class V>
  void Visit(V& v) {
    v("LIST_NAME", LIST_NAME);
  }
};

std::string LoadList() {
  std::optional<BotNamesResource> resource = engine::Resources::Load<BotNamesResource>(kResource);
  if (!resource) {
    engine::Debug::LogError(std::string("Bot names not found at resource ") + kResource + ": bots are named " +
                            kFallbackName);
    // An empty list leaves Names without entries, and both getters then answer with the fallback
    // name.
    return {};
  }
  return resource->LIST_NAME;
}

const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> split;
    const std::string& list = BotNames::LIST_NAME();
    // Without this test an empty list would split into one empty name instead of none.
    if (list.empty()) return split;
    std::size_t start = 0;
    for (;;) {
      std::size_t comma = list.find(',', start);
      // "A,,B" gives A, an empty name and B; the last entry runs to the end of the string, as no
      // comma closes it.
      split.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    return split;
  }();
  return names;
}

}  // namespace

const std::string& BotNames::LIST_NAME() {
  static const std::string list = LoadList();
  return list;
}

std::string BotNames::GetRandomName() {
  const std::vector<std::string>& names = Names();
  if (names.empty()) return kFallbackName;
  return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

std::string BotNames::GetName(int index) {
  const std::vector<std::string>& names = Names();
  if (index < 0 || index >= static_cast<int>(names.size())) {
    engine::Debug::LogError("No bot name at index " + std::to_string(index) + " of " + std::to_string(names.size()));
    return kFallbackName;
  }
  return names[static_cast<std::size_t>(index)];
}

}  // namespace brelmoss
