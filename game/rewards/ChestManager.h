#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Canvas.h"
#include "game/app/PersistentManager.h"
#include "game/data/LootboxSaveData.h"
#include "game/rewards/LootboxParameters.h"

namespace brelmoss {

class HomeUILootboxCollect;
class HomeUILootboxCollectItem;
class HomeUILootboxItem;

// The chest service, persistent from its first wake: adds shop chests to the lootbox record, opens
// saved lootboxes (grants their contents and shows them on the new opening screen), opens the
// pending shop chests one after another, and on the new variant's home screen plays the arrival of
// newly won lootboxes into their slots, then a burst of gems into the gem counter and its count-up.
// The manager and its opening screen sit on one overlay canvas drawn over every scene, so the
// screen plays over the shop too; the arrival and the gems need the home scene.
class ChestManager : public PersistentManager<ChestManager> {
 public:
  struct EditorReferences {
    // The new opening screen.
    engine::Ref<HomeUILootboxCollect> LootboxCollect;
    // Template of a flying chest: a container holding a Chest.
    engine::Ref<engine::GameObject> ChestContainer;
    // Template of one flying gem.
    engine::Ref<engine::GameObject> GemPrefab;
    // Set by the home scene: its gem-counter icon, and its play button the arriving chests start from.
    engine::Ref<engine::GameObject> GemTarget;
    engine::Ref<engine::GameObject> PlayBuytton;
  };

  EditorReferences References;
  // Handed to the home count-up, which keeps MoneyToLoad while it is set; cleared when the manager wakes.
  bool IsDebug = true;

  // Appends a shop chest of that kind (the asset of NewLootBoxParameters at the kind's index) to the
  // lootbox record, in the current world. It opens nothing: callers follow with
  // CheckOpeningRequests. A kind without an asset is logged and adds nothing.
  void BuyChest(LootboxParameters::ChestType type);
  // Opens one saved lootbox: its contents are granted and shown on the opening screen, and the
  // record leaves the lootbox record. Refused (false, logged, record kept) when the record is no
  // longer held (a second tap, a repeated video result), when no lootbox asset can be found, or
  // when the new variant's reward tables are not loaded yet.
  bool OpenChest(const LootboxSaveData::Data& data, int autoOpeningCount);
  // Opens the first pending shop chest, telling the screen how many follow; with none pending,
  // plays the home animations when a home scene is loaded, and does nothing elsewhere. The next
  // shop chest follows when the opening screen closes. The flag is not used.
  void CheckOpeningRequests(bool checkNewChestsHome);
  // Locks the home screen and plays the lootbox arrivals, then the gems and the count-up.
  void CheckChestsAndCurrencyWin();
  // The opening screen closed: unlocks the home screen and moves on to the next request.
  void OnChestClose();
  // Unlocks the home screen when there is one.
  void EndHomeAnimations();
  // Queues a slot view whose lootbox arrival is still to be played; a view already queued is not
  // queued again.
  void AddWaitingSlot(HomeUILootboxItem& item);
  // The opening screen's tiles fly to the scene bar's home button and vanish, one after another.
  void AnimateReward(const std::vector<engine::Ref<HomeUILootboxCollectItem>>& collection);

  // How many shop chests the lootbox record holds.
  static int PendingShopChests(const LootboxSaveData& lootboxes);
  // The gems that fly for `moneyToLoad` gems won: a tenth, rounded to the nearest, halves to even.
  static int GemCount(int moneyToLoad);
  // Whether the arrival and gem animations are under way.
  bool AnimatingHome() const { return _animatingHome; }
  const std::vector<engine::Ref<HomeUILootboxItem>>& WaitingSlots() const { return _waitingLootboxItems; }

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void OnPersistentAwake() override;

 private:
  // Where `target` shows on the manager's canvas (see the source file).
  static engine::Vector3 UiPoint(const engine::GameObject& target);
  engine::Routine ChestWinCoroutine();
  engine::Routine CurrencyWinCoroutine();
  engine::Routine RewardCo(engine::Ref<HomeUILootboxCollectItem> item, int i);

  std::vector<engine::Ref<HomeUILootboxItem>> _waitingLootboxItems;
  engine::Ref<engine::Canvas> _canvasChild;
  bool _animatingHome = false;
};

}  // namespace brelmoss
