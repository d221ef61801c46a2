#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace brelmoss {

class Building;

// The builder scene's building templates, one per building id of the buildings sheet: towers show
// their tower power's model, the other buildings and the land pieces are built from primitives.
// Each template's root carries the box the pointer picks it by, on the layer "Building".
struct BuildingTemplates {
  static constexpr const char* GroundLayer = "Ground";
  static constexpr const char* BuildingLayer = "Building";
  static constexpr int GroundLayerIndex = 8;
  static constexpr int BuildingLayerIndex = 9;
  // The icons, one per building id, drawn by scripts/make-building-icons.
  static constexpr const char* IconFolder = "buildings";

  // Names the two layers of the island, once.
  static void NameLayers();
  // The templates, under a switched-off container of the scene.
  static std::vector<engine::Ref<Building>> Build();
  // The marker over an upgradable building, switched off.
  static engine::GameObject* UpgradeIndicator();
};

}  // namespace brelmoss
