#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/home/Chip.h"
#include "game/home/PowerChoice.h"

namespace brelmoss {

// One power of the loadout's choice list.
class UIPowerSelectionSlot : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Color SelectedColor;
    engine::Color UnselectedColor;
    engine::Ref<engine::GameObject> Tick;
    // Tinted in the power's colour; the power is named until the power assets carry icons.
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Label;
    engine::Ref<engine::Image> Frame;
    engine::Ref<engine::GameObject> Unlocked;
    engine::Ref<engine::GameObject> Locked;
    engine::Ref<Chip> ChipNewNotification;
    engine::Ref<engine::Button> button;
  };

  EditorReferences references;

  // Fills the entry; only a usable entry can be tapped. Its badge is "world.Tower.<id>" for a
  // tower, "world.Bonus.<id>" for a ball power.
  void Populate(const PowerChoice& choice, bool selected, SELECTOR_TYPE type);
  // A tap: the power becomes the slot's choice, and the entry's badge goes out.
  void ON_CLICK();

  SELECTOR_TYPE Type() const { return _type; }
  const std::string& Id() const { return _id; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  SELECTOR_TYPE _type = SELECTOR_TYPE::TOWER;
  std::string _id;
};

}  // namespace brelmoss
