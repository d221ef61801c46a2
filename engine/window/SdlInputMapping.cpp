/*
 * Translates SDL key codes, mouse buttons and window points by plain functions that keep no state.
 */
#include "engine/window/SdlInputMapping.h"

#include <SDL2/SDL_mouse.h>

#include <utility>

namespace engine {
namespace {

// Keys outside the letter, digit and function-key runs, searched from the start. Keypad Enter
// stays distinct from Return.
constexpr std::pair<SDL_Keycode, KeyCode> kNamedKeys[] = {
    {SDLK_BACKSPACE, KeyCode::Backspace},  {SDLK_TAB, KeyCode::Tab},
    {SDLK_RETURN, KeyCode::Return},        {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_SPACE, KeyCode::Space},          {SDLK_DELETE, KeyCode::Delete},
    {SDLK_MINUS, KeyCode::Minus},          {SDLK_EQUALS, KeyCode::Equals},
    {SDLK_COMMA, KeyCode::Comma},          {SDLK_PERIOD, KeyCode::Period},
    {SDLK_SLASH, KeyCode::Slash},          {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_UP, KeyCode::UpArrow},           {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},     {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},        {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},              {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},   {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},
};

// Keys whose codes follow each other in both tables.
KeyCode Offset(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

}  // namespace

KeyCode KeyCodeFromSdl(SDL_Keycode key) {
  // The distance from the start of the run carries over: SDLK_d is 3 past SDLK_a, so it becomes A
  // + 3. This holds only while both enums keep these runs unbroken and in the same order.
  if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
  for (const auto& [sdl, engine] : kNamedKeys) {
    if (sdl == key) return engine;
  }
  return KeyCode::None;
}

int MouseButtonFromSdl(int button) {
  // SDL counts left, middle, right as 1, 2, 3, so subtracting one would swap the middle and right
  // buttons.
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

Vector2 WindowToScreenPoint(const Vector2& windowPoint, const Vector2& windowSize, const Vector2& drawableSize) {
  // A window size of zero falls back to a scale of 1 instead of dividing by zero. With a window of
  // 800 by 600 and a drawable of 1600 by 1200, point (100, 50) becomes (200, 1200 - 100) = (200,
  // 1100).
  float scaleX = windowSize.x > 0.0f ? drawableSize.x / windowSize.x : 1.0f;
  float scaleY = windowSize.y > 0.0f ? drawableSize.y / windowSize.y : 1.0f;
  return {windowPoint.x * scaleX, drawableSize.y - windowPoint.y * scaleY};
}

}  // namespace engine
