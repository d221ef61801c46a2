#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/home/PowerChoice.h"
#include "game/match/towers/TowerParameters.h"
#include "game/home/UIPowerSelectionSlot.h"

namespace brelmoss {

// The loadout's choice list for one slot: the towers or the ball powers, the usable ones first. A
// power is usable when the player owns it and its building stands on the island; the default
// tower and the first two default ball powers always are.
class UIPowerSelectionList : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::Transform> Arrow;
    // An inactive entry laid out in the scene; copies of it make the entries.
    engine::Ref<UIPowerSelectionSlot> SlotPrefab;
    engine::Ref<engine::RectTransform> SlotsContainer;
    engine::Ref<engine::GameObject> Container;
    engine::Ref<engine::Transform> TowerSelectionContainer;
    engine::Ref<engine::Transform> PowerSelectionContainer;
  };

  EditorReferences references;

  // Opens the list of `type` under its container, the arrow over `button`.
  void Show(SELECTOR_TYPE type, const engine::Transform* button);
  void Hide();
  // Destroys the entries.
  void Reinit();
  bool IsOpen() const;
  const std::vector<engine::Ref<UIPowerSelectionSlot>>& Content() const { return _content; }

  // The entries of `type` in list order: usable first, then the others. A ball slot never offers
  // the ball of the other ball slot.
  static std::vector<PowerChoice> Choices(SELECTOR_TYPE type);
  // The first buildings row that unlocks the power decides: whether that building is built.
  static bool IsBuildingForAbilityBuilt(const std::string& powerId);
  // The tower's colour; "T_CLASSIC" takes the player's.
  static engine::Color TowerColorOf(const TowerParameters& tower);

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Awake() override;

 private:
  void Populate(SELECTOR_TYPE type);

  std::vector<engine::Ref<UIPowerSelectionSlot>> _content;
};

}  // namespace brelmoss
