#pragma once

// The callback list of a UI control (a button's onClick, a field's onEndEdit).
//
// Two kinds of listener: runtime ones added by code (AddListener), and bound ones that a scene or
// prefab builder sets up from a component's method (AddPersistentListener), which play the part of
// the bindings an editor would store. A copy of the control (when its object is cloned) keeps the
// bound listeners, retargeted to the copies by RemapReferences, and drops the runtime ones, so a
// cloned template's button calls its own copy's handler. Invoke calls the bound listeners first,
// then the runtime ones in the order they were added.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ReferenceMap.h"

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UIEvent() = default;
  UIEvent(const UIEvent& other) : _bound(other._bound) {}
  UIEvent& operator=(const UIEvent& other) {
    _bound = other._bound;
    _runtime.RemoveAllListeners();
    return *this;
  }

  // Returns a handle for RemoveListener. A listener added while the event runs waits for the
  // next Invoke; one removed while it runs is not called.
  int AddListener(Listener listener) { return _runtime.AddListener(std::move(listener)); }
  void RemoveListener(int handle) { _runtime.RemoveListener(handle); }
  // Runtime listeners only: bound ones belong to the scene.
  void RemoveAllListeners() { _runtime.RemoveAllListeners(); }

  // Binds `method` of `target`; it is skipped once the target is destroyed.
  template <class T>
  void AddPersistentListener(T* target, void (T::*method)(Args...)) {
    _bound.push_back({Ref<Component>(target),
                      [method](Component& component, Args... args) { (static_cast<T&>(component).*method)(args...); }});
  }
  // Binds a method that ignores the event's arguments (a drop-down bound to a no-argument refresh).
  template <class T>
  void AddPersistentListener(T* target, void (T::*method)()) requires(sizeof...(Args) > 0) {
    _bound.push_back(
        {Ref<Component>(target), [method](Component& component, Args...) { (static_cast<T&>(component).*method)(); }});
  }
  int persistentListenerCount() const { return static_cast<int>(_bound.size()); }

  void Invoke(Args... args) {
    // A copy: a bound listener may clone or destroy the control.
    std::vector<Bound> bound = _bound;
    for (Bound& call : bound) {
      if (Component* target = call.target.get()) call.call(*target, args...);
    }
    _runtime.Invoke(args...);
  }

  // For the control's RemapReferences after a clone.
  void RemapReferences(ReferenceMap& map) {
    for (Bound& call : _bound) map.Remap(call.target);
  }

 private:
  struct Bound {
    Ref<Component> target;
    std::function<void(Component&, Args...)> call;
  };

  std::vector<Bound> _bound;
  Event<Args...> _runtime;
};

}  // namespace engine
