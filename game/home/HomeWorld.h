#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/io/PrefabRef.h"
#include "engine/render/SpriteRenderer.h"
#include "game/home/HomeMap.h"
#include "game/home/World.h"

namespace brelmoss {

// One world laid out on the home map: a tile per level over a background in the world's colour.
class HomeWorld : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // Template of a tile; its root holds a HomeMap.
    engine::PrefabRef mapPrefab;
    engine::Ref<engine::SpriteRenderer> backgroundSprite;
  };
  // Room around the tiles: they stand 30 right of their offset, and 15 stay free right of the last.
  static constexpr int Margin = 45;

  EditorReferences references;
  std::shared_ptr<brelmoss::World> World;

  // Builds a tile per map of `world`, in order, and sizes the layout: Width = the rightmost tile
  // edge (offset.x + texture width, floored) + Margin. A world without maps is logged and gets
  // no tile.
  void Generate(const std::shared_ptr<brelmoss::World>& world);

  const std::vector<engine::Ref<HomeMap>>& GetMaps() const { return _maps; }
  int Width() const { return _width; }

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  std::vector<engine::Ref<HomeMap>> _maps;
  int _width = 0;
};

}  // namespace brelmoss
