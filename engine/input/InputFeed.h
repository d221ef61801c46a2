#pragma once

// The writing side of Input: the window calls these as its events arrive, and tests call them to
// play the player's part. Changes show in Input at once and last as Input describes.

#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputFeed {
 public:
  static void PressMouseButton(int button);
  static void ReleaseMouseButton(int button);
  // Screen pixels from the bottom-left.
  static void MoveMouse(const Vector2& position);
  static void ScrollMouse(const Vector2& delta);

  // Finger ids are 0 or more. A finger already down is moved instead. A finger lifted in the same frame it went down
  // still shows as began in that frame, and as ended in the next.
  static void BeginTouch(int fingerId, const Vector2& position);
  static void MoveTouch(int fingerId, const Vector2& position);
  static void EndTouch(int fingerId);
  static void CancelTouch(int fingerId);

  // Backspace and Return also type '\b' and '\n'. Pressing a key already held (the system's key
  // repeat) types again without a new down edge.
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static void TypeText(std::string_view text);
};

}  // namespace engine
