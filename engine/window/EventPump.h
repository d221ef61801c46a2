#pragma once

// Turns the window's SDL events into the engine's: mouse, touches and keys into InputFeed (the
// event system reads them from Input), focus into Application's pause notifications, closing into
// Application::Quit, and size changes into Screen. Presses go to the overlay first, and reach the
// game only when it leaves them; releases and moves always reach Input, so nothing stays held.

#include <SDL2/SDL_events.h>

#include <map>
#include <memory>

#include "engine/window/Overlay.h"
#include "engine/window/Window.h"

namespace engine {

class EventPump {
 public:
  // `overlay` may be null (a run without one).
  EventPump(Window& window, std::shared_ptr<Overlay> overlay);

  // Handles every event that arrived since the last call. Call it between frames.
  void Poll();
  // Handles one event; Poll calls it for each.
  void Handle(const SDL_Event& event);

 private:
  Vector2 MousePoint(int x, int y) const;
  Vector2 TouchPoint(float x, float y) const;
  Vector2 ScreenSize() const;
  // Input's finger ids are small numbers, the lowest free one for each new finger.
  int FingerId(SDL_FingerID finger);
  bool PressTakenByOverlay(const Vector2& point);
  void HandleWindowEvent(const SDL_WindowEvent& event);

  Window& _window;
  std::shared_ptr<Overlay> _overlay;
  std::map<SDL_FingerID, int> _fingers;
};

}  // namespace engine
