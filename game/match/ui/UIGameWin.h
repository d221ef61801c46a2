#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/match/ui/UIGameWinRewardItem.h"
#include "game/rewards/ItemQuantity.h"

namespace brelmoss {

// The victory screen: the level's rewards as tiles, the way home and the rewarded-video claim.
class UIGameWin : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // An inactive tile, copied once per reward.
    engine::Ref<UIGameWinRewardItem> rewardItemPrefab;
    engine::Ref<engine::GameObject> RVCollectButton;
    engine::Ref<engine::Text> CollectRvText;
  };

  EditorReferences references;

  // One tile per reward, in order.
  void SetReward(const std::vector<ItemQuantity>& rewards);
  // The screen shows. New variant: the claim reads "Collect x3" with the triple offer, and goes
  // when no rewarded video is available.
  void Show(bool multiply3);
  void CALLBACK_BUTTON_RestartGame();
  void CALLBACK_BUTTON_RestartWithRV();

  const std::vector<engine::Ref<UIGameWinRewardItem>>& Tiles() const { return _tiles; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  std::vector<engine::Ref<UIGameWinRewardItem>> _tiles;
};

}  // namespace brelmoss
