#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabRef.h"
#include "game/app/SingletonMB.h"
#include "game/home/ColorData.h"
#include "game/home/HomeCamera.h"
#include "game/home/HomeMap.h"
#include "game/home/HomeWorld.h"

namespace brelmoss {

// The home map: the worlds side by side from left to right up to the first locked one, which the
// cloud wall covers; the tiles' colours and which of them a tap may choose.
class HomeWorldMap : public SingletonMB<HomeWorldMap> {
 public:
  struct EditorReferences {
    // Template of a world's layout; its root holds a HomeWorld.
    engine::PrefabRef worldPrefab;
    // Levels that can be chosen, and those that cannot.
    ColorData pendingColor;
    ColorData nextMapColor;
    engine::Ref<engine::Transform> rightClouds;
    // Its right bound follows the laid-out worlds.
    engine::Ref<HomeCamera> camera;
  };

  EditorReferences references;

  // Lays out the tuning asset's worlds once (home scene start): each layout right of the one
  // before, up to and including the first world not unlocked. A tuning asset without worlds is
  // logged and lays out nothing.
  void GenerateWorldMap();
  // The first tile of that level, or nullptr.
  HomeMap* GetHomeMap(const std::string& mapId) const;
  // The layout under world x: the first whose right edge (running sum of widths) lies beyond x,
  // else the last; nullptr when nothing is laid out.
  HomeWorld* GetWorldAtPosition(float x) const;
  // Cleared levels (ClearTimes above 0) of the world the home screen shows.
  int GetNbLevelCleared() const;
  // Colours the tiles by the progression and, in conquest progression, sets which a tap may
  // choose and repairs a current level the player cannot reach.
  void UpdateColor();

  const std::vector<engine::Ref<HomeWorld>>& Worlds() const { return _worlds; }
  const std::vector<engine::Ref<HomeMap>>& Maps() const { return _maps; }

 private:
  void UpdateConquestColors();
  void UpdateLevelColors();

  std::vector<engine::Ref<HomeWorld>> _worlds;
  std::vector<engine::Ref<HomeMap>> _maps;
};

}  // namespace brelmoss
