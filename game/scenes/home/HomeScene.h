#pragma once

namespace brelmoss {

// The home scene of either variant: its managers, the world map under the home camera, and the
// home screens, driven by a HomeManager.
struct HomeScene {
  // `oldVersion` builds "Home", else "HomeNew". Without `loginCheck` the scene does not send a
  // cold start to the login first (for tests that set the player data up themselves).
  static void Build(bool oldVersion, bool loginCheck = true);
};

}  // namespace brelmoss
