#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/UpdateList.h"

namespace engine {

class Component;
class GameObject;
class Object;

// The engine's store of live objects and its per-frame lists; engine code only. Every container
// keeps creation order, so the frame runs the same way each time. Entries of destroyed objects
// become holes, closed at the end of the frame, which makes it safe to add and destroy objects
// while a list is being walked; the destroyed objects themselves are freed then too.
class World {
 public:
  static World& Get();

  void AddObject(std::unique_ptr<GameObject> object);
  void AddComponent(Component& component);
  // Unregisters the component and takes it off every list; the caller frees it.
  void RemoveComponent(Component& component);
  // Unregisters the object and its components; they are freed with the graveyard. Children are
  // handled separately.
  void FreeObject(GameObject& object);

  // Sets the component's gate and its copies in the per-frame lists, which then touch nothing
  // of a component that is not called.
  void SetCanUpdate(Component& component, bool canUpdate);
  void DropUpdate(Component& component);
  void DropLateUpdate(Component& component);
  void QueueStart(Component& component);
  // Idempotent: a second request for the same target only brings its time forward.
  void QueueDestroy(Object& target, float delay);

  // Objects created while a construction is open wake when it closes (scene and prefab
  // builders, clones). Constructions nest; each wakes its own objects.
  void OpenConstruction();
  void CloseConstruction();

  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  // Destroys every target whose time has come, including those queued by OnDestroy meanwhile.
  void FlushDestroys();
  void CloseHoles();
  // Keeps a destroyed component until the frame ends (see Object::isAlive).
  void Bury(std::unique_ptr<Component> component);
  // Frees what was destroyed: the end of the frame, when no callback is running.
  void EmptyGraveyard();
  // Frees everything without callbacks: a fresh engine for tests.
  void Clear();
  // Checks that every list entry and the index its item keeps name each other, logging each
  // fault; see Engine::Validate.
  bool Validate() const;

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
  const std::vector<Component*>& components() const { return _components; }

 private:
  struct PendingDestroy {
    Ref<Object> target;
    double due;
  };

  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<Component*> _components;
  UpdateList _updates;
  UpdateList _lateUpdates;
  std::vector<Ref<Component>> _startQueue;
  std::vector<PendingDestroy> _pendingDestroys;
  std::vector<std::vector<Ref<GameObject>>> _constructions;
  std::vector<std::unique_ptr<Component>> _deadComponents;
  std::vector<std::unique_ptr<GameObject>> _deadObjects;
  std::size_t _holes = 0;
  std::size_t _updateHoles = 0;
};

// RAII form of World::OpenConstruction and CloseConstruction.
class Construction {
 public:
  Construction() { World::Get().OpenConstruction(); }
  ~Construction() { World::Get().CloseConstruction(); }
  Construction(const Construction&) = delete;
  Construction& operator=(const Construction&) = delete;
};

}  // namespace engine
