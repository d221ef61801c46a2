#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/home/HomeUILootboxCollectItemOLD.h"
#include "game/rewards/ContentsClaim.h"

namespace brelmoss {

// The old variant's opening screen, part of the home scene: it fades in with every item at once,
// one tile per position; entries beyond the positions are granted but not shown.
class HomeUILootboxCollectOLD : public engine::MonoBehaviour, public OldLootboxOpeningScreen {
 public:
  struct EditorReferences {
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // One tile at each.
    std::vector<engine::Ref<engine::Transform>> slotTransforms;
    engine::Ref<HomeUILootboxCollectItemOLD> collectItemPrefab;
  };

  EditorReferences references;

  // The contents claim's hand-over: SetReward, then Show.
  void Show(const std::vector<ItemQuantity>& items) override;
  // Makes the tiles, once at home start.
  void Initialize();
  // Tile i shows entry i; tiles without an entry are hidden.
  void SetReward(const std::vector<ItemQuantity>& content);
  // Fades in over 0.2 s; the filled tiles pop in one after another.
  void Show();
  // Fades out over 0.3 s, then hides.
  void Hide();
  // Hides (once per show) and refreshes the home screen when there is one.
  void CALLBACK_BUTTON_Close();

  bool Showing() const { return _showing; }
  const std::vector<engine::Ref<HomeUILootboxCollectItemOLD>>& Tiles() const { return _lootboxCollectItems; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  std::vector<engine::Ref<HomeUILootboxCollectItemOLD>> _lootboxCollectItems;
  bool _showing = false;
};

}  // namespace brelmoss
