#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace brelmoss {

class UIBuildingTabs;

// One tab of the builder menu: the building category it shows.
class UIBuildingTab : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> Tab;
  };

  EditorReferences references;
  // The category, as the sheet column "buiding_type" spells it.
  std::string Type;

  // Selected: the icon in the strip's UnselectedColor on the selected sprite, raised to y 1.2;
  // otherwise the icon in SelectedColor on the unselected sprite, at y 0.
  void ToggleSelected(bool selected, const UIBuildingTabs& buildingTabs);
  // The tab's tap: the builder screen shows its category.
  void ON_CLICK();

  void RemapReferences(engine::ReferenceMap& map) override;
};

// The strip of category tabs laid out in the scene.
class UIBuildingTabs : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    std::vector<engine::Ref<UIBuildingTab>> Tabs;
    engine::Color SelectedColor;
    engine::Color UnselectedColor;
    std::shared_ptr<engine::Sprite> SelectedSprite;
    std::shared_ptr<engine::Sprite> UnSelectedSprite;
  };

  EditorReferences references;

  // Selects exactly the tabs whose Type is `category` (case-sensitive).
  void ChangeTab(const std::string& category);

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
