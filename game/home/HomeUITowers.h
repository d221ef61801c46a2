#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/app/SnapScrollView.h"
#include "game/home/HomeUITowerSnapElement.h"

namespace brelmoss {

// The towers screen of the home menu: a snapping carousel of every tower power, where the player
// picks the tower used in matches (AbilitySaveData.TowerAbility). Every tower is available.
class HomeUITowers : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // Unfolds and folds.
    engine::Ref<engine::Transform> container;
    engine::Ref<SnapScrollView> scrollView;
    // The element template in the carousel's content, kept hidden.
    engine::Ref<HomeUITowerSnapElement> prefab;
    engine::Ref<engine::GameObject> useButton;
  };

  EditorReferences references;

  // One element per tower power; a second call does nothing. Show runs it when nothing did.
  void Initialize();
  // Opens the screen on the equipped tower.
  void Show();
  void Hide();
  // Marks the equipped tower and centres it.
  void RefreshButtons();
  // The carousel stopped on element i: the use button follows it, and its new mark goes.
  void OnScrollToIndex(int i);
  // Element i was tapped: the carousel glides to it.
  void OnSelectSkin(int i);
  // The tower in view is equipped; a tower never owned gets a level-1 entry. In the new variant,
  // where the home character and colours follow the tower, the home redraws them.
  void CALLBACK_BUTTON_OnUseSkin();
  void CALLBACK_BUTTON_Close();

  const std::vector<engine::Ref<HomeUITowerSnapElement>>& Items() const { return _currentItems; }
  int CurrentIndex() const { return _currentIndex; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  HomeUITowerSnapElement* ItemAt(int index) const;

  std::vector<engine::Ref<HomeUITowerSnapElement>> _currentItems;
  int _currentIndex = 0;
  bool _initialized = false;
};

}  // namespace brelmoss
