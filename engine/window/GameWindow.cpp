/*
 * Joins the window, its events and the renderer to the engine through a draw hook, a text measurer
 * and a camera hook. All three depend on the renderer, so they are set up after it and withdrawn
 * before it is destroyed.
 */
#include "engine/window/GameWindow.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/window/FrameCapture.h"
#include "engine/window/LeakCheckPause.h"

namespace engine {

std::unique_ptr<GameWindow> GameWindow::Open(const WindowSettings& settings, std::shared_ptr<Overlay> overlay) {
  std::unique_ptr<Window> window = Window::Open(settings);
  if (!window) return nullptr;
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<GameWindow>(new GameWindow(std::move(window), std::move(overlay)));
}

GameWindow::GameWindow(std::unique_ptr<Window> window, std::shared_ptr<Overlay> overlay)
    : _window(std::move(window)), _events(*_window, overlay) {
  {
    LeakCheckPause pause;
    // The event pump has already copied the overlay, so this last use may move it.
    _renderer = std::make_unique<FrameRenderer>(std::move(overlay));
  }
  _drawHook = Engine::AddHook(
      EngineHook::Draw,
      [this] {
        // Tested on every draw, so SetDrawing works without touching the hook; a direct call to
        // DrawFrame ignores the flag.
        if (_drawing) DrawFrame();
      },
      DrawOrder);
  _measurer = std::make_unique<FontMeasurer>(_renderer->font());
  Camera::SetRenderHook([this](Camera& camera) {
    LeakCheckPause pause;
    return _renderer->RenderCamera(camera);
  });
}

GameWindow::~GameWindow() {
  Camera::SetRenderHook(nullptr);
  _measurer.reset();
  Engine::RemoveHook(_drawHook);
  // GL objects go before the context that holds them.
  LeakCheckPause pause;
  _renderer.reset();
}

void GameWindow::DrawFrame() {
  LeakCheckPause pause;
  _renderer->DrawFrame();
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
