#pragma once

// Everything a camera may draw, gathered once a frame from the enabled lists: the enabled
// renderers, text meshes and particle systems of active objects, in creation order. The pointers
// last until the frame's drawing ends.

#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

struct SceneContents {
  std::vector<MeshRenderer*> meshes;
  std::vector<SkinnedMeshRenderer*> skinnedMeshes;
  std::vector<LineRenderer*> lines;
  std::vector<TrailRenderer*> trails;
  std::vector<SpriteRenderer*> sprites;
  std::vector<TextMesh*> texts;
  std::vector<ParticleSystem*> particleSystems;

  static SceneContents Gather();
};

// Whether a camera with this culling mask draws the component's object.
bool InCullingMask(int cullingMask, const Component& component);

}  // namespace engine
