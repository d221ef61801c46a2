/*
 * Keeps live objects and components in creation-order lists and supplies the phases of a frame
 * that walk them. Each item stores its own place in a list, so leaving means nulling that place,
 * and a later compaction renumbers the rest. Game objects own their components while the component
 * lists hold plain pointers, so a component must leave those lists before it is freed. The start,
 * destroy and construction queues hold Refs instead, because a target may be gone by the time its
 * turn comes.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Scaled time may reach a due time a hair late after summing float frame times.
constexpr double kTimeTolerance = 1e-5;

// Leaves a hole where the entry was; true if there was one.
bool Hole(std::vector<Component*>& list, std::int32_t& index) {
  // A negative index means the item is not in the list. Resetting it to -1 below makes a second
  // removal a no-op that counts no further hole.
  if (index < 0) return false;
  ENGINE_ASSERT(static_cast<std::size_t>(index) < list.size(), "a store index lies inside its list");
  list[static_cast<std::size_t>(index)] = nullptr;
  index = -1;
  return true;
}

// Compacts in place and keeps the order: the write position never passes the entry being read, so
// no unread entry is overwritten. With {A, null, B}, B moves to place 1 and its index becomes 1.
void CloseList(std::vector<Component*>& list, std::int32_t Component::*index) {
  std::size_t kept = 0;
  for (Component* component : list) {
    if (!component) continue;
    component->*index = static_cast<std::int32_t>(kept);
    list[kept++] = component;
  }
  list.resize(kept);
}

}  // namespace

World& World::Get() {
  // Never destroyed: objects left at exit must not outlive the registry they unregister from.
  static World* world = new World;
  return *world;
}

// The object joins only the innermost open construction, which wakes it on closing. The reference
// is taken first because the move empties the pointer.
void World::AddObject(std::unique_ptr<GameObject> object) {
  GameObject& added = *object;
  added._storeIndex = static_cast<std::int32_t>(_objects.size());
  _objects.push_back(std::move(object));
  if (!_constructions.empty()) {
    added._constructing = true;
    _constructions.back().emplace_back(&added);
  }
}

void World::AddComponent(Component& component) {
  component._storeIndex = static_cast<std::int32_t>(_components.size());
  _components.push_back(&component);
  if (component._hasUpdate) component._updateIndex = _updates.Push(&component, component._canUpdate);
  if (component._hasLateUpdate) component._lateUpdateIndex = _lateUpdates.Push(&component, component._canUpdate);
}

// Each Hole call yields true only if an entry was really there, so a component that is in neither
// update list adds nothing to the update holes.
void World::RemoveComponent(Component& component) {
  _holes += Hole(_components, component._storeIndex);
  _updateHoles += _updates.Hole(component._updateIndex);
  _updateHoles += _lateUpdates.Hole(component._lateUpdateIndex);
  ObjectRegistry::Unregister(component.handle());
  Lifecycle::TellRoutines(*component.gameObject());
}

// Moving the owner into the graveyard leaves a null in _objects, and that null is the hole. The
// object keeps its address and its components until EmptyGraveyard, so callers further up the
// stack may still hold pointers to it.
void World::FreeObject(GameObject& object) {
  for (auto& component : object._components) RemoveComponent(*component);
  ObjectRegistry::Unregister(object.handle());
  Lifecycle::TellRoutines(object);
  std::int32_t index = object._storeIndex;
  if (index < 0) return;
  ++_holes;
  _deadObjects.push_back(std::move(_objects[static_cast<std::size_t>(index)]));
}

void World::Bury(std::unique_ptr<Component> component) { _deadComponents.push_back(std::move(component)); }

// Each list is swapped into a local before its items die, so a destructor that buries something
// appends to the member and not to the vector being torn down. Objects buried while the components
// go are still freed by this call.
void World::EmptyGraveyard() {
  // Lone components first: their objects may be in the graveyard as well.
  std::vector<std::unique_ptr<Component>> components;
  components.swap(_deadComponents);
  components.clear();
  std::vector<std::unique_ptr<GameObject>> objects;
  objects.swap(_deadObjects);
  objects.clear();
}

void World::SetCanUpdate(Component& component, bool canUpdate) {
  component._canUpdate = canUpdate;
  _updates.SetActive(component._updateIndex, canUpdate);
  _lateUpdates.SetActive(component._lateUpdateIndex, canUpdate);
}

void World::DropUpdate(Component& component) { _updateHoles += _updates.Hole(component._updateIndex); }
void World::DropLateUpdate(Component& component) { _updateHoles += _lateUpdates.Hole(component._lateUpdateIndex); }

// The queue holds a handle, so a component that is gone before its Start is simply passed over by
// RunStarts.
void World::QueueStart(Component& component) {
  component._startQueued = true;
  _startQueue.emplace_back(&component);
}

// Only marks and schedules; the destroying itself happens in FlushDestroys. A target that is
// neither a game object nor a component is ignored.
void World::QueueDestroy(Object& target, float delay) {
  auto* object = dynamic_cast<GameObject*>(&target);
  auto* component = object ? nullptr : dynamic_cast<Component*>(&target);
  if (!object && !component) return;
  if (component && component == component->gameObject()->transform()) {
    Debug::LogError("Destroying the transform of '" + component->name() +
                    "' is not allowed; destroy the game object instead.");
    return;
  }
  bool& queued = object ? object->_destroyQueued : component->_destroyQueued;
  double due = Time::timeAsDouble() + std::max(0.0f, delay);
  // A delay of 5 requested at time 10 is due at 15. Another request at 11 with a delay of 2 brings
  // that to 13; one with a delay of 9 would change nothing.
  if (queued) {
    for (PendingDestroy& pending : _pendingDestroys) {
      if (pending.target.get() == &target) pending.due = std::min(pending.due, due);
    }
  } else {
    queued = true;
    _pendingDestroys.push_back({&target, due});
  }
  // Without a delay the target is doomed at once and its gates are worked out again, although it
  // stays in memory and in the lists until the flush.
  if (delay > 0.0f) return;
  if (object) {
    object->_doomed = true;
    Lifecycle::UpdateGates(*object);
  } else {
    component->_doomed = true;
    Lifecycle::UpdateGate(*component);
  }
}

void World::OpenConstruction() { _constructions.emplace_back(); }

void World::CloseConstruction() {
  std::vector<Ref<GameObject>> built = std::move(_constructions.back());
  // Popped before anything wakes, so objects created during the wake-ups join the enclosing
  // construction, or none, and not the list being walked.
  _constructions.pop_back();
  // Every mark comes off before the first refresh, so code run by that refresh finds no member of
  // the group still under construction.
  for (Ref<GameObject>& ref : built) {
    if (GameObject* object = ref.get()) object->_constructing = false;
  }
  for (Ref<GameObject>& ref : built) {
    if (GameObject* object = ref.get()) Lifecycle::RefreshObject(*object);
  }
}

void World::RunStarts() {
  // Components queued by these Starts wait for the next frame.
  std::vector<Ref<Component>> due;
  due.swap(_startQueue);
  for (Ref<Component>& ref : due) {
    if (Component* component = ref.get()) Lifecycle::Start(*component);
  }
}

void World::RunUpdates() {
  // The list may grow while it is walked; new entries are not started yet.
  _updates.Walk([](Component& component) { component.Update(); });
}

// A gate switched off during the updates has cleared the bit in this list too, so that component
// gets no LateUpdate in the same frame.
void World::RunLateUpdates() {
  _lateUpdates.Walk([](Component& component) { component.LateUpdate(); });
}

void World::FlushDestroys() {
  // Destroying may queue more targets, so passes repeat until one finds nothing due. Each pass
  // takes its targets out of the pending list first, because a callback that queues a destroy may
  // make that list reallocate.
  for (;;) {
    double now = Time::timeAsDouble() + kTimeTolerance;
    std::vector<Ref<Object>> due;
    std::erase_if(_pendingDestroys, [&](const PendingDestroy& pending) {
      if (pending.due > now) return false;
      due.push_back(pending.target);
      return true;
    });
    if (due.empty()) return;
    for (Ref<Object>& ref : due) {
      if (Object* target = ref.get()) Lifecycle::DestroyNow(*target);
    }
  }
}

// The list sizes include the holes. With 100 Update and 20 LateUpdate entries, 30 holes leave the
// lists alone (120 is not above 120) and 31 close them. The store lists have their own count and
// already close at exactly a quarter.
void World::CloseHoles() {
  // Only once holes make up a good share, so a steady frame does no work here.
  if (_updateHoles * 4 > _updates.size() + _lateUpdates.size()) {
    _updates.Close([](Component& component, std::int32_t index) { component._updateIndex = index; });
    _lateUpdates.Close([](Component& component, std::int32_t index) { component._lateUpdateIndex = index; });
    _updateHoles = 0;
  }
  if (_holes * 4 < _components.size() + _objects.size()) return;
  CloseList(_components, &Component::_storeIndex);
  std::size_t kept = 0;
  // Ahead of the first hole this moves a pointer onto itself, which unique_ptr withstands. After
  // the loop the entries from kept onwards are all null, so the resize frees no object.
  for (auto& object : _objects) {
    if (!object) continue;
    object->_storeIndex = static_cast<std::int32_t>(kept);
    _objects[kept++] = std::move(object);
  }
  _objects.resize(kept);
  _holes = 0;
}

bool World::Validate() const {
  bool valid = true;
  // A fault is logged and the check goes on, so one call reports them all.
  auto fault = [&valid](const std::string& text) {
    Debug::LogError("World check: " + text);
    valid = false;
  };
  for (std::size_t i = 0; i < _objects.size(); ++i) {
    const GameObject* object = _objects[i].get();
    if (!object) continue;
    if (object->_storeIndex != static_cast<std::int32_t>(i)) fault("'" + object->name() + "' has a wrong store index");
    if (ObjectRegistry::Resolve(object->handle()) != object) fault("'" + object->name() + "' is not registered");
    // Counted afresh from the components in their order, to compare with the counts and the first
    // listener that the object caches.
    TriggerListeners listeners;
    const Component* firstListener = nullptr;
    for (const auto& component : object->_components) {
      listeners.Add(component->_hearsTriggers);
      if (!firstListener && component->_hearsTriggers) firstListener = component.get();
    }
    if (listeners != object->_triggerListeners || firstListener != object->_firstListener) {
      fault("'" + object->name() + "' keeps a wrong list of trigger listeners");
    }
    // An object counts as doomed if it or any object above it is; the cached flag must agree with
    // this walk to the root.
    bool doomed = false;
    for (const GameObject* at = object; at; at = at->ParentObject()) doomed = doomed || at->_doomed;
    if (doomed != object->_doomedInHierarchy) fault("'" + object->name() + "' has a wrong doom in its hierarchy");
  }
  for (std::size_t i = 0; i < _components.size(); ++i) {
    const Component* component = _components[i];
    if (!component) continue;
    if (component->_storeIndex != static_cast<std::int32_t>(i)) fault("a component of '" + component->name() + "' has a wrong store index");
    if (ObjectRegistry::Resolve(component->handle()) != component) {
      fault("a component of '" + component->name() + "' is not registered");
    }
  }
  // Serves both lists, with the member pointer choosing which stored index to compare. The active
  // bit is a copy of the component's gate, so the two must match.
  auto checkList = [&](const UpdateList& list, std::int32_t Component::*index, const char* what) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Component* component = list.at(i);
      if (!component) continue;
      if (component->*index != static_cast<std::int32_t>(i)) {
        fault(std::string("a component of '") + component->name() + "' has a wrong " + what + " index");
      }
      if (list.isActive(i) != component->_canUpdate) {
        fault(std::string("the ") + what + " entry of a component of '" + component->name() + "' disagrees with its gate");
      }
    }
  };
  checkList(_updates, &Component::_updateIndex, "Update");
  checkList(_lateUpdates, &Component::_lateUpdateIndex, "LateUpdate");
  return valid;
}

// Handles are unregistered first and the plain-pointer lists emptied next, so destructors run
// against an empty store. The objects die from a local vector for the same reason, and the
// graveyard goes last.
void World::Clear() {
  for (auto& object : _objects) {
    if (!object) continue;
    for (auto& component : object->_components) ObjectRegistry::Unregister(component->handle());
    ObjectRegistry::Unregister(object->handle());
  }
  std::vector<std::unique_ptr<GameObject>> objects;
  objects.swap(_objects);
  _components.clear();
  _updates.Clear();
  _lateUpdates.Clear();
  _startQueue.clear();
  _pendingDestroys.clear();
  _constructions.clear();
  _holes = 0;
  _updateHoles = 0;
  objects.clear();
  EmptyGraveyard();
}

}  // namespace engine
