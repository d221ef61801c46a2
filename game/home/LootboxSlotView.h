#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LootboxSaveData.h"
#include "game/rewards/LootboxParameters.h"

namespace brelmoss {

// What both variants' lootbox slot views share: the four state containers, the countdown of a
// lootbox still opening, and its two ways of opening (the ready button, or a rewarded video while
// it waits). How a lootbox is found and opened is the variant's.
class LootboxSlotView : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::GameObject> emptyContainer;
    engine::Ref<engine::GameObject> waitingContainer;
    engine::Ref<engine::Image> lootboxIconWaitingImage;
    engine::Ref<engine::Text> timerText;
    // Their fill is the part of the opening time still to run.
    std::vector<engine::Ref<engine::Image>> timerBarImages;
    // The rewarded-video button, shown only while a video is available.
    engine::Ref<engine::GameObject> waitingUnlockButton;
    engine::Ref<engine::GameObject> canOpenContainer;
    engine::Ref<engine::Image> lootboxIconOpenImage;
    engine::Ref<engine::GameObject> lockedContainer;
    engine::Ref<engine::Text> unlockWorldText;
  };

  enum class State { None = 0, Empty = 1, Waiting = 2, CanOpen = 3, Locked = 4 };

  EditorReferences references;

  // Shows the container of `state` alone (None: none); the state in force changes nothing.
  void SetState(State state);
  // Locked until `unlockWorld` worlds are unlocked: "World {0}" with the lock value.
  void SetLocked(int unlockWorld);
  void SetEmpty() { SetState(State::Empty); }
  // Shows `data` with its asset's icon and its countdown. A record whose asset cannot be found
  // leaves the slot empty, with an error line.
  void SetContent(const LootboxSaveData::Data& data);
  // Ready (below 0 s left) or waiting, with the time left as 00:00:42 (1.02:03:04 past a day) and
  // the bars' fill; the rewarded-video button follows the video's availability.
  void UpdateContentTime();

  void CALLBACK_BUTTON_OnClaim();
  // Opens the waiting lootbox once a rewarded video has been watched; a failed or skipped video
  // leaves it waiting.
  void CALLBACK_BUTTON_OnClaimWithRV();

  State CurrentState() const { return _state; }
  // The shown asset; nullptr while the slot holds no lootbox.
  const LootboxParameters* LootBox() const { return _lootbox.get(); }
  bool HoldsLootbox() const { return _hasLootbox; }
  const LootboxSaveData::Data& ShownLootbox() const { return _currentLootboxSaveData; }

  // "hh:mm:ss", preceded by the days and a point from one day on; 0 below 0.
  static std::string TimeSpanText(std::int64_t seconds);

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  // The variant's asset for the record, or nullptr.
  virtual std::shared_ptr<LootboxParameters> FindLootbox(const LootboxSaveData::Data& data) const = 0;
  // Opens the shown lootbox; true when it was opened.
  virtual bool Open() = 0;
  void OpenChest();
  void ClearContent();
  // The countdown of a waiting lootbox, once every update of the frame is done.
  void LateUpdate() override;

  State _state = State::None;
  LootboxSaveData::Data _currentLootboxSaveData;
  bool _hasLootbox = false;
  std::shared_ptr<LootboxParameters> _lootbox;
};

}  // namespace brelmoss
