/*
 * Fills and animates one popup for two uses. Open takes a standing building through Populate,
 * which sets up the upgrade widgets; OpendFromSelector takes a power id, finds the sheet row that
 * unlocks it and fills the same widgets with the select button instead. Both go through ShowRow
 * for the name and the description container. The loadout path also stores _fromSelector, _id and
 * _selectionOpenerType, which ON_CLICK_SELECT and ON_COLOR_CHANGE read later. Widgets are reached
 * through Refs, and a null one is skipped.
 */
#include "game/builder/UIBuildingPopup.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/App.h"
#include "game/app/ButtonBump.h"
#include "game/app/PopIn.h"
#include "game/builder/BonusDescription.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/BuilderUIManager.h"
#include "game/builder/Building.h"
#include "game/builder/BuildingIcon.h"
#include "game/builder/UIColorSelectionList.h"
#include "game/config/DataManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/ColorManager2.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeWorldMap.h"
#include "game/home/UIPopupPowerSelection.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {
namespace {

constexpr const char* kClassicTower = "TowerClassic";
constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 0.15f;
constexpr float kOpenOvershoot = 0.3f;
// Set on the description box by OpendFromSelector only; Populate leaves the size of that box
// alone.
constexpr float kLoadoutDescriptionHeight = 100.0f;
const engine::Color kDisabledText{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};
const engine::Color kDisabledGem{0.5f, 0.5f, 0.5f, 1.0f};

// A Ref that resolves to null is passed over, here and in the helpers below, so callers need no
// checks of their own.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* target = text.get()) target->SetText(value);
}

void Tint(const engine::Ref<engine::Text>& text, const engine::Color& color) {
  if (engine::Text* target = text.get()) target->SetColor(color);
}

void Tint(const engine::Ref<engine::Image>& image, const engine::Color& color) {
  if (engine::Image* target = image.get()) target->SetColor(color);
}

// The player's colour as a tile, standing in for the colour's tower and power pictures.
void ShowCurrentColor(engine::Image* image) {
  // Without a colour table, a current colour or its skin, the image keeps the tint it had.
  const ColorManager2* colors = ColorManager2::Instance();
  const TowerColor* current = colors ? colors->GetCurrentColor() : nullptr;
  if (image && current && current->SkinParameter) image->SetColor(current->SkinParameter->Color.mainColor);
}

}  // namespace

// The popup's own object and its container are separate: Close hides the first and shrinks the
// second, so both are activated here before the bounce.
void UIBuildingPopup::ShowAnimated() {
  gameObject()->SetActive(true);
  Show(references.BackgroundFilter, true);
  engine::Transform* container = references.Container.get();
  if (!container) return;
  container->gameObject()->SetActive(true);
  PopIn(*container, kOpenSeconds).SetEase(engine::Ease::OutBounce, kOpenOvershoot);
}

void UIBuildingPopup::Open(Building& building) {
  // Tested before anything is touched: on this early return the popup keeps its previous content
  // and visibility.
  if (building.Datas().Id().empty()) {
    engine::Debug::LogError("UIBuildingPopup: " + building.Id + " has no building row; its details cannot be shown");
    return;
  }
  // Populate reads the level, price and fragments from the building, so the refresh has to come
  // first.
  building.Refresh();
  Populate(building);
  ShowAnimated();
}

void UIBuildingPopup::ShowRow(const RCM_BuildingsData& row) {
  SetText(references.Name, row.Name());
  const bool tower = row.Buiding_type() == BuilderManager::CATEGORY_TOWER;
  Show(references.DescriptionTowerContainer, tower);
  Show(references.DescriptionBonusContainer, !tower);
  // Hidden for every row. The classic tower's branch in both callers turns it on again, so ShowRow
  // must run before that branch.
  Show(references.ColorSelectionButton, false);
}

