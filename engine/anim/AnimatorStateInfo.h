#pragma once

// What an animator is playing. normalizedTime counts clips: 0.5 is half-way through the first
// play, 2.25 a quarter into the third loop; it keeps growing past 1 when a clip that does not loop
// has ended and no transition took it elsewhere.

#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;
  // The clip's length in seconds.
  float length = 0.0f;
  bool loop = false;

  bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine
