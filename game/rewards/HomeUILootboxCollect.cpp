/*
 * Runs the opening show as a counter moved on by taps. SetReward queues hidden tiles and Show
 * drops the chest; after that Update sends a tap to OpenChest while _state is 0 and to
 * ShowNextItem later. With n tiles, states 0 to n-1 reveal a tile, n shows the summary and n+1
 * closes. _animationRunning blocks taps during a step and is released by that step's tween
 * callback, or at once when there is nothing to animate. Callbacks hold a Ref and check it, since
 * the screen may be gone when they fire.
 */
#include "game/rewards/HomeUILootboxCollect.h"

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/home/HomeManager.h"
#include "game/rewards/ChestManager.h"

namespace brelmoss {
namespace {

// The chest falls in from this high above its resting place.
constexpr float DropHeight = 500.0f;

}  // namespace

engine::Transform* HomeUILootboxCollect::ChestTransform() const {
  brelmoss::Chest* chest = references.Chest.get();
  return chest ? chest->transform() : nullptr;
}

// Hide moves and shrinks this parent rather than the chest, so the next SetReward and Show have to
// put it back.
engine::Transform* HomeUILootboxCollect::ChestParent() const {
  engine::Transform* chest = ChestTransform();
  return chest ? chest->parent() : nullptr;
}

void HomeUILootboxCollect::SetReward(const std::vector<ItemQuantity>& content) {
  // Undoes the slide of an earlier Hide before the chest's position is read for the new tiles.
  if (engine::Transform* parent = ChestParent()) parent->SetLocalPosition(engine::Vector3::zero);
  HomeUILootboxCollectItem* prefab = references.collectItemPrefab.get();
  if (!prefab) {
    engine::Debug::LogError("HomeUILootboxCollect: no tile template; the contents are granted but not shown");
    return;
  }
  engine::Transform* chest = ChestTransform();
  for (const ItemQuantity& entry : content) {
    HomeUILootboxCollectItem* tile = Instantiate(prefab, transform());
    tile->gameObject()->SetActive(false);
    tile->SetContent(entry);
    // Tiles start wherever the chest is at this call. A Show made earlier would already have
    // raised it by DropHeight.
    if (chest) tile->transform()->SetPosition(chest->position());
    if (entry.Item) tile->gameObject()->SetName(entry.Item->Id);
    _lootboxCollectItems.emplace_back(tile);
  }
}

void HomeUILootboxCollect::Show(LootboxParameters::ChestType type, int autoOpeningCount) {
  _autoOpeningRequestCount = autoOpeningCount;
  _showing = true;
  _animationRunning = true;
  _state = 0;
  if (engine::CanvasGroup* group = references.canvasGroup.get()) {
    // A fade left over from the last close would otherwise keep pulling the alpha down after it is
    // set to 1.
    engine::Tweens::Kill(group);
    group->SetAlpha(1.0f);
  }
  if (HomeManager* home = HomeManager::Instance()) home->ToggleMainCanvas(false);
  gameObject()->SetActive(true);
  if (engine::GameObject* hint = references.TapToContinue.get()) hint->SetActive(false);
  brelmoss::Chest* chest = references.Chest.get();
  if (!chest) {
    engine::Debug::LogError("HomeUILootboxCollect: no chest to drop; the show goes on without it");
    // No drop will run to release the tap lock, so it is released here and the next tap moves on.
    _animationRunning = false;
    return;
  }
  chest->Init(type);
  if (engine::Transform* parent = ChestParent()) {
    engine::Tweens::Kill(parent);
    parent->SetLocalScale(engine::Vector3::one);
    parent->SetLocalPosition(engine::Vector3::zero);
  }
  engine::Transform* chestTransform = chest->transform();
  engine::Tweens::Kill(chestTransform);
  chestTransform->SetLocalPosition({0.0f, DropHeight, 0.0f});
  // Taps stay locked for the 0.75 seconds of the drop; the callback then lets the first tap open
  // the chest.
  engine::DOLocalMoveY(chestTransform, 0.0f, 0.75f)
      .SetEase(engine::Ease::OutBounce)
      .OnComplete([self = engine::Ref<HomeUILootboxCollect>(this)] {
        if (HomeUILootboxCollect* screen = self.get()) {
          screen->_animationRunning = false;
          screen->_state = 0;
        }
      });
}

void HomeUILootboxCollect::Update() {
  if (!AcceptsTaps() || !engine::Input::GetMouseButtonDown(0)) return;
  if (_state == 0)
    OpenChest();
  else
    ShowNextItem();
}

// Leaves _state at 0: ShowNextItem reads it as the first tile's index and then raises it. The lock
// set here keeps a second tap from opening the chest again meanwhile.
void HomeUILootboxCollect::OpenChest() {
  _animationRunning = true;
  if (engine::GameObject* hint = references.TapToContinue.get()) hint->SetActive(true);
  brelmoss::Chest* chest = references.Chest.get();
  if (!chest) {
    ShowNextItem();
    return;
  }
  chest->transform()->SetLocalPosition(engine::Vector3::zero);
  chest->Open([self = engine::Ref<HomeUILootboxCollect>(this)] {
    if (HomeUILootboxCollect* screen = self.get()) screen->ShowNextItem();
  });
}

void HomeUILootboxCollect::ShowNextItem() {
  if (engine::GameObject* hint = references.TapToContinue.get()) {
    // Finishes a punch still in progress so that the new one starts from the hint's normal scale
    // and shrinkage does not build up.
    engine::Tweens::Complete(hint->transform());
    engine::DOPunchScale(hint->transform(), {-0.3f, -0.3f, -0.3f}, 0.2f, 10, 1.0f);
  }
  const int count = static_cast<int>(_lootboxCollectItems.size());
  // With two tiles, opening the chest shows tile 0, the next tap tile 1, the third tap the summary
  // and the fourth closes. With no tiles, opening goes straight to the summary.
  if (_state < count) {
    _animationRunning = true;
    HomeUILootboxCollectItem* tile = _lootboxCollectItems[static_cast<std::size_t>(_state)].get();
    // The first tile follows the chest's own opening, so the hop, the shake and the hiding of a
    // previous tile begin with the second.
    if (_state > 0) {
      if (HomeUILootboxCollectItem* previous = _lootboxCollectItems[static_cast<std::size_t>(_state - 1)].get())
        previous->gameObject()->SetActive(false);
      if (engine::Transform* chest = ChestTransform()) {
        engine::DOLocalJump(chest, chest->localPosition(), JumpAnim.x, static_cast<int>(JumpAnim.y), JumpAnim.z);
        engine::DOShakeScale(chest, ShakeAnim.x, ShakeAnim.y, static_cast<int>(ShakeAnim.z), 90.0f, true);
      }
    }
    if (tile) {
      tile->gameObject()->SetActive(true);
      engine::Transform* tileTransform = tile->transform();
      engine::Tweens::Complete(tileTransform);
      tileTransform->SetLocalScale(engine::Vector3::zero);
      // The lock ends with this 0.2 second growth, not with the 0.8 second flight below, so a tap
      // can move on while the tile is still flying.
      engine::DOScale(tileTransform, 1.0f, 0.2f).OnComplete([self = engine::Ref<HomeUILootboxCollect>(this)] {
        if (HomeUILootboxCollect* screen = self.get()) screen->_animationRunning = false;
      });
      if (!references.slotTransforms.empty()) {
        if (engine::Transform* slot = references.slotTransforms.front().get())
          engine::DOMove(tileTransform, slot->position(), 0.8f).SetEase(engine::Ease::OutQuart);
      }
      tile->DelayedInfos(0.3f);
    } else {
      // A tile that no longer exists is passed over: the lock is released and the next tap goes to
      // the following index.
      _animationRunning = false;
    }
  } else if (_state == count) {
    Showsummary();
  } else {
    Close();
  }
  // Raised after the step, so the branches above work with the index of the step being shown.
  ++_state;
}

void HomeUILootboxCollect::Showsummary() {
  _animationRunning = true;
  engine::Transform* summary = references.SummaryContainer.get();
  for (const engine::Ref<HomeUILootboxCollectItem>& held : _lootboxCollectItems) {
    HomeUILootboxCollectItem* tile = held.get();
    if (!tile) continue;
    tile->ShowInfos(false);
    // Ends a flight or growth still in progress before the tile changes parent; otherwise the
    // tween would go on moving it inside the summary.
    engine::Tweens::Complete(tile->transform());
    if (summary) tile->transform()->SetParent(summary, false);
    tile->transform()->SetLocalScale(engine::Vector3::one);
    tile->gameObject()->SetActive(true);
    // ShowInfos has just switched this mark on for new powers; the summary keeps only the
    // quantity.
    if (engine::GameObject* mark = tile->references.fragmentNewObject.get()) mark->SetActive(false);
    if (engine::Text* counter = tile->references.FragmentCounter.get()) counter->gameObject()->SetActive(false);
  }
  engine::Transform* chest = ChestTransform();
  if (!chest) {
    _animationRunning = false;
    return;
  }
  engine::Tweens::Kill(chest);
  engine::DOLocalMoveY(chest, -30.0f, 0.3f).OnComplete([self = engine::Ref<HomeUILootboxCollect>(this)] {
    if (HomeUILootboxCollect* screen = self.get()) screen->_animationRunning = false;
  });
}

void HomeUILootboxCollect::CALLBACK_BUTTON_Close() {
  // Read before Close clears it, so a second press does not refresh the home screen again.
  const bool wasShowing = _showing;
  Close();
  if (!wasShowing) return;
  if (HomeManager* home = HomeManager::Instance()) home->RefreshUI();
}

void HomeUILootboxCollect::Close() {
  if (!_showing) return;
  // Cleared before the rest so that a repeated call returns above and the fade's callback sees the
  // show as ended.
  _showing = false;
  // While further chests are due the main canvas stays hidden, ready for the next Show.
  if (_autoOpeningRequestCount <= 0) {
    if (HomeManager* home = HomeManager::Instance()) home->ToggleMainCanvas(true);
  }
  CleanRewards();
  Hide();
}

void HomeUILootboxCollect::CleanRewards() {
  ChestManager* chests = ChestManager::Instance();
  // After the last chest the tiles are handed to the manager for its reward animation. With more
  // chests to come, or no manager, they are destroyed here, so they do not appear in the next
  // chest's summary.
  if (_autoOpeningRequestCount <= 0 && chests) {
    chests->AnimateReward(_lootboxCollectItems);
  } else {
    // Tiles closed before the summary never reached its container: they go too.
    for (const engine::Ref<HomeUILootboxCollectItem>& tile : _lootboxCollectItems) {
      if (tile) Destroy(tile->gameObject());
    }
    if (engine::Transform* summary = references.SummaryContainer.get()) {
      for (int i = 0; i < summary->childCount(); ++i) Destroy(summary->GetChild(i)->gameObject());
    }
  }
  _lootboxCollectItems.clear();
  if (brelmoss::Chest* chest = references.Chest.get()) chest->CloseInstant();
}

void HomeUILootboxCollect::Hide() {
  if (engine::Transform* chest = ChestTransform()) engine::Tweens::Kill(chest);
  if (engine::Transform* parent = ChestParent()) {
    engine::DOLocalMoveY(parent, -300.0f, 0.2f);
    engine::DOScale(parent, 0.0f, 0.2f);
  }
  // Between queued chests the screen stays visible and only the chest's parent slides away.
  if (_autoOpeningRequestCount <= 0) {
    auto hide = [self = engine::Ref<HomeUILootboxCollect>(this)] {
      // If a new Show began during the fade, _showing is true again and the screen must stay on.
      if (HomeUILootboxCollect* screen = self.get(); screen && !screen->_showing) screen->gameObject()->SetActive(false);
    };
    if (engine::CanvasGroup* group = references.canvasGroup.get())
      engine::DOFade(group, 0.0f, 0.2f).OnComplete(hide);
    else
      hide();
  }
  // The notice is the manager's, not the screen's: the fade may switch the screen off first.
  engine::Tweens::DelayedCall(CloseNoticeDelay, [] {
    if (ChestManager* chests = ChestManager::Instance()) chests->OnChestClose();
  });
}

void HomeUILootboxCollect::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.canvasGroup);
  map.Remap(references.slotTransforms);
  map.Remap(references.collectItemPrefab);
  map.Remap(references.Chest);
  map.Remap(references.SummaryContainer);
  map.Remap(references.TapToContinue);
}

}  // namespace brelmoss
