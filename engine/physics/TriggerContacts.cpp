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
  // The last step's sides stay as they are for its pairs that end now.
  _current ^= 1;
  _sides[_current].resize(colliders.size());
  _sideKnown.assign(colliders.size(), false);
  _found.clear();
  if (anyTrigger) FindContacts(colliders, layers, anyBodies);

  // Both lists are sorted by key: one merge tells ended, continuing and new pairs apart.
  _ended.clear();
  _events.clear();
  std::vector<Side>& sides = _sides[_current];
  std::size_t old = 0;
  for (const Contact& contact : _found) {
    while (old < _contacts.size() && _contacts[old].key < contact.key) {
      _ended.push_back({TriggerMessage::Exit, {_contacts[old].sides[0], _contacts[old].sides[1]}});
      ++old;
    }
    bool continuing = old < _contacts.size() && _contacts[old].key == contact.key;
    if (continuing) ++old;
    if (continuing && !HearsStay(sides[contact.sides[0]]) && !HearsStay(sides[contact.sides[1]])) continue;
    _events.push_back({continuing ? TriggerMessage::Stay : TriggerMessage::Enter, {contact.sides[0], contact.sides[1]}});
  }
  for (; old < _contacts.size(); ++old) {
    _ended.push_back({TriggerMessage::Exit, {_contacts[old].sides[0], _contacts[old].sides[1]}});
  }
  _contacts.swap(_found);

  // Callbacks may create, disable and destroy colliders: the events and the sides they name stay
  // as they are until the next step, and every target is looked up again by handle.
  for (const Event& event : _ended) Deliver(_sides[_current ^ 1], event);
  for (const Event& event : _events) Deliver(_sides[_current], event);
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
    _parts.push_back({collider->gameObject(), collider->_serial});
  }
  _broadPhase.FindPairs(_entries, _pairs);
  // Layers are read only where some are kept apart.
  const bool layered = layers.KeepsAnyApart();
  for (auto [i, j] : _pairs) {
    const Part& a = _parts[static_cast<std::size_t>(i)];
    const Part& b = _parts[static_cast<std::size_t>(j)];
    if (a.object == b.object) continue;
    if (layered && !layers.Collide(a.object->layer(), b.object->layer())) continue;
    if (!Overlaps(_shapes[static_cast<std::size_t>(i)], _shapes[static_cast<std::size_t>(j)])) continue;
    const auto first = static_cast<std::uint32_t>(i);
    const auto second = static_cast<std::uint32_t>(j);
    Rigidbody* body = SideOf(colliders, first, anyBodies).body;
    if (body && body == SideOf(colliders, second, anyBodies).body) continue;
    SideOf(colliders, second, anyBodies);
    _found.push_back({static_cast<std::uint64_t>(a.serial) << 32 | b.serial, {first, second}});
  }
}

TriggerContacts::Side& TriggerContacts::SideOf(const std::vector<Collider*>& colliders, std::uint32_t index,
                                               bool anyBodies) {
  Side& side = _sides[_current][index];
  if (!_sideKnown[index]) {
    Collider* collider = colliders[index];
    GameObject* object = _parts[index].object;
    Rigidbody* body = anyBodies ? collider->attachedRigidbody() : nullptr;
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    side = {collider, object, bodyObject != object ? bodyObject : nullptr, body, -1};
    _sideKnown[index] = true;
  }
  return side;
}

bool TriggerContacts::HearsStay(Side& side) {
  if (side.hearsStay < 0) {
    // The pointers are this step's: no game code has run since the side was looked up.
    side.hearsStay = HearsTriggerMessage(*side.object.get(), TriggerMessage::Stay) ||
                     (side.body && HearsTriggerMessage(*side.body->gameObject(), TriggerMessage::Stay));
  }
  return side.hearsStay > 0;
}

// Each side's object, then its rigid body's object when that is another one, hears of the other
// collider; a side whose object is gone or inactive, or whose other collider is gone, hears
// nothing.
void TriggerContacts::Deliver(const std::vector<Side>& sides, const Event& event) {
  for (int side = 0; side < 2; ++side) {
    const Side& self = sides[event.sides[side]];
    const Ref<Collider>& other = sides[event.sides[1 - side]].collider;
    Send(self.object, event.message, other);
    if (self.bodyObject.handle() != ObjectHandle{}) Send(self.bodyObject, event.message, other);
  }
}

}  // namespace engine
