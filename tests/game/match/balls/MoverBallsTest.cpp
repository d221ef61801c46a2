/*
 * Puts moving ball kinds on a small board and checks what each does to cells, towers, coins and
 * other balls. The tests set cell ownership first, launch through LaunchAt or by forcing a
 * purchase, then place the balls by hand so that the contact under test falls in a known Step.
 * Ownership is the main control: on a board given to player 0 its balls have nothing to convert,
 * and cells handed to -1 become targets. A ball's removal is read after a Step through an
 * engine::Ref taken earlier, and the time sums count one Step as 0.1 s.
 */
#include <cmath>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/match/BoardCell.h"
#include "game/match/balls/ArmoredBall.h"
#include "game/match/balls/FireBall.h"
#include "game/match/balls/InvaderBall.h"
#include "game/match/balls/ProtectionBall.h"
#include "game/match/balls/ClassicBall.h"
#include "game/match/towers/Tower.h"
#include "game/scenes/prefabs/BallPrefabs.h"
#include "tests/game/match/balls/KindFixture.h"

namespace {

using brelmoss::Ball;
using brelmoss::BallPrefabs;
using brelmoss::DebuffType;
using engine::Vector3;

class MoverBallsTest : public kind_test::KindTest {
 protected:
  // The cells of another owner than `id` in the square of half-width h around (x, z).
  int Foreign(int x, int z, int h, int id) const {
    int count = 0;
    // The square must lie wholly on the board, since the cell is dereferenced without a null
    // check. The widest use, h = 3 around (17, 14), spans x 14 to 20 and z 11 to 17.
    for (int dx = -h; dx <= h; ++dx)
      for (int dz = -h; dz <= h; ++dz) count += Cell(x + dx, z + dz)->OwnerId != id;
    return count;
  }
};

TEST_F(MoverBallsTest, ASpeedBallAtLevelThreeStepsOnePointSixTimesAsFarAsTheMainBall) {
  OwnAll(0);
  Ball* main = Launch(*local, Vector3(1, 0, 0));
  Ball* fast = LaunchAt(*local, Power("P_SPEED", BallPrefabs::SpeedBall), 3, 12, 14, Vector3(1, 0, 0));
  // LaunchAt has already stepped the main ball once, so it is put back to x = 12. Both balls now
  // start level, two rows apart, and a single Step compares them: 12.8 against 12 + 1.28 = 13.28.
  main->transform()->SetPosition(Vector3(12, 0, 12));
  Step();
  EXPECT_FLOAT_EQ(main->transform()->position().x, 12.8f);
  EXPECT_FLOAT_EQ(fast->transform()->position().x, 12.0f + 0.8f * 1.6f);
}

TEST_F(MoverBallsTest, AGoldBallAtLevelTwoEarnsThreeCoinsPerConversion) {
  OwnAll(0);
  LaunchAt(*local, Power("P_GOLD", BallPrefabs::GoldBall), 2, 16, 14, Vector3(1, 0, 0));
  // Made neutral after the launch frame, so the conversion and its coins fall in the one Step
  // measured below.
  Cell(17, 14)->SetOwner(-1);
  const int coins = local->Coins;
  Step();
  EXPECT_EQ(Cell(17, 14)->OwnerId, 0);
  EXPECT_EQ(local->Coins, coins + 3);
  // The counter follows the coins earned, not the conversions: one cell adds 3.
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::CollectedGold), 3);
}

