#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/core/TriggerMessage.h"

namespace engine {

// Where an object's components that may take each trigger message lie among its components: the
// first one's place and how many there are. A ball's object holds about ten components of which
// one listens, and hundreds of contacts a frame reach such objects: a delivery reads only the
// listeners, and a single listener is called without a copy of the list. Small enough to sit in
// the object's first cache line; past 65,534 components a place or a count stands for "from
// here on, any of them", which a walk that checks each component's bits still reads right.
class TriggerListeners {
 public:
  static constexpr std::uint32_t kMany = std::numeric_limits<std::uint16_t>::max();

  void Clear() { *this = {}; }
  // The component at `index` joined (or was counted again) with these trigger bits.
  void Add(std::uint8_t bits, std::size_t index) {
    for (std::size_t message = 0; message < kMessages; ++message) {
      if (!(bits & (1u << message))) continue;
      if (_count[message] == 0) _first[message] = static_cast<std::uint16_t>(index < kMany ? index : kMany);
      if (_count[message] < kMany) ++_count[message];
    }
  }

  // kMany: walk on to the last component.
  std::uint32_t count(TriggerMessage message) const { return _count[static_cast<std::size_t>(message)]; }
  // The first listener, or a component before it.
  std::size_t first(TriggerMessage message) const { return _first[static_cast<std::size_t>(message)]; }

  friend bool operator==(const TriggerListeners&, const TriggerListeners&) = default;

 private:
  static constexpr std::size_t kMessages = 3;

  std::array<std::uint16_t, kMessages> _first{};
  std::array<std::uint16_t, kMessages> _count{};
};

}  // namespace engine
