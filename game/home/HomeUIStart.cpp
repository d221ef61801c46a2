/*
 * Runs the panel shown before a level: its name, earlier clears, rewards and powers, and the start
 * button. Initialize parks the container out of view, SetLevel fills it and Show slides it in.
 * SetLevel also sets IsFirstClear, which later decides whether the start button checks for a free
 * lootbox slot, so it has to run before a start. Each slide first kills the tween running on the
 * same transform, so two never pull it at once.
 */
#include "game/home/HomeUIStart.h"

#include <string>

#include "engine/core/ReferenceMap.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/app/App.h"
#include "game/app/GameReferences.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUIPowers.h"
#include "game/home/WorldLookups.h"
#include "game/rewards/LootboxSlots.h"

namespace brelmoss {
namespace {

// The resting height of the closed panel; the open panel sits at 0.
constexpr float ParkedY = -600.0f;
// The same for the confirmation box, which slides separately from the panel.
constexpr float ConfirmParkedY = -400.0f;
// Also the delay before the panel slides in, so opening takes 0.6 seconds in all.
constexpr float SlideDuration = 0.3f;
// Where the panel steps down to while the powers screen is open, with and without its powers block.
constexpr float PowersStepDownY = -310.0f;
constexpr float StepDownY = -210.0f;
constexpr float StepDownDuration = 0.5f;

// An id with no matching ball power is shown as it stands, so the label is never left with an old
// name.
void Name(engine::Text* label, const std::string& powerId) {
  if (!label) return;
  const auto power = App::Parameters().GetBallParameters(powerId);
  label->SetText(power ? power->Name : powerId);
}

}  // namespace

void HomeUIStart::Initialize() {
  _rewardItems.clear();
  if (engine::RectTransform* container = references.container.get()) container->SetAnchoredPosition({0.0f, ParkedY});
}

void HomeUIStart::SetLevel(const std::string& mapId) {
  const std::string label = "Level " + WorldLookups::GetMapNameAsString(App::Parameters().Worlds, mapId);
  for (const auto& text : references.levelName) {
    if (text) text->SetText(label);
  }
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const ProgressionSaveData::Data* entry = hub ? hub->ProgressionSaveState.State.GetLevel(mapId) : nullptr;
  // No progress entry and an entry with 0 clears both count as a first clear. With ClearTimes at
  // 3, the text reads "Cleared: 3" and the reclear rewards are shown. Whenever IsFirstClear is
  // false the entry exists, so the text below can read it.
  IsFirstClear = !entry || entry->ClearTimes == 0;
  if (engine::Text* clear = references.clearText.get()) {
    clear->gameObject()->SetActive(!IsFirstClear);
    if (!IsFirstClear) clear->SetText("Cleared: " + std::to_string(entry->ClearTimes));
  }
  const std::shared_ptr<Map> map = WorldLookups::FindMapData(App::Parameters().Worlds, mapId);
  // A lasting empty list for an unknown map, so that ShowRewards can take a reference in each
  // case. An unknown map thus removes the old tiles and adds none.
  static const std::vector<ItemQuantity> none;
  ShowRewards(!map ? none : IsFirstClear ? map->rewards.FirstTimeRewards : map->rewards.ReclearRewards);
}

void HomeUIStart::ShowRewards(const std::vector<ItemQuantity>& rewards) {
  for (const auto& tile : _rewardItems) {
    if (tile) engine::Object::Destroy(tile->gameObject());
  }
  // The old tiles go before the template is tested, so without a template the panel shows no
  // rewards rather than those of another level.
  _rewardItems.clear();
  HomeUIStartRewardItem* prefab = references.rewardItemPrefab.get();
  if (!prefab) return;
  for (const ItemQuantity& reward : rewards) {
    HomeUIStartRewardItem* tile = engine::Object::Instantiate(prefab, prefab->transform()->parent());
    // Filled before it is activated, so the tile does not appear with the template's content.
    tile->SetContent(&reward);
    tile->gameObject()->SetActive(true);
    _rewardItems.emplace_back(tile);
  }
}

void HomeUIStart::Show() {
  gameObject()->SetActive(true);
  IsOpen = true;
  if (engine::RectTransform* container = references.container.get()) {
    container->gameObject()->SetActive(true);
    // A closing slide still under way must stop here, because its end switches the container off.
    engine::Tweens::Kill(container);
    engine::DOAnchorPosY(container, 0.0f, SlideDuration).SetEase(engine::Ease::OutBack).SetDelay(SlideDuration);
  }
  if (engine::GameObject* close = references.closeButton.get()) close->SetActive(true);
  const engine::GameObject* powers = references.powerObject.get();
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  // The names are filled only while the powers block is active, so ShowPowers has to run before
  // Show for them to be current.
  if (!powers || !powers->activeSelf() || !hub) return;
  const AbilitySaveData& abilities = hub->AbilitySaveState.State;
  Name(references.firstBallLabel.get(), abilities.FirstAbility);
  Name(references.secondBallLabel.get(), abilities.SecondAbility);
  const auto& enemyPowers = GameReferences::enemyPowers;
  for (std::size_t i = 0; i < references.enemyBallObjects.size(); ++i) {
    engine::GameObject* slot = references.enemyBallObjects[i].get();
    if (!slot) continue;
    // A slot without an enemy power is hidden: with 3 slots and 2 powers, the third goes off. A
    // null entry among the powers hides its slot as well.
    const bool shown = i < enemyPowers.size() && enemyPowers[i];
    slot->SetActive(shown);
    // The label list may be shorter than the slot list; a slot beyond it is shown without a name.
    if (shown && i < references.enemyBallLabels.size()) {
      if (engine::Text* label = references.enemyBallLabels[i].get()) label->SetText(enemyPowers[i]->Name);
    }
  }
}

void HomeUIStart::Hide() {
  // Cleared at once, while the container stays active until its slide down has ended.
  IsOpen = false;
  engine::RectTransform* container = references.container.get();
  if (!container) return;
  engine::Tweens::Kill(container);
  engine::DOAnchorPosY(container, ParkedY, SlideDuration)
      .SetEase(engine::Ease::InBack)
      .OnComplete([panel = engine::Ref<engine::RectTransform>(container)] {
        if (engine::RectTransform* object = panel.get()) object->gameObject()->SetActive(false);
      });
}

void HomeUIStart::ShowPowers(bool shown) {
  ArePowersShown = shown;
  if (engine::GameObject* powers = references.powerObject.get()) powers->SetActive(shown);
  // Only the height changes, and the width is kept. The 100 units added for the powers match the
  // extra 100 of the step down, -310 against -210.
  if (engine::RectTransform* container = references.container.get())
    container->SetSizeDelta({container->sizeDelta().x, shown ? 400.0f : 300.0f});
}

void HomeUIStart::CALLBACK_BUTTON_ChangePowers() {
  if (engine::RectTransform* container = references.container.get()) {
    engine::Tweens::Kill(container);
    // The panel steps aside but is not closed: IsOpen stays true, and a later Show brings the
    // container back to 0 and the close button with it.
    engine::DOAnchorPosY(container, ArePowersShown ? PowersStepDownY : StepDownY, StepDownDuration);
  }
  if (engine::GameObject* close = references.closeButton.get()) close->SetActive(false);
  const HomeManager* home = HomeManager::Instance();
  if (HomeUIPowers* powers = home ? home->references.powers.get() : nullptr) powers->Show();
}

void HomeUIStart::CALLBACK_BUTTON_Close() {
  const HomeManager* home = HomeManager::Instance();
  if (HomeUIMain* menu = home ? home->references.mainUi.get() : nullptr) menu->OnCloseSubMenu();
  Hide();
}

void HomeUIStart::CALLBACK_BUTTON_StartGame() {
  HomeManager* home = HomeManager::Instance();
  if (!home) return;
  // A level cleared before starts straight away, without a look at the lootbox slots or the player
  // data.
  if (!IsFirstClear) {
    home->StartGameLevel();
    return;
  }
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return;
  // The slots are worked out from the configured level locks and the number of worlds unlocked.
  const LootboxSlots slots{hub->Config.LootboxLevelLock,
                           static_cast<int>(hub->ProgressionSaveState.State.UnlockedWorlds.size())};
  // With no free slot the player is asked first, and confirming starts the level all the same.
  if (slots.FirstFree(hub->LootboxSaveState.State))
    home->StartGameLevel();
  else
    ShowConfirmPopup();
}

void HomeUIStart::CALLBACK_BUTTON_OnConfirm() {
  if (HomeManager* home = HomeManager::Instance()) home->StartGameLevel();
}

void HomeUIStart::CALLBACK_BUTTON_OnComebackLater() { HideConformPopup(); }

void HomeUIStart::ShowConfirmPopup() {
  if (engine::GameObject* popup = references.confirmPopupObject.get()) popup->SetActive(true);
  engine::RectTransform* box = references.confirmPopupTransform.get();
  if (!box) return;
  engine::Tweens::Kill(box);
  // Set after the kill, so the box rises from -400 each time, even if an earlier slide was cut
  // short.
  box->SetAnchoredPosition({0.0f, ConfirmParkedY});
  engine::DOAnchorPosY(box, 0.0f, SlideDuration).SetEase(engine::Ease::OutBack);
}

void HomeUIStart::HideConformPopup() {
  engine::RectTransform* box = references.confirmPopupTransform.get();
  // With no box to slide there is no tween end to wait for, so the popup goes off immediately.
  if (!box) {
    if (engine::GameObject* popup = references.confirmPopupObject.get()) popup->SetActive(false);
    return;
  }
  engine::Tweens::Kill(box);
  // The popup stays active until the box is down. The callback holds its own reference to the
  // popup and tests it then.
  engine::DOAnchorPosY(box, ConfirmParkedY, SlideDuration)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([popup = references.confirmPopupObject] {
        if (engine::GameObject* object = popup.get()) object->SetActive(false);
      });
}

void HomeUIStart::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.container);
  map.Remap(references.powerObject);
  map.Remap(references.clearText);
  // The lists are walked by reference, so the stored entries themselves are remapped and not
  // copies.
  for (auto& text : references.levelName) map.Remap(text);
  map.Remap(references.rewardItemPrefab);
  map.Remap(references.firstBallLabel);
  map.Remap(references.secondBallLabel);
  for (auto& slot : references.enemyBallObjects) map.Remap(slot);
  for (auto& label : references.enemyBallLabels) map.Remap(label);
  map.Remap(references.closeButton);
  map.Remap(references.confirmPopupObject);
  map.Remap(references.confirmPopupTransform);
}

}  // namespace brelmoss
