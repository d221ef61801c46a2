#pragma once

#include <string>

#include "engine/core/Prefab.h"
#include "game/home/ColorData.h"

namespace brelmoss {

// A skin asset: a ball skin (the model in the main ball, and the player's colours) or a character
// skin (the figure on the main tower and on the home map).
class SkinParameters {
 public:
  virtual ~SkinParameters() = default;

  std::string Id;
  // The model put into a ball, or the character figure.
  engine::Prefab Prefab;

  template <class V>
  void Visit(V& v) {
    v("Id", Id);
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
