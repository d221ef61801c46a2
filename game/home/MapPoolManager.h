#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/app/SingletonMB.h"

namespace brelmoss {

// The meshes of the home map's tiles, by name (map id + "_center", "_water", "_border"). It
// survives scene loads from its wake on and keeps what it has looked up.
class MapPoolManager : public SingletonMB<MapPoolManager> {
 public:
  struct EditorReferences {
    std::vector<std::shared_ptr<engine::Mesh>> MapMeshes;
  };

  EditorReferences references;

  // The cached mesh of that name, else the first of MapMeshes with that name (then cached);
  // nullptr when none has it.
  std::shared_ptr<engine::Mesh> GetMesh(const std::string& name);

 protected:
  void Awake() override;

 private:
  std::map<std::string, std::shared_ptr<engine::Mesh>> _cache;
};

}  // namespace brelmoss
