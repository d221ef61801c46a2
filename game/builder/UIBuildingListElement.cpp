/*
 * Shows one building row as a list entry and decides what the player can do with it. Populate sets
 * the row, texts, icons and notification chip, then calls SwitchState, which works out the state
 * from the saved powers, the inventory and the building standing on the island, and switches the
 * visible parts to match. SwitchState also sets the buyable flag, which the inherited drag code
 * reads before it makes a copy. A press and release on the same spot leads to the details of a
 * unique building that already stands.
 */
#include "game/builder/UIBuildingListElement.h"

#include <algorithm>
#include <string>

#include "engine/core/ReferenceMap.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/BuilderUIManager.h"
#include "game/builder/Building.h"
#include "game/builder/BuildingIcon.h"
#include "game/data/NakamaPlayerData.h"

namespace brelmoss {
namespace {

constexpr float kDimmed = 0.5f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
  if (!graphic) return;
  engine::Color color = graphic->color();
  color.a = alpha;
  graphic->SetColor(color);
}

// Missing player data and an id absent from the inventory both count as 0.
int InventoryCount(const std::string& id) {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return 0;
  const auto& inventory = hub->BuildingSaveData.State.BuildingInventory;
  const auto found = inventory.find(id);
  return found == inventory.end() ? 0 : found->second;
}

// Null when the player has no entry for the power, and also when there is no player data;
// SwitchState reads both as locked.
const AbilitySaveData::Data* PowerEntry(const std::string& power) {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  return hub ? hub->AbilitySaveState.State.GetAbility(power) : nullptr;
}

}  // namespace

void UIBuildingListElement::Populate(std::shared_ptr<const RCM_BuildingsData> row) {
  SetDatas(row);
  if (!row) return;
  // A unique building shows its price, any other the number of copies in the inventory, such as
  // "x3".
  if (row->Unique()) {
    if (engine::Text* price = references.PriceDiamond.get()) price->SetText(std::to_string(row->Price()));
  } else if (engine::Text* count = references.Price.get()) {
    count->SetText("x" + std::to_string(InventoryCount(row->Id())));
  }
  if (engine::Text* name = references.Name.get()) name->SetText(row->Name());
  const BuilderManager* builder = BuilderManager::Instance();
  Building* prefab = builder ? builder->GetBuildingPrefab(row->Id()) : nullptr;
  // The sprite comes from the building's template; without a template, Show gets an empty picture
  // and draws a coloured tile.
  for (const auto& icon : references.Icons)
    BuildingIcon::Show(icon.get(), prefab ? prefab->GetSprite() : engine::TextureRef(), *row);
  if (Chip* chip = references.ChipNewNotif.get()) {
    // A row of category "a" with power "b" gives the id "builder.a.b".
    chip->Id = "builder." + row->Buiding_type() + "." + row->Ability_unlocked();
    chip->ToggleChip();
  }
  SwitchState();
}

Building* UIBuildingListElement::Standing() const {
  const BuilderManager* builder = BuilderManager::Instance();
  return builder && Datas() ? builder->GetUniqueBuiltBuilding(Datas()->Id()) : nullptr;
}

