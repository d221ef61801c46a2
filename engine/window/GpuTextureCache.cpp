/*
 * Gives drawing code a GL texture name for an engine texture, filling the upload or correcting its
 * sampling on the way. Get stamps the entry with the current frame, and EndFrame, meant to run
 * once per frame, deletes those left unused. Pixel uploads and sampling changes both act on the
 * texture bound to GL_TEXTURE_2D, so each path binds before it calls ApplySampling.
 */
#include "engine/window/GpuTextureCache.h"

namespace engine {
namespace {

constexpr long kIdleFrames = 150;

GLint WrapOf(TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Repeat:
      return GL_REPEAT;
    case TextureWrapMode::Clamp:
      return GL_CLAMP_TO_EDGE;
    case TextureWrapMode::Mirror:
    // Mirroring once needs a later GL; mirroring for ever looks the same inside the picture.
    case TextureWrapMode::MirrorOnce:
      return GL_MIRRORED_REPEAT;
  }
  return GL_REPEAT;
}

}  // namespace

GpuTextureCache::GpuTextureCache() {
  const GLubyte white[4] = {255, 255, 255, 255};
  glGenTextures(1, &_white);
  glBindTexture(GL_TEXTURE_2D, _white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // GL's default minify filter wants mipmaps, and without them this single-level texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuTextureCache::~GpuTextureCache() {
  for (auto& [id, upload] : _uploads) glDeleteTextures(1, &upload.name);
  glDeleteTextures(1, &_white);
}

// Binds only when something has changed, so callers must bind the returned name themselves.
GLuint GpuTextureCache::Get(const Texture2D* texture) {
  if (!texture || texture->isEmpty()) return _white;
  auto [found, added] = _uploads.try_emplace(texture->GetInstanceID());
  Upload& upload = found->second;
  if (added || upload.updateCount != texture->updateCount()) {
    Fill(upload, *texture);
  } else if (upload.filter != texture->filterMode || upload.wrap != texture->wrapMode) {
    glBindTexture(GL_TEXTURE_2D, upload.name);
    ApplySampling(upload, *texture);
  }
  upload.lastUsedFrame = _frame;
  return upload.name;
}

void GpuTextureCache::EndFrame() {
  ++_frame;
  for (auto entry = _uploads.begin(); entry != _uploads.end();) {
    if (_frame - entry->second.lastUsedFrame < kIdleFrames) {
      ++entry;
      continue;
    }
    glDeleteTextures(1, &entry->second.name);
    entry = _uploads.erase(entry);
  }
}

void GpuTextureCache::Fill(Upload& upload, const Texture2D& texture) {
  if (upload.name == 0) glGenTextures(1, &upload.name);
  glBindTexture(GL_TEXTURE_2D, upload.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Both count rows from the bottom, so the bytes go up as they are.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.GetPixels32().data());
  upload.updateCount = texture.updateCount();
  // New pixels make the old mipmaps stale; clearing this lets ApplySampling build them again.
  upload.mipmapped = false;
  ApplySampling(upload, texture);
}

void GpuTextureCache::ApplySampling(Upload& upload, const Texture2D& texture) {
  bool mipmaps = texture.filterMode == FilterMode::Trilinear;
  // Mipmaps are built at the first trilinear use and kept. A switch to bilinear ignores them, and
  // a switch back costs no rebuild until the pixels change.
  if (mipmaps && !upload.mipmapped) {
    glGenerateMipmap(GL_TEXTURE_2D);
    upload.mipmapped = true;
  }
  GLint magnify = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  // Only the minify filter may name mipmaps; GL rejects such a value for magnifying.
  GLint minify = mipmaps ? GL_LINEAR_MIPMAP_LINEAR : magnify;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(texture.wrapMode));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(texture.wrapMode));
  upload.filter = texture.filterMode;
  upload.wrap = texture.wrapMode;
}

}  // namespace engine
