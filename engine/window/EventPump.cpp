/*
 * Drains SDL's queue and turns each event at once into a call on InputFeed, Application or the
 * window. Mouse and finger positions both pass through WindowToScreenPoint, so they arrive in the
 * same Screen coordinates. The finger table is the state this code changes between events: a
 * finger gets its number on first sight and gives it up when it lifts.
 */
#include "engine/window/EventPump.h"

#include <SDL2/SDL.h>

#include "engine/core/Application.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "engine/window/SdlInputMapping.h"

namespace engine {

EventPump::EventPump(Window& window, std::shared_ptr<Overlay> overlay)
    : _window(window), _overlay(std::move(overlay)) {}

void EventPump::Poll() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Application::Quit();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_MOUSEMOTION:
      // SDL also makes mouse events out of touches and marks them with SDL_TOUCH_MOUSEID. The
      // finger cases report those touches already, so letting them through here would count each
      // one twice.
      if (event.motion.which != SDL_TOUCH_MOUSEID) InputFeed::MoveMouse(MousePoint(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      Vector2 point = MousePoint(event.button.x, event.button.y);
      // The pointer moves before the press, so the press lands where the click happened even if no
      // motion event came first.
      InputFeed::MoveMouse(point);
      int button = MouseButtonFromSdl(event.button.button);
      // A negative number is a button without a mapping; it is dropped before the overlay is
      // asked.
      if (button >= 0 && !PressTakenByOverlay(point)) InputFeed::PressMouseButton(button);
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      InputFeed::MoveMouse(MousePoint(event.button.x, event.button.y));
      int button = MouseButtonFromSdl(event.button.button);
      if (button >= 0) InputFeed::ReleaseMouseButton(button);
      break;
    }
    case SDL_MOUSEWHEEL: {
      // With flipped (natural) scrolling SDL reports the opposite sign, so a y of 1 becomes -1
      // here.
      float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      InputFeed::ScrollMouse(
          Vector2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)) * direction);
      break;
    }
    case SDL_FINGERDOWN: {
      Vector2 point = TouchPoint(event.tfinger.x, event.tfinger.y);
      // The number is given out before the overlay is asked, so a finger whose press the overlay
      // takes still holds one until it lifts.
      int finger = FingerId(event.tfinger.fingerId);
      if (!PressTakenByOverlay(point)) InputFeed::BeginTouch(finger, point);
      break;
    }
    case SDL_FINGERMOTION:
      InputFeed::MoveTouch(FingerId(event.tfinger.fingerId), TouchPoint(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      InputFeed::EndTouch(FingerId(event.tfinger.fingerId));
      // Erased only after EndTouch has looked the number up. With numbers 1 and 2 held and 2
      // lifting, erasing first would make FingerId hand out 0 and end the wrong touch.
      _fingers.erase(event.tfinger.fingerId);
      break;
    case SDL_KEYDOWN: {
      KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
      if (key != KeyCode::None) InputFeed::PressKey(key);
      break;
    }
    case SDL_KEYUP: {
      KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
      if (key != KeyCode::None) InputFeed::ReleaseKey(key);
      break;
    }
    case SDL_TEXTINPUT:
      InputFeed::TypeText(event.text.text);
      break;
    default:
      break;
  }
}

void EventPump::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      _window.SyncScreenSize();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The isPaused tests here and below let a repeated focus event pass without a second
      // notification.
      if (!Application::isPaused()) Application::NotifyPause(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (Application::isPaused()) Application::NotifyPause(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      Application::Quit();
      break;
    default:
      break;
  }
}

Vector2 EventPump::ScreenSize() const {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vector2 EventPump::MousePoint(int x, int y) const {
  int width = 0;
  int height = 0;
  // SDL gives mouse positions in window units, which can differ from pixels on a high-density
  // display, so they are scaled by the window's size and not taken as Screen's. Asking on every
  // event keeps this right after a resize.
  SDL_GetWindowSize(_window.handle(), &width, &height);
  return WindowToScreenPoint(Vector2(static_cast<float>(x), static_cast<float>(y)),
                             Vector2(static_cast<float>(width), static_cast<float>(height)), ScreenSize());
}

Vector2 EventPump::TouchPoint(float x, float y) const {
  // Touch positions come as fractions of the window.
  return WindowToScreenPoint(Vector2(x, y), Vector2(1.0f, 1.0f), ScreenSize());
}

// The map is ordered by SDL's id, not by number, so the scan starts over each time a candidate
// turns out to be in use. With 0 and 2 held, 0 is rejected, then 1 survives a full pass and is
// returned.
int EventPump::FingerId(SDL_FingerID finger) {
  auto found = _fingers.find(finger);
  if (found != _fingers.end()) return found->second;
  int id = 0;
  bool taken = true;
  while (taken) {
    taken = false;
    for (const auto& [sdl, used] : _fingers) {
      if (used == id) {
        taken = true;
        ++id;
        break;
      }
    }
  }
  _fingers.emplace(finger, id);
  return id;
}

bool EventPump::PressTakenByOverlay(const Vector2& point) { return _overlay && _overlay->Press(point, ScreenSize()); }

}  // namespace engine
