#pragma once

// Building blocks for tween shortcuts on engine objects (transforms, renderers, cameras, UI
// graphics): each tween holds its target by handle, reads and writes it afresh at every step, and
// ends quietly when the target is destroyed; Tweens::Kill(target) finds it. Each shortcut family
// has a file of its own in engine/tween (TransformTweens, RenderTweens, UiTweens), so the core of
// this library (Tweens, Tween, TweenManager) needs none of the types they tween.
//
//   Tween DOFieldOfView(Camera* camera, float end, float duration) {
//     return TweenProperty("DOFieldOfView", camera, [](const Camera& c) { return c.fieldOfView(); },
//                          [](Camera& c, const float& v) { c.SetFieldOfView(v); }, end, duration);
//   }

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/tween/PropertyTweener.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Calls make(Ref<C>) for the tween and ties it to `target`; a missing target logs an error
// naming the shortcut and gives an empty handle.
template <class C, class Make>
Tween TweenOn(const char* shortcut, C* target, Make&& make) {
  if (!target) {
    Debug::LogError(std::string(shortcut) + ": the target is missing, so nothing is tweened");
    return {};
  }
  return std::forward<Make>(make)(Ref<C>(target)).SetTarget(target);
}

// The property `get(const C&)` / `set(C&, value)` of a target held by handle. The getter and
// setter are kept as they are given (function pointers or small lambdas), not in std::function:
// thousands of these tweens step each frame, and each step resolves its target once.
template <class T, class C, class Get, class Set>
struct TargetAccess {
  Ref<C> target;
  [[no_unique_address]] Get get;
  [[no_unique_address]] Set set;

  T Read() const { return get(*target); }
  void Write(const T& value) const { set(*target, value); }
};

// `value` with component `index` replaced by `part`. Each component is picked by a comparison
// with a constant rather than written through the run-time index: that write would go through
// memory, and reading the whole value back straight after it stalls (a match writes one axis of a
// thousand transforms a frame this way).
template <class V, int... I>
V WithPart(V value, int index, float part, std::integer_sequence<int, I...>) {
  ((value[I] = I == index ? part : value[I]), ...);
  return value;
}

template <class V>
V WithPart(V value, int index, float part) {
  constexpr int kComponents = static_cast<int>(sizeof(V) / sizeof(float));
  return WithPart(value, index, part, std::make_integer_sequence<int, kComponents>{});
}

// One component (`index`) of a vector or colour property: writing it takes the other components
// as they stand.
template <class C, class Get, class Set>
struct TargetPartAccess {
  Ref<C> target;
  [[no_unique_address]] Get get;
  [[no_unique_address]] Set set;
  int index;

  float Read() const { return get(*target)[index]; }
  void Write(const float& value) const {
    C& object = *target;
    set(object, WithPart(get(object), index, value));
  }
};

// A tween of one property: get(const C&) -> T and set(C&, const T&).
template <class T, class C, class Get, class Set>
Tween TweenProperty(const char* shortcut, C* target, Get get, Set set, T end, float duration) {
  return TweenOn(shortcut, target, [&](Ref<C> ref) {
    using Access = TargetAccess<T, C, Get, Set>;
    return Tweens::Emplace<PropertyTweener<T, Access>>(duration, Access{ref, std::move(get), std::move(set)},
                                                       std::move(end));
  });
}

// A tween of one component (`index`) of a vector or colour property, which writes only that
// component and takes the others as they stand at each step, so tweens of different components
// run side by side.
template <class C, class Get, class Set>
Tween TweenPropertyPart(const char* shortcut, C* target, Get get, Set set, int index, float end, float duration) {
  return TweenOn(shortcut, target, [&](Ref<C> ref) {
    using Access = TargetPartAccess<C, Get, Set>;
    return Tweens::Emplace<PropertyTweener<float, Access>>(duration, Access{ref, std::move(get), std::move(set), index},
                                                           end);
  });
}

}  // namespace engine
