#pragma once

// Unlit, textured, vertex-coloured triangles gathered on the CPU and drawn in as few calls as
// possible: everything but lit meshes goes through it (lines, trails, sprites, text, particles,
// the canvases and the overlays). Triangles are drawn in the order they were added; a change of
// texture, of transform or of GL state in between needs a Flush first.

#include <epoxy/gl.h>

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/window/GlProgram.h"

namespace engine {

struct BatchVertex {
  Vector3 position;
  Vector2 uv;
  Color color;
};

class VertexBatch {
 public:
  VertexBatch();
  ~VertexBatch();
  VertexBatch(const VertexBatch&) = delete;
  VertexBatch& operator=(const VertexBatch&) = delete;

  // The transform from vertex positions to clip space for what follows (flushes first).
  void SetMatrix(const glm::mat4& toClip);
  void AddTriangle(GLuint texture, const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
  // Corners in order around the quad (either way round).
  void AddQuad(GLuint texture, const BatchVertex& a, const BatchVertex& b, const BatchVertex& c,
               const BatchVertex& d);
  // Draws what was gathered.
  void Flush();

 private:
  void Switch(GLuint texture);

  GlProgram _program;
  GLuint _vertexArray = 0;
  GLuint _vertexBuffer = 0;
  std::vector<BatchVertex> _vertices;
  GLuint _texture = 0;
  glm::mat4 _toClip{1.0f};
};

}  // namespace engine
