#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/TriggerMessage.h"

namespace engine {

// Where an object's components that may take each trigger message lie among its components: the
// first one's place and how many there are. A ball's object holds about ten components of which
// one listens, and hundreds of contacts a frame reach such objects: a delivery reads only the
// listeners, and a single listener is called without a copy of the list.
class TriggerListeners {
 public:
  void Clear() { *this = {}; }
  // The component at `index` joined (or was counted again) with these trigger bits.
  void Add(std::uint8_t bits, std::size_t index) {
    for (std::size_t message = 0; message < kMessages; ++message) {
      if (!(bits & (1u << message))) continue;
      if (_count[message]++ == 0) _first[message] = static_cast<std::uint32_t>(index);
    }
  }

  std::uint32_t count(TriggerMessage message) const { return _count[static_cast<std::size_t>(message)]; }
  std::size_t first(TriggerMessage message) const { return _first[static_cast<std::size_t>(message)]; }

  friend bool operator==(const TriggerListeners&, const TriggerListeners&) = default;

 private:
  static constexpr std::size_t kMessages = 3;

  std::array<std::uint32_t, kMessages> _first{};
  std::array<std::uint32_t, kMessages> _count{};
};

}  // namespace engine
