#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class LineAndTrailTest : public testing_support::EngineTest {
 protected:
  static std::vector<Vector3> Positions(const TrailRenderer& trail) {
    std::vector<Vector3> positions;
    for (const TrailRenderer::Point& point : trail.points()) positions.push_back(point.position);
    return positions;
  }
};

TEST_F(LineAndTrailTest, LinePointsAreSetByIndexOrAllAtOnce) {
  auto* line = GameObject::Create("Edge")->AddComponent<LineRenderer>();
  line->SetPositionCount(5);
  const Vector3 square[] = {{0, 0, 0}, {500, 0, 0}, {500, 0, 500}, {0, 0, 500}, {0, 0, 0}};
  for (int i = 0; i < 5; ++i) line->SetPosition(i, square[i]);
  EXPECT_EQ(line->GetPositions(), std::vector<Vector3>(std::begin(square), std::end(square)));

  line->SetPositionCount(2);
  EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{0, 0, 0}, {500, 0, 0}}));
  line->SetPositions({{1, 2, 3}});
  EXPECT_EQ(line->positionCount(), 1);

  line->SetPosition(1, Vector3::one);
  EXPECT_EQ(line->GetPosition(-1), Vector3::zero);
  EXPECT_EQ(line->positionCount(), 1);
  EXPECT_EQ(logs.Count(LogType::Error), 2);
  EXPECT_TRUE(logs.ContainsError("LineRenderer.SetPosition: index 1 is outside the 1 positions"));
}

TEST_F(LineAndTrailTest, TrailRecordsWhereItsObjectWentAndForgetsOldPoints) {
  GameObject* ball = GameObject::Create("Ball");
  auto* trail = ball->AddComponent<TrailRenderer>();
  trail->SetTime(0.25f);
  trail->SetMinVertexDistance(0.5f);

  Step();
  ball->transform()->SetPosition({1, 0, 0});
  Step();
  ball->transform()->SetPosition({1.2f, 0, 0});  // too close to the last point
  Step();
  EXPECT_EQ(Positions(*trail), (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}));

  ball->transform()->SetPosition({2, 0, 0});
  Step();
  // The point from the first frame is now older than the trail's time.
  EXPECT_EQ(Positions(*trail), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}}));

  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  trail->SetEmitting(false);
  ball->transform()->SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(trail->positionCount(), 0);
  trail->SetEmitting(true);
  Step();
  EXPECT_EQ(Positions(*trail), (std::vector<Vector3>{{5, 0, 0}}));
}

