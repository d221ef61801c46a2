/*
 * Drives the loadout popup: Show writes the world and level, opens the popup and calls Refresh,
 * which copies the equipped powers from the saved ability record to the labels. The three slots
 * share one UIPowerSelectionList, opened for the slot in question. A tapped entry comes back
 * through ChooseFromList, which has ChangeSelection write the record and then updates the home.
 * The popup keeps no copy of the choice: the record is its one source, so a change shows after the
 * next Refresh. The confirm box has its own show and hide, and confirming takes the same path as
 * the start button.
 */
#include "game/home/UIPopupPowerSelection.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/App.h"
#include "game/app/PopIn.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeWorldMap.h"
#include "game/home/WorldLookups.h"

namespace brelmoss {
namespace {

// An id without parameters is shown as it is, so the label still tells what the record holds.
void Name(engine::Text* label, const AbilityParameters* power, const std::string& id) {
  if (label) label->SetText(power ? power->Name : id);
}

}  // namespace

void UIPopupPowerSelection::Show() {
  const HomeWorldMap* map = HomeWorldMap::Instance();
  const HomeManager* home = HomeManager::Instance();
  // The cleared count comes from the home map and the world from HomeManager. If either is absent,
  // its part counts as zero instead of stopping the popup from opening.
  const int cleared = map ? map->GetNbLevelCleared() : 0;
  if (engine::ScrollRect* scroll = references.Scroll.get()) scroll->SetHorizontalNormalizedPosition(0.0f);
  const World* world = home ? home->CurrentWorld().get() : nullptr;
  // With 10 maps, 4 cleared reads "Level 5/10", and 10 cleared gives min(11, 10), so "Level
  // 10/10". Without a world this is 0 and the text reads "Level 0/0".
  const int maps = world ? static_cast<int>(world->maps.size()) : 0;
  // The index starts at 0, so the third world reads "World 3". A null or unlisted world has index
  // -1 and reads "World 0".
  if (engine::Text* text = references.WorldText.get())
    text->SetText("World " + std::to_string(WorldLookups::GetWorldIndex(App::Parameters().Worlds, world) + 1));
  // A world whose every level is cleared reads n/n, not one past its end.
  if (engine::Text* text = references.LevelText.get())
    text->SetText("Level " + std::to_string(std::min(cleared + 1, maps)) + "/" + std::to_string(maps));

  if (engine::GameObject* background = references.Background.get()) background->SetActive(true);
  gameObject()->SetActive(true);
  if (engine::Transform* body = references.Container.get()) PopIn(*body, 0.5f).SetEase(engine::Ease::OutBounce);
  Refresh();
}

void UIPopupPowerSelection::Refresh() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return;
  const AbilitySaveData& abilities = hub->AbilitySaveState.State;
  const GameParameters& parameters = App::Parameters();
  const auto tower = parameters.GetTowerParameters(abilities.TowerAbility);
  Name(references.TowerLabel.get(), tower.get(), abilities.TowerAbility);
  // A tower id without parameters leaves the icon in its previous colour.
  if (engine::Image* icon = references.TowerIcon.get(); icon && tower) icon->SetColor(UIPowerSelectionList::TowerColorOf(*tower));
  Name(references.Bonus1Label.get(), parameters.GetBallParameters(abilities.FirstAbility).get(), abilities.FirstAbility);
  Name(references.Bonus2Label.get(), parameters.GetBallParameters(abilities.SecondAbility).get(), abilities.SecondAbility);
}

// The body shrinks for 0.15 s while the background, the confirm box and the choice list go at
// once. The list's container is switched off directly, without UIPowerSelectionList::Hide, so its
// entries remain until the list's next Show clears them.
void UIPopupPowerSelection::Hide() {
  if (engine::Transform* body = references.Container.get()) {
    // Ends a bounce still running, which would otherwise work on the same scale as the shrink.
    engine::Tweens::Kill(body);
    engine::DOScale(body, 0.0f, 0.15f).OnComplete([self = engine::Ref<UIPopupPowerSelection>(this)] {
      if (UIPopupPowerSelection* popup = self.get()) popup->gameObject()->SetActive(false);
    });
  } else {
    gameObject()->SetActive(false);
  }
  if (engine::GameObject* background = references.Background.get()) background->SetActive(false);
  if (engine::GameObject* confirm = references.ConfirmContainer.get()) confirm->SetActive(false);
  if (UIPowerSelectionList* list = references.PowerList.get()) {
    if (engine::GameObject* container = list->references.Container.get()) container->SetActive(false);
  }
  engine::Debug::Log("POPUP Hide");
}

