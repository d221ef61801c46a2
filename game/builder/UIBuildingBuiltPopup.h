#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace brelmoss {

class Building;

// The popup that celebrates a unique building just placed: "NEW TOWER UNLOCKED!" or
// "NEW BONUS UNLOCKED!" over its icon, name and description.
class UIBuildingBuiltPopup : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::Transform> Container;
    engine::Ref<engine::GameObject> BackgroundFilter;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Text> DescriptionTower;
    engine::Ref<engine::RectTransform> DescriptionContainer;
    engine::Ref<engine::GameObject> DescriptionTowerContainer;
    engine::Ref<engine::GameObject> DescriptionBonusContainer;
    engine::Ref<engine::Image> TowerPowerIcon;
    engine::Ref<engine::Text> PopupTitle;
  };

  EditorReferences references;

  // The building refreshed and shown, then the popup bounces in. A building without its sheet row
  // is logged and not shown.
  void Open(Building& building);
  void Populate(Building& building);
  // The container shrinks in 0.15 s, then the popup goes.
  void Close();

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
