/*
 * Shows one lootbox slot as empty, waiting, ready to open or locked, with one container visible
 * per state. SetContent stores a record and its asset, and UpdateContentTime derives the waiting
 * or ready state from the time left; LateUpdate repeats that while the slot waits. Both claim
 * buttons end in OpenChest, which empties the slot once Open succeeds.
 */
#include "game/home/LootboxSlotView.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "game/data/NakamaPlayerData.h"
#include "game/rewards/ItemIcon.h"
#include "game/rewards/LootboxSlots.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

bool RewardedVideoAvailable() { return platform::Ombrixkit::IsRewardedVideoAvailable(); }

}  // namespace

// The day part appears only from one full day on: 93784 seconds give "1.02:03:04", and 3725 give
// "01:02:05". Negative input reads as "00:00:00".
std::string LootboxSlotView::TimeSpanText(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const std::int64_t days = seconds / 86'400;
  char text[48];
  const auto hours = static_cast<long long>(seconds / 3600 % 24);
  const auto minutes = static_cast<long long>(seconds / 60 % 60);
  const auto rest = static_cast<long long>(seconds % 60);
  if (days > 0)
    std::snprintf(text, sizeof text, "%lld.%02lld:%02lld:%02lld", static_cast<long long>(days), hours, minutes, rest);
  else
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, rest);
  return text;
}

void LootboxSlotView::SetState(State state) {
  // UpdateContentTime calls this on every frame of a wait, so an unchanged state returns before
  // touching the containers.
  if (state == _state) return;
  _state = state;
  SetShown(references.emptyContainer, state == State::Empty);
  SetShown(references.waitingContainer, state == State::Waiting);
  SetShown(references.canOpenContainer, state == State::CanOpen);
  SetShown(references.lockedContainer, state == State::Locked);
  if (state == State::Waiting) SetShown(references.waitingUnlockButton, RewardedVideoAvailable());
}

void LootboxSlotView::SetLocked(int unlockWorld) {
  SetState(State::Locked);
  // Written even if the slot was already locked, as SetState returning early does not skip it.
  if (engine::Text* text = references.unlockWorldText.get()) text->SetText("World " + std::to_string(unlockWorld));
}

void LootboxSlotView::SetContent(const LootboxSaveData::Data& data) {
  _currentLootboxSaveData = data;
  // Stored before the lookup; if no asset is found, ClearContent takes it all back so that no
  // half-filled slot remains.
  _hasLootbox = true;
  _lootbox = FindLootbox(data);
  if (!_lootbox) {
    engine::Debug::LogError("Lootbox slot " + std::to_string(data.Slot) + ": no lootbox asset \"" + data.LootboxId +
                            "\"; the slot shows empty");
    ClearContent();
    SetState(State::Empty);
    return;
  }
  ShowIcon(references.lootboxIconWaitingImage.get(), _lootbox->Icon);
  ShowIcon(references.lootboxIconOpenImage.get(), _lootbox->Icon);
  // Picks the waiting or ready state at once instead of leaving the old one up until a later
  // frame.
  UpdateContentTime();
}

void LootboxSlotView::ClearContent() {
  _hasLootbox = false;
  _lootbox.reset();
  _currentLootboxSaveData = {};
}

void LootboxSlotView::UpdateContentTime() {
  if (!_hasLootbox || !_lootbox) return;
  const NakamaPlayerData* records = NakamaPlayerData::Instance();
  if (!records) return;
  // Measured against the server's time, not the device clock. Exactly 0 seconds left still counts
  // as waiting and shows "00:00:00"; the slot becomes ready only below zero.
  const std::int64_t remaining = RemainingSeconds(_currentLootboxSaveData, *_lootbox, records->Server().ServerTime());
  if (remaining < 0) {
    SetState(State::CanOpen);
  } else {
    SetState(State::Waiting);
    // The bars drain as time runs out: 900 seconds left of 3600 give a fill of 0.25. Both values
    // are cast to float because integer division would give 0 until the fill is full.
    if (engine::Text* timer = references.timerText.get()) timer->SetText(TimeSpanText(remaining));
    // A lootbox that opens at once has nothing left to run.
    const float fill = _lootbox->OpeningDurationInS > 0
                           ? static_cast<float>(remaining) / static_cast<float>(_lootbox->OpeningDurationInS)
                           : 0.0f;
    for (const engine::Ref<engine::Image>& bar : references.timerBarImages) {
      if (engine::Image* image = bar.get()) image->SetFillAmount(fill);
    }
  }
  // Repeated here because a video can become available or run out during the wait, when SetState
  // returns early and would not update the button.
  SetShown(references.waitingUnlockButton, _state == State::Waiting && RewardedVideoAvailable());
}

void LootboxSlotView::LateUpdate() {
  // A ready slot needs no more updates, so the polling stops with the change of state.
  if (_state == State::Waiting) UpdateContentTime();
}

void LootboxSlotView::CALLBACK_BUTTON_OnClaim() { OpenChest(); }

void LootboxSlotView::CALLBACK_BUTTON_OnClaimWithRV() {
  // The video ends later, when this view may be gone, so the callback holds a Ref and tests it. A
  // video not watched to the end changes nothing.
  platform::Ombrixkit::ShowRewardedVideo([self = engine::Ref<LootboxSlotView>(this)](bool watched) {
    LootboxSlotView* view = self.get();
    if (watched && view) view->OpenChest();
  });
}

void LootboxSlotView::OpenChest() {
  if (!_hasLootbox) return;
  // Content is cleared only after Open succeeds, so a refusal leaves the slot as it was. Once
  // cleared, a second tap stops at the check above.
  if (!Open()) return;
  ClearContent();
  SetState(State::Empty);
}

// Covers the references set up in the editor; the record and asset held at run time are not
// remapped.
void LootboxSlotView::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.emptyContainer);
  map.Remap(references.waitingContainer);
  map.Remap(references.lootboxIconWaitingImage);
  map.Remap(references.timerText);
  map.Remap(references.timerBarImages);
  map.Remap(references.waitingUnlockButton);
  map.Remap(references.canOpenContainer);
  map.Remap(references.lootboxIconOpenImage);
  map.Remap(references.lockedContainer);
  map.Remap(references.unlockWorldText);
}

}  // namespace brelmoss
