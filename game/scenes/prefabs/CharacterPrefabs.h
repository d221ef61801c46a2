#pragma once

namespace brelmoss {

// The character figures: small people built from primitives, standing about 0.9 units tall on their
// root, facing the match camera at rest. Each root holds a CharacterSkin whose container carries
// the model and an animator with the "Idle" and "Walk" states; the new variant tints the body
// parts, never the eyes.
struct CharacterPrefabs {
  static constexpr const char* Default = "Character Default";
  static constexpr const char* Knight = "Character Knight";
  static constexpr const char* Robot = "Character Robot";
  static constexpr const char* Wizard = "Character Wizard";

  static void Register();
};

}  // namespace brelmoss