TEST_F(LineAndTrailTest, AMovingTrailHoldsExactlyItsRecentPointsFrameAfterFrame) {
  // Frames of 0.1 s and a time of 0.35 s: the last four positions, however long it runs, and all
  // of them gone once it stops emitting for long enough. One frame in five it stands still.
  GameObject* ball = GameObject::Create("Ball");
  auto* trail = ball->AddComponent<TrailRenderer>();
  trail->SetTime(0.35f);
  std::vector<Vector3> recorded;
  for (int frame = 0; frame < 40; ++frame) {
    if (frame % 5 != 4) ball->transform()->SetPosition({static_cast<float>(frame), 0, 0});
    Step();
    if (frame % 5 != 4) recorded.push_back(ball->transform()->position());
    // A frame without movement records nothing, and a point recorded then is the last one kept.
    std::vector<Vector3> expected;
    for (std::size_t i = 0; i < recorded.size(); ++i) {
      int recordedAt = static_cast<int>(i) + static_cast<int>(i) / 4;
      if (frame - recordedAt <= 3) expected.push_back(recorded[i]);
    }
    ASSERT_EQ(Positions(*trail), expected) << "frame " << frame;
  }
  // A shorter time takes effect at the next frame's end; points it dropped stay dropped when the
  // time grows again.
  const std::vector<Vector3> recent = Positions(*trail);
  ASSERT_EQ(recent.size(), 3u);
  trail->SetTime(0.25f);
  EXPECT_EQ(Positions(*trail), recent);
  trail->SetEmitting(false);
  Step();
  EXPECT_EQ(Positions(*trail), (std::vector<Vector3>{recent.back()}));
  trail->SetTime(5.0f);
  Step();
  EXPECT_EQ(Positions(*trail), (std::vector<Vector3>{recent.back()}));
  trail->SetTime(0.35f);
  Step(3);
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(LineAndTrailTest, AStepIsRecordedExactlyWhenItsDistanceReachesTheMinimum) {
  // Steps within a few representable values of the minimum, in turning directions, including
  // minimums whose squares fall below the normal range or above the largest float.
  GameObject* ball = GameObject::Create("Ball");
  auto* trail = ball->AddComponent<TrailRenderer>();
  trail->SetTime(1000.0f);
  for (float minimum : {0.1f, 0.5f, 1.0f / 3.0f, 7.7f, 1e-20f, 2e19f, 0.0f, -1.0f}) {
    trail->SetMinVertexDistance(minimum);
    trail->Clear();
    ball->transform()->SetPosition(Vector3::zero);
    Step();
    Vector3 last = Vector3::zero;
    for (int k = 0; k < 60; ++k) {
      const float angle = static_cast<float>(k) * 0.7f;
      const Vector3 direction(std::cos(angle), 0.5f * std::sin(angle), std::sin(angle));
      const float length = std::abs(minimum) * (1.0f + static_cast<float>(k % 20 - 10) * 0x1p-23f);
      const Vector3 position = last + direction.normalized() * length;
      ball->transform()->SetPosition(position);
      const int before = trail->positionCount();
      Step();
      const bool far = Vector3::Distance(last, position) >= minimum;
      ASSERT_EQ(trail->positionCount(), before + (far ? 1 : 0)) << "minimum " << minimum << ", step " << k;
      if (far) last = position;
    }
  }
}

TEST_F(LineAndTrailTest, ALongRunHoldsExactlyTheRecentPointsHoweverManyThereAre) {
  // Trails of a few points, of more than fit in the slots inside the component, and one that
  // grows from the first to the second after it has reused its slots; each runs long enough to
  // reuse its slots many times over. For two spells of ten frames the time is shorter, and what
  // fell off then stays off. One frame in seven the ball stands still.
  struct Case {
    float first;
    float shorter;
    float then;
  };
  for (const Case& run : {Case{0.35f, 0.15f, 0.35f}, Case{4.05f, 1.55f, 4.05f}, Case{0.35f, 0.15f, 4.05f}}) {
    GameObject* ball = GameObject::Create("Ball");
    auto* trail = ball->AddComponent<TrailRenderer>();
    struct Recorded {
      Vector3 position;
      int frame = 0;
      bool fallen = false;
    };
    std::vector<Recorded> recorded;
    for (int frame = 0; frame < 300; ++frame) {
      const bool shorter = (frame >= 100 && frame < 110) || (frame >= 250 && frame < 260);
      const float time = shorter ? run.shorter : frame < 100 ? run.first : run.then;
      trail->SetTime(time);
      const bool moves = frame % 7 != 6;
      if (moves) ball->transform()->SetPosition({static_cast<float>(frame), 0, 0});
      Step();
      if (moves) recorded.push_back({ball->transform()->position(), frame});
      std::vector<Vector3> expected;
      for (Recorded& point : recorded) {
        point.fallen = point.fallen || static_cast<float>(frame - point.frame) > time / kFrameTime;
        if (!point.fallen) expected.push_back(point.position);
      }
      ASSERT_EQ(Positions(*trail), expected) << "times " << run.first << " then " << run.then << ", frame " << frame;
    }
    trail->Clear();
    ball->transform()->SetPosition({-1, 0, 0});
    Step();
    EXPECT_EQ(Positions(*trail), (std::vector<Vector3>{{-1, 0, 0}})) << "times " << run.first << " then " << run.then;
  }
}

TEST_F(LineAndTrailTest, ClonedTrailStartsWithoutPoints) {
  GameObject* ball = GameObject::Create("Ball");
  auto* trail = ball->AddComponent<TrailRenderer>();
  trail->SetStartColor(Color::red);
  trail->SetEndColor(Color(1, 0, 0, 0));
  Step();
  ASSERT_EQ(trail->positionCount(), 1);

  TrailRenderer* copy = Object::Instantiate(trail);
  EXPECT_EQ(copy->positionCount(), 0);
  EXPECT_EQ(copy->startColor(), Color::red);
  EXPECT_EQ(copy->endColor(), Color(1, 0, 0, 0));
}

}  // namespace
}  // namespace engine
