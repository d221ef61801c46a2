/*
 * Checks the balls that blast, strike, convert or knock others out: bomb, storm, fragment bomb,
 * bounce, convert and bowling ball. A common pattern is to launch the ball at (0, 0), off the
 * board, lock it, set up ground and enemies, and then move it onto its victim, so that the effect
 * falls in a known frame. Results are read as counts of owned cells, destruction seen through Ref,
 * and achievement counters. Discs of radius 1.5, 2 and 4 cover 9, 13 and 49 cells where they fit
 * on the board.
 */
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "game/home/AchievementCounters.h"
#include "game/match/BoardCell.h"
#include "game/match/balls/ArmoredBall.h"
#include "game/match/balls/BounceBall.h"
#include "game/match/balls/Bowlingball.h"
#include "game/match/balls/FragmentBombBall.h"
#include "game/match/towers/Tower.h"
#include "game/scenes/prefabs/BallPrefabs.h"
#include "tests/game/match/balls/KindFixture.h"

namespace {

using brelmoss::Ball;
using brelmoss::BallPrefabs;
using engine::Vector3;

class BlastBallsTest : public kind_test::KindTest {
 protected:
  // Counts cells on the 15 × 9 block of the fixture's board; a missing cell there would be a null
  // access, so the whole block must be land.
  int Owned(int id) const {
    int count = 0;
    for (int x = 10; x <= 24; ++x)
      for (int z = 10; z <= 18; ++z) count += Cell(x, z)->OwnerId == id;
    return count;
  }
};

TEST_F(BlastBallsTest, ABombOfLevelThreeConvertsItsDiscAndDestroysTheEnemyBallsWithinFour) {
  auto bomb = Power("P_BOMB", BallPrefabs::BombBall);
  Ball* near = Target(*bot, 17, 14);
  Ball* inside = Target(*bot, 20, 14);
  Ball* outside = Target(*bot, 17, 9.0f);
  // Taken while the balls are alive, because the plain pointers must not be used after the blast
  // to ask whether they still exist.
  engine::Ref<Ball> a(near), b(inside), c(outside);
  Ball* armoured = LaunchAt(*bot, Power("P_ARMORED", BallPrefabs::ArmoredBall), 1, 14, 14, Vector3(1, 0, 0));
  // Held in place 3 units from the blast centre, so it is well inside the radius and survives by
  // its armour alone.
  armoured->LockBall(true, false);
  engine::Ref<Ball> d(armoured);
  Ball* ball = LaunchAt(*local, bomb, 3, 0, 0, Vector3(1, 0, 0));
  ball->LockBall(true, false);
  // Neutral ground everywhere makes the cells owned by player 0 afterwards exactly those the blast
  // converted.
  OwnAll(-1);
  ball->transform()->SetPosition(Vector3(17, 0, 14));
  engine::Ref<Ball> self(ball);
  Step();
  EXPECT_FALSE(self);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_TRUE(c) << "five units away";
  EXPECT_TRUE(d) << "its armour takes the blast";
  EXPECT_EQ(static_cast<brelmoss::ArmoredBall*>(armoured)->Life(), 0);
  // A radius of 4 around (17, 14) reaches x 13 to 21 and z 10 to 18, which just fits on the board,
  // so none of the 49 cells is cut off.
  EXPECT_EQ(Owned(0), 49);
  // The balls at distances 0 and 3 count; the armoured one lost a life but was not destroyed.
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::DestroyedBall), 2);
}

TEST_F(BlastBallsTest, TwoBlastsOnOneBallInOneFrameCountItOnce) {
  Ball* victim = Target(*bot, 17, 14);
  auto bomb = Power("P_BOMB", BallPrefabs::BombBall);
  for (int i = 0; i < 2; ++i) {
    bomb->ForceBuyAbility(*local);
    // The newest ball is at the end of the list. No frame passes between the two purchases, so
    // both bombs go off in the single Step below.
    local->CurrentBalls().back()->transform()->SetPosition(Vector3(17, 0, 14));
  }
  engine::Ref<Ball> gone(victim);
  Step();
  EXPECT_FALSE(gone);
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::DestroyedBall), 1);
}

