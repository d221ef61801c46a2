/*
 * Checks the balls that act on an area: the black hole, the ice ball with its zone and the
 * terraforming ball. A test sets who owns the ground, launches a ball through the fixture, steps
 * the clock and then counts converted cells, surviving balls, coins or achievement counters. Balls
 * that may go away during the test are held by Ref, which turns false when they are destroyed.
 * Cell counts follow from whole-cell discs: 9 cells for a radius of 1.5 and 13 for a radius of 2.
 */
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/match/BoardCell.h"
#include "game/match/balls/BlackHoleBall.h"
#include "game/match/balls/EffectZone.h"
#include "game/match/balls/IceBall.h"
#include "game/scenes/prefabs/BallPrefabs.h"
#include "tests/game/match/balls/KindFixture.h"

namespace {

using brelmoss::Ball;
using brelmoss::BallPrefabs;
using brelmoss::BlackHoleBall;
using brelmoss::DebuffType;
using engine::Vector3;

class AreaBallsTest : public kind_test::KindTest {
 protected:
  // A black hole of the local player at level 1, standing still at (17, 14).
  BlackHoleBall* Hole(float x = 17, float z = 14) {
    Ball* ball = LaunchAt(*local, Power("P_BLACKHOLE", BallPrefabs::BlackHoleBall), 1, x, z, Vector3(1, 0, 0));
    // Stopped after the launch, so the hole stays in place and distances to its victims stay as
    // the test set them.
    ball->references.speed = 0.0f;
    return static_cast<BlackHoleBall*>(ball);
  }
  int Owned(int id) const {
    int count = 0;
    // These are 15 × 9 = 135 cells, read without a null check, so the board must have land at
    // every one. Cells built outside this range are not counted.
    for (int x = 10; x <= 24; ++x)
      for (int z = 10; z <= 18; ++z) count += Cell(x, z)->OwnerId == id;
    return count;
  }
};

TEST_F(AreaBallsTest, ABlackHoleStartsFourPullsInACrowdAndExplodesWhenTheFirstCompletes) {
  OwnAll(1);
  std::vector<engine::Ref<Ball>> crowd;
  // Two rows of three at x 16.2, 17 and 17.8, one unit above and below the hole. The farthest is
  // about 1.28 away, inside the pull radius of 2, so the limit alone decides how many are pulled.
  for (int i = 0; i < 6; ++i) crowd.emplace_back(Target(*bot, 17.0f + (i % 3 - 1) * 0.8f, 14.0f + (i < 3 ? 1.0f : -1.0f)));
  BlackHoleBall* hole = Hole();
  engine::Ref<Ball> self(hole);
  Step(5);  // the first look, past 0.5 s after it was made
  // The limit counts down as pulls start: from 3 to -1 after four of them.
  EXPECT_EQ(hole->BallLimit(), -1);
  int pulled = 0;
  // A ball being pulled is disabled, which is how the test tells it from the others in the crowd.
  for (const auto& ball : crowd) pulled += ball && !ball->enabled();
  EXPECT_EQ(pulled, 4) << "a limit of 3 starts 4 pulls";
  Step(10);  // the first pull completes after 1 s
  EXPECT_FALSE(self);
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::SuckedInBlackHole), 1);
  // The grown radius of 2 covers the centre, 4 cells at distance 1, 4 diagonal ones and 4 at
  // distance 2, which makes 13.
  EXPECT_EQ(Owned(0), 13) << "a blast radius of 1.5, grown by 0.5";
  for (const auto& ball : crowd) EXPECT_FALSE(ball) << "the pulls let go are blasted with the rest";
}

TEST_F(AreaBallsTest, ABlackHoleThatCatchesNothingExplodesAfterTenSecondsWithNineCells) {
  OwnAll(1);
  engine::Ref<Ball> self(Hole());
  // 9.8 s, just short of the limit; the three frames below carry it past 10 s.
  Step(98);
  EXPECT_TRUE(self);
  Step(3);
  EXPECT_FALSE(self);
  EXPECT_EQ(Owned(0), 9);
}

