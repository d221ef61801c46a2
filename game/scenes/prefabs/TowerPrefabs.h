#pragma once

namespace brelmoss {

// The tower templates, one per tower power, and the character figure that stands by a main tower.
// Tower powers name them in "TowerPrefab" and "CharacterPrefab".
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
  // A plain figure, shorter than a tower and taller than a ball, tinted with its owner's shadow
  // colour in the new variant.
  static constexpr const char* Character = "Character";

  static void Register();
};

}  // namespace brelmoss
