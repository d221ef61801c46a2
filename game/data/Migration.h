#pragma once

#include "engine/core/MonoBehaviour.h"

namespace brelmoss {

// Carries an install of an older build over: its "first_launch" mark becomes the SDK's launch count
// of 2. Nothing in this build writes the mark.
class Migration : public engine::MonoBehaviour {
 public:
  static constexpr const char* FirstLaunchKey = "first_launch";

 protected:
  void Awake() override;
};

}  // namespace brelmoss
