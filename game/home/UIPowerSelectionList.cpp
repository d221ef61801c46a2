/*
 * Builds and shows the choice list of one loadout slot. Show clears the old entries, moves the
 * list under the container for towers or for ball powers, unfolds it and has Populate make one
 * entry for each result of Choices. Choices reads the parameters and the saved ability record and
 * holds no state, so it can be called without a list. The entries made are kept in _content, which
 * Reinit empties before each opening and on Hide. Usability is decided here, and the entries
 * receive it ready-made in their PowerChoice.
 */
#include "game/home/UIPowerSelectionList.h"

#include <algorithm>

#include "engine/core/ReferenceMap.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/app/App.h"
#include "game/app/ListUtils.h"
#include "game/config/DataManager.h"
#include "game/config/RCM_BuildingsData.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/ColorManager2.h"

namespace brelmoss {
namespace {

// Ball powers have no colour of their own.
constexpr engine::Color BallPowerColor{0.553f, 0.6f, 0.682f, 1.0f};

// The reference points into `abilities`, so it follows later changes of the record and must not
// outlive it. BONUS2 leaves the switch for the last return, which gives the function a result on
// every path.
const std::string& Selected(const AbilitySaveData& abilities, SELECTOR_TYPE type) {
  switch (type) {
    case SELECTOR_TYPE::TOWER:
      return abilities.TowerAbility;
    case SELECTOR_TYPE::BONUS1:
      return abilities.FirstAbility;
    case SELECTOR_TYPE::BONUS2:
      break;
  }
  return abilities.SecondAbility;
}

// Having the ability in the record is not enough: the building that unlocks it must be built as
// well.
bool Owned(const AbilitySaveData& abilities, const std::string& id) {
  return abilities.GetAbility(id) != nullptr && UIPowerSelectionList::IsBuildingForAbilityBuilt(id);
}

}  // namespace

engine::Color UIPowerSelectionList::TowerColorOf(const TowerParameters& tower) {
  if (tower.Id != "T_CLASSIC") return tower.TowerColor.mainColor;
  const ColorManager2* colors = ColorManager2::Instance();
  const TowerColor* own = colors ? colors->GetCurrentColor() : nullptr;
  // The tower's own colour also serves "T_CLASSIC" when there is no colour manager, no current
  // colour or no skin parameter behind it.
  return own && own->SkinParameter ? own->SkinParameter->Color.mainColor : tower.TowerColor.mainColor;
}

void UIPowerSelectionList::Awake() {
  if (engine::GameObject* container = references.Container.get()) container->SetActive(false);
}

bool UIPowerSelectionList::IsOpen() const {
  const engine::GameObject* container = references.Container.get();
  return container && container->activeSelf();
}

void UIPowerSelectionList::Show(SELECTOR_TYPE type, const engine::Transform* button) {
  // Entries of the previous opening may still be there, perhaps of another type, because the popup
  // can close without calling Hide on the list.
  Reinit();
  engine::Transform* parent =
      (type == SELECTOR_TYPE::TOWER ? references.TowerSelectionContainer : references.PowerSelectionContainer).get();
  if (parent) {
    transform()->SetParent(parent, false);
    // Set after the change of parent, since a local position is relative to the parent.
    transform()->SetLocalPosition(engine::Vector3::zero);
  }
  engine::GameObject* container = references.Container.get();
  if (container) container->SetActive(true);
  if (engine::Transform* arrow = references.Arrow.get(); arrow && button) {
    engine::Vector3 position = arrow->position();
    // Takes x alone from the button: an arrow at (100, 40) and a button at (250, 10) put the arrow
    // at (250, 40).
    position.x = button->position().x;
    arrow->SetPosition(position);
  }
  if (container) {
    engine::Transform* body = container->transform();
    engine::Tweens::Kill(body);
    // Starts from zero width each time, so a list reopened for another button unfolds again
    // instead of standing there at full width.
    body->SetLocalScale({0.0f, 1.0f, 1.0f});
    engine::DOScaleX(body, 1.0f, 0.15f).SetEase(engine::Ease::OutBounce);
  }
  Populate(type);
}

void UIPowerSelectionList::Hide() {
  if (engine::GameObject* container = references.Container.get()) {
    engine::DOScaleX(container->transform(), 0.0f, 0.15f);
    container->SetActive(false);
  }
  Reinit();
}

void UIPowerSelectionList::Reinit() { ListUtils::ClearAndDestroy(_content); }

// Two vectors keep the order of the parameters within each group: with A locked, B usable, C
// locked and D usable, the result is B, D, A, C. Without player data the result is empty.
std::vector<PowerChoice> UIPowerSelectionList::Choices(SELECTOR_TYPE type) {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return {};
  const GameParameters& parameters = App::Parameters();
  const AbilitySaveData& abilities = hub->AbilitySaveState.State;
  std::vector<PowerChoice> usable;
  std::vector<PowerChoice> others;
  if (type == SELECTOR_TYPE::TOWER) {
    for (const auto& tower : parameters.TowerParameters) {
      if (!tower) continue;
      // Compares the assets themselves, not their ids. `tower` is not null here, so an empty
      // default matches nothing.
      const bool isDefault = tower.shared() == parameters.DefaultTowerParameters.shared();
      PowerChoice choice{tower->Id, tower->Name, TowerColorOf(*tower), isDefault || Owned(abilities, tower->Id)};
      (choice.Usable ? usable : others).push_back(std::move(choice));
    }
  } else {
    // The ball equipped in the opposite slot: for BONUS1 that is SecondAbility. Leaving it out
    // below keeps the same ball from being chosen twice.
    const std::string& other = Selected(abilities, type == SELECTOR_TYPE::BONUS1 ? SELECTOR_TYPE::BONUS2 : SELECTOR_TYPE::BONUS1);
    const auto& defaults = parameters.DefaultBallParameters;
    for (const auto& ball : parameters.BallParameters) {
      if (!ball || ball->Id == other) continue;
      bool isDefault = false;
      // The first bound covers a defaults list with fewer than two entries; a third default gets
      // no exemption from being owned.
      for (std::size_t i = 0; i < defaults.size() && i < 2; ++i) isDefault |= defaults[i].shared() == ball.shared();
      PowerChoice choice{ball->Id, ball->Name, BallPowerColor, isDefault || Owned(abilities, ball->Id)};
      (choice.Usable ? usable : others).push_back(std::move(choice));
    }
  }
  usable.insert(usable.end(), others.begin(), others.end());
  return usable;
}

void UIPowerSelectionList::Populate(SELECTOR_TYPE type) {
  UIPowerSelectionSlot* prefab = references.SlotPrefab.get();
  engine::RectTransform* slots = references.SlotsContainer.get();
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!prefab || !slots || !hub) return;
  const std::string& selected = Selected(hub->AbilitySaveState.State, type);
  for (const PowerChoice& choice : Choices(type)) {
    UIPowerSelectionSlot* entry = engine::Object::Instantiate(prefab, slots);
    entry->Populate(choice, choice.Id == selected, type);
    // The prefab is inactive and so are its copies; each is switched on once it is filled.
    entry->gameObject()->SetActive(true);
    _content.emplace_back(entry);
  }
  // Rebuilds now, after the last entry is added, so that the new entries are placed without
  // waiting for a later layout pass.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*slots);
}

bool UIPowerSelectionList::IsBuildingForAbilityBuilt(const std::string& powerId) {
  const auto rows = DataManager::GetAll<RCM_BuildingsData>();
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!rows || !hub) return false;
  auto row = std::find_if(rows->begin(), rows->end(), [&powerId](const RCM_BuildingsData& building) {
    return building.Ability_unlocked() == powerId;
  });
  // A power that no row unlocks counts as not built, so it stays locked unless it is a default. If
  // two rows name the same power, the second is not looked at.
  return row != rows->end() && hub->BuildingSaveData.State.BuildingBuilt(row->Id());
}

void UIPowerSelectionList::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.Arrow);
  map.Remap(references.SlotPrefab);
  map.Remap(references.SlotsContainer);
  map.Remap(references.Container);
  map.Remap(references.TowerSelectionContainer);
  map.Remap(references.PowerSelectionContainer);
  // The entries are created at run time and are not among the editor references, so they need
  // their own pass.
  for (auto& entry : _content) map.Remap(entry);
}

}  // namespace brelmoss
