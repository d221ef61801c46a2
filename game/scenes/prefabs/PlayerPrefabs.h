#pragma once

namespace brelmoss {

// The participant template of the match scenes: an empty object with its Player component, which
// the match set-up copies for the local player, each bot and the neutral player.
struct PlayerPrefabs {
  static constexpr const char* Player = "Player";

  static void Register();
};

}  // namespace brelmoss
