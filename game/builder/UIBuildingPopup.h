#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/home/PowerChoice.h"

namespace brelmoss {

class Building;
class RCM_BuildingsData;
class UIColorSelectionList;

// The detail popup of a building and its power. In the builder it shows a standing building with
// its level, the fragment gauge and the upgrade button; from the home loadout it shows a power with
// a select button. The classic tower's popup also opens the colour list.
class UIBuildingPopup : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::Transform> Container;
    engine::Ref<engine::GameObject> BackgroundFilter;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> UpgradePrice;
    // Filled by its right anchor, 0..1.
    engine::Ref<engine::RectTransform> LevelGaujeFiller;
    engine::Ref<engine::Text> LevelGaujeText;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Text> DescriptionTower;
    engine::Ref<engine::GameObject> UpgradeContainer;
    engine::Ref<engine::GameObject> GaujeContainer;
    engine::Ref<engine::Image> UpgradeButtonImage;
    engine::Ref<engine::Button> UpgradeButton;
    engine::Ref<engine::Text> LevelText;
    std::shared_ptr<engine::Sprite> SpriteUpgradable;
    std::shared_ptr<engine::Sprite> SpriteUnupgradable;
    engine::Ref<engine::Image> GemImage;
    engine::Ref<engine::Image> ArrowImage;
    engine::Ref<engine::Text> UpgradeText;
    engine::Ref<engine::GameObject> ButtonUpgradableContainer;
    engine::Ref<engine::GameObject> ButtonMaxContainer;
    engine::Ref<engine::GameObject> SelectButtonContainer;
    engine::Ref<engine::RectTransform> DescriptionContainer;
    engine::Ref<engine::GameObject> DescriptionTowerContainer;
    engine::Ref<engine::GameObject> DescriptionBonusContainer;
    engine::Ref<engine::Image> TowerPowerIcon;
    engine::Ref<UIColorSelectionList> ColorList;
    engine::Ref<engine::GameObject> ColorSelectionButton;
  };

  EditorReferences references;

  // In the builder: the building refreshed and shown, then the popup bounces in. A building without
  // its sheet row is logged and not shown.
  void Open(Building& building);
  // From the loadout: the power `id` of the slot `type`, with the level of its building as last
  // saved (0 when never placed). A power that no building row unlocks is logged and not shown.
  void OpendFromSelector(const std::string& id, SELECTOR_TYPE type, bool anim);
  // The building's icon, texts, level and upgrade state. The upgrade button works when the power's
  // fragments are there and the player can pay the upgrade price.
  void Populate(Building& building);
  // The container shrinks in 0.15 s; the popup goes when it has shrunk, or at once without
  // `animate`.
  void Close(bool animate);
  void CALLBACK_BUTTON_Close() { Close(true); }
  // Upgrades the building, shows it again and refreshes the list.
  void ON_CLICK_UPGRADE();
  // The loadout slot takes the power; the home recolours itself and draws new opponents.
  void ON_CLICK_SELECT();
  void OpenColorList();
  void CloseColorList();
  void RefreshColorList();
  // A colour was picked: the ticks follow, the list closes and what shows the colour takes it.
  void ON_COLOR_CHANGE();

  bool FromSelector() const { return _fromSelector; }
  Building* ShownBuilding() const { return _building.get(); }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  void ShowAnimated();
  // Icon, name and the description container of the row's category.
  void ShowRow(const RCM_BuildingsData& row);

  engine::Ref<Building> _building;
  SELECTOR_TYPE _selectionOpenerType = SELECTOR_TYPE::TOWER;
  std::string _id;
  bool _fromSelector = false;
};

}  // namespace brelmoss