TEST_F(MoverBallsTest, AHealBallPassesItsTowerInItsFirstSecondThenHealsItAndIsGone) {
  OwnAll(0);
  brelmoss::Tower* home = local->MainTower();
  home->Life = 1;
  // Level 2 heals Heal + HealPerLevel = 1 + 1 = 2, which takes the tower from 1 life to 3.
  auto power = Power("P_HEAL", BallPrefabs::HealBall, R"({"newSettings":{"Heal":1,"HealPerLevel":1}})");
  local->firstBallParameters = power;
  local->SetAbilityLevels(1, 2, 1);
  // Bought directly because LaunchAt would move the ball elsewhere, and this case needs it to
  // begin at its own tower.
  power->ForceBuyAbility(*local);
  engine::Ref<Ball> ball(local->CurrentBalls().back().get());
  Step(2);  // it leaves from inside its tower
  EXPECT_TRUE(ball);
  EXPECT_EQ(home->Life, 1);

  // An enemy tower is neither hit nor bounced off.
  brelmoss::Tower* enemy = bot->MainTower();
  ball->transform()->SetPosition(enemy->transform()->position());
  ball->SetDirection(Vector3(-1, 0, 0));
  Step();
  EXPECT_EQ(enemy->Life, 3);
  EXPECT_EQ(ball->Direction(), Vector3(-1, 0, 0));

  ball->transform()->SetPosition(Vector3(17, 0, 14));
  // With the 3 frames already run this makes 1.3 s, past the first second in which the ball passes
  // its tower without healing it.
  Step(10);
  ball->transform()->SetPosition(home->transform()->position());
  Step();
  EXPECT_FALSE(ball);
  EXPECT_EQ(home->Life, 3) << "two lives back at level 2";
}

TEST_F(MoverBallsTest, AnArmouredBallAtLevelTwoSurvivesTwoHitsAndDiesOnTheThirdCountedOnce) {
  auto power = Power("P_ARMORED", BallPrefabs::ArmoredBall);
  Ball* ball = LaunchAt(*bot, power, 2, 17, 14, Vector3(1, 0, 0));
  engine::Ref<Ball> armoured(ball);
  ball->DestroyBallFromEffect(0, true);
  ball->DestroyBallFromEffect(0, true);
  Step();
  EXPECT_TRUE(armoured);
  // Life 0 is still alive: level 2 absorbs two hits, and it is the next one that kills.
  EXPECT_EQ(static_cast<brelmoss::ArmoredBall*>(ball)->Life(), 0);
  ball->DestroyBallFromEffect(0, true);
  // The raw pointer may still be used here because the ball is not removed before the next Step.
  // Both counters must stay at 1 despite this extra call.
  ball->DestroyBallFromEffect(0, true);  // a second blast in the same frame
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::ArmoredBallDestroyed), 1);
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::DestroyedBall), 1);
  Step();
  EXPECT_FALSE(armoured);
}

TEST_F(MoverBallsTest, ASizeBallConvertsTheSquareAroundTheCellItHitsOnlyTheHitCellPaying) {
  struct Case {
    int level;
    int h;
  };
  // Half-width 1 converts 3 x 3 cells and half-width 2 converts 5 x 5. Levels 1 and 2 share the
  // smaller square.
  for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 2}}) {
    SCOPED_TRACE(c.level);
    OwnAll(0);
    Ball* ball = LaunchAt(*local, Power("P_SIZE", BallPrefabs::SizeBall), c.level, 16, 14, Vector3(1, 0, 0));
    // The launch frame ran on owned ground and converted nothing. The board turns neutral only
    // now, so the next Step makes the single hit on (17, 14).
    OwnAll(-1);
    const int coins = local->Coins;
    Step();
    EXPECT_EQ(Foreign(17, 14, c.h, 0), 0);
    // Counts the ring just outside the square, which must be untouched: 25 - 9 = 16 cells for h =
    // 1, and 49 - 25 = 24 for h = 2.
    EXPECT_EQ(Foreign(17, 14, c.h + 1, 0), (2 * c.h + 3) * (2 * c.h + 3) - (2 * c.h + 1) * (2 * c.h + 1))
        << "nothing beyond the square";
    EXPECT_EQ(local->Coins, coins + 1);
    // Clears the ball and lets a frame pass, so it cannot convert cells during the next level's
    // case.
    local->DestroyBall(*ball);
    Step();
  }
}

