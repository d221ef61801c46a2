#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/core/TriggerMessage.h"

namespace engine {

// How many of an object's components may take each trigger message. A ball's object holds about
// ten components of which one listens, and hundreds of contacts a frame reach such objects: a
// message nobody takes costs delivery one look at the object, and the object keeps its first
// listener beside these counts, so a single listener is called without reading the list. Three
// bytes, to leave room in the object's first cache line; past 254 listeners a count stands for
// "any number", which a walk that checks each component's bits still reads right.
class TriggerListeners {
 public:
  static constexpr std::uint32_t kMany = std::numeric_limits<std::uint8_t>::max();

  void Clear() { *this = {}; }
  // A component joined with these trigger bits.
  void Add(std::uint8_t bits) {
    if (Count(bits)) ++_rises;
  }
  // A component counted again after others left or stopped listening: the counts taken again
  // never exceed the ones before, so nothing rises.
  void Recount(std::uint8_t bits) { Count(bits); }

  // kMany: walk on to the last component.
  std::uint32_t count(TriggerMessage message) const { return _count[static_cast<std::size_t>(message)]; }

  // Moves on whenever some object's count of a message rises from nought. The physics step
  // reads every collider's counts ahead of delivering its contacts; while this stands still, a
  // count read as nought still is one, and delivery passes that side by without going to it.
  static std::uint32_t rises() { return _rises; }

  friend bool operator==(const TriggerListeners&, const TriggerListeners&) = default;

 private:
  static constexpr std::size_t kMessages = 3;

  // True if a count rose from nought.
  bool Count(std::uint8_t bits) {
    bool rose = false;
    for (std::size_t message = 0; message < kMessages; ++message) {
      if (!(bits & (1u << message)) || _count[message] == kMany) continue;
      rose = rose || _count[message] == 0;
      ++_count[message];
    }
    return rose;
  }

  static inline std::uint32_t _rises = 0;

  std::array<std::uint8_t, kMessages> _count{};
};

}  // namespace engine
