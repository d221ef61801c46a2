#pragma once

// What the player is doing with the pointer, fingers and keys this frame. Read by game code and
// the event system; written between frames by InputFeed (the window, or a test).
//
// Held states last as long as the button, key or finger is down. Edge states (...Down, ...Up,
// touches that began or ended, the scroll delta and inputString) hold for exactly one frame: the
// engine clears them at the end of the frame that saw them (after drawing). Button 0 is the left (primary)
// mouse button, 1 the right and 2 the middle one.

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
 public:
  static int touchCount();
  // The touches in the order their fingers went down. An index out of range logs an error and
  // gives a default touch.
  static Touch GetTouch(int index);
  // Off: only one finger at a time is tracked; the others are ignored until they lift.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  // On (the default): the first finger also drives mouse button 0 and the mouse position, so code
  // written for the mouse works with touches.
  static bool simulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool simulate);

  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Screen pixels from the bottom-left; z is 0.
  static Vector3 mousePosition();
  // The wheel's movement this frame; positive y scrolls up.
  static Vector2 mouseScrollDelta();

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Text typed this frame, in UTF-8. Backspace adds '\b' and Return adds '\n'.
  static const std::string& inputString();

  // Engine only: after the frame has read the state, clears the edge states and moves touches on
  // (began or moved become stationary, ended ones go). The engine calls it at the end of every
  // frame; further calls in the same frame do nothing.
  static void EndFrame();
  // Engine and tests only: nothing held, nothing pending, default switches.
  static void Reset();
};

}  // namespace engine
