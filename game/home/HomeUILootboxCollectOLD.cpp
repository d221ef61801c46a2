/*
 * Shows a list of rewards on tiles that are made once and reused for later openings. Initialize
 * has to run first, as SetReward and Show only walk the tiles it made. Filling comes before
 * showing, because Show pops in just the tiles SetReward switched on. The _showing flag guards
 * both the end of the fade-out and repeated closing.
 */
#include "game/home/HomeUILootboxCollectOLD.h"

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/home/HomeManager.h"

namespace brelmoss {

void HomeUILootboxCollectOLD::Show(const std::vector<ItemQuantity>& items) {
  SetReward(items);
  Show();
}

void HomeUILootboxCollectOLD::Initialize() {
  HomeUILootboxCollectItemOLD* prefab = references.collectItemPrefab.get();
  if (!prefab) {
    engine::Debug::LogError("HomeUILootboxCollectOLD: no tile template; openings show nothing");
    return;
  }
  for (const engine::Ref<engine::Transform>& position : references.slotTransforms) {
    // Tiles are numbered by the positions that are set: with the second of three empty, tile 1
    // sits at the third.
    if (!position) continue;
    HomeUILootboxCollectItemOLD* tile = Instantiate(prefab, position.get());
    tile->gameObject()->SetActive(false);
    _lootboxCollectItems.emplace_back(tile);
  }
}

void HomeUILootboxCollectOLD::SetReward(const std::vector<ItemQuantity>& content) {
  for (std::size_t i = 0; i < _lootboxCollectItems.size(); ++i) {
    HomeUILootboxCollectItemOLD* tile = _lootboxCollectItems[i].get();
    if (!tile) continue;
    const bool filled = i < content.size();
    if (filled) tile->SetContent(content[i]);
    tile->gameObject()->SetActive(filled);
  }
}

void HomeUILootboxCollectOLD::Show() {
  _showing = true;
  gameObject()->SetActive(true);
  if (engine::CanvasGroup* group = references.canvasGroup.get()) {
    // Ends a fade-out that may still be running, so it can't work against the fade-in.
    engine::Tweens::Kill(group);
    group->SetAlpha(0.0f);
    engine::DOFade(group, 1.0f, 0.2f);
  }
  for (std::size_t i = 0; i < _lootboxCollectItems.size(); ++i) {
    HomeUILootboxCollectItemOLD* tile = _lootboxCollectItems[i].get();
    if (!tile) continue;
    engine::Transform* shape = tile->transform();
    engine::Tweens::Kill(shape);
    shape->SetLocalScale(engine::Vector3::zero);
    if (!tile->gameObject()->activeSelf()) continue;
    // Tile 0 starts after 0.4 s, when the screen's own fade is over, and each further tile 0.1 s
    // later: tile 3 starts at 0.7 s and is done at 0.9 s.
    engine::DOScale(shape, 1.0f, 0.2f).SetDelay(0.4f + 0.1f * static_cast<float>(i)).SetEase(engine::Ease::OutBack);
  }
}

void HomeUILootboxCollectOLD::Hide() {
  _showing = false;
  auto hide = [self = engine::Ref<HomeUILootboxCollectOLD>(this)] {
    // A Show during the fade-out sets _showing again, and the screen then stays on; the Ref covers
    // a screen destroyed in the meantime.
    if (HomeUILootboxCollectOLD* screen = self.get(); screen && !screen->_showing) screen->gameObject()->SetActive(false);
  };
  engine::CanvasGroup* group = references.canvasGroup.get();
  if (!group) {
    hide();
    return;
  }
  engine::Tweens::Kill(group);
  engine::DOFade(group, 0.0f, 0.3f).OnComplete(hide);
}

void HomeUILootboxCollectOLD::CALLBACK_BUTTON_Close() {
  // Hide clears the flag at once, so a second tap during the 0.3 s fade does not refresh the home
  // screen again.
  if (!_showing) return;
  Hide();
  if (HomeManager* home = HomeManager::Instance()) home->RefreshUI();
}

void HomeUILootboxCollectOLD::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.canvasGroup);
  map.Remap(references.slotTransforms);
  map.Remap(references.collectItemPrefab);
  map.Remap(_lootboxCollectItems);
}

}  // namespace brelmoss
