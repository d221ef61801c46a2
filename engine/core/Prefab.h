#pragma once

#include <functional>

namespace engine {

class GameObject;

// A prefab is a builder: it creates a fresh object hierarchy and returns its root. The objects it
// creates wake (Awake, OnEnable) only after it returns and the copy is placed, so a builder sets
// every field first, as a scene file would.
using Prefab = std::function<GameObject*()>;

}  // namespace engine
