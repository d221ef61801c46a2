#pragma once

#include <string>

namespace brelmoss {

// The nicknames of bots the home scene did not prepare: the packaged resource "BotNames", written
// by scripts/make-botnames. The list is split at every comma and not trimmed, so an entry keeps any
// blank around it.
class BotNames {
 public:
  // Every nickname separated by commas, "Player" first; read once. Empty, with an error line, when
  // the resource is missing.
  static const std::string& LIST_NAME();

  // One entry drawn uniformly with the engine's random source; "Player" when the list is empty.
  static std::string GetRandomName();
  // The entry at `index`, or "Player" with an error line when the index is outside the list.
  static std::string GetName(int index);
};

}  // namespace brelmoss
