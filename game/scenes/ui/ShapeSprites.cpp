#include "game/scenes/ui/ShapeSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

namespace brelmoss {
namespace {

// Coverage of a pixel whose centre lies `distance` pixels inside a shape's edge (negative:
// outside), over one pixel of width, so edges are smooth without supersampling.
float Coverage(float distance) { return std::clamp(distance + 0.5f, 0.0f, 1.0f); }

}  // namespace

std::shared_ptr<engine::Sprite> ShapeSprites::Disc() {
  static const std::shared_ptr<engine::Sprite> sprite = [] {
    constexpr int kSize = 128;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    texture->name = "Disc";
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    const float centre = kSize / 2.0f;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float distance = centre - std::hypot(x + 0.5f - centre, y + 0.5f - centre);
        texture->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, Coverage(distance)));
      }
    }
    texture->Apply();
    auto disc = engine::Sprite::Create(texture, engine::Rect(0.0f, 0.0f, kSize, kSize));
    disc->name = "Disc";
    return disc;
  }();
  return sprite;
}

}  // namespace brelmoss
