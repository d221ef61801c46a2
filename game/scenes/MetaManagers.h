#pragma once

namespace brelmoss {

// The skin, colour and achievement managers that the home and match scenes hold: an
// AchievementManager on the backend store (woken before the skin manager that registers the unlock
// achievements with it), the SkinManager, the ColorManager with the players' base material, and,
// in the first scene that adds them, the persistent colour table loaded from the packaged asset.
struct MetaManagers {
  static void Add();
};

}  // namespace brelmoss
