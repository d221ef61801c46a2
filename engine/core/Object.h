#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/core/ObjectMemory.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class ReferenceMap;
class Transform;

// The base of everything the engine owns: game objects and their components. Each has a name, an
// instance id and a handle (see Ref<T>). Copying an object (when a hierarchy is cloned) gives the
// copy a new identity.
class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  // Objects and components live in ObjectMemory, beside others of their kind.
  static void* operator new(std::size_t size) { return ObjectMemory::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { ObjectMemory::Free(block, size); }

  virtual const std::string& name() const = 0;
  virtual void SetName(std::string name) = 0;
  int GetInstanceID() const { return _instanceId; }
  ObjectHandle handle() const { return _handle; }
  // False once the object is destroyed. Its memory stays valid until the frame ends, so code
  // still running in one of its callbacks after DestroyImmediate does not crash.
  bool isAlive() const { return ObjectRegistry::Resolve(_handle) == this; }

  // Destroys a game object (with its children) or a single component at the end of the frame,
  // or at the end of the first frame at least `delay` seconds (scaled) later. Safe inside any
  // callback; a second call does nothing, except that a shorter delay brings the end forward.
  // Without a delay the target gets no further Start, Update or LateUpdate from the call on; with
  // one it runs on as usual until the end of the frame that destroys it. OnDisable and OnDestroy
  // run at the flush, while it still exists.
  static void Destroy(Object* target, float delay = 0.0f);
  // Destroys at once: OnDisable, OnDestroy, then every Ref reads empty. Even from the target's
  // own callbacks the rest of the call runs on valid memory (freed when the frame ends), but
  // Destroy, which lets the frame finish first, is the usual choice.
  static void DestroyImmediate(Object* target);

  // Runs the prefab's builder, places the new root, then wakes it. Returns the root, or nullptr
  // (with an error logged) when the builder makes nothing.
  static GameObject* Instantiate(const Prefab& prefab);
  static GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays = false);
  static GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent = nullptr);

  // Clones a live object: a game object's whole hierarchy, or a component's object (returning
  // the component's copy). Every component copies itself (Component::Clone), then takes part in
  // the remap step that turns references into the original hierarchy into references to the
  // copies. The root's copy is named after the original with "(Clone)" appended.
  template <class T>
  static T* Instantiate(T* original) {
    return static_cast<T*>(CloneObject(original, {}));
  }
  template <class T>
  static T* Instantiate(T* original, Transform* parent, bool worldPositionStays = false) {
    return static_cast<T*>(CloneObject(original, {parent, worldPositionStays, false, {}, {}}));
  }
  template <class T>
  static T* Instantiate(T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    return static_cast<T*>(CloneObject(original, {parent, true, true, position, rotation}));
  }
  template <class T>
  static T* Instantiate(const Ref<T>& original) {
    return Instantiate(original.get());
  }
  template <class T>
  static T* Instantiate(const Ref<T>& original, Transform* parent, bool worldPositionStays = false) {
    return Instantiate(original.get(), parent, worldPositionStays);
  }
  template <class T>
  static T* Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr) {
    return Instantiate(original.get(), position, rotation, parent);
  }

  // Moves a root object (or the object of a component on a root) to the persistent set, which
  // survives scene loads.
  static void DontDestroyOnLoad(Object* target);

  // Objects of type T in every loaded scene and the persistent set, in creation order: active
  // ones only, unless includeInactive.
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    VisitFindable(std::is_same_v<T, GameObject>, includeInactive, [&found](Object* object) {
      if (T* match = dynamic_cast<T*>(object)) found.push_back(match);
      return true;
    });
    return found;
  }
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    VisitFindable(std::is_same_v<T, GameObject>, includeInactive, [&found](Object* object) {
      found = dynamic_cast<T*>(object);
      return found == nullptr;
    });
    return found;
  }

 protected:
  Object();
  Object(const Object& other);

 private:
  struct Placement {
    Transform* parent = nullptr;
    bool worldPositionStays = false;
    bool hasPose = false;
    Vector3 position;
    Quaternion rotation;
  };

  static Object* CloneObject(Object* original, const Placement& placement);
  static GameObject* CloneHierarchy(const GameObject& source, ReferenceMap& map);
  static GameObject* BuildPrefab(const Prefab& prefab, const Placement& placement);
  // Calls visit on each candidate until it returns false.
  static void VisitFindable(bool gameObjects, bool includeInactive, const std::function<bool(Object*)>& visit);

  // Only the identity lives here, so the hot fields of every object and component follow it in
  // the first cache line.
  ObjectHandle _handle;
  int _instanceId;
};

}  // namespace engine
