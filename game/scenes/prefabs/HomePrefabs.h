#pragma once

namespace brelmoss {

// The home map's templates: a world's layout (a HomeWorld over a flat background the world's
// colour tints), a level's tile (a HomeMap with its top, border and water parts; a tap on the top
// selects it) and the waiting room's nickname label.
struct HomePrefabs {
  static constexpr const char* World = "Home World";
  static constexpr const char* Map = "Home Map";
  static constexpr const char* LoadingNickname = "Loading Nickname";

  static void Register();
};

}  // namespace brelmoss
