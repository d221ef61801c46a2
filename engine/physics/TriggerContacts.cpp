#include "engine/physics/TriggerContacts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

void Send(const Ref<GameObject>& target, TriggerMessage message, const Ref<Collider>& other) {
  GameObject* object = target.get();
  Collider* collider = other.get();
  if (!object || !collider || !object->activeInHierarchy()) return;
  // The handle is at hand: asking the collider for it would be one more read of scattered memory,
  // for messages that mostly nobody takes.
  DeliverTriggerMessage(*object, message, *collider, other.handle());
}

}  // namespace

void TriggerContacts::Step(const std::vector<ColliderRecord>& records, const LayerCollisions& layers, bool anyBodies) {
  bool anyTrigger = std::any_of(records.begin(), records.end(), [](const ColliderRecord& r) { return r.isTrigger; });
  // Nothing can touch and nothing can end: the step costs nothing more.
  if (!anyTrigger && _contacts.empty()) return;
  // The last step's sides stay as they are for its pairs that end now.
  _current ^= 1;
  _sides[_current].resize(records.size());
  if (anyBodies) {
    _bodies.assign(records.size(), nullptr);
    _bodyKnown.assign(records.size(), false);
    _bodyObjects[_current].assign(records.size(), nullptr);
  } else {
    _bodyObjects[_current].clear();
  }
  _found.clear();
  if (anyTrigger) FindContacts(records, layers, anyBodies);

  // Both lists are sorted by key: one merge tells ended, continuing and new pairs apart.
  _ended.clear();
  _events.clear();
  std::size_t old = 0;
  for (const Contact& contact : _found) {
    while (old < _contacts.size() && _contacts[old].key < contact.key) {
      _ended.push_back({TriggerMessage::Exit, {_contacts[old].sides[0], _contacts[old].sides[1]}});
      ++old;
    }
    bool continuing = old < _contacts.size() && _contacts[old].key == contact.key;
    if (continuing) ++old;
    if (continuing && !HearsStay(contact.sides[0]) && !HearsStay(contact.sides[1])) continue;
    _events.push_back(
        {continuing ? TriggerMessage::Stay : TriggerMessage::Enter, {contact.sides[0], contact.sides[1]}});
  }
  for (; old < _contacts.size(); ++old) {
    _ended.push_back({TriggerMessage::Exit, {_contacts[old].sides[0], _contacts[old].sides[1]}});
  }
  _contacts.swap(_found);

  // Callbacks may create, disable and destroy colliders: the events and the sides they name stay
  // as they are until the next step, and every target is looked up again by handle.
  for (const Event& event : _ended) Deliver(_current ^ 1, event);
  for (const Event& event : _events) Deliver(_current, event);
}

void TriggerContacts::FindContacts(const std::vector<ColliderRecord>& records, const LayerCollisions& layers,
                                   bool anyBodies) {
  const std::size_t count = records.size();
  // Every collider takes one place in each array: sized once, then written in place. A sphere's
  // place in _shapes is left as it was, its Part holding all it needs.
  _shapes.resize(count);
  _entries.resize(count);
  _parts.resize(count);
  _hearsStay.resize(count);
  std::vector<Side>& sides = _sides[_current];
  _risesAtTaking[_current] = TriggerListeners::rises();
  // The transforms and objects lie scattered in memory and each is read once: they are fetched a
  // few colliders ahead, so that the reads overlap instead of waiting one after another.
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) {
      const ColliderRecord& ahead = records[i + kAhead];
      __builtin_prefetch(&ahead.transform->localPosition());
      __builtin_prefetch(&ahead.transform->localScale());
      __builtin_prefetch(&ahead.object->triggerListeners());
    }
    const ColliderRecord& record = records[i];
    Part& part = _parts[i];
    part.object = record.object;
    part.serial = record.serial;
    part.sphere = record.shape.kind == LocalShape::Kind::Sphere;
    Bounds bounds;
    if (part.sphere) {
      const WorldSphere sphere = SphereOn(record.shape, *record.transform);
      part.center = sphere.center;
      part.radius = sphere.radius;
      // As WorldShape::bounds() gives a sphere's, its radius never being negative.
      bounds = Bounds(sphere.center, Vector3(sphere.radius, sphere.radius, sphere.radius) * 2.0f);
    } else {
      _shapes[i] = ShapeOf(record);
      bounds = _shapes[i].bounds();
    }
    _entries[i] = {bounds.min(), bounds.max(), record.isTrigger};
    // Field by field: a side built whole goes through the stack and waits there.
    Side& side = sides[i];
    side.collider = record.colliderRef;
    side.object = record.objectRef;
    side.listeners = record.object->triggerListeners();
    // Nobody on the object takes Stay: settled now, without asking the object again. A rigid body
    // elsewhere may have listeners, so with bodies about it is asked.
    _hearsStay[i] = (anyBodies || side.listeners.count(TriggerMessage::Stay) > 0) ? -1 : 0;
  }
  _broadPhase.FindPairs(_entries, _pairs);
  // Layers are read only where some are kept apart.
  const bool layered = layers.KeepsAnyApart();
  for (auto [i, j] : _pairs) {
    const Part& a = _parts[static_cast<std::size_t>(i)];
    const Part& b = _parts[static_cast<std::size_t>(j)];
    if (a.object == b.object) continue;
    if (layered && !layers.Collide(a.object->layer(), b.object->layer())) continue;
    const bool touch = a.sphere && b.sphere ? SpheresOverlap(a.center, a.radius, b.center, b.radius)
                                            : Overlap(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
    if (!touch) continue;
    const auto first = static_cast<std::uint32_t>(i);
    const auto second = static_cast<std::uint32_t>(j);
    if (anyBodies) {
      Rigidbody* body = BodyOf(records, first);
      Rigidbody* otherBody = BodyOf(records, second);
      if (body && body == otherBody) continue;
    }
    _found.push_back({static_cast<std::uint64_t>(a.serial) << 32 | b.serial, {first, second}});
  }
}

