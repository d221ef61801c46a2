#pragma once

// Meshes uploaded to the GPU, keyed on the mesh's instance id and uploaded again when its
// updateCount moves. An upload nobody drew for a while is freed, so meshes that are gone (or no
// longer shown) give their memory back.

#include <epoxy/gl.h>

#include <map>

#include "engine/render/Mesh.h"

namespace engine {

class GpuMeshCache {
 public:
  // The vertex layout of every uploaded mesh, by attribute location.
  static constexpr GLuint PositionAttribute = 0;
  static constexpr GLuint NormalAttribute = 1;
  static constexpr GLuint UvAttribute = 2;
  static constexpr GLuint ColorAttribute = 3;

  struct Upload {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    unsigned updateCount = 0;
    long lastUsedFrame = 0;
  };

  GpuMeshCache() = default;
  ~GpuMeshCache();
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;

  // The mesh as uploaded now; a mesh without triangles gives an upload with no index to draw.
  const Upload& Get(const Mesh& mesh);
  // Ends a frame: frees the uploads no frame has used for a few seconds.
  void EndFrame();

 private:
  static void Fill(Upload& upload, const Mesh& mesh);
  static void Free(Upload& upload);

  std::map<int, Upload> _uploads;
  long _frame = 0;
};

}  // namespace engine
