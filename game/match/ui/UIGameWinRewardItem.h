#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/ItemQuantity.h"

namespace brelmoss {

// One reward tile of the victory screen: an amount of currency, or a chest's picture.
class UIGameWinRewardItem : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::GameObject> currencyRewardObject;
    engine::Ref<engine::Text> currencyQuantityText;
    engine::Ref<engine::GameObject> lootboxRewardObject;
    engine::Ref<engine::Image> lootboxIconImage;
  };

  EditorReferences references;

  // Currency shows its quantity, a lootbox its icon; a reward without item or of any other kind
  // leaves the tile empty.
  void SetReward(const ItemQuantity& reward);

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
