/*
 * Builds one world's strip of level tiles and works out how wide it is. Generate instantiates a
 * tile per loaded map, lets it initialize and mesh itself, shifts it, and keeps the furthest right
 * edge. That edge plus Margin becomes the width, which then sizes and centres the background.
 */
#include "game/home/HomeWorld.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace brelmoss {
namespace {

// Tiles are shifted once more after they have placed themselves, so each sits at offset.x + 30.
constexpr float TileShift = 15.0f;

}  // namespace

void HomeWorld::Generate(const std::shared_ptr<brelmoss::World>& world) {
  World = world;
  _maps.clear();
  // Starting at 0 means the width never drops below Margin: a world without usable maps gets 45.
  int right = 0;
  if (!world || world->maps.empty())
    engine::Debug::LogError("HomeWorld: world '" + (world ? world->id : std::string()) + "' has no maps to lay out");
  // A null world runs over an empty list, so the background below is still sized, in white.
  for (const auto& mapRef : world ? world->maps : std::vector<engine::AssetRef<Map>>{}) {
    const std::shared_ptr<Map> map = mapRef.shared();
    if (!map) continue;
    engine::GameObject* tileObject = references.mapPrefab.Instantiate(transform());
    HomeMap* tile = tileObject ? tileObject->GetComponent<HomeMap>() : nullptr;
    if (!tile) {
      engine::Debug::LogError("HomeWorld: the tile template of '" + world->id + "' has no HomeMap");
      continue;
    }
    tileObject->SetName(map->id);
    tile->Initialize(world, map);
    tile->GenerateMeshes();
    tileObject->transform()->SetPosition(tileObject->transform()->position() + engine::Vector3(TileShift, 0.0f, 0.0f));
    // The edge is taken from the map's offset, not the shifted position; Margin makes up for the
    // shift. With offset.x 100 and a tile 64 wide, the edge is 164 and the width 209, while the
    // tile itself spans 130 to 194.
    const float edge = map->offset.x + static_cast<float>(tile->Width());
    if (edge > static_cast<float>(right)) right = engine::Mathf::FloorToInt(edge);
    _maps.emplace_back(tile);
  }
  _width = right + Margin;
  if (engine::SpriteRenderer* background = references.backgroundSprite.get()) {
    background->transform()->SetLocalScale({static_cast<float>(_width), 1000.0f, 0.0f});
    background->transform()->SetLocalPosition({static_cast<float>(_width) * 0.5f, -2.0f, 125.0f});
    background->SetColor(world ? world->backgroundColor : engine::Color::white);
  }
}

void HomeWorld::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.backgroundSprite);
  for (auto& tile : _maps) map.Remap(tile);
}

}  // namespace brelmoss
