#pragma once

#include <string>
#include <vector>

#include "engine/io/AssetRef.h"
#include "engine/math/Color.h"
#include "game/home/Map.h"

namespace brelmoss {

// Conquest links: clearing Map makes its Neighbours reachable, in any world.
struct MapNeighbours {
  engine::AssetRef<brelmoss::Map> Map;
  std::vector<engine::AssetRef<brelmoss::Map>> Neighbours;

  template <class V>
  void Visit(V& v) {
    v("Map", Map);
    v("Neighbours", Neighbours);
  }
};

// A world: its levels in play order and the conquest links between them.
class World {
 public:
  // Kept in the progression record.
  std::string id;
  // Tint of the world's background on the home map.
  engine::Color backgroundColor;
  // maps[0] is where the world starts once unlocked.
  std::vector<engine::AssetRef<Map>> maps;
  // For a map only the first entry naming it counts.
  std::vector<MapNeighbours> Neighbours;

  template <class V>
  void Visit(V& v) {
    v("id", id);
    v("backgroundColor", backgroundColor);
    v("maps", maps);
    v("Neighbours", Neighbours);
  }
};

}  // namespace brelmoss
