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

std::shared_ptr<engine::Texture2D> BlankTexture(const char* name, int size) {
  auto texture = std::make_shared<engine::Texture2D>(size, size);
  texture->name = name;
  texture->wrapMode = engine::TextureWrapMode::Clamp;
  return texture;
}

}  // namespace

std::shared_ptr<engine::Sprite> ShapeSprites::RoundedRect() {
  static const std::shared_ptr<engine::Sprite> sprite = [] {
    // Corners on every side and a few plain pixels between them, which the slices stretch.
    constexpr int kSize = 2 * CornerRadius + 8;
    auto texture = BlankTexture("Rounded Rect", kSize);
    const float radius = CornerRadius;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Distance inside the edge: from the nearest corner's centre in a corner, else to the side.
        const float px = x + 0.5f;
        const float py = y + 0.5f;
        const float cx = std::clamp(px, radius, kSize - radius);
        const float cy = std::clamp(py, radius, kSize - radius);
        const float distance = radius - std::hypot(px - cx, py - cy);
        texture->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, Coverage(distance)));
      }
    }
    texture->Apply();
    const float border = radius;
    auto rounded = engine::Sprite::Create(texture, engine::Rect(0.0f, 0.0f, kSize, kSize), {0.5f, 0.5f}, 100.0f,
                                          {border, border, border, border});
    rounded->name = "Rounded Rect";
    return rounded;
  }();
  return sprite;
}

std::shared_ptr<engine::Sprite> ShapeSprites::Disc() {
  static const std::shared_ptr<engine::Sprite> sprite = [] {
    constexpr int kSize = 128;
    auto texture = BlankTexture("Disc", kSize);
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
