#include "engine/window/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "engine/window/LeakCheckPause.h"

namespace engine {
namespace {

void ApplyHints(bool headless) {
  if (headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The same pictures on every machine, with or without a graphics card.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  }
  // Touches arrive as touches only: Input drives the mouse from the first finger itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void RequestContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The leak checker's record of the GL driver's thread-local blocks goes stale once the driver is
// unloaded, and reading it at exit crashes the checker. Every process that opens a window skips
// those blocks; the threads' own thread-local data is still scanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
  // The GL driver keeps allocations for the life of the process; they are not ours to free.
  LeakCheckPause pause;
  ApplyHints(settings.headless);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    Debug::LogError(std::string("Cannot start the video system: ") + SDL_GetError());
    return nullptr;
  }
  RequestContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        settings.width, settings.height, flags);
  if (!window) {
    Debug::LogError(std::string("Cannot open the window: ") + SDL_GetError());
    SDL_Quit();
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context || epoxy_gl_version() < 33) {
    Debug::LogError(std::string("OpenGL 3.3 core is not available: ") +
                    (context ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : SDL_GetError()));
    if (context) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  // Windowed, the swap waits for the display; the frame loop paces itself either way.
  SDL_GL_SetSwapInterval(settings.headless ? 0 : 1);
  SDL_StartTextInput();
  std::unique_ptr<Window> opened(new Window(window, context));
  opened->SyncScreenSize();
  return opened;
}

Window::Window(SDL_Window* window, void* context) : _window(window), _context(context) {}

Window::~Window() {
  LeakCheckPause pause;
  SDL_StopTextInput();
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
  SDL_Quit();
}

void Window::SyncScreenSize() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  Screen::SetWidth(width);
  Screen::SetHeight(height);
}

void Window::Present() {
  SDL_GL_SwapWindow(_window);
  glFinish();
}

}  // namespace engine