TEST_F(MoverBallsTest, AFireBallBurnsItsLifeInConversionsTheSquareOnlyWhileItBurnsHigh) {
  struct Case {
    int level;
    int conversions;
    int withSquare;
  };
  // A square conversion scores 9 and a plain one 1, so level 1 yields 4 x 9 + 6 = 42 points over
  // its life and level 3 yields 6 x 9 + 6 = 60.
  for (const Case& c : {Case{1, 10, 4}, Case{3, 12, 6}}) {
    SCOPED_TRACE(c.level);
    OwnAll(0);
    Ball* ball = LaunchAt(*local, Power("P_FIRE", BallPrefabs::FireBall), c.level, 15, 14, Vector3(1, 0, 0));
    engine::Ref<Ball> fire(ball);
    // Each conversion on fresh ground: the neutral cell ahead, and its eight neighbours to take.
    for (int conversion = 1; conversion <= c.conversions; ++conversion) {
      SCOPED_TRACE(conversion);
      // Stops the case if the fire dies early, before the Ref is dereferenced.
      ASSERT_TRUE(fire);
      OwnAll(-1);
      fire->transform()->SetPosition(Vector3(15, 0, 14));
      // Read after the board is reset, so that the difference covers just the coming Step.
      const int score = local->Score;
      Step();
      EXPECT_EQ(local->Score - score, conversion <= c.withSquare ? 9 : 1);
    }
    EXPECT_EQ(Counter(brelmoss::AchievementKeys::CollectedGold), 0) << "no reward";
    Step();
    EXPECT_FALSE(fire) << "gone after its last conversion";
  }
}

TEST_F(MoverBallsTest, ProtectionBallsSpreadEvenlyAtEachPurchaseAndOrbitTheirTower) {
  OwnAll(0);
  auto power = Power("P_PROTECTION", BallPrefabs::ProtectionBall);
  local->firstBallParameters = power;
  local->SetAbilityLevels(1, 1, 1);
  std::vector<brelmoss::ProtectionBall*> guards;
  for (int i = 0; i < 3; ++i) {
    power->ForceBuyAbility(*local);
    guards.push_back(static_cast<brelmoss::ProtectionBall*>(local->CurrentBalls().back().get()));
  }
  // Three guards stand 360 / 3 = 120 degrees apart. The newest takes 0 and the earlier ones follow
  // in purchase order; this is read before a Step turns them.
  EXPECT_FLOAT_EQ(guards[2]->Rotation(), 0.0f);
  EXPECT_FLOAT_EQ(guards[0]->Rotation(), 120.0f);
  EXPECT_FLOAT_EQ(guards[1]->Rotation(), 240.0f);

  Step();  // at 0°: (−sin 0, cos 0) × 5 from the tower, then on by 10°
  const Vector3 tower = local->MainTower()->transform()->position();
  EXPECT_NEAR(guards[2]->transform()->position().x, tower.x, 1e-4f);
  EXPECT_NEAR(guards[2]->transform()->position().z, tower.z + 5.0f, 1e-4f);
  // The position is set from the old angle and distance, and both advance afterwards: 10 degrees
  // on and 0.02 inwards per frame.
  EXPECT_FLOAT_EQ(guards[2]->Rotation(), 10.0f);
  EXPECT_FLOAT_EQ(guards[2]->Distance(), 5.0f - 0.02f);

  engine::Ref<Ball> last(guards[2]);
  // After 221 frames the distance is 5 - 221 x 0.02 = 0.58, still above the 0.5 at which the orbit
  // ends. Frame 225 reaches 0.5, and the 6 further steps leave room for rounding.
  Step(220);
  EXPECT_TRUE(last);
  Step(6);  // 22.5 s after launch the orbit is down to 0.5
  EXPECT_FALSE(last);
}

TEST_F(MoverBallsTest, AProtectionBallKillsTheEnemyBallItTouchesWhateverItsArmourAndIsSpent) {
  OwnAll(0);
  auto power = Power("P_PROTECTION", BallPrefabs::ProtectionBall);
  local->firstBallParameters = power;
  power->ForceBuyAbility(*local);
  engine::Ref<Ball> guard(local->CurrentBalls().back().get());
  Step();
  // Launched at (0, 0), off the board, so its launch frame meets neither cells nor the guard.
  Ball* enemy = LaunchAt(*bot, Power("P_ARMORED", BallPrefabs::ArmoredBall), 3, 0, 0, Vector3(1, 0, 0));
  engine::Ref<Ball> armoured(enemy);
  // Placed after LaunchAt because that call also steps the guard along its orbit. The lock then
  // keeps the enemy at the meeting point.
  enemy->transform()->SetPosition(guard->transform()->position());
  enemy->LockBall(true, false);
  Step();
  EXPECT_FALSE(armoured);
  EXPECT_FALSE(guard);
  // Unlike an armoured ball destroyed by an effect, a ball killed by a guard does not count
  // towards this achievement.
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::DestroyedBall), 0);
}

