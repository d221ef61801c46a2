#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace brelmoss {

// Flat pictures drawn in code from simple shapes, white so that a renderer's or an image's colour
// tints them. Each is drawn once per run and shared.
struct ShapeSprites {
  // A disc with a soft edge, 128 pixels across, pivot at its centre.
  static std::shared_ptr<engine::Sprite> Disc();
  // A rounded rectangle with corners of CornerRadius pixels, sliced at the corners (its border is
  // CornerRadius on every side), for panels and buttons of any size on a Sliced image.
  static std::shared_ptr<engine::Sprite> RoundedRect();

  static constexpr int CornerRadius = 32;
};

}  // namespace brelmoss
