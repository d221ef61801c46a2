#pragma once

#include <string>

#include "engine/io/AssetRef.h"
#include "engine/io/PrefabRef.h"
#include "engine/render/TextureRef.h"
#include "game/home/Achievement.h"
#include "game/home/ColorData.h"

namespace brelmoss {

// A skin asset: a ball skin (the model in the main ball, and the player's colours) or a character
// skin (the figure on the main tower and on the home map). A skin without an unlock achievement is
// a default skin that every player owns; the others are unlocked when their achievement is
// validated.
class SkinParameters {
 public:
  virtual ~SkinParameters() = default;

  std::string Id;
  // The picture of the skin screens and the achievement banner.
  engine::TextureRef Icon;
  // The model put into a ball, or the character figure (its root holds a CharacterSkin).
  engine::PrefabRef Prefab;
  engine::AssetRef<Achievement> unlockAchievement;

  template <class V>
  void Visit(V& v) {
    v("Id", Id);
    v("Icon", Icon);
    v("Prefab", Prefab);
    v("unlockAchievement", unlockAchievement);
  }

 protected:
  SkinParameters() = default;
  SkinParameters(const SkinParameters&) = default;
};

class BallSkinParameters : public SkinParameters {
 public:
  ColorData Color;

  template <class V>
  void Visit(V& v) {
    SkinParameters::Visit(v);
    v("Color", Color);
  }
};

class CharacterSkinParameters : public SkinParameters {};

}  // namespace brelmoss
