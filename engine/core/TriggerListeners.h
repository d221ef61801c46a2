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
  // A component joined (or was counted again) with these trigger bits.
  void Add(std::uint8_t bits) {
    for (std::size_t message = 0; message < kMessages; ++message) {
      if ((bits & (1u << message)) && _count[message] < kMany) ++_count[message];
    }
  }

  // kMany: walk on to the last component.
  std::uint32_t count(TriggerMessage message) const { return _count[static_cast<std::size_t>(message)]; }

  friend bool operator==(const TriggerListeners&, const TriggerListeners&) = default;

 private:
  static constexpr std::size_t kMessages = 3;

  std::array<std::uint8_t, kMessages> _count{};
};

}  // namespace engine
