#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/app/SnapScrollView.h"
#include "game/home/HomeUIAchievementInformations.h"
#include "game/home/HomeUISkinScrollItem.h"

namespace brelmoss {

class PlayerSaveData;

// A skin screen of the old variant's home: the whole catalogue of one kind of skin in a snapping
// carousel, unlocked skins first; the skin in use is marked, skins not seen yet carry a mark that
// goes once they are looked at, a locked skin explains its achievement, an unlocked skin can be
// used, and a locked one tried until the next match after a rewarded video. HomeUIBalls and
// HomeUIHeroes are the two kinds.
class HomeUISkins : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // Unfolds and folds.
    engine::Ref<engine::Transform> container;
    engine::Ref<SnapScrollView> scrollView;
    // The item template in the carousel's content, kept hidden.
    engine::Ref<HomeUISkinScrollItem> prefab;
    engine::Ref<HomeUIAchievementInformations> achievement;
    // The badge on the home menu's button.
    engine::Ref<engine::GameObject> notificationObject;
    engine::Ref<engine::Text> notificationText;
    engine::Ref<engine::GameObject> tryButton;
    engine::Ref<engine::GameObject> useButton;
  };

  EditorReferences references;

  // Once, at the home scene's start: one item per catalogue skin; a second call does nothing.
  void Initialize();
  // Opens the screen on the skin in use.
  void Show();
  void Hide();
  // Sorts the items (unlocked first, each group in catalogue order), marks them and centres the
  // skin in use.
  void RefreshButtons();
  // The carousel stopped on item i: the achievement panel, the buttons and the new mark follow it.
  void OnScrollToIndex(int i);
  // Item i was tapped: the carousel glides to it.
  void OnSelectSkin(int i);
  // The badge: hidden for n of 0 or below, else showing n.
  void SetNotificationCount(int n);

  void CALLBACK_BUTTON_Close();
  // The skin in view becomes the chosen skin, ending any trial.
  void CALLBACK_BUTTON_OnUseSkin();
  // After a watched rewarded video, the skin in view is tried until the next match starts.
  void CALLBACK_BUTTON_OnTrySkin();

  const std::vector<engine::Ref<HomeUISkinScrollItem>>& Items() const { return _currentItems; }
  int CurrentIndex() const { return _currentIndex; }

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  // The copies of the template for this kind's catalogue.
  virtual std::vector<engine::Ref<HomeUISkinScrollItem>> BuildItems(const std::function<void(int)>& onClick) = 0;
  // The skin of this kind in use: the trial one when set, else the chosen one.
  virtual std::string CurrentSkin(const PlayerSaveData& player) const = 0;
  virtual void SetChosen(PlayerSaveData& player, const std::string& id) const = 0;
  virtual void SetTrial(PlayerSaveData& player, const std::string& id) const = 0;
  // What the home screen redraws after a change of this kind of skin.
  virtual void RefreshHome() const = 0;
  virtual const char* ScreenName() const = 0;

 private:
  HomeUISkinScrollItem* ItemAt(int index) const;
  // The use and try buttons both end with these.
  void AfterChange();

  std::vector<engine::Ref<HomeUISkinScrollItem>> _currentItems;
  int _currentIndex = 0;
  bool _initialized = false;
};

// The ball skins: the player's colour and the model in the main ball.
class HomeUIBalls : public HomeUISkins {
 protected:
  std::vector<engine::Ref<HomeUISkinScrollItem>> BuildItems(const std::function<void(int)>& onClick) override;
  std::string CurrentSkin(const PlayerSaveData& player) const override;
  void SetChosen(PlayerSaveData& player, const std::string& id) const override;
  void SetTrial(PlayerSaveData& player, const std::string& id) const override;
  void RefreshHome() const override;
  const char* ScreenName() const override { return "HomeUIBalls"; }
};

// The character skins: the figure on the main tower and on the home map.
class HomeUIHeroes : public HomeUISkins {
 protected:
  std::vector<engine::Ref<HomeUISkinScrollItem>> BuildItems(const std::function<void(int)>& onClick) override;
  std::string CurrentSkin(const PlayerSaveData& player) const override;
  void SetChosen(PlayerSaveData& player, const std::string& id) const override;
  void SetTrial(PlayerSaveData& player, const std::string& id) const override;
  void RefreshHome() const override;
  const char* ScreenName() const override { return "HomeUIHeroes"; }
};

}  // namespace brelmoss
