#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "tests/game/builder/BuilderFixture.h"
#include "tests/support/ScreenShooter.h"

namespace {

class BuilderSceneTest : public builder_test::BuilderFixture {
 protected:
  testing_support::ScreenShooter shooter;
};

TEST_F(BuilderSceneTest, TheBuilderShowsTheIslandWithItsBuildings) {
  ASSERT_TRUE(shooter.ready());
  StartBuilder();
  Step(5);
  engine::Texture2D picture = shooter.Shoot("Builder");
  testing_support::ScreenShooter::CheckTexts();

  // The default tower stands in view, over land rather than the water around it.
  const engine::Vector3 tower = engine::Camera::main()->WorldToScreenPoint({249.0f, 1.0f, 244.0f});
  ASSERT_GT(tower.x, 0.0f);
  ASSERT_LT(tower.x, static_cast<float>(picture.width()));
  ASSERT_GT(tower.y, 0.0f);
  ASSERT_LT(tower.y, static_cast<float>(picture.height()));
  // Water at the left edge, above the building list.
  const engine::Color water = picture.GetPixel(5, picture.height() / 2);
  const engine::Color land = picture.GetPixel(static_cast<int>(ScreenPointOf(260.0f, 255.0f).x),
                                              static_cast<int>(ScreenPointOf(260.0f, 255.0f).y));
  EXPECT_GT(land.r, water.r + 0.2f) << "the cream ground stands out from the blue water";
}

}  // namespace