TEST_F(BlastBallsTest, AStormBallStrikesAtEachEnemyItMeetsButOnlyBouncesOffItsOwnTower) {
  auto storm = Power("P_STORM", BallPrefabs::StormBall);
  Ball* ball = LaunchAt(*local, storm, 1, 0, 0, Vector3(1, 0, 0));
  engine::Ref<Ball> self(ball);
  OwnAll(0);
  // Read before the strikes, so that the final check covers just what this ball destroys from here
  // on.
  const int destroyed = Counter(brelmoss::AchievementKeys::DestroyedBall);
  ball->transform()->SetPosition(local->MainTower()->transform()->position() + Vector3(0.3f, 0, 0));
  Step();
  EXPECT_TRUE(self);
  EXPECT_EQ(Owned(0), 15 * 9) << "no strike on its own tower";
  for (int strike = 1; strike <= 3; ++strike) {
    SCOPED_TRACE(strike);
    ASSERT_TRUE(self);
    // The ground is made neutral again before every strike, otherwise the cells of the previous
    // disc would be counted too.
    OwnAll(-1);
    Target(*bot, 17, 14);
    // Brought back and locked in every round, so all strikes have the same centre and the disc of
    // 13 cells lies fully on the board.
    self->transform()->SetPosition(Vector3(17, 0, 14));
    self->LockBall(true, false);
    Step();
    EXPECT_EQ(Owned(0), 13) << "a disc of radius 2";
  }
  EXPECT_FALSE(self) << "spent after L + 2 strikes";
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::DestroyedBall), destroyed + 3);
}

TEST_F(BlastBallsTest, AFragmentBombExplodesOnceAndLeavesSmallBombsThatLeaveNone) {
  auto small = Power("P_SMALL_BOMB", BallPrefabs::SmallBomb);
  auto fragment = Power("P_FRAGMENT", BallPrefabs::FragmentBomb);
  engine::json::Json settings = {{"settings", {{"BallCount", 3}, {"BallPerLevel", 1}}}};
  fragment->Settings = settings;
  Ball* ball = LaunchAt(*local, fragment, 2, 0, 0, Vector3(1, 0, 0));
  auto* bomb = static_cast<brelmoss::FragmentBombBall*>(ball);
  // The bomb takes its small bombs from this reference, so it has to be set before the explosion.
  bomb->settings.SmallBombParameter = engine::AssetRef<brelmoss::BallParameters>("P_SMALL_BOMB", small);
  bomb->LockBall(true, false);
  engine::Ref<Ball> shell(ball);
  // Two enemy balls touch it in the same frame.
  Target(*bot, 17, 14);
  Target(*bot, 17.2f, 14);
  bomb->transform()->SetPosition(Vector3(17, 0, 14));
  // Read after the launch, so the shell itself is not among the balls counted as new.
  const int launched = local->BallCreateCount;
  Step();
  // The shell is hidden after the explosion but still exists for 2 s, which is why the pointer can
  // still be read here.
  EXPECT_TRUE(bomb->HasExploded());
  EXPECT_EQ(local->BallCreateCount, launched + 4) << "4 small bombs at level 2, once";
  // The hidden shell and the small bombs lying in it are touched by another enemy ball: the
  // shell does not go off again, the small bomb that meets it explodes and leaves no bombs.
  Target(*bot, 17, 14);
  Step(5);
  EXPECT_EQ(local->BallCreateCount, launched + 4);
  // Together with the frames before, this is a little over 2 s since the explosion.
  Step(16);
  EXPECT_FALSE(shell) << "the shell goes 2 s after the explosion";
  int smalls = 0;
  int exploded = 0;
  for (const auto& listed : local->CurrentBalls()) {
    // The list can hold balls of other kinds, for which the cast gives null. The shell has the
    // same class as the small bombs, so the parameters are compared as well.
    auto* fragment = dynamic_cast<brelmoss::FragmentBombBall*>(listed.get());
    if (!fragment || listed->Parameters != small) continue;
    ++smalls;
    exploded += fragment->HasExploded();
  }
  // Of the 4 small bombs, one met the extra enemy ball and was spent.
  EXPECT_EQ(smalls, 3) << "the small bomb that went off is gone too";
  EXPECT_EQ(exploded, 0);
}

TEST_F(BlastBallsTest, ABounceBallJumpsOntoEnemyGroundAndBlastsEachLanding) {
  auto bounce = Power("P_BOUNCE", BallPrefabs::BounceBall);
  // The enemy ground in reach: the two rows farthest from the ball.
  OwnAll(0);
  // Two full rows of 15 make 30 enemy cells, with the nearest row 4 units from the ball, so the
  // first jump has to carry it there.
  for (int x = 10; x <= 24; ++x) {
    Cell(x, 17)->SetOwner(-1);
    Cell(x, 18)->SetOwner(-1);
  }
  const int enemy = Owned(-1);
  Ball* ball = LaunchAt(*local, bounce, 1, 17, 13, Vector3(1, 0, 0));
  auto* jumper = static_cast<brelmoss::BounceBall*>(ball);
  engine::Ref<Ball> self(ball);
  ASSERT_TRUE(jumper->IsBouncing());
  EXPECT_EQ(jumper->BounceCount(), 5);
  Step(10);  // the jump with 5 left lasts 1 s
  EXPECT_EQ(jumper->BounceCount(), 4);
  // Row 17 begins at z 16.5, half a cell before its centre.
  EXPECT_GE(ball->transform()->position().z, 16.5f) << "it landed on enemy ground";
  // The landing turns a block of 3 × 3 cells. Even in a corner of the two rows that takes 4 enemy
  // cells, so more than 2 are gone wherever it came down.
  EXPECT_LT(Owned(-1), enemy - 2) << "its landing blasted a disc of radius 1.5";
  // The four jumps add up to 3 s, or 30 frames, and the remaining 10 are slack.
  Step(40);  // 0.9 + 0.8 + 0.7 + 0.6 s
  EXPECT_FALSE(self) << "spent after its fifth landing";
}

