#pragma once

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/home/Map.h"
#include "game/home/World.h"

namespace brelmoss {

// One level's tile on the home map: its ground as three meshes (top, border, water) from the
// mesh pool, coloured by the progression, and the tap that makes the level current.
class HomeMap : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // The top of the ground; its collider is the tile's tap target.
    engine::Ref<engine::MeshFilter> centerCellContainer;
    engine::Ref<engine::MeshFilter> borderCellContainer;
    engine::Ref<engine::MeshFilter> waterCellContainer;
  };

  EditorReferences references;
  std::string worldId;
  std::string id;

  // Binds the tile to its level: ids, the size of the level's texture, and local position
  // (offset.x, 0, offset.y) in its world's layout.
  void Initialize(const std::shared_ptr<World>& world, const std::shared_ptr<Map>& map);
  // Moves the tile 15 units right of its offset and gives its three parts the pooled meshes
  // id + "_center", "_water" and "_border"; a missing mesh leaves its part empty.
  void GenerateMeshes();
  // The centre of the tile in world space, as (x, depth).
  engine::Vector2 GetCenter() const;
  void SetMaterial(const std::shared_ptr<engine::Material>& center, const std::shared_ptr<engine::Material>& border);
  // A tap on the tile: a level the progression lets the player choose becomes current, and the
  // home character, colours and camera follow.
  void CALLBACK_EVENT_OnSelect();

  const std::shared_ptr<brelmoss::Map>& Map() const { return _map; }
  const std::shared_ptr<brelmoss::World>& World() const { return _world; }
  bool Attackable() const { return _attackable; }
  void SetAttackableFlag(bool attackable) { _attackable = attackable; }
  int Width() const { return _width; }
  int Height() const { return _height; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  int _width = 0;
  int _height = 0;
  std::shared_ptr<brelmoss::Map> _map;
  std::shared_ptr<brelmoss::World> _world;
  bool _attackable = false;
};

}  // namespace brelmoss
