#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace brelmoss {

// A believable opponent profile.
struct PlayerProfile {
  // 0 to 99.
  int ID = 0;
  // The portrait; none until its download has finished.
  std::shared_ptr<engine::Sprite> image;
  // 0 or 1.
  int gender = 0;
  std::string pseudo;
};

}  // namespace brelmoss
