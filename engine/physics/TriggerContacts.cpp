#include "engine/physics/TriggerContacts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

void Send(const Ref<GameObject>& target, TriggerMessage message, const Ref<Collider>& other) {
  GameObject* object = target.get();
  Collider* collider = other.get();
  if (!object || !collider || !object->activeInHierarchy()) return;
  SendTriggerMessage(*object, message, *collider);
}

}  // namespace

void TriggerContacts::Step(const std::vector<Collider*>& colliders, const LayerCollisions& layers, bool anyBodies) {
  bool anyTrigger = std::any_of(colliders.begin(), colliders.end(), [](Collider* c) { return c->isTrigger(); });
  // Nothing can touch and nothing can end: the step costs nothing more.
  if (!anyTrigger && _contacts.empty()) return;
  _found.clear();
  if (anyTrigger) FindContacts(colliders, layers, anyBodies);

  // Both lists are sorted by key: one merge tells ended, continuing and new pairs apart.
  _ended.clear();
  _events.clear();
  std::size_t old = 0;
  for (const Contact& contact : _found) {
    while (old < _contacts.size() && _contacts[old].key < contact.key) _ended.push_back(_contacts[old++]);
    bool continuing = old < _contacts.size() && _contacts[old].key == contact.key;
    if (continuing) ++old;
    if (continuing && !contact.staysHeard) continue;
    _events.emplace_back(continuing ? TriggerMessage::Stay : TriggerMessage::Enter, contact);
  }
  while (old < _contacts.size()) _ended.push_back(_contacts[old++]);
  _contacts.swap(_found);

  // Callbacks may create, disable and destroy colliders: the events are copies, and every
  // target is looked up again by handle.
  for (const Contact& contact : _ended) Deliver(contact, TriggerMessage::Exit);
  for (const auto& [message, contact] : _events) Deliver(contact, message);
}

void TriggerContacts::FindContacts(const std::vector<Collider*>& colliders, const LayerCollisions& layers,
                                   bool anyBodies) {
  _shapes.clear();
  _entries.clear();
  _parts.clear();
  for (Collider* collider : colliders) {
    _shapes.push_back(collider->worldShape());
    Bounds bounds = _shapes.back().bounds();
    _entries.push_back({bounds.min(), bounds.max(), collider->isTrigger()});
    GameObject* object = collider->gameObject();
    _parts.push_back({collider, object, object, collider->_serial, object->layer()});
  }
  _broadPhase.FindPairs(_entries, _pairs);
  _sides.resize(colliders.size());
  _sideKnown.assign(colliders.size(), false);
  for (auto [i, j] : _pairs) {
    const Part& a = _parts[static_cast<std::size_t>(i)];
    const Part& b = _parts[static_cast<std::size_t>(j)];
    if (a.objectNow == b.objectNow || !layers.Collide(a.layer, b.layer)) continue;
    if (!Overlaps(_shapes[static_cast<std::size_t>(i)], _shapes[static_cast<std::size_t>(j)])) continue;
    const Side& sideA = SideOf(colliders, i, anyBodies);
    const Side& sideB = SideOf(colliders, j, anyBodies);
    if (sideA.body && sideA.body == sideB.body) continue;
    std::uint64_t key = static_cast<std::uint64_t>(a.serial) << 32 | b.serial;
    _found.push_back({key,
                      {a.collider, b.collider},
                      {a.object, b.object},
                      {sideA.bodyObject, sideB.bodyObject},
                      sideA.hearsStay || sideB.hearsStay});
  }
}

const TriggerContacts::Side& TriggerContacts::SideOf(const std::vector<Collider*>& colliders, int index,
                                                     bool anyBodies) {
  std::size_t at = static_cast<std::size_t>(index);
  Side& side = _sides[at];
  if (!_sideKnown[at]) {
    Rigidbody* body = anyBodies ? colliders[at]->attachedRigidbody() : nullptr;
    side.body = body;
    side.bodyObject = body ? body->gameObject() : nullptr;
    side.hearsStay = HearsTriggerMessage(*_parts[at].objectNow, TriggerMessage::Stay) ||
                     (body && HearsTriggerMessage(*body->gameObject(), TriggerMessage::Stay));
    _sideKnown[at] = true;
  }
  return side;
}

// Each side's object, then its rigid body's object when that is another one, hears of the other
// collider; a side whose object is gone or inactive, or whose other collider is gone, hears
// nothing.
void TriggerContacts::Deliver(const Contact& contact, TriggerMessage message) {
  for (int side = 0; side < 2; ++side) {
    const Ref<Collider>& other = contact.colliders[1 - side];
    Send(contact.objects[side], message, other);
    if (contact.bodies[side].handle() != contact.objects[side].handle()) Send(contact.bodies[side], message, other);
  }
}

}  // namespace engine
