#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/data/ProgressionSaveData.h"
#include "game/home/WorldLookups.h"

namespace brelmoss {

// Conquest progression over the shown worlds: which maps the player can reach and which shown
// maps a tap may choose.
struct ConquestMaps {
  // Cleared maps' neighbours, the first map of every unlocked shown world (the first shown world's
  // always), then every cleared map, duplicates kept. A neighbour may lie beyond the shown worlds
  // and so have no tile.
  std::vector<std::shared_ptr<Map>> Reachable;
  // The shown maps a tap may choose, in layout order: the reached ones and the cleared ones.
  std::vector<std::shared_ptr<Map>> Attackable;
  // Set when no uncleared shown map was reached: the level after the last played one, which
  // then joins Reachable (and Attackable when it is shown).
  std::shared_ptr<Map> Fallback;

  bool IsAttackable(const Map* map) const;

  // Computes both lists for the record as it stands.
  static ConquestMaps Compute(const WorldList& worlds, const ProgressionSaveData& progression);
};

// Draws an index in [0, count).
using IndexDraw = std::function<int(int count)>;
// The engine's random source.
int DrawIndex(int count);

// When CurrentLevel is no map of a non-empty reachable list, it becomes a uniformly drawn entry of
// the list (possibly one without a tile); CurrentWorld stays. Returns whether it changed; the
// caller marks the record dirty and moves the home character and camera.
bool RepairCurrentLevel(ProgressionSaveData& progression, const ConquestMaps& maps, const IndexDraw& draw = DrawIndex);

}  // namespace brelmoss
