#pragma once

namespace brelmoss {

// The scene "Builder": the island board with its building templates, the builder camera over it,
// the builder's managers and its screen canvas, driven by a BuilderManager.
struct BuilderScene {
  // Without `loginCheck` the scene does not send a cold start to the login first (for tests that
  // set the player data up themselves).
  static void Build(bool loginCheck = true);
};

}  // namespace brelmoss
