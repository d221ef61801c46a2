#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TriggerListeners.h"
#include "engine/core/TriggerMessage.h"
#include "engine/math/Vector3.h"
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
    // The object's listener counts when the side was taken: while no count has risen since,
    // a side whose object takes a message from nobody is passed by without going to the object.
    TriggerListeners listeners;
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
  // pointer serves the search only, which calls no game code. A sphere (most colliders are balls)
  // is tested from here; any other shape is kept in _shapes.
  struct Part {
    GameObject* object;
    std::uint32_t serial;
    bool sphere;
    Vector3 center;
    float radius;
  };

  void FindContacts(const std::vector<ColliderRecord>& records, const LayerCollisions& layers, bool anyBodies);
  // Whether the shapes of the colliders at `i` and `j` overlap, the two not both spheres.
  bool Overlap(std::size_t i, std::size_t j) const;
  Rigidbody* BodyOf(const std::vector<ColliderRecord>& records, std::uint32_t index);
  // Whether the side at `index` would take OnTriggerStay: settled in the search for most.
  bool HearsStay(std::uint32_t index) {
    const std::int8_t hears = _hearsStay[index];
    return hears < 0 ? AskHearsStay(index) : hears > 0;
  }
  bool AskHearsStay(std::uint32_t index);
  // Delivers an event of the step that took turn `turn`'s sides.
  void Deliver(int turn, const Event& event) const;

  // The last step's pairs (until the merge), then this step's; both sorted by key.
  std::vector<Contact> _contacts;
  std::vector<Contact> _found;
  // This step's sides and the last step's, by collider index, taking turns; likewise each one's
  // rigid body's object, when that is another one (left empty in a step without bodies).
  std::vector<Side> _sides[2];
  std::vector<Ref<GameObject>> _bodyObjects[2];
  // TriggerListeners::rises() when each turn's sides were taken.
  std::uint32_t _risesAtTaking[2] = {0, 0};
  int _current = 0;
  // For this step only, by collider index: the rigid body of a collider in a touching pair,
  // looked up once, and whether its side would take OnTriggerStay (-1 until asked; settled in
  // the search where its object takes Stay from nobody).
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
