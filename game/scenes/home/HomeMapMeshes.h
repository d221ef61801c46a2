#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/home/Map.h"

namespace brelmoss {

// The home map's tile meshes, drawn from each level's texture: "<id>_center" (the tops of the inner
// ground cells), "<id>_border" (the tops and sides of the cells on the ground's edge) and
// "<id>_water" (the shallows around that edge). Cell (x, y) of the texture stands at (x, 0, y).
struct HomeMapMeshes {
  // The three meshes of `map`; none for a map without texture.
  static std::vector<std::shared_ptr<engine::Mesh>> Build(const Map& map);
  // The meshes of every map of the tuning asset's worlds.
  static std::vector<std::shared_ptr<engine::Mesh>> BuildAll();
};

}  // namespace brelmoss
