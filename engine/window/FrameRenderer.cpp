/*
 * Draws scene, canvases and overlay in turn, each over the last, through shared caches and one
 * vertex batch. RenderCamera runs only the scene part into an OffscreenTarget and reads it back
 * before that target is destroyed.
 */
#include "engine/window/FrameRenderer.h"

#include "engine/render/Screen.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/OverlayPainter.h"

namespace engine {

// The parts hold references to the font, caches and batch, which must therefore stay declared
// before them.
FrameRenderer::FrameRenderer(std::shared_ptr<const Overlay> overlay)
    : _scene(_meshes, _textures, _batch, _font),
      _canvases(_batch, _textures, _font),
      _painter(_batch, _textures, _font), _overlay(std::move(overlay)) {}

void FrameRenderer::DrawFrame() {
  int width = Screen::width();
  int height = Screen::height();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  std::vector<Camera*> cameras = Camera::allCameras();
  if (cameras.empty()) {
    SceneRenderer::ClearScreen();
  } else {
    SceneContents contents = SceneContents::Gather();
    for (const Camera* camera : cameras) _scene.Render(*camera, contents);
  }
  _canvases.Render();

  if (_overlay) {
    PaintOverlay(_painter, _overlay->View(Vector2(static_cast<float>(width), static_cast<float>(height))), width,
                 height);
  }

  // The frame ends only after the overlay, which draws through the same texture cache.
  _meshes.EndFrame();
  _textures.EndFrame();
}

Texture2D FrameRenderer::RenderCamera(const Camera& camera) {
  int width = Screen::width();
  int height = Screen::height();
  OffscreenTarget target(width, height);
  if (!target.complete()) return Texture2D();
  _scene.Render(camera, SceneContents::Gather());
  return ReadFramebuffer(width, height, false);
}

}  // namespace engine
