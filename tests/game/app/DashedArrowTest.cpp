/*
 * Checks the points that a DashedArrow lays on the LineRenderer of the same object: their number,
 * their place along the ground and the height of the arc. The component lays a default arc as it
 * wakes, and SetPositions replaces it. Bad spacing or a missing LineRenderer is logged as an
 * error.
 */
#include "game/app/DashedArrow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::DashedArrow;
using engine::Vector3;

class DashedArrowTest : public testing_support::EngineTest {
 protected:
  DashedArrowTest() {
    engine::GameObject* object = engine::GameObject::Create("Arrow");
    // The LineRenderer has to be added first, because DashedArrow looks for it as soon as it
    // wakes.
    line = object->AddComponent<engine::LineRenderer>();
    arrow = object->AddComponent<DashedArrow>();
  }

  engine::LineRenderer* line = nullptr;
  DashedArrow* arrow = nullptr;
};

TEST_F(DashedArrowTest, WakingLaysAnArcOfFortyPointsTowardsZTwenty) {
  EXPECT_EQ(arrow->AnimSpeed, 1.0f);
  const auto& points = line->GetPositions();
  // The default arc is 20 long, so 40 points lie 0.5 apart. Point 20 is at t = 0.5, where the sine
  // peaks at height 10. The end itself gets no point, so the last one stops at z = 19.5.
  ASSERT_EQ(points.size(), 40u);
  EXPECT_EQ(points.front(), Vector3::zero);
  EXPECT_EQ(points[20], Vector3(0, 10, 10));
  EXPECT_EQ(points.back().z, 19.5f);
  auto highest =
      std::max_element(points.begin(), points.end(), [](const Vector3& a, const Vector3& b) { return a.y < b.y; });
  EXPECT_EQ(highest - points.begin(), 20);
}

TEST_F(DashedArrowTest, PointsRunAlongTheGroundLineUnderAnArc) {
  arrow->Definition = 1.0f;
  arrow->Height = 2.0f;
  // Distance 5: five points, t = 0, 0.2, ... 0.8; the ends' own height does not lift the arc.
  arrow->SetPositions(Vector3(1, 3, 1), Vector3(4, 3, 5));
  const auto& points = line->GetPositions();
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points[0], Vector3(1, 0, 1));
  // At t = 0.4, x = 1 + 0.4 * 3 = 2.2 and z = 1 + 0.4 * 4 = 2.6. The height is 2 * sin(0.4π),
  // measured from 0 and not from the ends' y of 3.
  EXPECT_EQ(points[2], Vector3(2.2f, 2.0f * std::sin(0.4f * engine::Mathf::PI), 2.6f));
  EXPECT_EQ(points[4], Vector3(3.4f, 2.0f * std::sin(0.8f * engine::Mathf::PI), 4.2f));
}

TEST_F(DashedArrowTest, ASpacingThatIsNotPositiveLeavesThePointsAsTheyWere) {
  // The point count comes from dividing the distance by this spacing, so zero has to be refused.
  // The 40 points laid on waking must remain.
  arrow->Definition = 0.0f;
  arrow->SetPositions(Vector3::zero, Vector3(0, 0, 5));
  EXPECT_EQ(line->positionCount(), 40);
  EXPECT_TRUE(logs.ContainsError("DashedArrow on Arrow needs a positive Definition"));
}

// A fixture of its own, since DashedArrowTest gives its arrow a LineRenderer in the constructor.
class DashedArrowAlone : public testing_support::EngineTest {};

TEST_F(DashedArrowAlone, WithoutALineRendererNothingIsLaid) {
  engine::GameObject::Create("Bare")->AddComponent<DashedArrow>();
  EXPECT_TRUE(logs.ContainsError("DashedArrow on Bare has no LineRenderer to lay its points on"));
}

}  // namespace
