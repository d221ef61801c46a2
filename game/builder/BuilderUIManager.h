#pragma once

#include "game/app/SingletonMB.h"

namespace brelmoss {

class Building;

// The builder's screen: the gem counter, the building list and the building popups. The island
// tells it when to react; each call is safe at any time, also before the screen is laid out.
class BuilderUIManager : public SingletonMB<BuilderUIManager> {
 public:
  // At builder start, once the island stands.
  virtual void Init() {}
  // The gem balance changed.
  virtual void UpdateCoins() {}
  // After a paid build; it shows nothing.
  void ShowNotif(Building& /*building*/) {}
  // A unique building was just placed.
  virtual void OpenBuildingBuiltPopup(Building& /*building*/) {}
  // What the list offers may have changed (a build, a piece used).
  virtual void RefreshBuildingList() {}
  // The player tapped a standing building.
  virtual void OpenBuildingDetail(Building& /*building*/) {}
  // The builder menu shows again after a building came from the list.
  virtual void OpenBuilder() {}
};

}  // namespace brelmoss