void UIBuildingPopup::Populate(Building& building) {
  // Kept for ON_CLICK_UPGRADE and ON_COLOR_CHANGE, which populate again from the same building.
  _building = &building;
  const RCM_BuildingsData& row = building.Datas();
  BuildingIcon::Show(references.Icon.get(), building.GetSprite(), row);
  const std::string description = building.GetDescription();
  SetText(references.Description, description);
  SetText(references.DescriptionTower, description);
  ShowRow(row);
  // The select button belongs to the loadout path; it is hidden here because both paths share the
  // same widgets.
  Show(references.SelectButtonContainer, false);
  if (row.Buiding_type() == BuilderManager::CATEGORY_TOWER) {
    if (building.Id == kClassicTower) {
      ShowCurrentColor(references.TowerPowerIcon.get());
      Show(references.ColorSelectionButton, true);
    } else {
      // Parameters may be missing for the power; an empty texture reference is then passed on with
      // the row.
      const auto power = App::Parameters().GetTowerParameters(row.Ability_unlocked());
      BuildingIcon::Show(references.TowerPowerIcon.get(), power ? power->IconNew : engine::TextureRef(), row);
    }
  }

  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  // Null when there is no player data or no ability entry for the power this building unlocks.
  const AbilitySaveData::Data* entry = hub ? hub->AbilitySaveState.State.GetAbility(row.Ability_unlocked()) : nullptr;
  // Upgrades are paid partly in fragments counted on the ability entry, so a building that is not
  // unique, or has no entry, gets no upgrade block, gauge or level text.
  if (!row.Unique() || !entry) {
    Show(references.UpgradeContainer, false);
    Show(references.GaujeContainer, false);
    SetText(references.LevelText, "");
    return;
  }
  Show(references.UpgradeContainer, true);
  SetText(references.UpgradePrice, std::to_string(building.UpgradePrice()));
  const int needed = building.GetNextUpgradeFragments();
  // Owned fragments can exceed the need, so the fill is capped: 5 of 20 gives 0.25, 30 of 20 gives
  // 1. The check on needed also keeps a zero out of the division.
  const int owned = entry->FragmentCount;
  // A level that needs no fragments is complete.
  const float fill = needed > 0 ? std::min(1.0f, static_cast<float>(owned) / static_cast<float>(needed)) : 1.0f;
  // Only the right edge moves; the anchor's y is passed back unchanged.
  if (engine::RectTransform* filler = references.LevelGaujeFiller.get()) filler->SetAnchorMax({fill, filler->anchorMax().y});
  // Owning exactly the needed count already takes the second colour, in line with the owned >=
  // needed test for the button.
  const char* code = owned < needed ? "E68E8F" : "7AB726";
  SetText(references.LevelGaujeText, std::string("<color=\"#") + code + "\">" + std::to_string(owned) + "</color>/" +
                                         std::to_string(needed));
  SetText(references.LevelText, "Level " + std::to_string(building.Level()));

  engine::Button* button = references.UpgradeButton.get();
  engine::Image* buttonImage = references.UpgradeButtonImage.get();
  // Level 3 and above counts as complete: the gauge and the upgrade button give way to the max
  // container.
  const bool max = building.Level() > 2;
  Show(references.GaujeContainer, !max);
  Show(references.ButtonUpgradableContainer, !max);
  Show(references.ButtonMaxContainer, max);
  // All three must hold: below level 3, enough fragments, and a price the player can pay. With 20
  // of 20 fragments but too little to pay, the button stays disabled.
  const bool upgradable = !max && owned >= needed && BuilderManager::CanBuy(building.UpgradePrice());
  if (button) button->SetInteractable(upgradable);
  if (buttonImage) buttonImage->SetSprite(upgradable ? references.SpriteUpgradable : references.SpriteUnupgradable);
  // The button is already disabled by now; the tints below concern the upgrade offer, whose
  // container is hidden at max level.
  if (max) return;
  const engine::Color text = upgradable ? engine::Color::white : kDisabledText;
  Tint(references.UpgradeText, text);
  Tint(references.UpgradePrice, text);
  Tint(references.ArrowImage, text);
  Tint(references.GemImage, upgradable ? engine::Color::white : kDisabledGem);
}

