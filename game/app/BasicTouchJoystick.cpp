/*
 * Each frame's pointer movement is added to a stored direction, which a release clears. Touch 0
 * takes precedence, and the mouse is read only while there are no touches.
 */
#include "game/app/BasicTouchJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace brelmoss {

namespace {
engine::Ref<BasicTouchJoystick> &Stored() {
  static engine::Ref<BasicTouchJoystick> stored;
  return stored;
}
}  // namespace

BasicTouchJoystick *BasicTouchJoystick::Instance() {
  engine::Ref<BasicTouchJoystick> &stored = Stored();
  if (!stored) stored = FindObjectOfType<BasicTouchJoystick>();
  if (!stored) stored = engine::GameObject::Create("BasicTouchJoystick")->AddComponent<BasicTouchJoystick>();
  return stored.get();
}

void BasicTouchJoystick::SetDirection(const engine::Vector3 &ground) {
  // Ground z becomes screen y and height is dropped: (3, 0, 4) at the default 70 gives (42, 56,
  // 0).
  direction = engine::Vector3(ground.x, ground.z, 0.0f).normalized() * maxMagnitude;
}

void BasicTouchJoystick::Update() {
  using engine::Input;
  engine::Vector3 pointer;
  if (Input::touchCount() == 0) {
    pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
      Press();
    } else if (Input::GetMouseButton(0)) {
      Drag(pointer);
    } else if (Input::GetMouseButtonUp(0)) {
      Reset();
    }
  } else {
    const engine::Touch touch = Input::GetTouch(0);
    pointer = touch.position;
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        Press();
        break;
      case engine::TouchPhase::Moved:
        Drag(pointer);
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:
        Reset();
        break;
      case engine::TouchPhase::Stationary:
        break;
    }
  }
  // Stored even on frames without a drag, so a press elsewhere sets a new base and the next drag
  // does not jump.
  lastMousePosition = pointer;
}

// Keeps the old heading but shrinks it to half a pixel.
void BasicTouchJoystick::Press() { direction = direction.normalized() * 0.5f; }

void BasicTouchJoystick::Drag(const engine::Vector3 &position) {
  direction += (position - lastMousePosition) * sensibility;
  // The stored vector itself is capped, so pulling back responds at once, however far the pointer
  // overshot.
  if (direction.magnitude() > maxMagnitude) direction = direction.normalized() * maxMagnitude;
}

}  // namespace brelmoss
