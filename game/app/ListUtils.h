#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace brelmoss {

namespace ListUtils {

// Destroys the game object of every component in `list` (components already gone are skipped),
// then empties the list.
template <class T>
void ClearAndDestroy(std::vector<engine::Ref<T>>& list) {
  for (const engine::Ref<T>& item : list) {
    if (T* component = item.get()) engine::Object::Destroy(component->gameObject());
  }
  list.clear();
}

}  // namespace ListUtils

namespace ListExtensions {

// An item drawn uniformly with the engine's random source; nullptr for an empty list.
template <class T>
const T* Random(const std::vector<T>& list) {
  if (list.empty()) return nullptr;
  return &list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace ListExtensions

}  // namespace brelmoss