void UIBuildingPopup::OpendFromSelector(const std::string& id, SELECTOR_TYPE type, bool anim) {
  const auto rows = DataManager::GetAll<RCM_BuildingsData>();
  const RCM_BuildingsData* row = nullptr;
  if (rows) {
    // The loadout knows powers, not buildings, so the row is searched by the power it unlocks. If
    // several rows unlock the same one, the first in table order is used.
    auto found = std::find_if(rows->begin(), rows->end(), [&id](const RCM_BuildingsData& r) { return r.Ability_unlocked() == id; });
    if (found != rows->end()) row = &*found;
  }
  // Returns before any member changes, so an unknown power leaves the earlier selection and
  // content in place.
  if (!row) {
    engine::Debug::LogError("UIBuildingPopup: no building unlocks the power " + id + "; its details cannot be shown");
    return;
  }
  _fromSelector = true;
  if (engine::RectTransform* box = references.DescriptionContainer.get())
    box->SetSizeDelta({box->sizeDelta().x, kLoadoutDescriptionHeight});
  _selectionOpenerType = type;
  // When ON_COLOR_CHANGE reopens the popup, id refers to _id itself; the assignment then leaves
  // the string as it is.
  _id = id;

  // Read from the save, since no standing building is needed on this path. It stays 0 when there
  // is no player data or no saved entry for the row.
  int level = 0;
  if (const NakamaPlayerData* hub = NakamaPlayerData::Instance()) {
    for (const auto& saved : hub->BuildingSaveData.State.Buildings)
      if (saved.Id == row->Id()) level = saved.Level;
  }
  ShowRow(*row);
  std::string text;
  engine::Image* icon = references.Icon.get();
  if (row->Buiding_type() == BuilderManager::CATEGORY_TOWER) {
    if (row->Id() == kClassicTower) {
      ShowCurrentColor(icon);
      ShowCurrentColor(references.TowerPowerIcon.get());
      Show(references.ColorSelectionButton, true);
    } else {
      const auto power = App::Parameters().GetTowerParameters(id);
      BuildingIcon::Show(icon, power ? power->IconNew : engine::TextureRef(), *row);
      BuildingIcon::Show(references.TowerPowerIcon.get(), power ? power->IconNew : engine::TextureRef(), *row);
    }
    text = row->Description();
  } else if (row->Buiding_type() == BuilderManager::CATEGORY_BONUS) {
    const auto power = App::Parameters().GetBallParameters(id);
    BuildingIcon::Show(icon, power ? power->IconNew : engine::TextureRef(), *row);
    // A bonus text is built from the row and the level, while a tower uses the row's description
    // as written.
    text = BonusDescription(*row, level);
  } else if (icon) {
    // A row of another category has no power picture here: the icon turns transparent and the text
    // stays empty.
    icon->SetColor(engine::Color::clear);
  }
  SetText(references.Description, text);
  SetText(references.DescriptionTower, text);
  // From here the popup is switched to its loadout form, the reverse of what Populate shows for an
  // upgradable building.
  Show(references.SelectButtonContainer, true);
  Show(references.ButtonMaxContainer, false);
  Show(references.UpgradeContainer, false);
  Show(references.GaujeContainer, false);
  SetText(references.LevelText, "Level " + std::to_string(level));

  gameObject()->SetActive(true);
  Show(references.BackgroundFilter, true);
  engine::Transform* container = references.Container.get();
  if (!container) return;
  container->gameObject()->SetActive(true);
  // Without anim the container keeps its current scale, so refilling a popup already on screen
  // does not bounce it again.
  if (anim) PopIn(*container, kOpenSeconds).SetEase(engine::Ease::OutBounce);
}

void UIBuildingPopup::Close(bool animate) {
  engine::Transform* container = references.Container.get();
  // The hide step may run after the shrink, when the popup could be gone, so it holds a Ref and
  // checks it instead of capturing this.
  const engine::Ref<UIBuildingPopup> self = this;
  auto hide = [self] {
    UIBuildingPopup* popup = self.get();
    if (!popup) return;
    Show(popup->references.BackgroundFilter, false);
    popup->gameObject()->SetActive(false);
  };
  if (!container) {
    hide();
    return;
  }
  // Ends an opening bounce still running, which would otherwise work against the shrink on the
  // same scale.
  engine::Tweens::Kill(container);
  auto shrink = engine::DOScale(container, 0.0f, kCloseSeconds);
  // The shrink starts in both cases; the flag only decides whether hiding waits for its end.
  if (animate) {
    shrink.OnComplete(hide);
  } else {
    hide();
  }
}

