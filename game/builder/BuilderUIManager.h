#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/SingletonMB.h"
#include "game/builder/IslandLevel.h"
#include "game/config/RCM_BuildingsData.h"
#include "game/home/HomeUISettings.h"

namespace brelmoss {

class Building;
class UIBuildingBuiltPopup;
class UIBuildingList;
class UIBuildingPopup;
class UIBuildingTabs;

// The builder scene's screen: a menu with one tab per building category over the list of that
// category's buildings, the gem counter, the island XP gauge with its level and the building
// popups. Hidden until Init; each call is safe before it. The island calls the
// virtual reactions, which a test may record instead.
class BuilderUIManager : public SingletonMB<BuilderUIManager> {
 public:
  struct EditorReferences {
    // The gem counter.
    engine::Ref<engine::Text> FeezText;
    // The menu with the tabs and the list.
    engine::Ref<engine::GameObject> BuilderMenuContainer;
    engine::Ref<brelmoss::UIBuildingList> UIBuildingList;
    engine::Ref<brelmoss::UIBuildingTabs> UIBuildingTabs;
    // The XP gauge, filled by amount 0..1.
    engine::Ref<engine::Image> GaujeFiller;
    engine::Ref<engine::Text> XPText;
    engine::Ref<engine::Text> LvlText;
    engine::Ref<UIBuildingPopup> Popup;
    engine::Ref<UIBuildingBuiltPopup> PopupBuilt;
    engine::Ref<HomeUISettings> Settings;
  };

  EditorReferences references;

  // The island's level and XP, which the gauge shows.
  IslandLevel Island;

  // At builder start, once the island stands: the gauge shows the island's XP, the categories are
  // those of the building sheet in the order they first appear, the first one's tab opens, the
  // gem counter is set and the menu shown.
  void Init();
  // The current tab is `category`; the list holds the sheet's rows of that category (ignoring
  // case), in sheet order.
  void ChangeTab(const std::string& category);
  // The gem counter shows HardCurrency.
  void UpdateCoins();
  // The list's rows again from the current tab.
  void UpdateBuildingList();
  // The list's states and order again (after a build, an upgrade, a colour change).
  void RefreshBuildingList();
  // "xp/maxXP" and the gauge at xp / max, tinted in the shadow colour of the player's ball skin;
  // the level text "Level " + level. Animated, a gauge that would go back (a level was gained)
  // first fills up, restarts from empty and writes the new level only when it has reached its
  // place.
  void SetXP(int xp, int max, int level, bool animate);
  // The detail popup of a standing building.
  virtual void OpenBuildingDetail(Building& building);
  // The popup that celebrates a unique building just placed.
  virtual void OpenBuildingBuiltPopup(Building& building);
  // The menu shows.
  virtual void OpenBuilder();
  // After a paid build; it shows nothing.
  void ShowNotif(Building& building);

  const std::string& CurrentTab() const { return _currentTab; }

  // The settings popup, from the screen's settings button.
  void ShowSettings();

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  // The menu stays hidden until the island stands.
  void Awake() override;

 private:
  std::string _currentTab;
  std::vector<std::shared_ptr<const RCM_BuildingsData>> _buildings;
  engine::Tween _xpTween;
};

}  // namespace brelmoss
