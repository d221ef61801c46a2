#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/ItemQuantity.h"

namespace brelmoss {

// One item of the new opening screen: a gem count, or a power's or land piece's picture with its
// quantity and, for a power met for the first time, a new mark.
class HomeUILootboxCollectItem : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::GameObject> currencyRewardObject;
    engine::Ref<engine::Text> currencyQuantityText;
    engine::Ref<engine::GameObject> fragmentRewardObject;
    engine::Ref<engine::Image> fragmentIconImage;
    engine::Ref<engine::GameObject> fragmentNewObject;
    // Never filled.
    engine::Ref<engine::Text> FragmentCounter;
    engine::Ref<engine::Text> NbEarned;
  };

  EditorReferences references;

  // Fills the tile for `entry`, its texts hidden; a power reads as new when the player's record of
  // it is new, or when the player has none. Call it before the contents claim clears the marks.
  void SetContent(const ItemQuantity& entry);
  // The new mark when the power is new, the fragment counter when asked, and the quantity growing in.
  void ShowInfos(bool showFragments);
  // ShowInfos(false) after `delay` seconds.
  void DelayedInfos(float delay);
  void HideInfos();

  const ItemQuantity& Item() const { return _item; }
  bool IsNew() const { return _isNew; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  engine::Routine DelayedInfosRoutine(float delay);

  ItemQuantity _item;
  bool _isNew = false;
};

}  // namespace brelmoss
