#pragma once

// Textures uploaded to the GPU, keyed on the texture's instance id and uploaded again when its
// updateCount moves; filter and wrap modes follow the texture's fields at every use. An upload
// nobody drew for a while is freed.

#include <epoxy/gl.h>

#include <map>

#include "engine/render/Texture2D.h"

namespace engine {

class GpuTextureCache {
 public:
  GpuTextureCache();
  ~GpuTextureCache();
  GpuTextureCache(const GpuTextureCache&) = delete;
  GpuTextureCache& operator=(const GpuTextureCache&) = delete;

  // The GL texture of `texture`; the white texture for a null or empty one.
  GLuint Get(const Texture2D* texture);
  // One opaque white pixel: what untextured drawing samples.
  GLuint white() const { return _white; }
  // Ends a frame: frees the uploads no frame has used for a few seconds.
  void EndFrame();

 private:
  struct Upload {
    GLuint name = 0;
    unsigned updateCount = 0;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Repeat;
    bool mipmapped = false;
    long lastUsedFrame = 0;
  };

  static void Fill(Upload& upload, const Texture2D& texture);
  static void ApplySampling(Upload& upload, const Texture2D& texture);

  GLuint _white = 0;
  std::map<int, Upload> _uploads;
  long _frame = 0;
};

}  // namespace engine
