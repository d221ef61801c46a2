#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Collider;
class GameObject;
class ReferenceMap;
class Transform;

// Something attached to a game object, owned by it. The engine calls the lifecycle methods below;
// override the ones a component needs. Order: Awake once the object is active (at creation, or
// at its first activation), OnEnable each time it becomes active and enabled, Start once before
// its first Update (never inside the code that created it), then Update and LateUpdate every
// frame while active and enabled, OnDisable when that ends, OnDestroy once at the end.
// Only components that override Update or LateUpdate are called every frame: the base versions
// take the component off the per-frame lists the first time they run, so an override must never
// call them. Trigger callbacks work the same way: after a base OnTriggerEnter, Stay or Exit has
// run once, that message no longer goes to the component.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const { return _transform; }
  // A component carries its object's name and tag.
  const std::string& name() const override;
  void SetName(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  void SendMessage(std::string_view method) const;
  template <class Arg>
  void SendMessage(std::string_view method, const Arg& arg) const;

  // The copy this component contributes when its object is cloned. The default copy-constructs
  // the component's own type when that type is copyable (set up by AddComponent); otherwise it
  // logs an error and the clone goes without this component. Override for anything a plain copy
  // gets wrong.
  virtual std::unique_ptr<Component> Clone() const;
  // Called on each copy after a clone: turn every Ref into the original hierarchy into a Ref to
  // its copy (map.Remap(field) for each Ref field). References outside the hierarchy stay.
  virtual void RemapReferences(ReferenceMap& map);

  // Runs a method registered under `method` that takes no argument; false when there is none.
  bool CallMethod(std::string_view method);
  bool HasMethod(std::string_view method) const;

  // Lifecycle state, for engine code that must check it before calling in.
  bool isAwake() const { return _awoken; }
  // Destroy was asked for it or an object above it (and any delay is over): it gets no further
  // callbacks or routine steps, and goes at the end of the frame.
  bool isDestroyPending() const;

 protected:
  Component();
  Component(const Component& other);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider& other);
  virtual void OnTriggerStay(Collider& other);
  virtual void OnTriggerExit(Collider& other);

  // Registers a method for Invoke and SendMessage by name: RegisterMethod("Hit", &Ball::Hit).
  // Usually done in the constructor; the registrations travel with a clone.
  template <class C>
  void RegisterMethod(std::string name, void (C::*method)());
  template <class C, class Arg>
  void RegisterMethod(std::string name, void (C::*method)(Arg));

  // The switch behind Behaviour::enabled; components without one are always enabled.
  bool enabledSelf() const { return _enabled; }
  void SetEnabledSelf(bool enabled);

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Object;
  friend class World;

  using Cloner = std::unique_ptr<Component> (*)(const Component&);
  using MethodCall = std::function<void(Component&, const void*)>;

  struct NamedMethod {
    std::string name;
    std::type_index argument;
    MethodCall call;
  };

  void AddNamedMethod(std::string name, std::type_index argument, MethodCall call);
  // Calls the handlers of `method` that take `argument` (or nothing); false when none matched.
  bool Deliver(std::string_view method, std::type_index argument, const void* value);

  // What every frame's walks read comes first, beside the object's identity: the state, the
  // object, the transform and the list places. A component's own fields follow the rarely read
  // ones at the end.
  bool _enabled = true;
  bool _awoken = false;
  bool _onEnabled = false;
  bool _started = false;
  bool _startQueued = false;
  bool _destroyQueued = false;
  bool _doomed = false;
  bool _destroying = false;
  bool _hasUpdate = true;
  bool _hasLateUpdate = true;
  // One bit per TriggerMessage the component may override; a base callback clears its own.
  std::uint8_t _hearsTriggers = 0b111;
  // Started, active and enabled, not going away: the per-frame lists check only this.
  bool _canUpdate = false;
  GameObject* _gameObject = nullptr;
  // The object's transform, kept here because nearly every frame's code asks for it.
  Transform* _transform = nullptr;
  std::int32_t _storeIndex = -1;
  std::int32_t _updateIndex = -1;
  std::int32_t _lateUpdateIndex = -1;
  Cloner _cloner = nullptr;
  // Apart from the component: few register any, and every component's fields sit closer to its
  // hot ones without the list.
  std::unique_ptr<std::vector<NamedMethod>> _methods;
};

template <class C>
void Component::RegisterMethod(std::string name, void (C::*method)()) {
  static_assert(std::is_base_of_v<Component, C>);
  AddNamedMethod(std::move(name), typeid(void),
                 [method](Component& self, const void*) { (static_cast<C&>(self).*method)(); });
}

template <class C, class Arg>
void Component::RegisterMethod(std::string name, void (C::*method)(Arg)) {
  static_assert(std::is_base_of_v<Component, C>);
  using Value = std::remove_cvref_t<Arg>;
  AddNamedMethod(std::move(name), typeid(Value), [method](Component& self, const void* value) {
    (static_cast<C&>(self).*method)(*const_cast<Value*>(static_cast<const Value*>(value)));
  });
}

}  // namespace engine

// The component templates above need the full GameObject.
#include "engine/core/GameObject.h"
