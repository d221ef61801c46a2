/*
 * Drives components through waking, enabling, starting and destruction, and sends trigger, pause
 * and quit callbacks. State changes flow from the hierarchy flags to Refresh, which runs the
 * callbacks due, and then to UpdateGate, which tells the World whether the component may update
 * and the scheduler that its owner changed. Flags are written before the callback they stand for,
 * because callbacks can re-enter any of this code. Afterwards a Ref shows whether the target
 * survived. Destruction disables a whole subtree before the first OnDestroy, then frees children
 * before parents.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {
namespace {

// A stretch at the end of a buffer shared by nested walks (a callback that activates something
// else walks too): each walk takes its own stretch and gives it back, so walks allocate nothing
// once the buffer has grown. Read by index: a nested walk may move the buffer.
template <class Item>
class Stretch {
 public:
  // Starts where the buffer now ends: with 5 items already in use, this stretch's index 0 is slot
  // 5, and the destructor cuts the buffer back to 5.
  explicit Stretch(std::vector<Item>& buffer) : _buffer(buffer), _first(buffer.size()) {}
  // Drops everything from the start of this stretch on, so stretches on one buffer must end in the
  // reverse order of their creation. Keeping them as local variables ensures that.
  ~Stretch() { _buffer.resize(_first); }
  Stretch(const Stretch&) = delete;
  Stretch& operator=(const Stretch&) = delete;

  void push_back(const Item& item) { _buffer.push_back(item); }
  std::size_t size() const { return _buffer.size() - _first; }
  Item& operator[](std::size_t index) { return _buffer[_first + index]; }

 private:
  std::vector<Item>& _buffer;
  std::size_t _first;
};

// One buffer for all walks over components, with no lock, so these walks must stay on one thread.
std::vector<Ref<Component>>& ComponentBuffer() {
  static std::vector<Ref<Component>> buffer;
  return buffer;
}

std::vector<Ref<GameObject>>& ObjectBuffer() {
  static std::vector<Ref<GameObject>> buffer;
  return buffer;
}

// A separate copy of the list for the destroy passes, whose callbacks may change the component
// list. An entry destroyed in the meantime reads empty instead of dangling.
std::vector<Ref<Component>> ComponentsOf(const GameObject& object) {
  std::vector<Ref<Component>> refs;
  refs.reserve(object.componentCount());
  for (std::size_t i = 0; i < object.componentCount(); ++i) refs.emplace_back(object.GetComponentAt(i));
  return refs;
}

// Adds an object before its children, depth first: a root with children A and B, where A has A1,
// gives root, A, A1, B. Callers rely on this order to read a parent's new state, and reverse it to
// free children first.
template <class Out>
void CollectSubtree(GameObject& object, Out& out) {
  out.push_back(&object);
  Transform* transform = object.transform();
  for (int i = 0; i < transform->childCount(); ++i) CollectSubtree(*transform->GetChild(i)->gameObject(), out);
}

}  // namespace

std::vector<Ref<GameObject>> Lifecycle::Subtree(GameObject& root) {
  std::vector<Ref<GameObject>> objects;
  // A destroyed hierarchy waiting to be freed is left alone.
  if (root.isAlive()) CollectSubtree(root, objects);
  return objects;
}

// Brings one component in line with its flags. It can be called at any time: when nothing has
// changed no callback runs and only the gate is worked out again.
void Lifecycle::Refresh(Component& component) {
  GameObject& object = *component._gameObject;
  // Nothing is called while the object is still being built, and nothing wakes or re-enables once
  // destruction has begun.
  if (object._constructing || object._destroying || component._destroying) return;
  Ref<Component> self(&component);
  if (object._activeInHierarchy && !component._awoken) {
    // Set before the call, so a Refresh from inside Awake does not run Awake a second time.
    component._awoken = true;
    component.Awake();
    if (!self) return;
  }
  // Read again: Awake may have switched things.
  bool wanted = component._awoken && component._enabled && object._activeInHierarchy;
  // Compares what is wanted with what the component was last told, so OnEnable and OnDisable
  // alternate however often the switches flip in between.
  if (wanted && !component._onEnabled) {
    component._onEnabled = true;
    // Queued at most once: a component switched off and on again before its Start keeps its place
    // in the queue.
    if (!component._started && !component._startQueued) World::Get().QueueStart(component);
    component.OnEnable();
    if (!self) return;
  } else if (!wanted && component._onEnabled) {
    component._onEnabled = false;
    // Updates are shut off before OnDisable runs, so the callback already sees the component as
    // stopped.
    World::Get().SetCanUpdate(component, false);
    component.OnDisable();
    if (!self) return;
  }
  // Uses the flags as they are now. If OnEnable disabled the component again, the nested Refresh
  // has cleared _onEnabled and the gate stays shut.
  UpdateGate(component);
}

void Lifecycle::RefreshObject(GameObject& object) {
  // Taken first: callbacks may add and remove components.
  Stretch<Ref<Component>> components(ComponentBuffer());
  for (const auto& component : object._components) components.push_back(component.get());
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (Component* component = components[i].get()) Refresh(*component);
  }
}

// An object is active when its own switch is on and its parent, if it has one, is active. The
// parent's flag must therefore be up to date before this is called for a child.
bool Lifecycle::UpdateActiveInHierarchy(GameObject& object) {
  Transform* parent = object.transform()->parent();
  bool active = object._activeSelf && (!parent || parent->gameObject()->_activeInHierarchy);
  if (active == object._activeInHierarchy) return false;
  object._activeInHierarchy = active;
  // Only the switch to inactive counts, so an object turned off and on again looks active as
  // before but has a count one higher. StartCoroutine stores the count to tell the two apart.
  if (!active) ++object._deactivations;
  return true;
}

void Lifecycle::UpdateActivation(GameObject& root) {
  // A destroyed hierarchy waiting to be freed is left alone.
  if (!root.isAlive()) return;
  if (root.transform()->childCount() == 0) {
    // The common case, an object without children (a cell's cliff shown and hidden), walks nothing.
    if (!UpdateActiveInHierarchy(root)) return;
    Ref<GameObject> self(&root);
    RefreshObject(root);
    // The callbacks may have destroyed the object. Routines hear of the change only after the
    // components have.
    if (self) TellRoutines(root);
    return;
  }
  Stretch<Ref<GameObject>> subtree(ObjectBuffer());
  CollectSubtree(root, subtree);
  Stretch<Ref<GameObject>> changed(ObjectBuffer());
  // Parents come first, so each parent's state is already new when its children read it.
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    // Copied out of the buffer, because push_back on the other stretch may move the storage that a
    // reference would point into.
    Ref<GameObject> object = subtree[i];
    if (UpdateActiveInHierarchy(*object)) changed.push_back(object);
  }
  // Callbacks wait until the flags of the whole hierarchy are set, so none of them sees a
  // half-updated tree.
  for (std::size_t i = 0; i < changed.size(); ++i) {
    if (GameObject* object = changed[i].get()) RefreshObject(*object);
  }
  for (std::size_t i = 0; i < changed.size(); ++i) {
    if (GameObject* object = changed[i].get()) TellRoutines(*object);
  }
}

bool Lifecycle::Doomed(const Component& component) {
  return component._doomed || component._gameObject->isDestroyPending();
}

// Updates need all three: OnEnable delivered, Start run, and no destruction queued. A component
// that is enabled but not yet started is therefore held back.
void Lifecycle::UpdateGate(Component& component) {
  World::Get().SetCanUpdate(component, component._onEnabled && component._started && !Doomed(component));
  TellRoutines(*component._gameObject);
}

void Lifecycle::TellRoutines(const GameObject& object) {
  // The count of watchers spares objects without bound routines a call into the scheduler.
  if (object._routineWatchers > 0) RoutineScheduler::OwnerChanged(object);
}

void Lifecycle::UpdateGates(GameObject& root) {
  std::vector<Ref<GameObject>> subtree = Subtree(root);
  // Parents come first, so each reads its parent's new state; all are set before a gate tells
  // the routines.
  for (Ref<GameObject>& object : subtree) {
    GameObject* parent = object->ParentObject();
    // Worked out afresh rather than only set, so it also clears the mark when neither the object
    // nor its parent is doomed any longer.
    object->_doomedInHierarchy = object->_doomed || (parent && parent->_doomedInHierarchy);
  }
  for (Ref<GameObject>& object : subtree) {
    for (auto& component : object->_components) UpdateGate(*component);
  }
}

void Lifecycle::Start(Component& component) {
  // Cleared even when Start is refused below, so a component disabled while it waited can be
  // queued again by the Refresh that next enables it.
  component._startQueued = false;
  if (component._started || !component._onEnabled || Doomed(component)) return;
  // Set before the call, so a nested Start for the same component returns at once.
  component._started = true;
  Ref<Component> self(&component);
  component.Start();
  if (self) UpdateGate(component);
}

void Lifecycle::DestroyNow(Object& target) {
  if (auto* object = dynamic_cast<GameObject*>(&target)) {
    DestroyObject(*object);
  } else if (auto* component = dynamic_cast<Component*>(&target)) {
    DestroyComponent(*component);
  }
}

// Works in three passes: OnDisable for the whole subtree, OnDestroy for the whole subtree, then
// freeing. An OnDestroy can thus still reach the other objects of the hierarchy unless a callback
// has destroyed them itself.
void Lifecycle::DestroyObject(GameObject& root) {
  if (root._destroying) return;
  std::vector<Ref<GameObject>> subtree = Subtree(root);
  // Marked first, so nothing below wakes or re-enables while the callbacks run.
  for (Ref<GameObject>& object : subtree) object->_destroying = true;
  for (Ref<GameObject>& ref : subtree) {
    GameObject* object = ref.get();
    if (!object) continue;
    for (Ref<Component>& item : ComponentsOf(*object)) {
      Component* component = item.get();
      if (!component || !component->_onEnabled) continue;
      component->_onEnabled = false;
      World::Get().SetCanUpdate(*component, false);
      component->OnDisable();
    }
  }
  for (Ref<GameObject>& ref : subtree) {
    GameObject* object = ref.get();
    if (!object) continue;
    for (Ref<Component>& item : ComponentsOf(*object)) {
      Component* component = item.get();
      if (!component || component->_destroying) continue;
      // Marks the component before its callback, so destroying it again from inside OnDestroy does
      // nothing.
      component->_destroying = true;
      // A component that never woke gets no OnDestroy, which keeps Awake and OnDestroy paired.
      if (component->_awoken) component->OnDestroy();
    }
  }
  Ref<GameObject> rootRef(&root);
  // A callback may have finished off the root already, and then there is nothing left to detach or
  // free.
  if (!rootRef) return;
  // Detached first, so the surviving parent does not keep a child that is about to be freed.
  root.transform()->RemoveFromParent();
  // Collected again: callbacks may have added children. Children go before their parents.
  subtree = Subtree(root);
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    if (GameObject* object = it->get()) World::Get().FreeObject(*object);
  }
}

void Lifecycle::DestroyComponent(Component& component) {
  if (component._destroying) return;
  GameObject& object = *component._gameObject;
  // An object cannot exist without its transform, so the transform goes only together with the
  // object.
  if (&component == object.transform()) {
    World::Get().QueueDestroy(component, 0.0f);  // logs the refusal
    return;
  }
  // From here on Refresh ignores the component and a second destroy returns at once, whatever the
  // callbacks do.
  component._destroying = true;
  Ref<Component> self(&component);
  if (component._onEnabled) {
    component._onEnabled = false;
    World::Get().SetCanUpdate(component, false);
    component.OnDisable();
  }
  if (self && component._awoken) component.OnDestroy();
  if (!self) return;
  World::Get().RemoveComponent(component);
  auto& owned = object._components;
  // Searched for only now, because the callbacks may have added or removed components and shifted
  // its place.
  auto found = std::find_if(owned.begin(), owned.end(), [&](const auto& item) { return item.get() == &component; });
  if (found == owned.end()) return;
  // Ownership is handed over before the slot is erased. Erasing first would free the component
  // while one of its own callbacks may still be running.
  World::Get().Bury(std::move(*found));
  owned.erase(found);
  // The counts and _firstListener may still include the component that has just left.
  RecountListeners(object);
}

template <class Call>
void Lifecycle::Broadcast(Call call) {
  const std::vector<Component*>& all = World::Get().components();
  // Components created by these callbacks are not called.
  std::size_t count = all.size();
  // Both limits matter: count leaves out components added on the way, and the live size guards
  // against a list that has become shorter.
  for (std::size_t i = 0; i < count && i < all.size(); ++i) {
    Component* component = all[i];
    if (!component || !component->_awoken || component->_destroying || Doomed(*component)) continue;
    // Only the object's activity is asked for, so a disabled component on an active object is
    // called too.
    if (component->_gameObject->_activeInHierarchy) call(*component);
  }
}

void Lifecycle::BroadcastPause(bool paused) {
  Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::BroadcastQuit() {
  Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

// The full test at the moment of delivery. The listener bits only say that a component may take
// the message, and _onEnabled is not asked for, so disabled components hear triggers as well.
bool Lifecycle::Hears(const Component& component, TriggerMessage message) {
  return (component._hearsTriggers & TriggerBit(message)) && component._awoken && !component._destroying &&
         !Doomed(component);
}

// Must run whenever the list of components or one of their listener bits changes, since
// VisitListeners trusts both results. _firstListener is the first component with any bit set, so
// it need not take a particular message.
void Lifecycle::RecountListeners(GameObject& object) {
  object._triggerListeners.Clear();
  object._firstListener = nullptr;
  for (const auto& component : object._components) {
    object._triggerListeners.Recount(component->_hearsTriggers);
    if (!object._firstListener && component->_hearsTriggers) object._firstListener = component.get();
  }
}

void Lifecycle::StopHearing(Component& component, TriggerMessage message) {
  component._hearsTriggers &= static_cast<std::uint8_t>(~TriggerBit(message));
  if (component._gameObject) RecountListeners(*component._gameObject);
}

template <class Visit>
void Lifecycle::VisitListeners(const GameObject& target, TriggerMessage message, Visit visit) {
  const std::uint32_t count = target._triggerListeners.count(message);
  if (count == 0) return;
  Component* first = target._firstListener;
  std::uint32_t seen = 0;
  // The quick path: when the first listener is also the only one for this message, the component
  // list is not read at all.
  if (first->_hearsTriggers & TriggerBit(message)) {
    if (!visit(*first) || ++seen == count) return;
  }
  // The other listeners lie after the first; finding its place reads only the list.
  const auto& components = target._components;
  std::size_t i = 0;
  while (i < components.size() && components[i].get() != first) ++i;
  // The count ends the search early: with a count of 2, the walk stops at the second listener and
  // leaves the rest unread. At kMany the count is no exact number, so the walk runs to the end of
  // the list.
  const std::uint32_t until = count == TriggerListeners::kMany ? std::numeric_limits<std::uint32_t>::max() : count;
  for (++i; seen < until && i < components.size(); ++i) {
    Component& component = *components[i];
    if (!(component._hearsTriggers & TriggerBit(message))) continue;
    ++seen;
    if (!visit(component)) return;
  }
}

bool Lifecycle::HearsTrigger(const GameObject& target, TriggerMessage message) {
  bool hears = false;
  // Stops at the first component that passes the full test. With no listeners the visitor never
  // runs and the answer stays false.
  VisitListeners(target, message, [&](const Component& component) {
    hears = Hears(component, message);
    return !hears;
  });
  return hears;
}

void Lifecycle::CallTrigger(Component& component, TriggerMessage message, Collider& other) {
  switch (message) {
    case TriggerMessage::Enter:
      component.OnTriggerEnter(other);
      break;
    case TriggerMessage::Stay:
      component.OnTriggerStay(other);
      break;
    case TriggerMessage::Exit:
      component.OnTriggerExit(other);
      break;
  }
}

void Lifecycle::SendTrigger(GameObject& target, TriggerMessage message, Collider& other, ObjectHandle otherHandle) {
  const std::uint32_t count = target._triggerListeners.count(message);
  // The count comes first, as it settles the common case of no listener without a lookup. `other`
  // is checked through its handle because the reference alone cannot show that the collider is
  // gone.
  if (count == 0 || !target.isAlive() || !ObjectRegistry::Resolve(otherHandle)) return;
  if (count == 1) {
    // Nothing runs before the one call, so there is nothing to guard against.
    VisitListeners(target, message, [&](Component& component) {
      if (Hears(component, message)) CallTrigger(component, message, other);
      // Ends the walk here, since the callback may have changed the list being walked.
      return false;
    });
    return;
  }
  // The listeners are taken first, as callbacks may add and remove components. One buffer serves
  // every delivery, a nested one included (each uses its own stretch), so nothing is allocated.
  Stretch<Ref<Component>> listeners(ComponentBuffer());
  VisitListeners(target, message, [&](Component& component) {
    if (Hears(component, message)) listeners.push_back(&component);
    return true;
  });
  Ref<GameObject> targetRef(&target);
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    if (!targetRef || !ObjectRegistry::Resolve(otherHandle)) break;
    Component* component = listeners[i].get();
    // Tested again because an earlier callback may have destroyed this listener, doomed it or
    // cleared its bit.
    if (component && Hears(*component, message)) CallTrigger(*component, message, other);
  }
}

void DeliverTriggerMessage(GameObject& target, TriggerMessage message, Collider& other, ObjectHandle otherHandle) {
  Lifecycle::SendTrigger(target, message, other, otherHandle);
}

bool HearsTriggerMessage(const GameObject& target, TriggerMessage message) {
  return Lifecycle::HearsTrigger(target, message);
}

}  // namespace engine
