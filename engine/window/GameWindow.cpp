#include "engine/window/GameWindow.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/TextMetrics.h"
#include "engine/window/TextLayout.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/LeakCheckPause.h"

namespace engine {

std::unique_ptr<GameWindow> GameWindow::Open(const WindowSettings& settings, std::shared_ptr<OverlayPanels> panels) {
  std::unique_ptr<Window> window = Window::Open(settings);
  if (!window) return nullptr;
  return std::unique_ptr<GameWindow>(new GameWindow(std::move(window), std::move(panels)));
}

GameWindow::GameWindow(std::unique_ptr<Window> window, std::shared_ptr<OverlayPanels> panels)
    : _window(std::move(window)), _events(*_window, panels) {
  {
    LeakCheckPause pause;
    _renderer = std::make_unique<FrameRenderer>(panels);
  }
  _drawHook = Engine::AddHook(
      EngineHook::Draw,
      [this] {
        LeakCheckPause pause;
        _renderer->DrawFrame();
      },
      DrawOrder);
  // The UI measures its texts with the font they are drawn in.
  TextMetrics::SetMeasurer([&font = _renderer->font()](const std::vector<TextRun>& runs, float wrapWidth,
                                                       float lineSpacing) {
    TextBlock block = LayOutText(font, runs, {wrapWidth, 0.0f, lineSpacing});
    return Vector2(block.width, block.height);
  });
  Camera::SetRenderHook([this](Camera& camera) {
    LeakCheckPause pause;
    return _renderer->RenderCamera(camera);
  });
}

GameWindow::~GameWindow() {
  Camera::SetRenderHook(nullptr);
  TextMetrics::SetMeasurer(nullptr);
  Engine::RemoveHook(_drawHook);
  // GL objects go before the context that holds them.
  LeakCheckPause pause;
  _renderer.reset();
}

void GameWindow::Present() {
  LeakCheckPause pause;
  _window->Present();
}

Texture2D GameWindow::Screenshot() const {
  LeakCheckPause pause;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ReadFramebuffer(Screen::width(), Screen::height(), true);
}

}  // namespace engine
