#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/app/SingletonMB.h"
#include "game/home/PowerChoice.h"
#include "game/home/UIPowerSelectionList.h"

namespace brelmoss {

// The new variant's loadout popup, opened by the home Start button: the world and level, the three
// equipped powers (a tower and two ball powers) with a choice list for each, and the start of the
// level.
class UIPopupPowerSelection : public SingletonMB<UIPopupPowerSelection> {
 public:
  struct EditorReferences {
    engine::Ref<UIPowerSelectionList> PowerList;
    engine::Ref<engine::GameObject> Background;
    engine::Ref<engine::Transform> Container;
    engine::Ref<engine::Text> WorldText;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Transform> TowerSelectorButton;
    // Tinted in the power's colour and named until the power assets carry icons.
    engine::Ref<engine::Image> TowerIcon;
    engine::Ref<engine::Text> TowerLabel;
    engine::Ref<engine::Transform> Bonus1SelectorButton;
    engine::Ref<engine::Text> Bonus1Label;
    engine::Ref<engine::Transform> Bonus2SelectorButton;
    engine::Ref<engine::Text> Bonus2Label;
    engine::Ref<engine::GameObject> ConfirmContainer;
    engine::Ref<engine::Transform> ConfirmPopup;
    engine::Ref<engine::ScrollRect> Scroll;
  };

  EditorReferences references;

  // "World w" and "Level n/m" of the world shown on the home map (n the first uncleared level,
  // never above m), then the popup bounces in.
  void Show();
  void Hide();
  void ShowTowerSelection();
  void ShowBonus1Selection();
  void ShowBonus2Selection();
  void HideSelection();
  // Stores `id` in the slot's field of the ability record, refreshes, closes the list, marks the
  // record dirty.
  void ChangeSelection(SELECTOR_TYPE type, const std::string& id);
  // A choice from the list: stored, then the home recolours itself and draws new opponents.
  void ChooseFromList(SELECTOR_TYPE type, const std::string& id);
  // The three slots' names and colours.
  void Refresh();
  void CALLBACK_BUTTON_StartGame();
  void CALLBACK_BUTTON_OnConfirm();
  void ShowConfirmPopup();
  void HideConformPopup();
  void CALLBACK_BUTTON_OnComebackLater();

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
