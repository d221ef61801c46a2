#pragma once

// The two match scenes, "Game" (old variant) and "GameNew" (new variant). Each holds the match
// driver with the participant template, the board, the tilted camera rig over it, the ball,
// particle, skin, world and achievement managers, and the screens held by the scene's UIManager:
// the HUD, the end screens, the variant's refill popup and the transitions. A cold start goes to
// its login scene first. Opened without the home scene (a test, the executable's --scene), the
// scene prepares the opponents the home scene would have handed over.

namespace brelmoss {

struct MatchScene {
  static constexpr const char* Game = "Game";
  static constexpr const char* GameNew = "GameNew";

  static void Build();
  // Everything but the cold-start check: for runs that set up the player data themselves (the
  // benchmark, tests).
  static void BuildContents();
};

}  // namespace brelmoss
