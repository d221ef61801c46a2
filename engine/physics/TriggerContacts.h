#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TriggerMessage.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/LayerCollisions.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// The trigger contacts between one physics step and the next. Engine code.
class TriggerContacts {
 public:
  // Finds the touching pairs among `colliders` (joining order, no gaps), compares them with
  // the last step's, then delivers OnTriggerExit for pairs that ended, then OnTriggerEnter or
  // OnTriggerStay for each current pair, in joining order. A pair ends when its colliders part,
  // or when one of them left the world (disabled, its object deactivated or destroyed).
  // Pairs on the same object or the same rigid body do not count.
  // Colliders on layers that `layers` keeps apart never pair; a continuing pair that no side
  // listens to hears no Stay. Without rigid bodies in the world, none is looked for.
  void Step(const std::vector<Collider*>& colliders, const LayerCollisions& layers, bool anyBodies);
  void Clear() { _contacts.clear(); }

 private:
  struct Contact {
    // The two colliders' joining serials, the earlier first.
    std::uint64_t key;
    Ref<Collider> colliders[2];
    // Each side's object and its rigid body's object, kept for the step where the pair ends,
    // when the colliders may be gone.
    Ref<GameObject> objects[2];
    Ref<GameObject> bodies[2];
    // Whether either side would take OnTriggerStay, as things stood when the pair was found.
    bool staysHeard;
  };

  // What the pair tests read of each collider, gathered in one pass so that they do not go back
  // to the colliders and their objects scattered in memory. The pointer serves the search only,
  // which calls no game code.
  struct Part {
    Ref<Collider> collider;
    Ref<GameObject> object;
    GameObject* objectNow;
    std::uint32_t serial;
    int layer;
  };

  // What a collider that touches something brings to its contacts, looked up once a step and
  // only for those colliders.
  struct Side {
    Rigidbody* body;
    Ref<GameObject> bodyObject;
    bool hearsStay;
  };

  void FindContacts(const std::vector<Collider*>& colliders, const LayerCollisions& layers, bool anyBodies);
  const Side& SideOf(const std::vector<Collider*>& colliders, int index, bool anyBodies);
  static void Deliver(const Contact& contact, TriggerMessage message);

  std::vector<Contact> _contacts;
  std::vector<Contact> _found;
  std::vector<BroadPhase::Entry> _entries;
  std::vector<Part> _parts;
  std::vector<WorldShape> _shapes;
  std::vector<std::pair<int, int>> _pairs;
  std::vector<Side> _sides;
  std::vector<bool> _sideKnown;
  std::vector<Contact> _ended;
  std::vector<std::pair<TriggerMessage, Contact>> _events;
  BroadPhase _broadPhase;
};

}  // namespace engine
