/*
 * Gives every object its identity and implements creating, cloning, destroying and finding
 * objects. Prefabs and clones take the same path: the hierarchy is built and placed inside a
 * Construction scope, and its components wake when that scope ends. Results are held in a Ref
 * across that point, because a waking component may destroy what was just made. Destruction is
 * passed on to the World's queue or, when immediate, to Lifecycle.
 */
#include "engine/core/Object.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Counts up from 1, so 0 is not handed out as the first id.
int NextInstanceId() {
  static int next = 0;
  return ++next;
}

}  // namespace

Object::Object() : _handle(ObjectRegistry::Register(this)), _instanceId(NextInstanceId()) {}

// Ignores its source on purpose: copying the handle would leave two objects claiming one registry
// entry.
Object::Object(const Object&) : Object() {}

Object::~Object() { ObjectRegistry::Unregister(_handle); }

void Object::Destroy(Object* target, float delay) {
  if (target) World::Get().QueueDestroy(*target, delay);
}

void Object::DestroyImmediate(Object* target) {
  if (target) Lifecycle::DestroyNow(*target);
}

GameObject* Object::Instantiate(const Prefab& prefab) { return BuildPrefab(prefab, {}); }

GameObject* Object::Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
  return BuildPrefab(prefab, {parent, worldPositionStays, false, {}, {}});
}

GameObject* Object::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
  return BuildPrefab(prefab, {parent, true, true, position, rotation});
}

namespace {

// The parent is set before the pose, so a given position and rotation are the final ones and
// attaching cannot shift them.
void Place(GameObject& root, Transform* parent, bool worldPositionStays, bool hasPose, const Vector3& position,
           const Quaternion& rotation) {
  Transform& transform = *root.transform();
  if (parent) transform.SetParent(parent, worldPositionStays);
  if (hasPose) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
  }
}

}  // namespace

GameObject* Object::BuildPrefab(const Prefab& prefab, const Placement& placement) {
  if (!prefab) {
    Debug::LogError("Instantiate: the prefab is missing.");
    return nullptr;
  }
  // Declared outside the scope below so that it outlives the waking. If an Awake destroys the
  // root, the Ref reads empty and the caller gets nullptr.
  Ref<GameObject> root;
  {
    Construction construction;
    root = prefab();
    if (!root) {
      Debug::LogError("Instantiate: the prefab built nothing.");
      return nullptr;
    }
    Place(*root, placement.parent, placement.worldPositionStays, placement.hasPose, placement.position,
          placement.rotation);
  }
  return root;
}

Object* Object::CloneObject(Object* original, const Placement& placement) {
  auto* source = dynamic_cast<GameObject*>(original);
  if (!source) {
    // A component is cloned by way of its object, so its siblings and the children below come
    // along.
    if (auto* component = dynamic_cast<Component*>(original)) source = component->gameObject();
  }
  if (!source) {
    Debug::LogError("Instantiate: the object to clone is missing.");
    return nullptr;
  }
  Ref<Object> result;
  {
    Construction construction;
    ReferenceMap map;
    GameObject* copy = CloneHierarchy(*source, map);
    copy->SetName(source->name() + "(Clone)");
    // Runs only once every copy exists, since a component may refer to an object that is cloned
    // after it. References to things outside the hierarchy have no entry in the map.
    for (const auto& [from, to] : map.pairs()) {
      if (auto* component = dynamic_cast<Component*>(to)) component->RemapReferences(map);
    }
    // Finds the counterpart of what was passed in: the new root for a game object, or the matching
    // component's copy for a component.
    result = map.Find(original);
    Place(*copy, placement.parent, placement.worldPositionStays, placement.hasPose, placement.position,
          placement.rotation);
  }
  return result;
}

// Copies one object and then its children recursively, entering each original with its copy in the
// map for the later remap step.
GameObject* Object::CloneHierarchy(const GameObject& source, ReferenceMap& map) {
  GameObject* copy = GameObject::CreateEmpty(source.name());
  copy->SetTag(source.tag());
  copy->SetLayer(source.layer());
  copy->_activeSelf = source.activeSelf();
  // The copy has no parent yet, so its own switch alone decides, even if the source is inactive
  // because of an object above it.
  copy->_activeInHierarchy = source.activeSelf();
  map.Add(&source, copy);
  for (std::size_t i = 0; i < source.componentCount(); ++i) {
    const Component& component = *source.GetComponentAt(i);
    std::unique_ptr<Component> duplicate = component.Clone();
    if (i == 0 && !dynamic_cast<Transform*>(duplicate.get())) {
      // Every object needs its transform; a failed copy falls back to a plain one.
      duplicate = std::make_unique<Transform>(static_cast<const Transform&>(component));
    }
    // A component that yields no copy is left out, and the rest of the object is still cloned.
    if (!duplicate) continue;
    map.Add(&component, duplicate.get());
    copy->Attach(std::move(duplicate));
  }
  Transform& from = *source.transform();
  for (int i = 0; i < from.childCount(); ++i) {
    GameObject* child = CloneHierarchy(*from.GetChild(i)->gameObject(), map);
    // Keeps the local pose: a child at local (1, 0, 0) stays there under the new parent instead of
    // holding its world position.
    child->transform()->SetParent(copy->transform(), false);
  }
  return copy;
}

void Object::DontDestroyOnLoad(Object* target) {
  auto* object = dynamic_cast<GameObject*>(target);
  if (!object) {
    if (auto* component = dynamic_cast<Component*>(target)) object = component->gameObject();
  }
  if (!object) return;
  if (object->transform()->parent()) {
    Debug::LogWarning("DontDestroyOnLoad: '" + object->name() +
                      "' is not a root object; only roots can survive a scene load.");
    return;
  }
  int persistent = SceneManager::persistentScene().handle();
  // Each object carries its own scene handle, so the whole subtree has to be changed and not just
  // the root.
  for (Ref<GameObject>& below : Lifecycle::Subtree(*object)) below->_sceneHandle = persistent;
}

// Game objects and components are in separate lists, and the flag picks one. For components only
// the object's activity counts, so a disabled component on an active object is still found.
void Object::VisitFindable(bool gameObjects, bool includeInactive, const std::function<bool(Object*)>& visit) {
  World& world = World::Get();
  if (gameObjects) {
    for (const auto& object : world.objects()) {
      if (!object || object->_destroying || (!includeInactive && !object->activeInHierarchy())) continue;
      if (!visit(object.get())) return;
    }
    return;
  }
  for (Component* component : world.components()) {
    if (!component || component->_destroying) continue;
    if (!includeInactive && !component->gameObject()->activeInHierarchy()) continue;
    if (!visit(component)) return;
  }
}

}  // namespace engine
