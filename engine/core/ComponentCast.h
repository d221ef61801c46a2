#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The component as a T, or nullptr: what dynamic_cast gives, without its walk of the type
// hierarchy (and its string compares) on every call. Whether a component is a T depends only on
// the component's own type, so the answer is remembered per type; a game has a few dozen kinds
// of components, each looked up by one pointer compare. One-thread engine: no lock.
template <class T>
T* ComponentCast(Component* component) {
  if constexpr (!std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(component);
  } else {
    struct Known {
      const std::type_info* type;
      bool isT;
    };
    static std::vector<Known> known;
    const std::type_info* type = &typeid(*component);
    for (const Known& kind : known) {
      if (kind.type == type) return kind.isT ? static_cast<T*>(component) : nullptr;
    }
    T* match = dynamic_cast<T*>(component);
    known.push_back({type, match != nullptr});
    return match;
  }
}

}  // namespace engine