void UIBuildingPopup::ON_CLICK_UPGRADE() {
  Building* building = _building.get();
  if (!building) return;
  building->Upgrade();
  // Runs after Upgrade so that the level, gauge, price and button state are those following the
  // attempt.
  Populate(*building);
  if (BuilderUIManager* screen = BuilderUIManager::Instance()) screen->RefreshBuildingList();
  if (engine::Image* image = references.UpgradeButtonImage.get()) ButtonBump(image->transform());
}

void UIBuildingPopup::ON_CLICK_SELECT() {
  // Uses the slot and power stored by OpendFromSelector.
  if (UIPopupPowerSelection* loadout = UIPopupPowerSelection::Instance()) loadout->ChangeSelection(_selectionOpenerType, _id);
  if (HomeManager* home = HomeManager::Instance()) {
    home->UpdatePlayerColor();
    home->InitializeEnemies();
  }
  Close(false);
}

void UIBuildingPopup::OpenColorList() {
  // The list builds its entries once and keeps this first callback, so the callback holds a Ref
  // that can be tested on each later call.
  const engine::Ref<UIBuildingPopup> self = this;
  if (UIColorSelectionList* list = references.ColorList.get()) list->Show([self] {
      if (UIBuildingPopup* popup = self.get()) popup->ON_COLOR_CHANGE();
    });
}

void UIBuildingPopup::CloseColorList() {
  if (UIColorSelectionList* list = references.ColorList.get()) list->Hide();
}

void UIBuildingPopup::RefreshColorList() {
  if (UIColorSelectionList* list = references.ColorList.get()) list->RefreshElements();
}

// Called from the tapped colour entry once the new skin id is in the player data, so the ticks
// refreshed here already match the choice.
void UIBuildingPopup::ON_COLOR_CHANGE() {
  RefreshColorList();
  CloseColorList();
  if (_fromSelector) {
    if (UIPopupPowerSelection* loadout = UIPopupPowerSelection::Instance()) loadout->Refresh();
    // Refills the popup in place to show the new colour, with no opening bounce.
    OpendFromSelector(_id, _selectionOpenerType, false);
    const HomeManager* home = HomeManager::Instance();
    if (HomeWorldMap* map = home ? home->references.worldMap.get() : nullptr) map->UpdateColor();
    return;
  }
  if (BuilderUIManager* screen = BuilderUIManager::Instance()) screen->RefreshBuildingList();
  // Builder path: the list and the shown details are redrawn, then the classic tower standing on
  // the island is recoloured, if there is one.
  if (Building* building = _building.get()) Populate(*building);
  const BuilderManager* builder = BuilderManager::Instance();
  Building* classic = builder ? builder->GetUniqueBuiltBuilding(kClassicTower) : nullptr;
  Tower* tower = classic ? classic->GetComponentInChildren<Tower>(true) : nullptr;
  const ColorManager2* colors = ColorManager2::Instance();
  const TowerColor* current = colors ? colors->GetCurrentColor() : nullptr;
  if (tower && current && current->SkinParameter) tower->SetForBuilder(true, current->SkinParameter->Color.mainColor);
}

// Covers each Ref in references as well as _building. The two sprites are shared pointers and are
// not remapped; a Ref added to EditorReferences needs its line here.
void UIBuildingPopup::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.Container);
  map.Remap(references.BackgroundFilter);
  map.Remap(references.Name);
  map.Remap(references.Icon);
  map.Remap(references.UpgradePrice);
  map.Remap(references.LevelGaujeFiller);
  map.Remap(references.LevelGaujeText);
  map.Remap(references.Description);
  map.Remap(references.DescriptionTower);
  map.Remap(references.UpgradeContainer);
  map.Remap(references.GaujeContainer);
  map.Remap(references.UpgradeButtonImage);
  map.Remap(references.UpgradeButton);
  map.Remap(references.LevelText);
  map.Remap(references.GemImage);
  map.Remap(references.ArrowImage);
  map.Remap(references.UpgradeText);
  map.Remap(references.ButtonUpgradableContainer);
  map.Remap(references.ButtonMaxContainer);
  map.Remap(references.SelectButtonContainer);
  map.Remap(references.DescriptionContainer);
  map.Remap(references.DescriptionTowerContainer);
  map.Remap(references.DescriptionBonusContainer);
  map.Remap(references.TowerPowerIcon);
  map.Remap(references.ColorList);
  map.Remap(references.ColorSelectionButton);
  map.Remap(_building);
}

}  // namespace brelmoss
