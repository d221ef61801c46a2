#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace brelmoss {

// A drag-to-steer joystick: the drag since the press, from the mouse's left
// button or the first touch, capped at maxMagnitude pixels.
class BasicTouchJoystick : public engine::MonoBehaviour {
 public:
  // The stored joystick, else the first in the scene, else a new one on a new
  // object.
  static BasicTouchJoystick *Instance();

  engine::Vector3 direction;
  float sensibility = 1.0f;
  float maxMagnitude = 70.0f;
  engine::Vector3 lastMousePosition;

  // The drag as a fraction of maxMagnitude (length at most 1).
  engine::Vector3 GetDirection() const { return direction / maxMagnitude; }
  // Lays a ground direction (x, z) on the screen plane at full length.
  void SetDirection(const engine::Vector3 &ground);
  void Reset() { direction = engine::Vector3::zero; }

 protected:
  void Update() override;

 private:
  void Press();
  void Drag(const engine::Vector3 &position);
};

}  // namespace brelmoss
