#pragma once

namespace brelmoss {

// The new variant's shop scene "Shop": the catalogue and its screen, the settings popup and the
// scene bar.
struct ShopScene {
  static constexpr const char* Name = "Shop";

  // Without `loginCheck` the scene does not send a cold start to its login first (for tests that
  // set the player data up themselves).
  static void Build(bool loginCheck = true);
};

}  // namespace brelmoss