TEST_F(BlastBallsTest, ABounceBallWithNoCellInReachLandsWhereItStands) {
  Ball* ball = LaunchAt(*local, Power("P_BOUNCE", BallPrefabs::BounceBall), 1, 100, 100, Vector3(1, 0, 0));
  Step(12);
  // After 1.2 s the first jump of 1 s is over and the next has begun, so the height is left out
  // and x and z alone are compared.
  const Vector3 at = ball->transform()->position();
  EXPECT_LT(Vector3::Distance(Vector3(at.x, 0, at.z), Vector3(100, 0, 100)), 0.01f);
  EXPECT_EQ(static_cast<brelmoss::BounceBall*>(ball)->BounceCount(), 4);
}

TEST_F(BlastBallsTest, AConvertBallTurnsTheEnemyBallsAroundItAndASmallDisc) {
  auto convert = Power("P_CONVERT", BallPrefabs::ConvertBall);
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    Ball* enemy = Target(*bot, 17, 14);
    Ball* beside = Target(*bot, 19, 14);
    Ball* ball = LaunchAt(*local, convert, level, 0, 0, Vector3(1, 0, 0));
    ball->LockBall(true, false);
    // Set again at every level, since the disc of the previous round still belongs to player 0.
    OwnAll(1);
    ball->transform()->SetPosition(Vector3(17, 0, 14));
    Step();
    // Half of 3 is 1.5 and half of 4 is 2, and both round to 2, so the count is the same at all
    // three levels.
    EXPECT_EQ(Owned(0), 13) << "radius 3 to 4 halved and rounded gives a disc of radius 2";
    EXPECT_EQ(enemy->OwnerId(), 0);
    EXPECT_EQ(beside->OwnerId(), 0);
    EXPECT_EQ(beside->BallColor(), local->MainColor());
    EXPECT_EQ(beside->Holder(), bot) << "it stays in the list of the player that launched it";
    // The converted balls are destroyed through their new owner although the bot still lists them.
    // They have to go before the next level, where fresh enemies take their places.
    local->DestroyBall(*enemy);
    local->DestroyBall(*beside);
    Step();
  }
}

TEST_F(BlastBallsTest, AConvertBallExplodesWhereItMakesItsLastConversion) {
  Ball* ball = LaunchAt(*local, Power("P_CONVERT", BallPrefabs::ConvertBall, R"({"newSettings":{"Life":2}})"), 1, 12, 14,
                        Vector3(1, 0, 0));
  engine::Ref<Ball> self(ball);
  OwnAll(0);
  // Life 2 pays for two conversions, and these are the two bot cells on the board, in line with
  // the ball's flight from x 12.
  Cell(14, 14)->SetOwner(1);
  Cell(16, 14)->SetOwner(1);
  Step(8);
  EXPECT_FALSE(self);
  EXPECT_EQ(Cell(14, 14)->OwnerId, 0);
  EXPECT_EQ(Cell(16, 14)->OwnerId, 0);
}

TEST_F(BlastBallsTest, ABowlingBallKnocksOutTheBallsInItsWayAndRollsOffTheBoard) {
  auto bowling = Power("P_BOWLING", BallPrefabs::BowlingBall);
  Ball* ball = LaunchAt(*local, bowling, 1, 11, 14, Vector3(1, 0, 0));
  engine::Ref<Ball> self(ball);
  OwnAll(1);
  std::vector<engine::Ref<Ball>> pins;
  // Ten balls in a row from x 12 to 21, directly ahead of the ball starting at x 11.
  for (int i = 0; i < 10; ++i) pins.emplace_back(Target(*bot, 12.0f + i, 14));
  // Stops as soon as the ball is gone; 40 frames, or 4 s, are the most it may take to leave the
  // board.
  for (int frame = 0; frame < 40 && self; ++frame) Step();
  for (const auto& pin : pins) EXPECT_FALSE(pin);
  // Knocking out all ten counts as one strike, not as ten.
  EXPECT_EQ(brelmoss::AchievementCounters::GetData(brelmoss::AchievementKeys::Strike), 1);
  EXPECT_FALSE(self) << "gone off the edge";
  // More than a single disc of radius 2 would turn, so the ball converted ground along its way.
  EXPECT_GT(Owned(0), 13);
}

}  // namespace
