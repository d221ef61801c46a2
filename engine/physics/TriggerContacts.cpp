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

Ref<GameObject> BodyObject(Rigidbody* body) { return body ? body->gameObject() : nullptr; }

}  // namespace

void TriggerContacts::Step(const std::vector<Collider*>& colliders, const LayerCollisions& layers) {
  bool anyTrigger = std::any_of(colliders.begin(), colliders.end(), [](Collider* c) { return c->isTrigger(); });
  // Nothing can touch and nothing can end: the step costs nothing more.
  if (!anyTrigger && _contacts.empty()) return;
  _found.clear();
  if (anyTrigger) FindContacts(colliders, layers);

  // Both lists are sorted by key: one merge tells ended, continuing and new pairs apart.
  _ended.clear();
  _events.clear();
  std::size_t old = 0;
  for (const Contact& contact : _found) {
    while (old < _contacts.size() && _contacts[old].key < contact.key) _ended.push_back(_contacts[old++]);
    bool continuing = old < _contacts.size() && _contacts[old].key == contact.key;
    if (continuing) ++old;
    if (continuing && !Heard(contact, TriggerMessage::Stay)) continue;
    _events.emplace_back(continuing ? TriggerMessage::Stay : TriggerMessage::Enter, contact);
  }
  while (old < _contacts.size()) _ended.push_back(_contacts[old++]);
  _contacts.swap(_found);

  // Callbacks may create, disable and destroy colliders: the events are copies, and every
  // target is looked up again by handle.
  for (const Contact& contact : _ended) Deliver(contact, TriggerMessage::Exit);
  for (const auto& [message, contact] : _events) Deliver(contact, message);
}

void TriggerContacts::FindContacts(const std::vector<Collider*>& colliders, const LayerCollisions& layers) {
  _shapes.clear();
  _entries.clear();
  _layers.clear();
  for (Collider* collider : colliders) {
    _shapes.push_back(collider->worldShape());
    Bounds bounds = _shapes.back().bounds();
    _entries.push_back({bounds.min(), bounds.max(), collider->isTrigger()});
    _layers.push_back(collider->gameObject()->layer());
  }
  _broadPhase.FindPairs(_entries, _pairs);
  _bodies.resize(colliders.size());
  _bodyKnown.assign(colliders.size(), false);
  for (auto [i, j] : _pairs) {
    Collider* a = colliders[static_cast<std::size_t>(i)];
    Collider* b = colliders[static_cast<std::size_t>(j)];
    if (a->gameObject() == b->gameObject()) continue;
    if (!layers.Collide(_layers[static_cast<std::size_t>(i)], _layers[static_cast<std::size_t>(j)])) continue;
    if (!Overlaps(_shapes[static_cast<std::size_t>(i)], _shapes[static_cast<std::size_t>(j)])) continue;
    Rigidbody* bodyA = BodyOf(colliders, i);
    Rigidbody* bodyB = BodyOf(colliders, j);
    if (bodyA && bodyA == bodyB) continue;
    std::uint64_t key = static_cast<std::uint64_t>(a->_serial) << 32 | b->_serial;
    _found.push_back({key, {a, b}, {a->gameObject(), b->gameObject()}, {BodyObject(bodyA), BodyObject(bodyB)}});
  }
}

Rigidbody* TriggerContacts::BodyOf(const std::vector<Collider*>& colliders, int index) {
  std::size_t at = static_cast<std::size_t>(index);
  if (!_bodyKnown[at]) {
    _bodies[at] = colliders[at]->attachedRigidbody();
    _bodyKnown[at] = true;
  }
  return _bodies[at];
}

bool TriggerContacts::Heard(const Contact& contact, TriggerMessage message) {
  for (int side = 0; side < 2; ++side) {
    for (const Ref<GameObject>& target : {contact.objects[side], contact.bodies[side]}) {
      const GameObject* object = target.get();
      if (object && HearsTriggerMessage(*object, message)) return true;
    }
  }
  return false;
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
