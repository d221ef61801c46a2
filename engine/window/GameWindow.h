#pragma once

// The window as the executable (and the drawing tests) use it: opens the window, draws every
// frame from the engine's Draw point, serves Camera::Render, measures the UI's texts with its
// font, feeds the input, and takes screenshots. One at a time.
//
// Per frame: PollEvents, then Engine::Step (which draws), then Screenshot if wanted, then Present.
// A run that shows nothing and only captures a frame turns the drawing off and calls DrawFrame for
// the frame it captures.

#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/window/EventPump.h"
#include "engine/window/FontMeasurer.h"
#include "engine/window/FrameRenderer.h"
#include "engine/window/Overlay.h"
#include "engine/window/Window.h"

namespace engine {

class GameWindow {
 public:
  // After the engine's other drawing work (the particles' step, the canvases' layout).
  static constexpr int DrawOrder = 1000;

  // nullptr, with the reason logged, when the window cannot open. `overlay` may be null: presses
  // then always go to the game and nothing is drawn over it.
  static std::unique_ptr<GameWindow> Open(const WindowSettings& settings, std::shared_ptr<Overlay> overlay);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  void PollEvents() { _events.Poll(); }
  // Whether the engine's Draw point draws the frame; on when the window opens.
  void SetDrawing(bool drawing) { _drawing = drawing; }
  // Draws the engine's objects as they stand now.
  void DrawFrame();
  // The last frame drawn, as the screen shows it (opaque). Call it before Present.
  Texture2D Screenshot() const;
  void Present();

 private:
  GameWindow(std::unique_ptr<Window> window, std::shared_ptr<Overlay> overlay);

  std::unique_ptr<Window> _window;
  EventPump _events;
  std::unique_ptr<FrameRenderer> _renderer;
  std::unique_ptr<FontMeasurer> _measurer;
  bool _drawing = true;
  int _drawHook = 0;
};

}  // namespace engine
