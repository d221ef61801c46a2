/*
 * Lays the worlds out from left to right and colours their tiles by the player's progress.
 * GenerateWorldMap fills _worlds and _maps, which the lookups and UpdateColor read, so before it
 * has run they find nothing to return or colour. Colouring takes one of two paths, conquest or
 * level by level, and both choose between the player's skin colour, the pending colour and the
 * next-map colour. The conquest path can also change the saved progression and move the player and
 * camera to match.
 */
#include "game/home/HomeWorldMap.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/app/App.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/ColorManager.h"
#include "game/home/ConquestMaps.h"
#include "game/home/HomeManager.h"
#include "game/home/ProgressionRules.h"
#include "game/home/SkinManager.h"

namespace brelmoss {
namespace {

// The cloud wall stands this high, and this far into a locked world.
constexpr float CloudHeight = 25.0f;
constexpr float LockedWorldView = 50.0f;

bool IsUnlocked(const ProgressionSaveData& progression, const std::string& worldId) {
  const auto& unlocked = progression.UnlockedWorlds;
  return std::find(unlocked.begin(), unlocked.end(), worldId) != unlocked.end();
}

// Fills in the materials of the caller's own ColorData when either one is missing, and leaves a
// complete pair alone. Without a ColorManager they are made from a default material.
void EnsureMaterials(ColorData& color) {
  if (color.material && color.darkMaterial) return;
  if (ColorManager* colors = ColorManager::Instance()) {
    colors->InitializeColor(color);
    return;
  }
  color.InitializeMaterials(engine::Material());
}

// A level without an entry counts as not cleared, just like one whose ClearTimes is 0.
bool IsCleared(const ProgressionSaveData& progression, const std::string& levelId) {
  const ProgressionSaveData::Data* entry = progression.GetLevel(levelId);
  return entry && entry->ClearTimes > 0;
}

}  // namespace

void HomeWorldMap::GenerateWorldMap() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const auto& worlds = App::Parameters().Worlds;
  if (worlds.empty()) {
    engine::Debug::LogError("HomeWorldMap: the tuning asset has no worlds to lay out");
    return;
  }
  HomeCamera* camera = references.camera.get();
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    const std::shared_ptr<World> world = worlds[i].shared();
    // An unresolved world is skipped and takes no room: the next one lines up with the last world
    // really laid out.
    if (!world) continue;
    engine::GameObject* layoutObject = references.worldPrefab.Instantiate(transform());
    HomeWorld* layout = layoutObject ? layoutObject->GetComponent<HomeWorld>() : nullptr;
    // All worlds share this template, so going on to the next one would fail the same way.
    if (!layout) {
      engine::Debug::LogError("HomeWorldMap: the world template has no HomeWorld");
      return;
    }
    layoutObject->SetName(world->id);
    layout->Generate(world);
    // This has to come before the new layout is added, while back() is still the left neighbour.
    // With widths 400 and 300 the second world starts at 400 and a third at 700. The first keeps
    // the position it was instantiated with.
    if (HomeWorld* previous = _worlds.empty() ? nullptr : _worlds.back().get()) {
      const float x = previous->transform()->localPosition().x + static_cast<float>(previous->Width());
      layout->transform()->SetLocalPosition({x, 0.0f, 0.0f});
    }
    _worlds.emplace_back(layout);
    for (const auto& tile : layout->GetMaps()) _maps.push_back(tile);

    const float x = layout->transform()->localPosition().x;
    engine::Transform* clouds = references.rightClouds.get();
    // Missing player data counts as locked. The locked world has already been built, so its first
    // 50 units can be seen: if it starts at 700, the clouds and the camera's bound go to 700 + 50
    // = 750. Returning here keeps later worlds from being laid out.
    if (!hub || !IsUnlocked(hub->ProgressionSaveState.State, world->id)) {
      if (clouds) clouds->SetLocalPosition({x + LockedWorldView, CloudHeight, 0.0f});
      if (camera) camera->SetMaxX(x + LockedWorldView);
      return;
    }
    // Provisional until the loop ends, as each further world moves the clouds and the bound again.
    // If the last world is unlocked, they stay at its right edge.
    if (clouds) clouds->SetLocalPosition({x + static_cast<float>(layout->Width()), CloudHeight, 0.0f});
    if (camera) camera->SetMaxX(x + static_cast<float>(layout->Width()));
  }
}

HomeMap* HomeWorldMap::GetHomeMap(const std::string& mapId) const {
  for (const auto& tile : _maps) {
    if (tile && tile->id == mapId) return tile.get();
  }
  return nullptr;
}