void UIPopupPowerSelection::ShowTowerSelection() {
  if (UIPowerSelectionList* list = references.PowerList.get())
    list->Show(SELECTOR_TYPE::TOWER, references.TowerSelectorButton.get());
}

void UIPopupPowerSelection::ShowBonus1Selection() {
  if (UIPowerSelectionList* list = references.PowerList.get())
    list->Show(SELECTOR_TYPE::BONUS1, references.Bonus1SelectorButton.get());
}

void UIPopupPowerSelection::ShowBonus2Selection() {
  if (UIPowerSelectionList* list = references.PowerList.get())
    list->Show(SELECTOR_TYPE::BONUS2, references.Bonus2SelectorButton.get());
}

void UIPopupPowerSelection::HideSelection() {
  if (UIPowerSelectionList* list = references.PowerList.get()) list->Hide();
}

// `id` can refer to the string inside the tapped entry, as UIPowerSelectionSlot::ON_CLICK passes
// its own. It is therefore copied into the record before HideSelection destroys the entries, and
// must not be read after that.
void UIPopupPowerSelection::ChangeSelection(SELECTOR_TYPE type, const std::string& id) {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return;
  AbilitySaveData& abilities = hub->AbilitySaveState.State;
  switch (type) {
    case SELECTOR_TYPE::TOWER:
      abilities.TowerAbility = id;
      break;
    case SELECTOR_TYPE::BONUS1:
      abilities.FirstAbility = id;
      break;
    case SELECTOR_TYPE::BONUS2:
      abilities.SecondAbility = id;
      break;
  }
  // Needs the new id in the record, since Refresh reads the names from there.
  Refresh();
  HideSelection();
  hub->AbilitySaveState.SetDirty();
}

void UIPopupPowerSelection::ChooseFromList(SELECTOR_TYPE type, const std::string& id) {
  // Comes before the home's update, so that the home is recoloured and gets its opponents with the
  // new power already in the record.
  ChangeSelection(type, id);
  if (HomeManager* home = HomeManager::Instance()) {
    home->UpdatePlayerColor();
    home->InitializeEnemies();
  }
}

void UIPopupPowerSelection::CALLBACK_BUTTON_StartGame() {
  if (HomeManager* home = HomeManager::Instance()) home->StartGameLevel();
}

void UIPopupPowerSelection::CALLBACK_BUTTON_OnConfirm() { CALLBACK_BUTTON_StartGame(); }

void UIPopupPowerSelection::ShowConfirmPopup() {
  engine::Transform* box = references.ConfirmPopup.get();
  // A shrink begun by HideConformPopup switches the container off when it completes. Killing it
  // first keeps it from closing the box that is being opened here.
  if (box) engine::Tweens::Kill(box);
  if (engine::GameObject* confirm = references.ConfirmContainer.get()) confirm->SetActive(true);
  if (box) PopIn(*box, 0.5f).SetEase(engine::Ease::OutBounce);
}

void UIPopupPowerSelection::HideConformPopup() {
  engine::Transform* box = references.ConfirmPopup.get();
  if (!box) {
    if (engine::GameObject* confirm = references.ConfirmContainer.get()) confirm->SetActive(false);
    return;
  }
  engine::Tweens::Kill(box);
  // Captures the container's Ref by value, so the callback does not depend on this popup still
  // existing.
  engine::DOScale(box, 0.0f, 0.15f).OnComplete([confirm = references.ConfirmContainer] {
    if (engine::GameObject* object = confirm.get()) object->SetActive(false);
  });
}

// Closes the confirm box alone; the loadout popup stays open behind the choice.
void UIPopupPowerSelection::CALLBACK_BUTTON_OnComebackLater() { HideConformPopup(); }

void UIPopupPowerSelection::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.PowerList);
  map.Remap(references.Background);
  map.Remap(references.Container);
  map.Remap(references.WorldText);
  map.Remap(references.LevelText);
  map.Remap(references.TowerSelectorButton);
  map.Remap(references.TowerIcon);
  map.Remap(references.TowerLabel);
  map.Remap(references.Bonus1SelectorButton);
  map.Remap(references.Bonus1Label);
  map.Remap(references.Bonus2SelectorButton);
  map.Remap(references.Bonus2Label);
  map.Remap(references.ConfirmContainer);
  map.Remap(references.ConfirmPopup);
  map.Remap(references.Scroll);
}

}  // namespace brelmoss