bool TriggerContacts::Overlap(std::size_t i, std::size_t j) const {
  const Part& a = _parts[i];
  const Part& b = _parts[j];
  WorldShape aSphere;
  WorldShape bSphere;
  if (a.sphere) aSphere = WorldShape::Sphere(a.center, a.radius);
  if (b.sphere) bSphere = WorldShape::Sphere(b.center, b.radius);
  return Overlaps(a.sphere ? aSphere : _shapes[i], b.sphere ? bSphere : _shapes[j]);
}

Rigidbody* TriggerContacts::BodyOf(const std::vector<ColliderRecord>& records, std::uint32_t index) {
  if (!_bodyKnown[index]) {
    Rigidbody* body = PhysicsWorld::Get().BodyOf(index);
    // The world has just brought the record's own body up to date: any other body is a parent's.
    if (body && body != records[index].ownBody) _bodyObjects[_current][index] = body->gameObject();
    _bodies[index] = body;
    _bodyKnown[index] = true;
  }
  return _bodies[index];
}

bool TriggerContacts::AskHearsStay(std::uint32_t index) {
  // The pointers are this step's: no game code has run since the search. A body on the
  // collider's own object has nobody else to ask.
  const std::vector<Ref<GameObject>>& bodyObjects = _bodyObjects[_current];
  const bool hears = (_sides[_current][index].listeners.count(TriggerMessage::Stay) > 0 &&
                      HearsTriggerMessage(*_parts[index].object, TriggerMessage::Stay)) ||
                     (!bodyObjects.empty() && bodyObjects[index].handle() != ObjectHandle{} &&
                      HearsTriggerMessage(*_bodies[index]->gameObject(), TriggerMessage::Stay));
  _hearsStay[index] = hears ? 1 : 0;
  return hears;
}

// Each side's object, then its rigid body's object when that is another one, hears of the other
// collider; a side whose object is gone or inactive, or whose other collider is gone, hears
// nothing.
void TriggerContacts::Deliver(int turn, const Event& event) const {
  const std::vector<Side>& sides = _sides[turn];
  const std::vector<Ref<GameObject>>& bodyObjects = _bodyObjects[turn];
  for (int side = 0; side < 2; ++side) {
    const std::uint32_t self = event.sides[side];
    const Ref<Collider>& other = sides[event.sides[1 - side]].collider;
    // Asked again for each side: the callbacks of the one before may have added listeners
    // anywhere. An object none of whose components takes the message would hear nothing anyway.
    if (sides[self].listeners.count(event.message) > 0 || TriggerListeners::rises() != _risesAtTaking[turn]) {
      Send(sides[self].object, event.message, other);
    }
    if (!bodyObjects.empty() && bodyObjects[self].handle() != ObjectHandle{}) {
      Send(bodyObjects[self], event.message, other);
    }
  }
}

}  // namespace engine
