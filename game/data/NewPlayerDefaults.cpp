/*
 * Finds out which defaults a record lacks and writes them into it; saving is left to the caller,
 * who goes by the returned bool. Each Apply function first tests its own fields and returns false
 * when they are all filled, so a complete record passes through unchanged. ApplyLoadoutDefaults
 * takes its tower from DefaultTowerId.
 */
#include "game/data/NewPlayerDefaults.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"

namespace brelmoss {
namespace {

// A power already owned keeps its entry and level, so applying the defaults again adds no
// duplicate.
void AddOwnedPower(AbilitySaveData& abilities, const std::string& id) {
  if (!abilities.GetAbility(id)) abilities.Abilities.push_back({id, 1, 0});
}

}  // namespace

// The old variant is tested first, so speedAsFirstTower has no effect in it. An empty result means
// there is no default tower, and the caller must check for that before adding it as an owned
// power.
std::string DefaultTowerId(const GameParameters& parameters, bool oldVersion, bool speedAsFirstTower) {
  if (oldVersion) {
    if (!parameters.OldTower) engine::Debug::LogError("Initializing: GameParameters has no OldTower, no default tower");
    return parameters.OldTower ? parameters.OldTower->Id : std::string();
  }
  if (speedAsFirstTower) return "T_SPEED";
  if (!parameters.DefaultTowerParameters) {
    engine::Debug::LogError("Initializing: GameParameters has no DefaultTowerParameters, no default tower");
  }
  return parameters.DefaultTowerParameters ? parameters.DefaultTowerParameters->Id : std::string();
}

bool ApplyLoadoutDefaults(AbilitySaveData& abilities, const GameParameters& parameters, bool oldVersion,
                          bool speedAsFirstTower) {
  // Clearing the tower makes the test below fail, so the whole loadout is rebuilt. A stored T_OLD
  // with balls A and B ends as the default tower with the first two listed balls, even though A
  // and B were filled.
  if (!oldVersion && abilities.TowerAbility == "T_OLD") abilities.TowerAbility.clear();
  if (!abilities.TowerAbility.empty() && !abilities.FirstAbility.empty() && !abilities.SecondAbility.empty()) {
    return false;
  }
  std::string towerId = DefaultTowerId(parameters, oldVersion, speedAsFirstTower);
  if (!towerId.empty()) AddOwnedPower(abilities, towerId);
  for (const auto& power : parameters.DefaultBallParameters) {
    if (power) AddOwnedPower(abilities, power->Id);
  }
  const auto& balls = parameters.BallParameters;
  if (balls.size() < 2) {
    engine::Debug::LogError("Initializing: GameParameters lists " + std::to_string(balls.size()) +
                            " ball powers, the loadout needs two");
  }
  abilities.TowerAbility = towerId;
  // The size tests guard the indexing: with one listed power, the first slot gets its id and the
  // second becomes empty.
  abilities.FirstAbility = balls.size() > 0 && balls[0] ? balls[0]->Id : std::string();
  abilities.SecondAbility = balls.size() > 1 && balls[1] ? balls[1]->Id : std::string();
  return true;
}

bool ApplyFirstLevel(ProgressionSaveData& progression, const GameParameters& parameters) {
  // One empty field is enough: a player with unlocked worlds but no current level is put back on
  // the first map, and the unlocked worlds stay.
  if (!progression.UnlockedWorlds.empty() && !progression.CurrentLevel.empty() && !progression.CurrentWorld.empty()) {
    return false;
  }
  // Both checks of the tuning data come before the first write, so returning false also means the
  // record is untouched.
  if (parameters.Worlds.empty() || !parameters.Worlds.front()) {
    engine::Debug::LogError("Initializing: GameParameters has no first world, the player gets no first level");
    return false;
  }
  const World& world = *parameters.Worlds.front();
  if (world.maps.empty() || !world.maps.front()) {
    engine::Debug::LogError("Initializing: the first world " + world.id +
                            " has no maps, the player gets no first level");
    return false;
  }
  const std::string& levelId = world.maps.front()->id;
  auto& unlocked = progression.UnlockedWorlds;
  if (std::find(unlocked.begin(), unlocked.end(), world.id) == unlocked.end()) unlocked.push_back(world.id);
  progression.CurrentWorld = world.id;
  progression.CurrentLevel = levelId;
  progression.GetOrAddLevel(levelId);
  return true;
}

bool ApplyDefaultSkins(PlayerSaveData& player, const GameParameters& parameters, std::int64_t now) {
  // One missing skin resets both, so a stored ball skin is replaced too when the character skin is
  // empty.
  if (!player.BallSkinId.empty() && !player.CharacterSkinId.empty()) return false;
  if (!parameters.DefaultBallSkinParameters || !parameters.DefaultCharacterSkinParameters) {
    engine::Debug::LogError("Initializing: GameParameters lacks a default ball or character skin");
  }
  player.BallSkinId = parameters.DefaultBallSkinParameters ? parameters.DefaultBallSkinParameters->Id : std::string();
  player.CharacterSkinId =
      parameters.DefaultCharacterSkinParameters ? parameters.DefaultCharacterSkinParameters->Id : std::string();
  player.LastEventTime = now;
  return true;
}

}  // namespace brelmoss
