#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {
class Image;
}

namespace brelmoss {

class AbilityParameters;
class TowerParameters;

// The picture of a power card: the power's IconNew when it has one, in white, else a tint. The
// skin and colour pictures of the main ball and the classic tower are not among the assets, so
// their colour stands in for them.
struct UICardIcon {
  std::shared_ptr<engine::Texture2D> texture;
  engine::Color tint = engine::Color::white;

  // A ball card. For the main ball "P_CLASSIC": in the old variant the colour of the tuning
  // asset's ball skin whose id is the player's current ball skin (the last such entry), IconNew
  // when none is; in the new variant the chosen player colour with the classic tower equipped,
  // else the equipped tower power's colour.
  static UICardIcon ForBall(const AbilityParameters& parameters);
  // The tower card: IconNew, or the chosen player colour for "T_CLASSIC".
  static UICardIcon ForTower(const TowerParameters& parameters);

  // Puts the picture on `image`; without a texture the image keeps its sprite and takes the tint.
  void ShowOn(engine::Image& image) const;
};

}  // namespace brelmoss
