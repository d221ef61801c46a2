#pragma once

// A fresh engine with a headless game window (offscreen video, software GL) at 540 × 960, and
// helpers to draw a frame and read its pixels.

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/window/GameWindow.h"
#include "tests/engine/window/FixedOverlay.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

inline constexpr engine::Color kBackground{0.2f, 0.2f, 0.2f, 1.0f};

// Which channel stands out in a pixel, if one clearly does.
enum class Hue { Red, Green, Blue, Grey };
Hue HueOf(const engine::Color& color);
// Equal within a byte or two on every channel.
bool Near(const engine::Color& a, const engine::Color& b);

class WindowFixture : public EngineTest {
 protected:
  WindowFixture();
  ~WindowFixture() override;
  void SetUp() override;

  // The main camera, 10 units in front of the origin, looking at it along +z.
  static engine::Camera* MakeCamera(const engine::Color& background = kBackground);
  // A unit cube of the primitive mesh with its own material of that colour.
  static engine::MeshRenderer* MakeCube(const engine::Vector3& position, const engine::Color& color);
  static std::shared_ptr<engine::Texture2D> SolidTexture(const engine::Color& color);
  // Runs a frame and reads back what it drew.
  engine::Texture2D Frame();
  static engine::Color At(const engine::Texture2D& picture, const engine::Vector3& screenPoint);

  std::shared_ptr<FixedOverlay> overlay = std::make_shared<FixedOverlay>();
  std::unique_ptr<engine::GameWindow> window;
};

}  // namespace testing_support
