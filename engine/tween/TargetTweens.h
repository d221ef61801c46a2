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

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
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

// A tween of one property: get(const C&) -> T and set(C&, const T&).
template <class T, class C, class Get, class Set>
Tween TweenProperty(const char* shortcut, C* target, Get get, Set set, T end, float duration) {
  return TweenOn(shortcut, target, [&](Ref<C> ref) {
    return Tweens::To<T>([ref, get] { return get(*ref); }, [ref, set](const T& value) { set(*ref, value); },
                         std::move(end), duration);
  });
}

// A tween of one component (`index`) of a vector or colour property, which writes only that
// component and takes the others as they stand at each step, so tweens of different components
// run side by side.
template <class C, class Get, class Set>
Tween TweenPropertyPart(const char* shortcut, C* target, Get get, Set set, int index, float end, float duration) {
  return TweenOn(shortcut, target, [&](Ref<C> ref) {
    return Tweens::To<float>([ref, get, index] { return get(*ref)[index]; },
                             [ref, get, set, index](const float& value) {
                               auto current = get(*ref);
                               current[index] = value;
                               set(*ref, current);
                             },
                             end, duration);
  });
}

}  // namespace engine
