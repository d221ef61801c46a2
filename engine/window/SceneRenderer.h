#pragma once

// Draws the world as a camera sees it: meshes lit by one fixed directional light (the sun, from
// the upper left behind the viewer), in instanced batches, then the transparent things far to
// near, then the flat things (sprites, lines, trails, particles, text meshes) blended over them. It draws into the
// bound framebuffer, which must be the screen's size, inside the camera's viewport.

#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/window/FontAtlas.h"
#include "engine/window/GpuMeshCache.h"
#include "engine/window/GpuTextureCache.h"
#include "engine/window/LitMeshBatches.h"
#include "engine/window/SceneContents.h"
#include "engine/window/VertexBatch.h"

namespace engine {

class SceneRenderer {
 public:
  SceneRenderer(GpuMeshCache& meshes, GpuTextureCache& textures, VertexBatch& batch, const FontAtlas& font);

  // Clears the viewport as the camera's clear flags say, then draws what the camera's culling
  // mask lets through. With no camera at all, call ClearScreen instead.
  void Render(const Camera& camera, const SceneContents& contents);
  // What the screen shows without a camera: black.
  static void ClearScreen();

 private:
  void GatherMeshes(const Camera& camera, const SceneContents& contents);
  void DrawFlatThings(const Camera& camera, const SceneContents& contents, const glm::mat4& viewProjection);

  GpuTextureCache& _textures;
  VertexBatch& _batch;
  const FontAtlas& _font;
  LitMeshBatches _lit;
  // This frame's meshes, kept from frame to frame so their room is allocated once.
  std::vector<LitMeshDraw> _opaque;
  std::vector<LitMeshDraw> _transparent;
  std::vector<std::pair<float, LitMeshDraw>> _byDistance;
  // The soft disc every particle is drawn with.
  Texture2D _disc;
};

}  // namespace engine
