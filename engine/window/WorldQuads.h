#pragma once

// The flat things of the world, as triangles in world space for the vertex batch: line and trail
// ribbons turned towards the viewer, sprites on their object's plane, text meshes, and particles
// as small discs facing the camera.

#include <epoxy/gl.h>

#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/window/FontAtlas.h"
#include "engine/window/GpuTextureCache.h"
#include "engine/window/VertexBatch.h"

namespace engine {

// Where the camera stands and how it is turned, in world space.
struct Viewer {
  Vector3 position;
  Vector3 forward;
  Vector3 right;
  Vector3 up;
  bool orthographic = false;
};

void AddLine(VertexBatch& batch, GLuint white, const LineRenderer& line, const Viewer& viewer);
void AddTrail(VertexBatch& batch, GLuint white, const TrailRenderer& trail, const Viewer& viewer);
void AddSprite(VertexBatch& batch, GpuTextureCache& textures, const SpriteRenderer& sprite);
// A line of text of font size 10 and character size 1 is one world unit high; font size 0 means 13.
void AddTextMesh(VertexBatch& batch, GLuint fontTexture, const FontAtlas& font, const TextMesh& text);
// Each particle is a disc of its start size and colour; `disc` is the disc's texture.
void AddParticles(VertexBatch& batch, GLuint disc, const ParticleSystem& system, const Viewer& viewer);

}  // namespace engine
