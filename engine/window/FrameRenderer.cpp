#include "engine/window/FrameRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/OverlayPainter.h"
#include "platform/sdk/Ombrixkit.h"

namespace engine {

FrameRenderer::FrameRenderer(std::shared_ptr<OverlayPanels> panels)
    : _scene(_meshes, _textures, _batch, _font),
      _canvases(_batch, _textures, _font),
      _painter(_batch, _textures, _font), _panels(std::move(panels)) {}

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

  if (_panels) _panels->Update(Time::unscaledDeltaTime());
  PaintOverlays(_painter, _panels ? *_panels : OverlayPanels{}, platform::Ombrixkit::bannerVisible(), width, height);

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
