#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/ItemQuantity.h"

namespace brelmoss {

// One reward tile of the level start panel: a currency with its quantity, or a lootbox with its
// icon. Other item kinds show an empty tile.
class HomeUIStartRewardItem : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::GameObject> currencyRewardObject;
    engine::Ref<engine::Text> currencyQuantityText;
    engine::Ref<engine::GameObject> lootboxRewardObject;
    engine::Ref<engine::Image> lootboxIconImage;
  };

  EditorReferences references;

  void SetContent(const ItemQuantity* item);

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
