#pragma once

// One thing a pointer raycast hit: a UI graphic or a 3D object.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class BaseRaycaster;

struct RaycastResult {
  Ref<GameObject> gameObject;
  // The raycaster that found it.
  Ref<BaseRaycaster> module;
  // From the event camera, in world units; 0 on an overlay canvas.
  float distance = 0.0f;
  // Its place in its raycaster's results.
  int index = 0;
  // Drawing order within its canvas: higher is drawn later, on top.
  int depth = 0;
  int sortingOrder = 0;
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;
};

}  // namespace engine
