/*
 * Sorts the enabled renderers into one list per kind, and tests a component's layer against a
 * camera's mask.
 */
#include "engine/window/SceneContents.h"

#include "engine/core/GameObject.h"

namespace engine {

SceneContents SceneContents::Gather() {
  SceneContents contents;
  // A renderer of none of these kinds is left out.
  for (Renderer* renderer : Renderer::allEnabled()) {
    if (auto* mesh = dynamic_cast<MeshRenderer*>(renderer)) {
      contents.meshes.push_back(mesh);
    } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
      contents.skinnedMeshes.push_back(skinned);
    } else if (auto* line = dynamic_cast<LineRenderer*>(renderer)) {
      contents.lines.push_back(line);
    } else if (auto* trail = dynamic_cast<TrailRenderer*>(renderer)) {
      contents.trails.push_back(trail);
    } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer)) {
      contents.sprites.push_back(sprite);
    }
  }
  contents.texts = TextMesh::allEnabled();
  contents.particleSystems = ParticleSystem::allShowing();
  return contents;
}

bool InCullingMask(int cullingMask, const Component& component) {
  // The range check comes first because shifting 32 bits by 32 or more is undefined. A mask of 5
  // has bits 0 and 2 set, so layer 2 passes and layer 1 does not.
  int layer = component.gameObject()->layer();
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1u) != 0;
}

}  // namespace engine
