#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventHandlers.h"
#include "game/builder/DragableBuild.h"
#include "game/home/Chip.h"

namespace brelmoss {

class Building;

// One building of the builder's list: what the player can do with it (buy it, place a piece from
// the inventory, upgrade it, nothing yet). Only a buyable entry builds when dragged onto the island;
// a tap on a standing unique building's entry shows that building.
class UIBuildingListElement : public DragableBuild, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  // Also the list's order.
  enum class State { BUYABLE = 0, UNBUYABLE = 1, UPGRADABLE = 2, UNUPGRADABLE = 3, LOCKED = 4 };

  struct EditorReferences {
    // The inventory count of a piece ("x3").
    engine::Ref<engine::Text> Price;
    engine::Ref<engine::Text> Name;
    std::vector<engine::Ref<engine::Image>> Icons;
    engine::Ref<engine::Image> BackgroundImage;
    engine::Ref<engine::GameObject> LockedContainer;
    engine::Ref<engine::GameObject> UnlockedContainer;
    engine::Ref<engine::GameObject> UniqueContainer;
    engine::Ref<engine::GameObject> UpgradeGaujeContainer;
    // Filled by its right anchor, 0..1.
    engine::Ref<engine::RectTransform> UpgradeGaujeFiller;
    engine::Ref<engine::Text> UpgradeGaujeText;
    engine::Ref<engine::GameObject> UpgradeButtonContainer;
    engine::Ref<engine::GameObject> BuyabaleContainer;
    engine::Ref<engine::Image> Frame;
    std::shared_ptr<engine::Sprite> NonUpgradableSprite;
    std::shared_ptr<engine::Sprite> UpgradableSprite;
    engine::Ref<Chip> ChipNewNotif;
    engine::Ref<engine::GameObject> PriceContainer;
    engine::Ref<engine::GameObject> PriceDiamondContainer;
    // The gem price of a unique building.
    engine::Ref<engine::Text> PriceDiamond;
    engine::Ref<engine::Image> ImgDiamond;
  };

  EditorReferences references;

  // Shows the row: its price (gems for a unique building, else the pieces owned), name, icon and
  // badge "builder." + category + "." + power, then its state.
  void Populate(std::shared_ptr<const RCM_BuildingsData> row);
  // The state and the look that goes with it:
  // - a unique building whose power the player does not hold is LOCKED;
  // - not built yet it is BUYABLE (draggable only when the player can pay its price);
  // - standing, it is UPGRADABLE or UNUPGRADABLE (its fragment gauge, "MAX" from level 3);
  // - any other building is BUYABLE with pieces in the inventory, else UNBUYABLE.
  void SwitchState();
  // The alpha of the icons and of the gem price.
  void SetIconAlpha(float alpha);
  State ElementState() const { return _state; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  // A tap that did not move, on a standing unique building: the camera goes to it and its detail
  // popup opens.
  void OnPointerUp(engine::PointerEventData& eventData) override;
  // The same, for a button on the entry, without those tests.
  void ON_CLICK();

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  // The standing building of this row, or null.
  Building* Standing() const;
  void ShowStanding(Building& building) const;

  State _state = State::LOCKED;
  engine::Vector2 _clickMousePosition;
};

}  // namespace brelmoss
