/*
 * Copies each mesh into one interleaved vertex buffer and one index buffer behind a vertex array
 * that a draw call can bind directly. Get fills an entry when needed and stamps it with the
 * current frame; EndFrame advances that frame and frees entries whose stamp is too old. EndFrame
 * must therefore run once per frame, and the GL context must be current for every call that fills
 * or frees, the destructor included.
 */
#include "engine/window/GpuMeshCache.h"

#include <cstddef>
#include <vector>

namespace engine {
namespace {

// About five seconds at the usual frame rates.
constexpr long kIdleFrames = 150;

// Twelve packed floats, 48 bytes a vertex, with the attributes at byte offsets 0, 12, 24 and 32.
struct MeshVertex {
  float position[3];
  float normal[3];
  float uv[2];
  float color[4];
};

// Records the buffer bound to GL_ARRAY_BUFFER into the bound vertex array, so both must be bound
// first. The offset travels as a pointer because GL reads it as bytes into that buffer.
void Attribute(GLuint location, GLint size, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
  for (auto& [id, upload] : _uploads) Free(upload);
}

const GpuMeshCache::Upload& GpuMeshCache::Get(const Mesh& mesh) {
  auto [found, added] = _uploads.try_emplace(mesh.GetInstanceID());
  Upload& upload = found->second;
  // A new entry starts at count 0, which a mesh may also have, so added is tested as well.
  if (added || upload.updateCount != mesh.updateCount()) {
    Fill(upload, mesh);
    upload.updateCount = mesh.updateCount();
  }
  upload.lastUsedFrame = _frame;
  return upload;
}

void GpuMeshCache::EndFrame() {
  ++_frame;
  for (auto entry = _uploads.begin(); entry != _uploads.end();) {
    // An upload last used in frame 10 stays through 159 and is freed when the counter reaches 160.
    if (_frame - entry->second.lastUsedFrame < kIdleFrames) {
      ++entry;
      continue;
    }
    Free(entry->second);
    entry = _uploads.erase(entry);
  }
}

void GpuMeshCache::Fill(Upload& upload, const Mesh& mesh) {
  if (upload.vertexArray == 0) {
    glGenVertexArrays(1, &upload.vertexArray);
    glGenBuffers(1, &upload.vertexBuffer);
    glGenBuffers(1, &upload.indexBuffer);
    glBindVertexArray(upload.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, upload.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, upload.indexBuffer);
    Attribute(PositionAttribute, 3, offsetof(MeshVertex, position));
    Attribute(NormalAttribute, 3, offsetof(MeshVertex, normal));
    Attribute(UvAttribute, 2, offsetof(MeshVertex, uv));
    Attribute(ColorAttribute, 4, offsetof(MeshVertex, color));
  } else {
    // The vertex array remembers its index buffer, so binding it restores that; GL_ARRAY_BUFFER is
    // not part of it and needs binding by hand.
    glBindVertexArray(upload.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, upload.vertexBuffer);
  }

  // Attributes a mesh lacks read as: no normal (drawn unlit), uv 0, white.
  const auto& positions = mesh.vertices();
  const auto& normals = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& colors = mesh.colors();
  std::vector<MeshVertex> vertices(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    MeshVertex& v = vertices[i];
    v = MeshVertex{{positions[i].x, positions[i].y, positions[i].z}, {0, 0, 0}, {0, 0}, {1, 1, 1, 1}};
    if (i < normals.size()) {
      v.normal[0] = normals[i].x;
      v.normal[1] = normals[i].y;
      v.normal[2] = normals[i].z;
    }
    if (i < uv.size()) {
      v.uv[0] = uv[i].x;
      v.uv[1] = uv[i].y;
    }
    if (i < colors.size()) {
      v.color[0] = colors[i].r;
      v.color[1] = colors[i].g;
      v.color[2] = colors[i].b;
      v.color[3] = colors[i].a;
    }
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);

  const auto& triangles = mesh.triangles();
  std::vector<GLuint> indices(triangles.begin(), triangles.end());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
  upload.indexCount = static_cast<GLsizei>(indices.size());
  // Unbound so that a later index buffer binding cannot alter this vertex array.
  glBindVertexArray(0);
}

void GpuMeshCache::Free(Upload& upload) {
  if (upload.vertexArray == 0) return;
  glDeleteVertexArrays(1, &upload.vertexArray);
  glDeleteBuffers(1, &upload.vertexBuffer);
  glDeleteBuffers(1, &upload.indexBuffer);
  upload = Upload{};
}

}  // namespace engine
