#pragma once

// Draws one frame of everything the engine holds into the bound framebuffer: every camera's view
// in order of depth (black when there is no camera), then the canvases, then the overlay.
// It also serves Camera::Render, drawing one camera into an offscreen picture. Needs the window's
// GL context to be current for its whole life.

#include <memory>

#include "engine/render/Camera.h"
#include "engine/window/CanvasRenderer.h"
#include "engine/window/FontAtlas.h"
#include "engine/window/GpuMeshCache.h"
#include "engine/window/GpuTextureCache.h"
#include "engine/window/Overlay.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/ScreenPainter.h"
#include "engine/window/VertexBatch.h"

namespace engine {

class FrameRenderer {
 public:
  // `overlay` may be null (nothing to draw over the game).
  explicit FrameRenderer(std::shared_ptr<const Overlay> overlay);

  // Draws the frame at Screen's size.
  void DrawFrame();
  // What one camera sees, at Screen's size, alpha included.
  Texture2D RenderCamera(const Camera& camera);
  const FontAtlas& font() const { return _font; }

 private:
  FontAtlas _font;
  GpuMeshCache _meshes;
  GpuTextureCache _textures;
  VertexBatch _batch;
  SceneRenderer _scene;
  CanvasRenderer _canvases;
  ScreenPainter _painter;
  std::shared_ptr<const Overlay> _overlay;
};

}  // namespace engine