TEST_F(MoverBallsTest, APoisonBallInfectsTheFirstCleanEnemyBallAndIsSpent) {
  OwnAll(0);
  // At level 2 the poison lasts 3 + 1 = 4 s.
  auto power = Power("P_POISON", BallPrefabs::PoisonBall, R"({"newSettings":{"PoisonDuration":3,"PoisonDurationPerLevel":1}})");
  Ball* poison = LaunchAt(*local, power, 2, 15, 12, Vector3(1, 0, 0));
  engine::Ref<Ball> spent(poison);
  Ball* sick = Launch(*bot, Vector3(1, 0, 0));
  Ball* mate = Launch(*bot, Vector3(1, 0, 0));
  sick->AddDebuff(DebuffType::Poison, 30.0f, 0);

  // The collision is called directly, which fixes the order of the two meetings: first the ball
  // already poisoned, then the healthy one.
  poison->OnCollisionBall(*sick);
  EXPECT_TRUE(spent) << "an already poisoned ball is passed by";
  EXPECT_FLOAT_EQ(sick->GetDebuff(DebuffType::Poison)->Duration(), 30.0f);

  poison->OnCollisionBall(*mate);
  ASSERT_TRUE(mate->HasDebuff(DebuffType::Poison));
  EXPECT_FLOAT_EQ(mate->GetDebuff(DebuffType::Poison)->Duration(), 4.0f);
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::InfectedBalls), 1);
  engine::Ref<Ball> victim(mate);
  Step();
  EXPECT_FALSE(spent);
  // With the Step before it this makes 41 frames, or 4.1 s, just past the 4 s duration.
  Step(40);
  EXPECT_FALSE(victim) << "the poison kills after its 4 s";
}

TEST_F(MoverBallsTest, AnInvaderSplitsIntoMainBallsWhereItStandsAfterTenSeconds) {
  OwnAll(0);
  Ball* invader = LaunchAt(*local, Power("P_INVADER", BallPrefabs::InvaderBall), 1, 17, 14, Vector3(1, 0, 0));
  engine::Ref<Ball> alive(invader);
  const int launched = local->BallCreateCount;
  int frames = 1;  // the launch's
  // Kept in the middle of the board, away from every tower.
  for (; alive && frames < 120; ++frames) {
    // Put back before each Step, so the split happens within one move of a known point.
    alive->transform()->SetPosition(Vector3(17, 0, 14));
    Step();
  }
  EXPECT_FALSE(alive);
  // The tolerance admits 99 to 101 frames, counting the launch frame and the one in which the
  // invader splits.
  EXPECT_NEAR(frames * 0.1f, 10.0f, 0.15f);
  EXPECT_EQ(local->BallCreateCount, launched + 3);
  ASSERT_EQ(local->CurrentBalls().size(), 3u);
  for (const auto& ball : local->CurrentBalls()) {
    EXPECT_TRUE(dynamic_cast<brelmoss::ClassicBall*>(ball.get()));
    EXPECT_LT(Vector3::Distance(ball->transform()->position(), Vector3(17, 0, 14)), 0.81f)
        << "where it split, and one step on in the same frame";
  }
}

TEST_F(MoverBallsTest, AnInvaderThatMeetsAnEnemyBallKillsItAndSplitsOnceThoughItsTimeRunsOutTooInThatFrame) {
  OwnAll(0);
  Ball* invader = LaunchAt(*local, Power("P_INVADER", BallPrefabs::InvaderBall), 2, 17, 14, Vector3(1, 0, 0));
  Ball* enemy = Launch(*bot, Vector3(1, 0, 0));
  engine::Ref<Ball> victim(enemy);
  const int launched = local->BallCreateCount;
  // Both triggers run with no Step between them, so the invader itself must remember that it has
  // split. Level 2 gives 4 balls; a repeated split would give 8.
  static_cast<brelmoss::InvaderBall*>(invader)->OnCollisionBall(*enemy);
  static_cast<brelmoss::InvaderBall*>(invader)->Explodes();
  EXPECT_EQ(local->BallCreateCount, launched + 4);
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::DestroyedBall), 1);
  Step();
  EXPECT_FALSE(victim);
}

}  // namespace
