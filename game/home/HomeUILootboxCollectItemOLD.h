#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/ItemQuantity.h"

namespace brelmoss {

// One item of the old opening screen: a star count, or a power's picture with the new mark.
class HomeUILootboxCollectItemOLD : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::GameObject> currencyRewardObject;
    engine::Ref<engine::Text> currencyQuantityText;
    engine::Ref<engine::GameObject> fragmentRewardObject;
    engine::Ref<engine::Image> fragmentIconImage;
    engine::Ref<engine::GameObject> fragmentNewObject;
  };

  EditorReferences references;

  // Fills the tile; a power shows as new when the player has no record of it or its record is new.
  // Other item kinds show nothing.
  void SetContent(const ItemQuantity& entry);
  bool HasContent() const { return _hasContent; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  ItemQuantity _item;
  bool _hasContent = false;
};

}  // namespace brelmoss
