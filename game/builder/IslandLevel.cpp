/*
 * Mirrors the island's saved XP and level for the gauge: AddXP changes the record first, then
 * UpdateXP reads it back into _xp and _level and passes them to the screen.
 */
#include "game/builder/IslandLevel.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "game/builder/BuilderUIManager.h"
#include "game/config/DataManager.h"
#include "game/config/RCM_IslandXP.h"
#include "game/data/NakamaPlayerData.h"

namespace brelmoss {
namespace {

constexpr int kXpMaxWithoutRow = 1000000;

}  // namespace

int IslandLevel::GetXpMaxForLevel(int level) {
  const auto row = DataManager::GetElement<RCM_IslandXP>(std::to_string(std::max(1, level)));
  return row ? row->Xp() : kXpMaxWithoutRow;
}

void IslandLevel::UpdateXP(bool animate) {
  // Without player data the last values are kept and still shown.
  if (const NakamaPlayerData* hub = NakamaPlayerData::Instance()) {
    _xp = hub->BuildingSaveData.State.IslandXP;
    _level = hub->BuildingSaveData.State.IslandLevel;
  }
  if (BuilderUIManager* screen = BuilderUIManager::Instance())
    screen->SetXP(_xp, GetXpMaxForLevel(_level), _level, animate);
}

void IslandLevel::AddXP(int xp) {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) {
    engine::Debug::LogError("AddXP: no player data to add island XP to");
    return;
  }
  BuildingSaveData& island = hub->BuildingSaveData.State;
  island.IslandXP += xp;
  // XP is a running total: if level 1 asks for 100 and the record holds 90, adding 25 stores 115
  // and moves to level 2.
  if (island.IslandXP >= GetXpMaxForLevel(_level)) island.IslandLevel += 1;
  hub->BuildingSaveData.SetDirty();
  UpdateXP(true);
}

}  // namespace brelmoss
