/*
 * Checks the countdown text, the fitting of cameras to an aspect ratio, and the pointer test when
 * no event system exists.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/app/UIUtils.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace brelmoss;

TEST(UIUtilsTest, CountDownText) {
  struct Case {
    float time;
    const char* text;
  };
  // Fractions are cut off, so 59.7 reads 59 and 0.4 gives no text. Seconds are padded to two
  // digits but minutes are not, and there are no hours: 3600 is 60 minutes.
  for (const Case& c : {Case{125, "2 : 05"}, Case{750, "12 : 30"}, Case{600, "10 : 00"}, Case{59.7f, "59"},
                        Case{7, "07"}, Case{10, "10"}, Case{0.4f, ""}, Case{0, ""}, Case{3600, "60 : 00"}}) {
    EXPECT_EQ(UIUtils::GetCountDownText(c.time), c.text) << c.time;
  }
}

class UIUtilsCameraTest : public testing_support::EngineTest {};

TEST_F(UIUtilsCameraTest, ANarrowScreenIsLetterboxedAndAWideOneLeftAlone) {
  engine::Screen::SetWidth(1080);
  engine::Screen::SetHeight(1920);
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();

  UIUtils::ForceRatio({camera}, 9, 21);
  EXPECT_EQ(camera->rect(), engine::Rect(0, 0, 1, 1));

  // The screen ratio is 1080/1920 = 0.5625 and the wanted one 0.75, so the view keeps 0.5625/0.75
  // = 0.75 of the height, with 0.125 left free above and below.
  UIUtils::ForceRatio({camera}, 3, 4);
  EXPECT_EQ(camera->rect(), engine::Rect(0, 0.125f, 1, 0.75f));
}

TEST_F(UIUtilsCameraTest, NoEventSystemMeansNothingIsUnderThePointer) {
  EXPECT_FALSE(UIUtils::IsPointerOverUIObject({10, 10}));
}

}  // namespace
