#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/scenes/ui/UIKit.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScreenShooter.h"

namespace brelmoss {
namespace {

using engine::Color;

constexpr Color kBackground{0.2f, 0.2f, 0.2f, 1.0f};

bool Near(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

class UIKitTest : public testing_support::EngineTest {
 protected:
  UIKitTest() {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kBackground);
  }

  testing_support::ScreenShooter shooter;
};

// The reference screen is twice the window's size, so the 840 × 300 button covers 420 × 150 window
// pixels around the centre (270, 480), its corners rounded by 16.
TEST_F(UIKitTest, AWideRoleButtonKeepsItsRoundCornersAndItsColour) {
  ASSERT_TRUE(shooter.ready());
  engine::RectTransform* canvas = UIKit::ScreenCanvas("Canvas", 0);
  UIKit::RoleButton(UIKit::Centered("Play", canvas, {0.0f, 0.0f}, {840.0f, 300.0f}), UIKit::Role::Go, "PLAY");

  engine::Texture2D picture = shooter.Shoot("UIKitButton");
  const Color go = UIKit::RoleColor(UIKit::Role::Go);
  // The very corner is outside the rounding; a little way in along either edge is the face.
  EXPECT_TRUE(Near(picture.GetPixel(270 - 209, 480 + 74), kBackground));
  EXPECT_TRUE(Near(picture.GetPixel(270 - 209, 480 + 20), go));
  EXPECT_TRUE(Near(picture.GetPixel(270 - 150, 480 + 73), go));
  EXPECT_TRUE(Near(picture.GetPixel(270 + 150, 480 - 73), go));
  testing_support::ScreenShooter::CheckTexts();
}

// The check itself: a label pushed off the screen and two labels on one spot are both reported.
TEST_F(UIKitTest, TextsOffTheScreenOrOnEachOtherAreReported) {
  ASSERT_TRUE(shooter.ready());
  engine::RectTransform* canvas = UIKit::ScreenCanvas("Canvas", 0);
  UIKit::Label(UIKit::Centered("Title", canvas, {0.0f, 200.0f}, {600.0f, 100.0f}), "Title", UIKit::TitleSize,
               UIKit::DarkText);
  UIKit::Label(UIKit::Centered("Body", canvas, {0.0f, 0.0f}, {600.0f, 100.0f}), "Body", UIKit::BodySize,
               UIKit::DarkText);
  shooter.Shoot("UIKitLabels");
  testing_support::ScreenShooter::CheckTexts();

  UIKit::Label(UIKit::Centered("Over", canvas, {0.0f, 10.0f}, {600.0f, 100.0f}), "Over the body", UIKit::BodySize,
               UIKit::DarkText);
  EXPECT_NONFATAL_FAILURE(testing_support::ScreenShooter::CheckTexts(), "overlaps");
  canvas->Find("Over")->gameObject()->SetActive(false);
  UIKit::Label(UIKit::Centered("Off", canvas, {700.0f, 0.0f}, {600.0f, 100.0f}), "Off", UIKit::BodySize,
               UIKit::DarkText);
  EXPECT_NONFATAL_FAILURE(testing_support::ScreenShooter::CheckTexts(), "leaves");
}

}  // namespace
}  // namespace brelmoss
