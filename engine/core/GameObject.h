#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/TriggerListeners.h"

namespace engine {

class Transform;

// A node of the scene: a name, a tag, a layer, an active switch and its components, the first of
// which is always its Transform (or a subclass of it, chosen at creation). Owned by the engine:
// create it with Create, clone it with Instantiate, end it with Destroy.
class GameObject final : public Object {
 public:
  // A new root object in the active scene, active, with a transform of type TTransform. Outside a
  // scene or prefab builder its components wake as they are added; inside one they wake when the
  // builder returns.
  template <class TTransform = Transform>
  static GameObject* Create(std::string name = "New Game Object");

  // The first active object with this name, in creation order, or nullptr.
  static GameObject* Find(std::string_view name);

  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  const std::string& name() const override { return _name; }
  void SetName(std::string name) override { _name = std::move(name); }

  Transform* transform() const { return _transform; }
  const std::string& tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  // Switching on wakes components that never woke and enables the enabled ones; switching off
  // disables them and stops the object's engine routines. Children follow.
  void SetActive(bool value);

  Scene scene() const;
  // As Component::isDestroyPending, for the object.
  bool isDestroyPending() const { return _destroying || _doomedInHierarchy; }
  // How many times the object has gone inactive; an engine routine stops when it changes.
  std::uint32_t deactivationCount() const { return _deactivations; }

  // Adds a component built from `args`. It wakes at once when the object is active (see Create).
  // Returns nullptr if the component destroyed itself while waking. The transform comes with the
  // object; choose its type in Create.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);

  template <class T>
  T* GetComponent() const;
  // This object, then its children depth first; active objects only unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  // This object, then its parents; active objects only unless includeInactive.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Calls the methods registered under `method` on every component of this object. A handler
  // may take no argument or one of exactly the argument's type; objects without a handler are
  // left alone.
  void SendMessage(std::string_view method);
  template <class Arg>
  void SendMessage(std::string_view method, const Arg& arg) {
    SendTypedMessage(method, typeid(Arg), &arg);
  }
  void SendMessage(std::string_view method, const char* text) { SendMessage(method, std::string(text)); }

  // How many components may take each trigger message.
  const TriggerListeners& triggerListeners() const { return _triggerListeners; }

  std::size_t componentCount() const { return _components.size(); }
  Component* GetComponentAt(std::size_t index) const { return _components[index].get(); }

 private:
  friend class Component;
  friend class Lifecycle;
  friend class Object;
  friend class RoutineScheduler;
  friend class Transform;
  friend class World;

  explicit GameObject(std::string name);
  // A registered object without components, for Create and for clones.
  static GameObject* CreateEmpty(std::string name);

  template <class T>
  static std::unique_ptr<Component> CopyAs(const Component& original) {
    return std::make_unique<T>(static_cast<const T&>(original));
  }
  template <class T, class... Args>
  T* AddNew(Args&&... args);
  // Takes ownership and wakes the component if the object is awake and active.
  void Attach(std::unique_ptr<Component> component);
  // Counts the component, the last of the object's so far, among the trigger listeners.
  void CountTriggerListener(Component& component) {
    _triggerListeners.Add(component._hearsTriggers);
    if (!_firstListener && component._hearsTriggers) _firstListener = &component;
  }

  std::size_t ChildCount() const;
  GameObject* ChildObject(std::size_t index) const;
  GameObject* ParentObject() const;
  void SendTypedMessage(std::string_view method, std::type_index argument, const void* value);

  template <class T>
  static void CollectInChildren(const GameObject& object, bool includeInactive, std::vector<T*>& found, bool firstOnly);

  // First, beside the identity in the first cache line: what the contact search, trigger
  // delivery and the per-frame gates read of every object they pass.
  int _layer = 0;
  // Which components may take each trigger message: a message none may take costs delivery one
  // look at the object.
  TriggerListeners _triggerListeners;
  bool _activeInHierarchy = true;
  // Queued for destruction at the end of this frame: its components get no more Start or Update.
  bool _doomed = false;
  // This object or one above it is doomed; kept by Lifecycle::UpdateGates, which every doom and
  // every change of parent runs, so asking costs no walk up the hierarchy.
  bool _doomedInHierarchy = false;
  bool _destroying = false;
  // Here, not with the cold fields below: showing or hiding a cell's parts reads it first.
  bool _activeSelf = true;
  // The first component that may take any trigger message, or nullptr: with one listener (a
  // ball's) delivery calls it straight from here.
  Component* _firstListener = nullptr;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;

  // Built by a scene or prefab builder that has not returned yet: no callbacks until it does.
  bool _constructing = false;
  bool _destroyQueued = false;
  std::string _name;
  std::string _tag = "Untagged";
  // Counts the times the object went inactive; engine routines remember it to stop on the next.
  std::uint32_t _deactivations = 0;
  // Routines bound to the object or its components: while there are any, its changes are passed
  // on to the schedulers.
  std::uint32_t _routineWatchers = 0;
  int _sceneHandle = 0;
  std::int32_t _storeIndex = -1;
};

template <class TTransform>
GameObject* GameObject::Create(std::string name) {
  static_assert(std::is_base_of_v<Transform, TTransform>);
  GameObject* object = CreateEmpty(std::move(name));
  object->AddNew<TTransform>();
  return object;
}

template <class T, class... Args>
T* GameObject::AddNew(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  if constexpr (std::is_copy_constructible_v<T>) component->_cloner = &CopyAs<T>;
  ObjectHandle handle = component->handle();
  Attach(std::move(component));
  return static_cast<T*>(ObjectRegistry::Resolve(handle));
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  static_assert(!std::is_base_of_v<Transform, T>, "an object has one transform: choose its type in GameObject::Create");
  return AddNew<T>(std::forward<Args>(args)...);
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : _components) {
    if (T* match = ComponentCast<T>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : _components) {
    if (T* match = ComponentCast<T>(component.get())) found.push_back(match);
  }
  return found;
}

template <class T>
void GameObject::CollectInChildren(const GameObject& object, bool includeInactive, std::vector<T*>& found,
                                   bool firstOnly) {
  if (!includeInactive && !object._activeInHierarchy) return;
  for (const auto& component : object._components) {
    if (T* match = ComponentCast<T>(component.get())) {
      found.push_back(match);
      if (firstOnly) return;
    }
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    CollectInChildren(*object.ChildObject(i), includeInactive, found, firstOnly);
    if (firstOnly && !found.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(*this, includeInactive, found, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(*this, includeInactive, found, false);
  return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* object = this; object; object = object->ParentObject()) {
    if (!includeInactive && !object->_activeInHierarchy) continue;
    if (T* match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return _gameObject->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class Arg>
void Component::SendMessage(std::string_view method, const Arg& arg) const {
  _gameObject->SendMessage(method, arg);
}

}  // namespace engine

#include "engine/core/Transform.h"
