#pragma once

#include <string>

#include "game/config/ABTestManager.h"
#include "game/data/ProgressionSaveData.h"
#include "game/home/WorldLookups.h"

namespace brelmoss {

// How the progression record moves through the worlds, in level progression (maps one after
// another) and conquest progression (maps opened by neighbour links, the next world once every map
// of a world has been played). The functions change the record in place and never mark it dirty:
// the caller does, when they report a change.
namespace ProgressionRules {

// Level progression: a tap may make the map current once the map before it has been cleared. The
// very first map is its own previous map.
bool IsPlayableMap(const WorldList& worlds, const ProgressionSaveData& progression, const std::string& mapId);

// Applies the first clear of `clearedLevelId` (a victory on a level whose entry had no clear yet).
// Level progression: the next map becomes current, gets an entry when it has none, and its world is
// unlocked. Conquest progression: when the cleared level's world is complete the next world is
// unlocked; the current level stays. Returns whether a world opened.
bool ApplyFirstClear(const WorldList& worlds, ProgressionSaveData& progression, PROGRESSION_TYPE type,
                     const std::string& clearedLevelId);

// Unlocks `world` unless it already is: its id joins UnlockedWorlds, its first map becomes the
// current level and it becomes the current world, "UnlockWorld" is sent and
// GameReferences::hasUnlockedNewWorld is set. Returns whether it was newly unlocked.
bool UnlockWorld(ProgressionSaveData& progression, const World& world);

// A tap on a tile the rules allow: the map and its world become current.
void SelectLevel(ProgressionSaveData& progression, const World& world, const Map& map);

}  // namespace ProgressionRules
}  // namespace brelmoss
