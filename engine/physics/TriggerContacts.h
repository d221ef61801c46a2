#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TriggerMessage.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/LayerCollisions.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// The trigger contacts between one physics step and the next. Engine code.
class TriggerContacts {
 public:
  // Finds the touching pairs among the colliders of `records` (joining order, no gaps), compares
  // them with the last step's, then delivers OnTriggerExit for pairs that ended, then OnTriggerEnter or
  // OnTriggerStay for each current pair, in joining order. A pair ends when its colliders part,
  // or when one of them left the world (disabled, its object deactivated or destroyed).
  // Pairs on the same object or the same rigid body do not count.
  // Colliders on layers that `layers` keeps apart never pair; a continuing pair that no side
  // listens to hears no Stay. Without rigid bodies in the world, none is looked for.
  void Step(const std::vector<ColliderRecord>& records, const LayerCollisions& layers, bool anyBodies);
  void Clear() { _contacts.clear(); }

 private:
  // Whom a collider's contacts reach, taken for every collider in the step's one pass over the
  // records: a short array written in order costs less than taking the touching ones one by one.
  // A step's sides are kept through the next step, which delivers the pairs that ended through
  // them, when the colliders may be gone.
  struct Side {
    Ref<Collider> collider;
    Ref<GameObject> object;
  };

  struct Contact {
    // The two colliders' joining serials, the earlier first.
    std::uint64_t key;
    // Their sides in the step that found the pair.
    std::uint32_t sides[2];
  };

  struct Event {
    TriggerMessage message;
    std::uint32_t sides[2];
  };

  // What the pair tests read of each collider, gathered in one pass into a small array. The
  // pointer serves the search only, which calls no game code.
  struct Part {
    GameObject* object;
    std::uint32_t serial;
  };

  void FindContacts(const std::vector<ColliderRecord>& records, const LayerCollisions& layers, bool anyBodies);
  Rigidbody* BodyOf(const std::vector<ColliderRecord>& records, std::uint32_t index);
  bool HearsStay(std::uint32_t index);
  static void Deliver(const std::vector<Side>& sides, const std::vector<Ref<GameObject>>& bodyObjects,
                      const Event& event);

  // The last step's pairs (until the merge), then this step's; both sorted by key.
  std::vector<Contact> _contacts;
  std::vector<Contact> _found;
  // This step's sides and the last step's, by collider index, taking turns; likewise each one's
  // rigid body's object, when that is another one (left empty in a step without bodies).
  std::vector<Side> _sides[2];
  std::vector<Ref<GameObject>> _bodyObjects[2];
  int _current = 0;
  // For this step only, by collider index: the rigid body of a collider in a touching pair,
  // looked up once, and whether its side would take OnTriggerStay (-1 until asked).
  std::vector<Rigidbody*> _bodies;
  std::vector<bool> _bodyKnown;
  std::vector<std::int8_t> _hearsStay;
  std::vector<BroadPhase::Entry> _entries;
  std::vector<Part> _parts;
  std::vector<WorldShape> _shapes;
  std::vector<std::pair<int, int>> _pairs;
  std::vector<Event> _ended;
  std::vector<Event> _events;
  BroadPhase _broadPhase;
};

}  // namespace engine
