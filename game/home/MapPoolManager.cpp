/*
 * Answers mesh lookups by name from a map first and from a scan of the configured list second, so
 * a name is scanned for only until it is found; misses are not remembered.
 */
#include "game/home/MapPoolManager.h"

#include <algorithm>

namespace brelmoss {

void MapPoolManager::Awake() { DontDestroyOnLoad(gameObject()); }

std::shared_ptr<engine::Mesh> MapPoolManager::GetMesh(const std::string& name) {
  if (auto cached = _cache.find(name); cached != _cache.end()) return cached->second;
  const auto& meshes = references.MapMeshes;
  auto found = std::find_if(meshes.begin(), meshes.end(), [&name](const auto& mesh) { return mesh && mesh->name == name; });
  if (found == meshes.end()) return nullptr;
  _cache[name] = *found;
  return *found;
}

}  // namespace brelmoss
