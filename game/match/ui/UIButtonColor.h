#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/Button.h"

namespace brelmoss {

// A card's button in two colour groups: its face and its trim take the normal colours while the
// card can be bought and the disabled ones (greyed) while it cannot.
class UIButtonColor : public engine::MonoBehaviour {
 public:
  struct ColorSet {
    engine::Color color1;
    engine::Color color2;
  };

  engine::Ref<engine::Button> button;
  std::vector<engine::Ref<engine::Graphic>> color1Graphics;
  std::vector<engine::Ref<engine::Graphic>> color2Graphics;
  ColorSet normalSet;
  ColorSet disabledSet;

  // The button's interactable flag, and every graphic of each group in its set's colour.
  void SetEnabled(bool state);

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
