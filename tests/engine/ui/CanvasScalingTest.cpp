#include <gtest/gtest.h>

#include "engine/ui/CanvasScaling.h"

namespace engine {
namespace {

TEST(CanvasScaling, ScaleFactorForEachMatchMode) {
  struct Case {
    Vector2 screen;
    Vector2 reference;
    ScreenMatchMode mode;
    float match;
    float factor;
  };
  const Case cases[] = {
      {{1080, 2340}, {1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
      {{1080, 2340}, {1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.21875f},
      // Halfway on the logarithmic scale: the geometric mean of 2 and 0.5.
      {{1600, 600}, {800, 1200}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
      {{540, 960}, {1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.3f, 0.5f},
      {{1600, 600}, {800, 1200}, ScreenMatchMode::Expand, 0.0f, 0.5f},
      {{1600, 600}, {800, 1200}, ScreenMatchMode::Shrink, 0.0f, 2.0f},
      {{0, 0}, {1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
      {{1080, 1920}, {0, 1920}, ScreenMatchMode::Expand, 0.0f, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ScaleFactorForScreenSize(c.screen, c.reference, c.mode, c.match), c.factor)
        << c.screen << " " << c.reference << " mode " << static_cast<int>(c.mode) << " match " << c.match;
  }
}

}  // namespace
}  // namespace engine
