#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/app/SnapScrollView.h"
#include "game/home/HomeUIPowerScrollItem.h"

namespace brelmoss {

// The powers screen of the old variant's home: a snapping carousel of every ball power (owned
// ones first), the details of the power in view, and the two equipped ball powers. The player
// unlocks a power and raises its level with fragments and stars, priced by the server config
// object's AbilityFragmentCost and AbilityStarCost (index: the current level, 0 being the unlock),
// and picks the two powers equipped (AbilitySaveData.FirstAbility and SecondAbility).
//
// A power rises while both price lists hold a price for its level; a level past the shorter list
// is the last one.
class HomeUIPowers : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // Unfolds and folds.
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Text> starText;
    engine::Ref<engine::Text> ballNameText;
    engine::Ref<engine::Text> ballDescriptionText;
    // The two equipped powers: their pictures, the names beside them, the slot buttons (taps only
    // while a slot is being chosen) and the containers that shake meanwhile.
    engine::Ref<engine::Image> firstBallImage;
    engine::Ref<engine::Image> secondBallImage;
    engine::Ref<engine::Text> firstBallLabel;
    engine::Ref<engine::Text> secondBallLabel;
    engine::Ref<engine::Button> firstAbilityButton;
    engine::Ref<engine::Transform> firstAbilityContainer;
    engine::Ref<engine::Button> secondAbilityButton;
    engine::Ref<engine::Transform> secondAbilityContainer;
    engine::Ref<engine::GameObject> powerDescriptionObject;
    // The prompt shown while a slot is being chosen.
    engine::Ref<engine::GameObject> powerSelectObject;
    // Copied to fly from the power in view to its slot.
    engine::Ref<engine::Image> powerSelectImage;
    engine::Ref<SnapScrollView> scrollView;
    // The element template in the carousel's content, kept hidden.
    engine::Ref<HomeUIPowerScrollItem> prefab;
    // The badge on the home menu's button.
    engine::Ref<engine::GameObject> notificationObject;
    engine::Ref<engine::Text> notificationText;
    engine::Ref<engine::GameObject> insufficientFragmentsObject;
    engine::Ref<engine::GameObject> lockedObject;
    engine::Ref<engine::GameObject> progressObject;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::GameObject> levelUpButton;
    engine::Ref<engine::GameObject> levelUpDisabledButton;
    std::vector<engine::Ref<engine::Text>> levelUpText;
    std::vector<engine::Ref<engine::Text>> levelUpPriceText;
    engine::Ref<engine::GameObject> useButton;
  };

  EditorReferences references;

  // One element per ball power; a second call does nothing.
  void Initialize();
  // Opens the screen on the first equipped power.
  void Show();
  void Hide();
  // The equipped powers' pictures and names.
  void RefreshCurrentPowers();
  // The stars, then every element's level, look and order; the element in view stays in view.
  void RefreshButtons();
  // Element i was tapped: the carousel glides to it.
  void OnSelectSkin(int i);
  // The carousel stopped on element i: the details follow it.
  void OnScrollToIndex(int i);
  // Name, description, progress and buttons of the power in view; ends a slot choice.
  void UpdateCurrentItemInformations();
  // The slot choice opens: the slots take taps and shake, the prompt replaces the description.
  void StartSelectingPower();
  void StopSelectingPower();
  // The badge: hidden for a count of 0 or below, else showing it.
  void SetNotificationCount(int val);

  // Opens the slot choice for the power in view.
  void CALLBACK_BUTTON_OnUse();
  // Pays the next level of the power in view with fragments and stars, or shows the shortage.
  void CALLBACK_BUTTON_OnLevelUp();
  // The power in view goes into the first (second) slot; the other slot takes the old one when the
  // power was there.
  void CALLBACK_BUTTON_OnSelectAsFirst();
  void CALLBACK_BUTTON_OnSelectAsSecond();
  // Back to the level start panel when it is open, else to the home menu.
  void CALLBACK_BUTTON_Close();

  bool IsChangingPower() const { return _isChangingPower; }
  const std::vector<engine::Ref<HomeUIPowerScrollItem>>& Items() const { return _currentItems; }
  int CurrentIndex() const { return _currentIndex; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  HomeUIPowerScrollItem* ItemAt(int index) const;
  void SelectAs(bool first);

  std::vector<engine::Ref<HomeUIPowerScrollItem>> _currentItems;
  int _currentIndex = 0;
  engine::Ref<HomeUIPowerScrollItem> _item;
  bool _isChangingPower = false;
  bool _initialized = false;
};

}  // namespace brelmoss
