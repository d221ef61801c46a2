#pragma once

namespace brelmoss {

// The tower templates, one per tower power; tower powers name them in "TowerPrefab".
//
// A tower is a stepped round keep about three units tall (well above the balls, so it reads from
// the match camera), its collider tagged "Tower", three life markers and a row of extra-life
// markers above it, the owner's name on top, and the spot beside it where the owner's character
// stands. The keep takes the owner colour; the roof's colour and shape tell the tower powers
// apart.
struct TowerPrefabs {
  static constexpr const char* TowerClassic = "Tower Classic";
  static constexpr const char* TowerSpeed = "Tower Speed";
  static constexpr const char* TowerOld = "Tower Old";
  // The wood tower's keep holds the slingshot's animator (its "Shoot" state) in the model's
  // first part, where the wood ability looks for it.
  static constexpr const char* TowerWood = "Tower Wood";

  static void Register();
};

}  // namespace brelmoss
