#pragma once

#include <cstdint>

#include "game/app/GameParameters.h"
#include "game/data/AbilitySaveData.h"
#include "game/data/PlayerSaveData.h"
#include "game/data/ProgressionSaveData.h"

namespace brelmoss {

// The defaults a new player gets and an existing one gets back when they are missing, as the hub's
// Initialize applies them. Each returns true when it changed the record, which must then be saved.
// Tuning data that cannot give a default (no world, a world without maps, fewer than two ball
// powers, a missing default power) is logged as an error and that default is left out.

// The default tower power of the running variant: OldTower in the old variant; in the new one
// "T_SPEED" when speedAsFirstTower is set, else DefaultTowerParameters.
std::string DefaultTowerId(const GameParameters& parameters, bool oldVersion, bool speedAsFirstTower);

// In the new variant a stored "T_OLD" tower is cleared first. When any loadout slot is then empty,
// the default tower and the default ball powers are added to the owned powers (each unless owned
// already, at level 1), and the whole loadout is reset: the default tower, then the first two
// powers of the full ball power list.
bool ApplyLoadoutDefaults(AbilitySaveData& abilities, const GameParameters& parameters, bool oldVersion,
                          bool speedAsFirstTower);

// Without an unlocked world, a current world or a current level: the first world (added to the
// unlocked ones unless there already) and its first map become current, and the map gets its
// progression entry unless it has one.
bool ApplyFirstLevel(ProgressionSaveData& progression, const GameParameters& parameters);

// Without a ball or a character skin: both default skins, and `now` (backend Unix seconds) as the
// last event time.
bool ApplyDefaultSkins(PlayerSaveData& player, const GameParameters& parameters, std::int64_t now);

}  // namespace brelmoss