// Sums widths instead of reading transforms, which takes the first layout to start at x 0. With
// widths 400 and 300, x 450 fails against 400 and passes against 700, giving the second world. An
// x of exactly 400 also belongs to the second, and a negative x to the first.
HomeWorld* HomeWorldMap::GetWorldAtPosition(float x) const {
  float sum = 0.0f;
  HomeWorld* last = nullptr;
  for (const auto& layout : _worlds) {
    if (!layout) continue;
    last = layout.get();
    if (x < sum + static_cast<float>(layout->Width())) return last;
    sum += static_cast<float>(layout->Width());
  }
  return last;
}

// Walks the progression entries and keeps those whose level is in the current world, so levels
// never played cost nothing. Without player data or a current world the count is 0.
int HomeWorldMap::GetNbLevelCleared() const {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const HomeManager* home = HomeManager::Instance();
  const World* world = home ? home->CurrentWorld().get() : nullptr;
  if (!hub || !world) return 0;
  int cleared = 0;
  for (const auto& entry : hub->ProgressionSaveState.State.Progression) {
    if (entry.ClearTimes <= 0) continue;
    const bool inWorld = std::any_of(world->maps.begin(), world->maps.end(),
                                     [&entry](const auto& map) { return map && map->id == entry.LevelId; });
    if (inWorld) ++cleared;
  }
  return cleared;
}

void HomeWorldMap::UpdateColor() {
  // Both paths read these two colours, so their materials must exist before either one runs.
  EnsureMaterials(references.pendingColor);
  EnsureMaterials(references.nextMapColor);
  const ABTestManager* ab = ABTestManager::Instance();
  // Without an ABTestManager the level colours are used.
  if (ab && ab->ProgressionType() == PROGRESSION_TYPE::CONQUEST)
    UpdateConquestColors();
  else
    UpdateLevelColors();
}

void HomeWorldMap::UpdateConquestColors() {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const SkinManager* skins = SkinManager::Instance();
  if (!hub || !skins) return;
  ProgressionSaveData& progression = hub->ProgressionSaveState.State;
  // This pointer holds the skin for as long as the reference into its Color is in use.
  const std::shared_ptr<BallSkinParameters> playerSkin = skins->GetLocalPlayerBallSkin();
  ColorData& player = playerSkin->Color;
  EnsureMaterials(player);
  const ColorData& pending = references.pendingColor;
  const ColorData& next = references.nextMapColor;

  // Computed once for all tiles and used again by the repair below, so both judge by the same
  // lists.
  const ConquestMaps maps = ConquestMaps::Compute(App::Parameters().Worlds, progression);
  for (const auto& tile : _maps) {
    if (!tile) continue;
    const bool cleared = IsCleared(progression, tile->id);
    // The attackable list holds the cleared tiles too.
    const bool attackable = maps.IsAttackable(tile->Map().get());
    // Set on every tile, not just the attackable ones, so a flag from an earlier call is taken
    // back when it no longer holds.
    tile->SetAttackableFlag(attackable);
    if (cleared)
      tile->SetMaterial(player.material, player.darkMaterial);
    else if (attackable)
      tile->SetMaterial(pending.material, pending.darkMaterial);
    else
      tile->SetMaterial(next.material, next.darkMaterial);
  }
  // When the repair reports a change, the save is marked dirty and the player and camera are
  // moved, since the current level they stand on may be another one now.
  if (RepairCurrentLevel(progression, maps)) {
    hub->ProgressionSaveState.SetDirty();
    if (HomeManager* home = HomeManager::Instance()) {
      home->UpdatePlayerPosition();
      home->UpdateCameraPosition(0.5f);
    }
  }
}

// Unlike the conquest path, this one only reads the progression and leaves the tiles' attackable
// flags alone.
void HomeWorldMap::UpdateLevelColors() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const SkinManager* skins = SkinManager::Instance();
  if (!hub || !skins) return;
  const ProgressionSaveData& progression = hub->ProgressionSaveState.State;
  const std::shared_ptr<BallSkinParameters> playerSkin = skins->GetLocalPlayerBallSkin();
  ColorData& player = playerSkin->Color;
  EnsureMaterials(player);
  const ColorData& pending = references.pendingColor;
  const ColorData& next = references.nextMapColor;
  const auto& worlds = App::Parameters().Worlds;

  for (const auto& tile : _maps) {
    if (!tile) continue;
    const bool cleared = IsCleared(progression, tile->id);
    // Tested first, so the current level keeps the pending main material even when it is cleared;
    // clearing it only turns the second material into the player's main one. A playable level that
    // is not current gets the pending main material with the next colour's main one, and the rest
    // get the next colour's pair.
    if (tile->id == progression.CurrentLevel)
      tile->SetMaterial(pending.material, cleared ? player.material : pending.darkMaterial);
    else if (cleared)
      tile->SetMaterial(player.material, player.darkMaterial);
    else if (ProgressionRules::IsPlayableMap(worlds, progression, tile->id))
      tile->SetMaterial(pending.material, next.material);
    else
      tile->SetMaterial(next.material, next.darkMaterial);
  }
}

}  // namespace brelmoss
