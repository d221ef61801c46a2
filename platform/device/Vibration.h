#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// The patterns the game asks for, with the game's own numbering.
enum class VibrationType { ExtraSmall = 0, Light = 1, Medium = 2, Strong = 3, Double = 4, DoubleLight = 5, Triple = 6 };

std::string_view VibrationTypeName(VibrationType type);

// The device's vibrator. There is no motor here: each request is logged as "Vibrate <type>" and
// kept, so tests and the developer can see what the game asked for.
class Vibration {
 public:
  static void Vibrate(VibrationType type);

  // The most recent requests, oldest first; only the last kMaxKept are kept.
  static const std::vector<VibrationType>& requests();
  static void ClearRequests();

  static constexpr std::size_t kMaxKept = 256;
};

}  // namespace platform
