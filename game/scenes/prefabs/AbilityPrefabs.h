#pragma once

namespace brelmoss {

// The tower ability templates, one per ability kind; tower powers name them in "AbilityPrefab".
// An ability object stands at its tower's foot, so its parts sit above the tower's roof (about
// three units up) where they read from the match camera. The templates of what an ability
// throws, lays or sends (beam, rocket, ice ball and zone, mine, shield, coin, heal drone) come with them; their effects are the
// match's explosions, which end themselves.
struct AbilityPrefabs {
  static constexpr const char* Laser = "Laser Ability";
  static constexpr const char* LaserBeam = "Laser Beam";
  static constexpr const char* Rocket = "Rocket Ability";
  static constexpr const char* RocketShell = "Rocket";
  static constexpr const char* Ice = "Ice Ability";
  static constexpr const char* IceBall = "Ice Ball";
  static constexpr const char* IceZone = "Ice Zone";
  static constexpr const char* Military = "Military Ability";
  static constexpr const char* Mine = "Mine";
  static constexpr const char* Wood = "Wood Ability";
  static constexpr const char* Alien = "Alien Ability";
  static constexpr const char* Castle = "Castle Ability";
  static constexpr const char* Shield = "Shield";
  static constexpr const char* Gold = "Gold Ability";
  static constexpr const char* GoldCoin = "Gold Coin";
  static constexpr const char* Heal = "Heal Ability";
  static constexpr const char* HealDrone = "Heal Drone";
  static constexpr const char* MultiBall = "Multi Ball Ability";
  static constexpr const char* Mystery = "Mystery Ability";
  static constexpr const char* SpeedUp = "Speed Up Ability";
  static constexpr const char* OldSpeed = "Old Speed Ability";

  static void Register();
};

}  // namespace brelmoss
