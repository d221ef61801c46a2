#pragma once

#include <string>

namespace brelmoss {

// The nicknames the bots play under, one list separated by commas, the first of them "Player".
struct BotNames {
  static const char* const LIST_NAME;

  // One entry of the list drawn uniformly.
  static std::string GetRandomName();
  // The entry at `index`; an index past either end wraps around the list.
  static std::string GetName(int index);
  // The number of entries.
  static int Count();
};

}  // namespace brelmoss
