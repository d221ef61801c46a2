/*
 * Creates objects, attaches their components and passes messages to them. CreateEmpty registers an
 * object with the world, which owns it from then on; Attach then adds the components one by one,
 * starting with the transform.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::CreateEmpty(std::string name) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject* created = object.get();
  created->_sceneHandle = SceneManager::GetActiveScene().handle();
  World::Get().AddObject(std::move(object));
  return created;
}

// Walks the world's objects until one matches, so a miss costs a full pass; empty entries and
// objects being destroyed are skipped.
GameObject* GameObject::Find(std::string_view name) {
  for (const auto& object : World::Get().objects()) {
    if (object && !object->_destroying && object->_activeInHierarchy && object->name() == name) return object.get();
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // A destroyed object takes nothing; the component goes at once.
  if (!isAlive()) return;
  Component& added = *component;
  added._gameObject = this;
  // The cast is unchecked: the first component attached must be a Transform, which Create ensures
  // by adding one before it returns the object.
  if (_components.empty()) _transform = static_cast<Transform*>(&added);
  added._transform = _transform;
  _components.push_back(std::move(component));
  CountTriggerListener(added);
  World::Get().AddComponent(added);
  // Comes last because waking can run the component's own code, which needs its object, transform
  // and registration in place. That code may also destroy the component, so AddNew looks it up
  // again by handle instead of keeping the pointer.
  Lifecycle::Refresh(added);
}

void GameObject::SetActive(bool value) {
  if (_activeSelf == value) return;
  _activeSelf = value;
  Lifecycle::UpdateActivation(*this);
}

Scene GameObject::scene() const { return SceneManager::SceneOf(_sceneHandle); }

// The void type with a null value stands for a message without an argument.
void GameObject::SendMessage(std::string_view method) { SendTypedMessage(method, typeid(void), nullptr); }

void GameObject::SendTypedMessage(std::string_view method, std::type_index argument, const void* value) {
  // A handler may add or destroy components, so the loop walks references taken beforehand: one
  // destroyed meanwhile is skipped, and one added gets no message this time.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : _components) receivers.emplace_back(component.get());
  for (Ref<Component>& ref : receivers) {
    if (Component* component = ref.get()) component->Deliver(method, argument, value);
  }
}

std::size_t GameObject::ChildCount() const { return static_cast<std::size_t>(_transform->childCount()); }

GameObject* GameObject::ChildObject(std::size_t index) const {
  return _transform->GetChild(static_cast<int>(index))->gameObject();
}

GameObject* GameObject::ParentObject() const {
  Transform* parent = _transform->parent();
  return parent ? parent->gameObject() : nullptr;
}

}  // namespace engine
