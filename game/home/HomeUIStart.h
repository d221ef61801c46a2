#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/home/HomeUIStartRewardItem.h"

namespace brelmoss {

// The old variant's level start panel: the level's label and clear count, the rewards of this
// clear, the equipped and the opponents' ball powers, and a start button that asks first when a first clear would find every
// unlocked lootbox slot taken.
class HomeUIStart : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::GameObject> powerObject;
    engine::Ref<engine::Text> clearText;
    std::vector<engine::Ref<engine::Text>> levelName;
    // Hidden; each reward tile is a copy of it under the same parent.
    engine::Ref<HomeUIStartRewardItem> rewardItemPrefab;
    // The powers are named until the power assets carry their icons.
    engine::Ref<engine::Text> firstBallLabel;
    engine::Ref<engine::Text> secondBallLabel;
    // Parallel: the opponents' power slots and their names.
    std::vector<engine::Ref<engine::GameObject>> enemyBallObjects;
    std::vector<engine::Ref<engine::Text>> enemyBallLabels;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> confirmPopupObject;
    engine::Ref<engine::RectTransform> confirmPopupTransform;
  };

  EditorReferences references;
  bool IsOpen = false;
  bool ArePowersShown = true;
  bool IsFirstClear = false;

  // Parks the panel below the screen.
  void Initialize();
  // Shows level `mapId`: "Level w-m", "Cleared: n" unless it has never been won, and a tile for
  // each reward of this clear (first-time or re-clear).
  void SetLevel(const std::string& mapId);
  void Show();
  void Hide();
  // Whether the opponents bring a third power: the powers block and the panel's height follow.
  void ShowPowers(bool shown);
  // The panel steps down out of the way and the powers screen opens; closing it brings the panel
  // back.
  void CALLBACK_BUTTON_ChangePowers();
  void CALLBACK_BUTTON_Close();
  // A re-clear starts at once; a first clear asks when no unlocked lootbox slot is free.
  void CALLBACK_BUTTON_StartGame();
  void CALLBACK_BUTTON_OnConfirm();
  void CALLBACK_BUTTON_OnComebackLater();
  void ShowConfirmPopup();
  void HideConformPopup();

  void RemapReferences(engine::ReferenceMap& map) override;

  const std::vector<engine::Ref<HomeUIStartRewardItem>>& RewardItems() const { return _rewardItems; }

 private:
  void ShowRewards(const std::vector<ItemQuantity>& rewards);

  std::vector<engine::Ref<HomeUIStartRewardItem>> _rewardItems;
};

}  // namespace brelmoss
