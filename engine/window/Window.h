#pragma once

// The game's window: an SDL2 window with an OpenGL 3.3 core context, made current on the main
// thread. Headless, SDL's offscreen video driver gives the same context without a display (Mesa's
// software GL), so drawing and screenshots work the same way. The window keeps Screen's size equal
// to its drawable size in pixels.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
  std::string title = "Brelmoss";
  // Portrait 9:16, in window units (pixels unless the desktop scales them).
  int width = 540;
  int height = 960;
  bool headless = false;
};

class Window {
 public:
  // Opens the window and its context; nullptr, with the reason logged, when SDL or GL refuse.
  // One window at a time: SDL's video subsystem lives as long as it does.
  static std::unique_ptr<Window> Open(const WindowSettings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return _window; }
  // Re-reads the drawable size into Screen (after a resize or a move to another display).
  void SyncScreenSize();
  // Shows what was drawn into the default framebuffer since the last call, and waits until the GPU
  // has done all of it: a driver that queues frames without bound (Mesa's software GL does) would
  // otherwise hold more memory every frame.
  void Present();

 private:
  Window(SDL_Window* window, void* context);

  SDL_Window* _window;
  void* _context;
};

}  // namespace engine