void UIBuildingListElement::SwitchState() {
  // Starts as not buyable, so each path below has to grant it and an entry without a row builds
  // nothing.
  SetBuyable(false);
  const RCM_BuildingsData* row = Datas();
  if (!row) return;
  const std::string& power = row->Ability_unlocked();
  Building* standing = row->Unique() ? Standing() : nullptr;
  // A unique building is tested in this order: a power it names must be owned, or it is locked; if
  // it is not standing yet, it can be bought; once standing, it is upgradable or not. For other
  // buildings only the inventory count matters.
  if (row->Unique()) {
    if (!power.empty() && !PowerEntry(power)) {
      _state = State::LOCKED;
    } else if (!standing) {
      _state = State::BUYABLE;
      SetBuyable(true);
    } else {
      _state = BuilderManager::IsUpgradable(*standing) ? State::UPGRADABLE : State::UNUPGRADABLE;
    }
  } else if (InventoryCount(row->Id()) > 0) {
    _state = State::BUYABLE;
    SetBuyable(true);
  } else {
    _state = State::UNBUYABLE;
  }

  Show(references.LockedContainer, _state == State::LOCKED);
  Show(references.UnlockedContainer, _state != State::LOCKED);
  engine::Image* background = references.BackgroundImage.get();
  if (_state == State::LOCKED) {
    SetIconAlpha(kDimmed);
    if (background) background->SetEnabled(false);
    return;
  }
  // Undoes the dimming an earlier state may have left; the cases below dim again where needed.
  SetIconAlpha(1.0f);
  // Outside the buy view the building is unique and neither locked nor buyable, so `standing` is
  // not null and is used below without a test.
  const bool buyView = !row->Unique() || _state == State::BUYABLE;
  Show(references.BuyabaleContainer, buyView);
  Show(references.UniqueContainer, !buyView);

  if (!buyView) {
    const bool upgradable = _state == State::UPGRADABLE;
    Show(references.UpgradeGaujeContainer, !upgradable);
    Show(references.UpgradeButtonContainer, upgradable);
    if (engine::Image* frame = references.Frame.get())
      frame->SetSprite(upgradable ? references.UpgradableSprite : references.NonUpgradableSprite);
    engine::Text* gaugeText = references.UpgradeGaujeText.get();
    engine::RectTransform* filler = references.UpgradeGaujeFiller.get();
    // A negative fill leaves the filler alone. This is so for an upgradable building up to level
    // 2, which shows the button instead of the gauge.
    float fill = -1.0f;
    if (standing->Level() > 2) {
      if (gaugeText) gaugeText->SetText("MAX");
      fill = 1.0f;
    } else if (!upgradable) {
      // With 3 of 12 fragments the text is "3/12" and the fill 0.25; with 15 of 12 the text is
      // "15/12" and the fill stops at 1.
      const AbilitySaveData::Data* entry = PowerEntry(power);
      const int owned = entry ? entry->FragmentCount : 0;
      const int needed = standing->GetNextUpgradeFragments();
      if (gaugeText) gaugeText->SetText(std::to_string(owned) + "/" + std::to_string(needed));
      // A level that needs no fragments is complete.
      fill = needed > 0 ? std::min(1.0f, static_cast<float>(owned) / static_cast<float>(needed)) : 1.0f;
    }
    // Only the x of the upper anchor moves, so the bar changes in width and keeps its height.
    if (filler && fill >= 0.0f) filler->SetAnchorMax({fill, filler->anchorMax().y});
    return;
  }

  Show(references.PriceDiamondContainer, row->Unique());
  Show(references.PriceContainer, !row->Unique());
  engine::Text* price = references.Price.get();
  if (_state == State::UNBUYABLE) {
    SetIconAlpha(kDimmed);
    if (background) background->SetEnabled(false);
    SetAlpha(price, kDimmed);
    if (price) price->SetText("x0");
    return;
  }
  if (background) background->SetEnabled(true);
  SetAlpha(price, 1.0f);
  if (row->Unique()) {
    // The state stays BUYABLE, so the entry keeps its buy view and its place in the order, but it
    // is dimmed and cannot be dragged out.
    if (!BuilderManager::CanBuy(row->Price())) {
      SetIconAlpha(kDimmed);
      SetBuyable(false);
    }
  } else if (price) {
    price->SetText("x" + std::to_string(InventoryCount(row->Id())));
  }
}

void UIBuildingListElement::SetIconAlpha(float alpha) {
  for (const auto& icon : references.Icons) SetAlpha(icon.get(), alpha);
  SetAlpha(references.PriceDiamond.get(), alpha);
  SetAlpha(references.ImgDiamond.get(), alpha);
}

void UIBuildingListElement::OnPointerDown(engine::PointerEventData& eventData) { _clickMousePosition = eventData.position; }

void UIBuildingListElement::OnPointerUp(engine::PointerEventData& eventData) {
  const RCM_BuildingsData* row = Datas();
  // A pointer that moved between press and release was dragging, not clicking. A unique building
  // the player cannot afford passes this test, but Standing finds nothing for it and no details
  // open.
  if (eventData.position != _clickMousePosition || !row || !row->Unique() || Buyable() || _state == State::LOCKED) return;
  if (Building* building = Standing()) ShowStanding(*building);
}

void UIBuildingListElement::ON_CLICK() {
  if (Building* building = Standing()) ShowStanding(*building);
}

// Without a builder the camera stays where it is, but the details still open.
void UIBuildingListElement::ShowStanding(Building& building) const {
  BuilderManager* builder = BuilderManager::Instance();
  const engine::Vector3 at = building.transform()->position();
  if (builder) builder->MoveCameraToCellCoord(at.x, at.z);
  if (BuilderUIManager* screen = BuilderUIManager::Instance()) screen->OpenBuildingDetail(building);
}

void UIBuildingListElement::RemapReferences(engine::ReferenceMap& map) {
  // The base class remaps its own scroll view and carried copy; leaving the call out would keep
  // those two pointing at the old objects.
  DragableBuild::RemapReferences(map);
  map.Remap(references.Price);
  map.Remap(references.Name);
  for (auto& icon : references.Icons) map.Remap(icon);
  map.Remap(references.BackgroundImage);
  map.Remap(references.LockedContainer);
  map.Remap(references.UnlockedContainer);
  map.Remap(references.UniqueContainer);
  map.Remap(references.UpgradeGaujeContainer);
  map.Remap(references.UpgradeGaujeFiller);
  map.Remap(references.UpgradeGaujeText);
  map.Remap(references.UpgradeButtonContainer);
  map.Remap(references.BuyabaleContainer);
  map.Remap(references.Frame);
  map.Remap(references.ChipNewNotif);
  map.Remap(references.PriceContainer);
  map.Remap(references.PriceDiamondContainer);
  map.Remap(references.PriceDiamond);
  map.Remap(references.ImgDiamond);
}

}  // namespace brelmoss
