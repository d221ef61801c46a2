#pragma once

// Making and finding tweens. Shortcuts for engine types live beside this, one header per family
// of targets (TransformTweens.h, RenderTweens.h, UiTweens.h; TargetTweens.h to write more); the
// functions here tween anything with a getter and a setter, or a plain value handed to a callback.
//
// Tweens play in the tween phase of the engine's frame (after Update and the routines, before
// LateUpdate): one made before that phase in a frame already moves in it, one made by a tween
// callback waits for the next frame. The default ease is out-quad.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/tween/PropertyTweener.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Object;

class Tweens {
 public:
  // Animates what `getter` reads to `end` over `duration` seconds, writing each step through
  // `setter`. The start value is read when the tween starts (after its delay). T is float, int,
  // Vector2, Vector3 or Color. When the pair reaches into an object, tie the tween to it with
  // SetTarget, so that it ends with the object instead of reaching into a destroyed one.
  template <class T>
  static Tween To(std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration) {
    return Make(
        std::make_unique<PropertyTweener<T>>(FunctionAccess<T>{std::move(getter), std::move(setter)}, std::move(end)),
        duration);
  }

  // A value running from `from` to `to`, handed to `onStep` after every step.
  template <class T>
  static Tween Value(T from, T to, float duration, std::type_identity_t<std::function<void(const T&)>> onStep) {
    auto value = std::make_shared<T>(std::move(from));
    return To<T>([value] { return *value; },
                 [value, onStep = std::move(onStep)](const T& next) {
                   *value = next;
                   if (onStep) onStep(next);
                 },
                 std::move(to), duration);
  }

  // Counts from `from` to `to`, writing each step's number into `setText`: as `format` gives it,
  // or as a plain decimal number without one.
  static Tween TextCounter(int from, int to, float duration, std::function<void(const std::string&)> setText,
                           std::function<std::string(int)> format = {});

  // Calls `callback` once `delay` seconds have passed.
  static Tween DelayedCall(float delay, std::function<void()> callback, bool unscaledTime = false);

  // An empty sequence to fill before its first frame.
  static Sequence CreateSequence();

  // A tween driving `tweener`: the entry point for shortcuts.
  static Tween Make(std::unique_ptr<Tweener> tweener, float duration);
  // The same with a tweener of type T built from `args` in the tween's own block: for shortcuts
  // that make tweens by the thousand.
  template <class T, class... Args>
  static Tween Emplace(float duration, Args&&... args) {
    return Adopt(std::make_unique<TweenerState<T>>(duration, std::forward<Args>(args)...));
  }

  // Every live tween (sequences included, nested tweens not) of this target, or with this id;
  // each returns how many it found. By target it costs only that target's tweens; by id it reads
  // every live tween.
  static int Kill(const Object* target, bool complete = false);
  static int Complete(const Object* target);
  static int Kill(std::string_view id, bool complete = false);
  static int Complete(std::string_view id);
  static int KillAll(bool complete = false);

  // Live top-level tweens: the ones stepped each frame.
  static int ActiveCount();

 private:
  static Tween Adopt(std::unique_ptr<TweenState> tween);
};

}  // namespace engine
