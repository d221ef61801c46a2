/*
 * Builds one map tile and turns a tap on it into a level choice. Initialize must come first: it
 * stores the map, the id and the size that GenerateMeshes, GetCenter and the tap handler use. A
 * permitted tap writes the level into the progression record and then has HomeManager update the
 * scene from that record.
 */
#include "game/home/HomeMap.h"

#include "engine/core/ReferenceMap.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Texture2D.h"
#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/home/MapPoolManager.h"
#include "game/home/WorldManager.h"

namespace brelmoss {
namespace {

// Tiles stand this far right of their offset inside their world's layout.
constexpr float TileShift = 15.0f;

// Gives null without a pool, which leaves the mesh part empty.
std::shared_ptr<engine::Mesh> Pooled(const std::string& name) {
  MapPoolManager* pool = MapPoolManager::Instance();
  return pool ? pool->GetMesh(name) : nullptr;
}

}  // namespace

void HomeMap::Initialize(const std::shared_ptr<brelmoss::World>& world, const std::shared_ptr<brelmoss::Map>& map) {
  _map = map;
  _world = world;
  worldId = world ? world->id : "";
  id = map ? map->id : "";
  const engine::Texture2D* texture = map ? map->mapTexture.get() : nullptr;
  // The texture's pixel size serves as the tile's size in world units; without a texture it is 0
  // by 0 and the centre falls on the tile's origin.
  _width = texture ? texture->width() : 0;
  _height = texture ? texture->height() : 0;
  const engine::Vector2 offset = map ? map->offset : engine::Vector2();
  transform()->SetLocalPosition({offset.x, 0.0f, offset.y});
}

void HomeMap::GenerateMeshes() {
  const engine::Vector2 offset = _map ? _map->offset : engine::Vector2();
  // The position is computed afresh from the offset, so a second call does not add the shift
  // again: an offset of 40 gives 55 each time.
  transform()->SetLocalPosition({offset.x + TileShift, 0.0f, offset.y});
  if (engine::MeshFilter* center = references.centerCellContainer.get()) {
    center->SetSharedMesh(Pooled(id + "_center"));
    auto* collider = center->gameObject()->GetComponent<engine::MeshCollider>();
    // An existing collider is reused, so generating again swaps its mesh instead of stacking a
    // second one.
    if (!collider) collider = center->gameObject()->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(center->sharedMesh());
  }
  if (engine::MeshFilter* water = references.waterCellContainer.get()) water->SetSharedMesh(Pooled(id + "_water"));
  if (engine::MeshFilter* border = references.borderCellContainer.get()) border->SetSharedMesh(Pooled(id + "_border"));
}

// Uses the world position, so the layout's own place counts: a tile at x 55 with width 20 has its
// centre at 65.
engine::Vector2 HomeMap::GetCenter() const {
  const engine::Vector3 position = transform()->position();
  return {position.x + static_cast<float>(_width) * 0.5f, position.z + static_cast<float>(_height) * 0.5f};
}

void HomeMap::SetMaterial(const std::shared_ptr<engine::Material>& center,
                          const std::shared_ptr<engine::Material>& border) {
  if (engine::MeshFilter* part = references.centerCellContainer.get()) {
    if (auto* renderer = part->gameObject()->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(center);
  }
  if (engine::MeshFilter* part = references.borderCellContainer.get()) {
    if (auto* renderer = part->gameObject()->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(border);
  }
}

void HomeMap::CALLBACK_EVENT_OnSelect() {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  WorldManager* worlds = WorldManager::Instance();
  if (!hub || !worlds || !_map || !_world) return;
  const ABTestManager* ab = ABTestManager::Instance();
  const bool conquest = ab && ab->ProgressionType() == PROGRESSION_TYPE::CONQUEST;
  ProgressionSaveData& progression = hub->ProgressionSaveState.State;
  // Conquest relies on the flag kept on the tile; the other modes, and a missing A/B manager, ask
  // WorldManager about the id.
  const bool allowed = conquest ? _attackable : worlds->IsPlayableMap(progression, id);
  if (!allowed) return;
  // The level is selected before HomeManager is called, because its three updates read
  // CurrentLevel from this record.
  ProgressionRules::SelectLevel(progression, *_world, *_map);
  hub->ProgressionSaveState.SetDirty();
  if (HomeManager* home = HomeManager::Instance()) {
    home->UpdatePlayerPosition();
    home->UpdatePlayerColor();
    home->UpdateCameraPosition(0.5f);
  }
}

void HomeMap::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.centerCellContainer);
  map.Remap(references.borderCellContainer);
  map.Remap(references.waterCellContainer);
}

}  // namespace brelmoss
