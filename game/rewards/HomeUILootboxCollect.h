#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "game/rewards/Chest.h"
#include "game/rewards/ContentsClaim.h"
#include "game/rewards/HomeUILootboxCollectItem.h"
#include "game/rewards/LootboxParameters.h"

namespace brelmoss {

// The new variant's opening screen, on the chest manager's persistent canvas so that it also plays
// over the shop: a chest drops in and opens on a tap, each item flies out on a further tap, then a
// summary shows them all and the next tap closes. With shop chests still to open it stays up and
// the next chest drops into it.
class HomeUILootboxCollect : public engine::MonoBehaviour, public LootboxOpeningScreen {
 public:
  struct EditorReferences {
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The first is where the item shown flies to.
    std::vector<engine::Ref<engine::Transform>> slotTransforms;
    engine::Ref<HomeUILootboxCollectItem> collectItemPrefab;
    engine::Ref<brelmoss::Chest> Chest;
    // The tiles of the summary go under it.
    engine::Ref<engine::Transform> SummaryContainer;
    engine::Ref<engine::GameObject> TapToContinue;
  };

  EditorReferences references;
  // The chest's hop between items: power, number of jumps, duration.
  engine::Vector3 JumpAnim{10.0f, 1.0f, 0.25f};
  // The chest's scale shake between items: duration, strength, vibrato.
  engine::Vector3 ShakeAnim{0.5f, 5.0f, 10.0f};

  // The contents claim's hand-over: builds the tiles (SetReward).
  void Show(const std::vector<ItemQuantity>& items) override { SetReward(items); }
  // One hidden tile per entry at the chest; tiles of several calls before a close show together.
  void SetReward(const std::vector<ItemQuantity>& content);
  // Drops a chest of `type` in; `autoOpeningCount` shop chests will still be opened after this one.
  void Show(LootboxParameters::ChestType type, int autoOpeningCount);
  // Closes (once per show) and refreshes the home screen when there is one.
  void CALLBACK_BUTTON_Close();

  // Index of the next tile to show; 0 while the chest is still closed.
  int State() const { return _state; }
  bool AcceptsTaps() const { return _showing && !_animationRunning; }
  // Between a Show and the close that ends it.
  bool Showing() const { return _showing; }
  // Shop chests still to open after this one.
  int AutoOpeningRequestCount() const { return _autoOpeningRequestCount; }
  const std::vector<engine::Ref<HomeUILootboxCollectItem>>& Tiles() const { return _lootboxCollectItems; }

  void RemapReferences(engine::ReferenceMap& map) override;

  // Seconds after a close before the chest manager hears of it.
  static constexpr float CloseNoticeDelay = 0.2f;

 protected:
  // A press of the primary pointer opens the chest or moves the show on.
  void Update() override;

 private:
  void OpenChest();
  void ShowNextItem();
  void Showsummary();
  void Close();
  void CleanRewards();
  void Hide();
  engine::Transform* ChestTransform() const;
  engine::Transform* ChestParent() const;

  std::vector<engine::Ref<HomeUILootboxCollectItem>> _lootboxCollectItems;
  int _state = 0;
  bool _animationRunning = false;
  int _autoOpeningRequestCount = 0;
  // From a Show to the close that ends it: a second close (the button and a tap in one frame, a
  // tap after the close) must not hand the tiles on or notify the chest manager twice.
  bool _showing = false;
};

}  // namespace brelmoss
