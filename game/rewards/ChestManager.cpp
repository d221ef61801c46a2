/*
 * Moves lootboxes from the saved record to the player and plays the animations around that.
 * CheckOpeningRequests is the hub: it opens a pending shop chest through OpenChest, and
 * OnChestClose calls it again until none is left, when it turns to the home animations. Those run
 * as two coroutines in a row, ChestWinCoroutine for the queued slots and CurrencyWinCoroutine for
 * the gems, with `_animatingHome` held from the start of the first to the end of the second. Views
 * and copies can vanish during a wait, so the coroutines hold them by Ref and look them up again
 * afterwards.
 */
#include "game/rewards/ChestManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/ReferenceMap.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/app/App.h"
#include "game/app/UIMenu.h"
#include "game/config/ABTestManager.h"
#include "game/config/DataManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUILootboxItem.h"
#include "game/home/WorldManager.h"
#include "game/rewards/Chest.h"
#include "game/rewards/ContentsClaim.h"
#include "game/rewards/HomeUILootboxCollect.h"
#include "game/rewards/HomeUILootboxCollectItem.h"
#include "game/rewards/LootboxLookups.h"

namespace brelmoss {
namespace {

using engine::Ref;
using engine::WaitForSeconds;

bool OldVersion() {
  const ABTestManager* ab = ABTestManager::Instance();
  return ab && ab->OldVersion();
}

std::string Describe(const LootboxSaveData::Data& data) {
  return "lootbox " + data.LootboxId + " (slot " + std::to_string(data.Slot) + ")";
}

}  // namespace

void ChestManager::OnPersistentAwake() {
  if (HomeUILootboxCollect* screen = References.LootboxCollect.get()) screen->gameObject()->SetActive(false);
  // RewardCo moves the reward tiles onto this canvas. The `true` includes inactive children in the
  // search.
  _canvasChild = GetComponentInChildren<engine::Canvas>(true);
  IsDebug = false;
}

void ChestManager::BuyChest(LootboxParameters::ChestType type) {
  NakamaPlayerData* records = NakamaPlayerData::Instance();
  if (!records) {
    engine::Debug::LogError("ChestManager: no player data; the shop chest is not added");
    return;
  }
  const auto& assets = App::Parameters().NewLootBoxParameters;
  const auto index = static_cast<std::size_t>(type);
  // The chest kind doubles as the index into the asset list, so the order of the list must follow
  // the enum. A kind past the end or an empty entry is refused before a record is built.
  if (index >= assets.size() || !assets[index]) {
    engine::Debug::LogError("ChestManager: no lootbox asset for chest kind " + std::to_string(static_cast<int>(type)) +
                            " in NewLootBoxParameters; the shop chest is not added");
    return;
  }
  const ProgressionSaveData& progression = records->ProgressionSaveState.State;
  LootboxSaveData::Data chest;
  chest.LootboxId = assets[index]->Id;
  chest.World = WorldManager::GetWorldIndexStatic(WorldManager::FindWorldStatic(progression.CurrentWorld).get());
  // This flag is what PendingShopChests counts and CheckOpeningRequests searches for; without it
  // the chest would not be opened from there.
  chest.FromShop = true;
  chest.Type = 0;
  chest.ClaimTime = records->Server().ServerTime();
  chest.Slot = -1;
  chest.IsNew = true;
  records->LootboxSaveState.State.Lootboxes.push_back(std::move(chest));
  records->LootboxSaveState.SetDirty();
}

bool ChestManager::OpenChest(const LootboxSaveData::Data& data, int autoOpeningCount) {
  NakamaPlayerData* records = NakamaPlayerData::Instance();
  if (!records) {
    engine::Debug::LogError("ChestManager: no player data; " + Describe(data) + " is not opened");
    return false;
  }
  // The checks that can refuse the opening all come before the record is erased, so a failure
  // costs the player nothing.
  std::vector<LootboxSaveData::Data>& held = records->LootboxSaveState.State.Lootboxes;
  const auto record = FindHeldLootbox(held, data);
  if (record == held.end()) {
    engine::Debug::LogWarning("ChestManager: " + Describe(data) + " is no longer held; it was opened already");
    return false;
  }
  const GameParameters& parameters = App::Parameters();
  const bool oldVersion = OldVersion();
  std::shared_ptr<LootboxParameters> asset;
  if (oldVersion) {
    asset = FindLootboxAsset(parameters.LootboxParameters, data.LootboxId);
  } else if ((asset = FindLootboxAsset(parameters.NewLootBoxParameters, data.LootboxId))) {
    // The world is written into the asset itself, not into a copy, so it must be set before
    // OpenLootbox runs and stays there until the next opening overwrites it.
    asset->World = data.World;
  }
  // When the id matches no asset, either variant falls back to the first entry of the older list.
  if (!asset && !parameters.LootboxParameters.empty()) asset = parameters.LootboxParameters.front().shared();
  if (!asset) {
    engine::Debug::LogError("ChestManager: no lootbox asset for " + Describe(data) + "; it stays held");
    return false;
  }
  if (!oldVersion && !DataManager::RewardInfos()) {
    engine::Debug::LogError("ChestManager: the reward tables are not loaded yet; " + Describe(data) + " stays held");
    return false;
  }
  // The record goes before the contents are shown, so a tap on the screen can never meet it again.
  held.erase(record);
  // `data` may refer to an element of this same list, so nothing after the erase may read it.
  records->LootboxSaveState.SetDirty();

  HomeUILootboxCollect* screen = References.LootboxCollect.get();
  if (!screen) engine::Debug::LogError("ChestManager: no opening screen; the contents are granted unseen");
  ClaimContents(asset->OpenLootbox(), screen);
  // The screen is shown only after the contents have been claimed.
  if (screen) screen->Show(asset->Type, autoOpeningCount);
  return true;
}

int ChestManager::PendingShopChests(const LootboxSaveData& lootboxes) {
  return static_cast<int>(std::count_if(lootboxes.Lootboxes.begin(), lootboxes.Lootboxes.end(),
                                        [](const LootboxSaveData::Data& held) { return held.FromShop; }));
}

void ChestManager::CheckOpeningRequests(bool) {
  if (const NakamaPlayerData* records = NakamaPlayerData::Instance()) {
    const LootboxSaveData& lootboxes = records->LootboxSaveState.State;
    const int pending = PendingShopChests(lootboxes);
    if (pending > 0) {
      const auto first = std::find_if(lootboxes.Lootboxes.begin(), lootboxes.Lootboxes.end(),
                                      [](const LootboxSaveData::Data& held) { return held.FromShop; });
      // A copy: opening removes the record it names.
      const LootboxSaveData::Data chest = *first;
      // With three pending, the first is opened with a count of 2. If it is refused, it stays in
      // the record and control falls through to the home animations instead of trying again, so a
      // chest that cannot be opened causes no endless loop.
      if (OpenChest(chest, pending - 1)) return;
    }
  }
  if (HomeManager::Instance()) CheckChestsAndCurrencyWin();
}

void ChestManager::CheckChestsAndCurrencyWin() {
  // A second request during the animations is dropped, since two runs would play the same queue
  // twice.
  if (_animatingHome) return;
  _animatingHome = true;
  if (HomeManager* home = HomeManager::Instance()) home->Lock(true);
  StartCoroutine(ChestWinCoroutine());
}

void ChestManager::OnChestClose() {
  // The unlock has to come first: CheckOpeningRequests may lock the home screen again for the
  // arrivals, and a later unlock would undo that.
  EndHomeAnimations();
  CheckOpeningRequests(false);
}

void ChestManager::EndHomeAnimations() {
  if (HomeManager* home = HomeManager::Instance()) home->Lock(false);
}

void ChestManager::AddWaitingSlot(HomeUILootboxItem& item) {
  engine::Debug::Log("Adding Chest");
  // Views are compared by address. A destroyed view's Ref yields null and so matches no item.
  const bool queued = std::any_of(_waitingLootboxItems.begin(), _waitingLootboxItems.end(),
                                  [&item](const Ref<HomeUILootboxItem>& waiting) { return waiting.get() == &item; });
  if (!queued) _waitingLootboxItems.emplace_back(&item);
}

void ChestManager::AnimateReward(const std::vector<Ref<HomeUILootboxCollectItem>>& collection) {
  for (std::size_t i = 0; i < collection.size(); ++i) StartCoroutine(RewardCo(collection[i], static_cast<int>(i)));
}

int ChestManager::GemCount(int moneyToLoad) {
  // For example 15 gives 1.5 and so 2 gems, 25 gives 2.5 and also 2, and 5 gives none. A negative
  // amount gives a count below one, for which the spawning loop does not run.
  return engine::Mathf::RoundToInt(static_cast<float>(moneyToLoad) / 10.0f);
}

// The manager's canvas is an overlay, whose world space is screen pixels: an element of another
// overlay is already there; anything else is seen through the scene's main camera.
engine::Vector3 ChestManager::UiPoint(const engine::GameObject& target) {
  const engine::Vector3 position = target.transform()->position();
  const engine::Canvas* canvas = target.GetComponentInParent<engine::Canvas>(true);
  const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  // A root canvas without an event camera is an overlay, so its position is used as it is. With no
  // canvas at all the object belongs to the scene and falls to the main camera. Depth is dropped
  // on all paths.
  if (root && !root->eventCamera()) return {position.x, position.y, 0.0f};
  const engine::Camera* camera = root ? root->eventCamera() : engine::Camera::main();
  if (!camera) return {position.x, position.y, 0.0f};
  const engine::Vector3 screen = camera->WorldToScreenPoint(position);
  return {screen.x, screen.y, 0.0f};
}

engine::Routine ChestManager::ChestWinCoroutine() {
  engine::Debug::Log("Checking chests...");
  // The queue is read only after this wait, so views added later in the same frame still take
  // part.
  co_await engine::WaitForEndOfFrame();
  if (!_waitingLootboxItems.empty()) co_await WaitForSeconds(0.5f);
  const engine::GameObject* playButton = References.PlayBuytton.get();
  const engine::Vector3 start = playButton ? UiPoint(*playButton) : transform()->position();
  // A copy: the views may leave the list's scene while their chests fly.
  const std::vector<Ref<HomeUILootboxItem>> waiting = _waitingLootboxItems;
  // The chests fly one at a time. A full turn takes 0.2 + 0.4 + 0.3 + 0.2 = 1.1 s, so three of
  // them need 3.3 s after the opening half second.
  for (const Ref<HomeUILootboxItem>& slotRef : waiting) {
    HomeUILootboxItem* slot = slotRef.get();
    engine::GameObject* containerTemplate = References.ChestContainer.get();
    if (!slot) continue;
    if (!containerTemplate) {
      engine::Debug::LogError("ChestManager: no flying chest template; the lootbox lands at once");
      // The slot still gets its fill animation, so a missing template costs only the flight.
      slot->AnimateContentFill();
      continue;
    }
    engine::GameObject* copy = Instantiate(containerTemplate, containerTemplate->transform()->parent());
    Ref<engine::GameObject> container = copy;
    copy->SetActive(true);
    copy->transform()->SetPosition(start);
    Ref<Chest> chest = copy->GetComponentInChildren<Chest>(true);
    if (Chest* look = chest.get()) {
      // The chest starts at zero scale before it is activated, so it grows into view instead of
      // flashing up at the template's size.
      look->transform()->SetLocalScale(engine::Vector3::zero);
      look->gameObject()->SetActive(true);
      if (const LootboxParameters* lootbox = slot->LootBox()) look->Init(lootbox->Type);
      engine::DOScale(look->transform(), 50.0f, 0.2f).SetEase(engine::Ease::OutCirc);
    }
    co_await WaitForSeconds(0.2f);
    if (Chest* look = chest.get()) look->Bump();
    co_await WaitForSeconds(0.4f);
    // The pointer taken before the waits may be stale by now, so it is fetched anew from the Ref.
    slot = slotRef.get();
    if (engine::GameObject* flying = container.get(); flying && slot) {
      if (const engine::Image* icon = slot->references.lootboxIconOpenImage.get())
        engine::DOMove(flying->transform(), UiPoint(*icon->gameObject()), 0.6f);
      // This shrink starts 0.1 s into the flight and lasts 0.2 s, so it ends just as the final
      // shrink to zero begins after the 0.3 s wait.
      if (Chest* look = chest.get())
        engine::DOScale(look->transform(), 35.0f, 0.2f).SetEase(engine::Ease::Linear).SetDelay(0.1f);
    }
    co_await WaitForSeconds(0.3f);
    if (Chest* look = chest.get()) {
      // The container is captured as a Ref by value because the callback runs after this step has
      // moved on, when the container may already be gone.
      engine::DOScale(look->transform(), 0.0f, 0.2f).OnComplete([container] {
        if (engine::GameObject* flying = container.get()) Destroy(flying);
      });
    } else if (engine::GameObject* flying = container.get()) {
      Destroy(flying);
    }
    if (HomeUILootboxItem* landed = slotRef.get()) landed->AnimateContentFill();
    co_await WaitForSeconds(0.2f);
  }
  _waitingLootboxItems.clear();
  // The home screen is still locked here; CurrencyWinCoroutine unlocks it and clears
  // `_animatingHome`.
  StartCoroutine(CurrencyWinCoroutine());
}

engine::Routine ChestManager::CurrencyWinCoroutine() {
  const NakamaPlayerData* records = NakamaPlayerData::Instance();
  const int moneyToLoad = records ? records->CurrencySaveState.State.MoneyToLoad : 0;
  if (moneyToLoad >= 0) co_await WaitForSeconds(0.4f);
  const int gems = GemCount(moneyToLoad);
  engine::Debug::Log(std::to_string(moneyToLoad));
  const engine::GameObject* target = References.GemTarget.get();
  const engine::Vector3 end = target ? UiPoint(*target) : transform()->position();
  if (engine::GameObject* gemTemplate = References.GemPrefab.get()) {
    for (int i = 0; i < gems; ++i) {
      engine::GameObject* gem = Instantiate(gemTemplate, gemTemplate->transform()->parent());
      gem->SetActive(true);
      auto* rect = dynamic_cast<engine::RectTransform*>(gem->transform());
      // Gems leave 0.03 s apart. Gem 10 has a lag of 0.3 s: it sets off at 0.6 s, arrives at 1.0 s
      // and has shrunk away at 1.1 s.
      const float lag = 0.03f * static_cast<float>(i);
      if (rect) {
        // Each gem first bursts to a random point within 110 units of its starting place. The
        // burst takes at most 0.3 s, so it is over before the flight to the counter begins. A
        // template without a RectTransform skips the burst but still flies.
        const engine::Vector2 burst = rect->anchoredPosition() + engine::Random::insideUnitCircle() * 110.0f;
        engine::DOAnchorPos(rect, burst, engine::Random::Range(0.2f, 0.3f)).SetEase(engine::Ease::OutQuint);
      }
      engine::DOMove(gem->transform(), end, 0.4f).SetDelay(0.3f + lag).SetEase(engine::Ease::InCubic);
      engine::DOScale(gem->transform(), 0.0f, 0.1f).SetDelay(0.7f + lag).OnComplete([held = Ref<engine::GameObject>(gem)] {
        if (engine::GameObject* done = held.get()) Destroy(done, 1.0f);
      });
    }
  } else if (gems > 0) {
    engine::Debug::LogError("ChestManager: no gem template; the gems do not fly");
  }
  // The wait does not depend on the number of gems: the count-up starts about when the first one
  // vanishes, and later ones land while it runs.
  if (moneyToLoad >= 0) co_await WaitForSeconds(0.8f);
  if (HomeManager* home = HomeManager::Instance()) home->AnimateCoins(IsDebug);
  EndHomeAnimations();
  // Cleared even when the home scene has gone meanwhile; otherwise CheckChestsAndCurrencyWin would
  // ignore all later requests.
  _animatingHome = false;
}

engine::Routine ChestManager::RewardCo(Ref<HomeUILootboxCollectItem> item, int i) {
  HomeUILootboxCollectItem* tile = item.get();
  if (!tile) co_return;
  // The tile keeps its place on the screen but no longer depends on its old parent staying active.
  // It also comes to lie on the canvas whose coordinates UiPoint returns.
  if (engine::Canvas* canvas = _canvasChild.get()) tile->transform()->SetParent(canvas->transform(), true);
  tile->HideInfos();
  const UIMenu* menu = UIMenu::Instance();
  const engine::GameObject* home = menu ? menu->references.HOME.get() : nullptr;
  if (!home) {
    // Without the scene bar there is nowhere to fly to.
    Destroy(tile->gameObject());
    co_return;
  }
  engine::Transform* button = home->transform();
  // The third child is the landing mark if the button has one; with fewer children the button
  // itself serves.
  const engine::Transform* mark = button->childCount() > 2 ? button->GetChild(2) : button;
  // Worked out before the first wait, so no pointer into the menu is used after it.
  const engine::Vector3 target = UiPoint(*mark->gameObject());
  // The index staggers the tiles: tile 3 waits 0.3 s and then the common 0.3 s, so it leaves at
  // 0.6 s. It starts to shrink 0.15 s into its flight and is destroyed at about 0.85 s.
  co_await WaitForSeconds(0.1f * static_cast<float>(i));
  co_await WaitForSeconds(0.3f);
  if (!item) co_return;
  engine::DOMove(item->transform(), target, 0.3f);
  co_await WaitForSeconds(0.15f);
  if (!item) co_return;
  engine::DOScale(item->transform(), 0.0f, 0.1f);
  co_await WaitForSeconds(0.1f);
  if (HomeUILootboxCollectItem* done = item.get()) Destroy(done->gameObject());
}

void ChestManager::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(References.LootboxCollect);
  map.Remap(References.ChestContainer);
  map.Remap(References.GemPrefab);
  map.Remap(References.GemTarget);
  map.Remap(References.PlayBuytton);
  map.Remap(_canvasChild);
  // The queued slot views go through the map as well, along with the canvas found on waking.
  map.Remap(_waitingLootboxItems);
}

}  // namespace brelmoss
