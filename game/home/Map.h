#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/TextureRef.h"
#include "game/rewards/ItemQuantity.h"

namespace brelmoss {

// What clearing a level grants in the old variant, listed on its level start panel.
struct MapReward {
  std::vector<ItemQuantity> FirstTimeRewards;
  std::vector<ItemQuantity> ReclearRewards;

  template <class V>
  void Visit(V& v) {
    v("FirstTimeRewards", FirstTimeRewards);
    v("ReclearRewards", ReclearRewards);
  }
};

// A level: its board as a picture with one pixel per cell, and its place on the home map.
class Map {
 public:
  // Kept in the progression record. "RANDOM" makes the match generate a board instead.
  std::string id;
  // Read with the board's colour legend; its size is also the size of the level's home-map tile.
  engine::TextureRef mapTexture;
  // Participants of a match on this map, the local player included.
  int maxPlayerCount = 0;
  // Place of the level's tile inside its world on the home map: x and depth.
  engine::Vector2 offset;
  MapReward rewards;

  template <class V>
  void Visit(V& v) {
    v("id", id);
    v("mapTexture", mapTexture);
    v("maxPlayerCount", maxPlayerCount);
    v("offset", offset);
    v("rewards", rewards);
  }
};

}  // namespace brelmoss
