#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/ObjectHandle.h"

namespace engine {

// A weak handle to an object or component: a small value that resolves to nothing once its target
// is destroyed, even after the target's slot is reused. Keep references across frames only as
// Ref<T>; a raw pointer obtained from it (or from GetComponent) must not outlive the call that
// got it.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : _handle(target ? HandleOf(target) : ObjectHandle{}) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : _handle(other.handle()) {}

  T* get() const { return static_cast<T*>(ObjectRegistry::Resolve(_handle)); }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  ObjectHandle handle() const { return _handle; }

 private:
  template <class U>
  static ObjectHandle HandleOf(U* target) {
    return target->handle();
  }

  ObjectHandle _handle;
};

}  // namespace engine