TEST_F(AreaBallsTest, AHoleDestroyedMidPullLetsItsVictimGoWholeAndAVictimKilledElsewhereIsNotCounted) {
  OwnAll(1);
  Ball* victim = Target(*bot, 17, 15);
  BlackHoleBall* hole = Hole();
  Step(14, 1.0f / 30.0f);  // at 30 frames a second the pull closes in over a few frames
  ASSERT_FALSE(victim->enabled());
  EXPECT_LT(victim->transform()->localScale().x, 1.0f) << "it shrinks on its way in";
  hole->DestroyBallFromEffect(1, true);
  // 1.2 s is longer than a whole pull, so a pull that had wrongly gone on would have finished by
  // now.
  Step(12);
  EXPECT_TRUE(victim->enabled());
  EXPECT_EQ(victim->transform()->localScale(), Vector3::one);
  // Removed so that the second hole has just the new victim to catch.
  bot->DestroyBall(*victim);

  BlackHoleBall* second = Hole();
  engine::Ref<Ball> other(Target(*bot, 17, 15));
  Step(5);
  ASSERT_FALSE(other->enabled());
  bot->DestroyBall(*other);
  Step(12);
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::SuckedInBlackHole), 0);
  // A victim lost to something else neither feeds the hole nor gives back its place: the radius
  // stays at 2 and the limit at 3 - 1 = 2.
  EXPECT_FLOAT_EQ(second->PullRadius(), 2.0f);
  EXPECT_EQ(second->BallLimit(), 2);
}

TEST_F(AreaBallsTest, ABallBeingPulledIsNotPulledByAnotherHole) {
  Ball* victim = Target(*bot, 17, 14);
  BlackHoleBall* first = Hole(16.5f, 14);
  BlackHoleBall* second = Hole(17.5f, 14);
  Step(5);
  EXPECT_FALSE(victim->enabled());
  // Both holes reach the ball from 0.5 away. Two limits of 3 make 6, and a single pull leaves 5;
  // two pulls would leave 4.
  EXPECT_EQ(first->BallLimit() + second->BallLimit(), 5);
}

TEST_F(AreaBallsTest, AnIceBallLeavesAZoneOfItsRadiusThatSlowsOnlyOtherPlayersBallsForFourSeconds) {
  OwnAll(0);
  auto ice = Power("P_ICE", BallPrefabs::IceBall, R"({"newSettings":{"Radius":5,"RadiusPerLevel":0.5}})");
  // Placed before the launch, so the ice ball meets it at once and is already gone when LaunchAt
  // returns.
  Target(*bot, 17, 14);
  Ball* ball = LaunchAt(*local, ice, 3, 17, 14, Vector3(1, 0, 0));
  EXPECT_FALSE(ball) << "spent on its first enemy";
  std::vector<brelmoss::EffectZone*> zones = engine::Object::FindObjectsOfType<brelmoss::EffectZone>();
  ASSERT_EQ(zones.size(), 1u);
  engine::Ref<brelmoss::EffectZone> zone(zones.front());
  // At level 3 the radius is 5 + 0.5 × 2 = 6.
  EXPECT_EQ(zone->transform()->localScale(), Vector3::one * 6.0f);
  EXPECT_EQ(zone->OwnerId(), 0);

  Ball* mine = Target(*local, 20, 14);
  Ball* theirs = Target(*bot, 20, 15);
  Step();
  EXPECT_FALSE(mine->HasDebuff(DebuffType::Slow));
  EXPECT_TRUE(theirs->HasDebuff(DebuffType::Slow));
  Step(40);
  EXPECT_FALSE(zone) << "gone 4 s after it was set";
}

TEST_F(AreaBallsTest, ATerraformingBallBuildsLandBeyondTheEdgeEachNewCellPayingACoin) {
  OwnAll(0);
  auto terraform = Power("P_TERRAFORM", BallPrefabs::TerraformingBall);
  Ball* ball = LaunchAt(*local, terraform, 1, 22.4f, 14, Vector3(1, 0, 0));
  engine::Ref<Ball> self(ball);
  // The ground around the ball becomes the bot's after the launch, which gives the ball something
  // to act on in the loop below.
  for (int x = 20; x <= 24; ++x)
    for (int z = 12; z <= 16; ++z) Cell(x, z)->SetOwner(1);
  const int coins = local->Coins;
  for (int frame = 0; frame < 5 && self; ++frame) Step();
  ASSERT_FALSE(self);
  // Standing on x 24 at the edge: 9 positions of its disc lie on land and turn, 4 are new.
  ASSERT_NE(Cell(25, 14), nullptr);
  // Around (24, 14) the disc of radius 2 reaches 3 cells into column 25 and a single one into
  // column 26, so column 27 must stay empty.
  ASSERT_NE(Cell(26, 14), nullptr);
  EXPECT_EQ(Cell(26, 14)->OwnerId, 0);
  EXPECT_EQ(Cell(27, 14), nullptr);
  // The 9 cells that changed owner pay nothing; the coins match the 4 new cells.
  EXPECT_EQ(local->Coins - coins, 4);
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::CreatedBlocks), 4);
  EXPECT_EQ(Cell(22, 14)->OwnerId, 0);
}

}  // namespace
