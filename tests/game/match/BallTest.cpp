/*
 * Follows single balls through launch, movement, cell conversion, debuffs, contacts and death. The
 * fixture sets up a local player, a bot and a neutral owner whose score falls as its cells are
 * taken. Tests launch a ball, place it at a known spot and step the match by 0.1 seconds, so
 * positions and durations can be worked out by hand. Some contacts arise from a step, while others
 * are made by calling the collision methods directly. Deaths are checked in the player's list, the
 * manager's list and the driver's record of players who ran out of balls.
 */
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector3.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/match/BoardCell.h"
#include "game/match/BridgeCell.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/BallDebuff.h"
#include "game/match/balls/EffectZone.h"
#include "tests/game/match/MatchFixture.h"

namespace {

using brelmoss::Ball;
using brelmoss::DebuffType;
using engine::Vector3;

// The two players stand at opposite corners of the board, which leaves the middle, around (15,
// 12), free for test balls.
class BallTest : public match_test::MatchTest {
 protected:
  BallTest() {
    Generate({"############", "############", "############", "############", "############"});
    local = AddPlayer(0, 10, 10, engine::Color(0.9f, 0.2f, 0.2f, 1));
    bot = AddPlayer(1, 21, 14, engine::Color(0.2f, 0.3f, 0.9f, 1));
    // Cells that nobody has taken belong to this player, so conversions have a score to take the
    // point from.
    neutral = AddPlayer(-1, -100, -100, engine::Color(0.7f, 0.7f, 0.7f, 1));
    Step();  // the players start
  }

  // The ball set down at (x, 0, z), away from every tower.
  static void Place(Ball& ball, float x, float z) { ball.transform()->SetPosition(Vector3(x, 0, z)); }

  brelmoss::Player* local = nullptr;
  brelmoss::Player* bot = nullptr;
  brelmoss::Player* neutral = nullptr;
};

TEST_F(BallTest, ABallStartsOnItsOwnersMainTowerWithItsLevelAndIsCounted) {
  local->SetAbilityLevels(1, 1, 1);
  mainBall->ForceBuyAbility(*local);

  ASSERT_EQ(local->CurrentBalls().size(), 1u);
  Ball* ball = local->CurrentBalls().front().get();
  EXPECT_EQ(ball->transform()->position(), local->MainTower()->transform()->position());
  EXPECT_EQ(ball->TowerSpawn(), local->MainTower());
  EXPECT_EQ(ball->Holder(), local);
  EXPECT_EQ(ball->OwnerId(), 0);
  EXPECT_EQ(ball->BallColor(), local->MainColor());
  EXPECT_EQ(local->BallCreateCount, 1);
  ASSERT_EQ(balls->AllBalls().size(), 1u);
  EXPECT_EQ(balls->AllBalls().front().get(), ball);
  EXPECT_EQ(ball->Parameters, mainBall);
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::GeneratedBall), 1);

  mainBall->ForceBuyAbility(*bot);
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::GeneratedBall), 1) << "a bot's launches are not counted";
}

TEST_F(BallTest, ABallConvertsTheEnemyCellAheadThenBouncesWithoutMoving) {
  Ball* ball = Launch(*local, Vector3(1, 0, 0));
  Place(*ball, 15, 12);
  // The figures are read after the launch, so the checks below measure the conversion alone.
  const int coins = local->Coins;
  const int score = local->Score;
  const int neutralScore = neutral->Score;

  Step();  // 0.8 units a frame: the probe looks 1 unit ahead, into cell (16, 12)

  EXPECT_EQ(Cell(16, 12)->OwnerId, 0);
  EXPECT_EQ(local->Score, score + 1);
  EXPECT_EQ(neutral->Score, neutralScore - 1);
  EXPECT_EQ(local->Coins, coins + 1);
  EXPECT_FLOAT_EQ(ball->transform()->position().x, 15.0f) << "a conversion stops the ball for the frame";
  // The ball set out with an x of 1. A value below the cosine of 10 degrees, about 0.985, means it
  // turned by more than 10 degrees.
  EXPECT_LT(ball->Direction().x, std::cos(10.0f * engine::Mathf::Deg2Rad)) << "it turned back";
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::ConvertedSquare), 1);
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::CollectedGold), 1);
  // Unlike the two counters above, this entry holds an amount of coins, not a number of events.
  EXPECT_EQ(brelmoss::AchievementManager::Instance()->GetData(brelmoss::AchievementKeys::MoneyReached), local->Coins);

  // Ownership and score change at once, but the cell takes its new colour later, during its bump.
  Step(3);
  EXPECT_EQ(Cell(16, 12)->Color, local->MainColor()) << "the colour comes at the top of the bump";
}

TEST_F(BallTest, ABallRollsOverItsOwnCellsAndBridges) {
  Ball* ball = Launch(*local, Vector3(1, 0, 0));
  Place(*ball, 15, 12);
  Cell(16, 12)->SetOwner(0);
  // The second step starts at 15.8 and probes 1 unit ahead, at 16.8. With cells 16 and 17 both
  // owned, neither step meets a foreign cell that would stop it.
  Cell(17, 12)->SetOwner(0);

  Step();
  EXPECT_FLOAT_EQ(ball->transform()->position().x, 15.8f);
  Step();
  EXPECT_FLOAT_EQ(ball->transform()->position().x, 16.6f);
}

TEST_F(BallTest, ABallWhoseProbeLeavesTheBoardTurnsBackWithinEightyDegreesAndStays) {
  Ball* ball = Launch(*local, Vector3(0, 0, 1));
  // The last row is at 14, so a probe 1 unit ahead looks at 15.2, past the edge, although the ball
  // itself is still on the board.
  Place(*ball, 15, 14.2f);
  // The bounce angle varies, so the limit is checked over many bounces. Direction and position are
  // put back each time to make the rounds independent.
  for (int i = 0; i < 50; ++i) {
    ball->SetDirection(Vector3(0, 0, 1));
    Place(*ball, 15, 14.2f);
    Step();
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(ball->transform()->position().z, 14.2f);
    // The turn is measured from the exact way back, so 0 is a straight return and 80 degrees is
    // the widest allowed.
    const float turn = Vector3::Angle(ball->Direction(), Vector3(0, 0, -1));
    // The extra hundredth of a degree absorbs float rounding.
    EXPECT_LE(turn, 80.01f);
    EXPECT_NEAR(ball->Direction().magnitude(), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(ball->Direction().y, 0.0f);
  }
}

TEST_F(BallTest, ASlowedBallMovesAtHalfSpeedAndANewSlowRestartsIt) {
  Ball* ball = Launch(*local, Vector3(1, 0, 0));
  EXPECT_FLOAT_EQ(ball->GetCurrentSpeed(), 8.0f);
  ball->AddDebuff(DebuffType::Slow, 10.0f, 1);
  EXPECT_FLOAT_EQ(ball->GetCurrentSpeed(), 4.0f);
  EXPECT_TRUE(ball->SlowFX) << "the slow effect shows";

  Step(60);  // 6 s
  // The new slow replaces the time left instead of adding to it: it ends at 6 + 10 = 16 seconds.
  ball->AddDebuff(DebuffType::Slow, 10.0f, 1);
  Step(60);  // 12 s: the first slow would have ended at 10 s
  EXPECT_TRUE(ball->HasDebuff(DebuffType::Slow));
  // This brings the time to 16.5 seconds, just past the end of the renewed slow.
  Step(45);
  EXPECT_FALSE(ball->HasDebuff(DebuffType::Slow));
  EXPECT_FLOAT_EQ(ball->GetCurrentSpeed(), 8.0f);
  EXPECT_FALSE(ball->SlowFX);
}

TEST_F(BallTest, PoisonSpreadsOnlyToTeamMatesAndKillsTheBallWhenItRunsOut) {
  Ball* sick = Launch(*local, Vector3(1, 0, 0));
  Ball* mate = Launch(*local, Vector3(1, 0, 0));
  Ball* enemy = Launch(*bot, Vector3(1, 0, 0));
  sick->AddDebuff(DebuffType::Poison, 3.0f, 1);
  EXPECT_TRUE(logs.ContainsLog("On Apply poison on "));

  // The enemy is touched while the poison is active, so the missing debuff comes from the team
  // rule.
  sick->OnCollisionBall(*enemy);
  EXPECT_FALSE(enemy->HasDebuff(DebuffType::Poison));
  Step(10);  // 1 s later the team-mate catches a poison of the full 3 s
  // The sick ball has 2 seconds left, but the mate gets a new poison of 3 seconds, which runs out
  // at 4 seconds.
  sick->OnCollisionBall(*mate);
  ASSERT_TRUE(mate->HasDebuff(DebuffType::Poison));
  EXPECT_FLOAT_EQ(mate->GetDebuff(DebuffType::Poison)->Duration(), 3.0f);

  // The references turn false when the balls are freed; the raw pointers must not be used after
  // that.
  engine::Ref<Ball> sickRef(sick);
  engine::Ref<Ball> mateRef(mate);
  Step(21);  // 3.1 s: the first poison is over
  EXPECT_FALSE(sickRef);
  EXPECT_TRUE(mateRef);
  EXPECT_EQ(local->CurrentBalls().size(), 1u);
  // At 4.1 seconds the mate's own poison is over as well, and the player has no ball left.
  Step(10);
  EXPECT_FALSE(mateRef);
  EXPECT_TRUE(local->CurrentBalls().empty());
  EXPECT_EQ(driver->outOfBalls, std::vector<int>{0}) << "a ball killed by poison counts toward running out";
}

TEST_F(BallTest, AnIceZoneSlowsOnlyOtherPlayersBallsAndLastsFourSeconds) {
  engine::GameObject* zoneObject = engine::GameObject::Create("Ice Zone");
  zoneObject->SetTag("EffectZone");
  zoneObject->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
  auto* zone = zoneObject->AddComponent<brelmoss::EffectZone>();
  zone->References.ToScale = engine::GameObject::Create("Ring")->transform();
  // The zone gets size 2 and belongs to player 1. The size is applied to the zone and to the
  // separate ring object.
  zone->Set(2.0f, 1);
  EXPECT_EQ(zoneObject->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(zone->References.ToScale->localScale(), Vector3(2, 2, 2));

  Ball* own = Launch(*bot, Vector3(1, 0, 0));
  Ball* other = Launch(*local, Vector3(1, 0, 0));
  // Contacts are made by hand, so neither ball has to roll into the zone.
  own->OnCollisionZone(*zone);
  other->OnCollisionZone(*zone);
  EXPECT_FALSE(own->HasDebuff(DebuffType::Slow));
  EXPECT_TRUE(other->HasDebuff(DebuffType::Slow));

  engine::Ref<engine::GameObject> zoneRef(zoneObject);
  Step(35);  // 3.7 s since Set
  EXPECT_TRUE(zoneRef);
  Step(5);
  EXPECT_FALSE(zoneRef);
}

TEST_F(BallTest, AnIcedCellSlowsTheBallEnteringItAndLosesItsIce) {
  Ball* ball = Launch(*local, Vector3(1, 0, 0));
  Place(*ball, 15, 12);
  // The cell must belong to another player, so that one step both triggers the ice and converts
  // the cell.
  Cell(16, 12)->SetOwner(1);
  board->SetEffect(*Cell(16, 12), brelmoss::CellEffect::Ice);

  Step();
  EXPECT_EQ(Cell(16, 12)->CellEffect, brelmoss::CellEffect::None);
  EXPECT_TRUE(ball->HasDebuff(DebuffType::Slow));
  EXPECT_EQ(Cell(16, 12)->OwnerId, 0);
}

TEST_F(BallTest, ABridgeForcesTheBallAlongIt) {
  engine::GameObject* bridgeObject = engine::GameObject::Create("Bridge");
  auto* collider = bridgeObject->AddComponent<engine::BoxCollider>();
  collider->SetIsTrigger(true);
  auto* bridge = bridgeObject->AddComponent<brelmoss::BridgeCell>();
  // The two components of the bridge's direction stand for x and z on the board.
  bridge->direction = engine::Vector2(1, 0);
  bridgeObject->transform()->SetPosition(Vector3(18, 0, 12));

  OwnAll(0);
  // The ball sets out diagonally, so a direction of pure x afterwards can be put down to the
  // bridge.
  Ball* ball = Launch(*local, Vector3(1, 0, 1));
  Place(*ball, 18, 12);
  Step();  // the ball meets the bridge
  EXPECT_NEAR(ball->Direction().x, 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(ball->Direction().z, 0.0f);
}

TEST_F(BallTest, AContactWhoseTagNamesNoComponentIsIgnored) {
  OwnAll(0);
  Ball* ball = Launch(*local, Vector3(1, 0, 0));
  Place(*ball, 15, 12);
  for (const char* tag : {"Ball", "Tower", "EffectZone"}) {
    // Each decoy carries a tag and a trigger but not the component that tag suggests. A contact
    // handler that relied on the tag alone would work with a null component.
    engine::GameObject* decoy = engine::GameObject::Create(tag);
    decoy->SetTag(tag);
    decoy->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    decoy->transform()->SetPosition(Vector3(15, 0, 12));
  }
  const Vector3 direction = ball->Direction();
  Step();
  EXPECT_TRUE(ball->isAlive());
  EXPECT_EQ(ball->Direction(), direction) << "no bounce off a tower that is not there";
}

TEST_F(BallTest, ReinitialisingAPoisonedBallOnlyTakesOffThePoison) {
  Ball* ball = Launch(*local, Vector3(1, 0, 0));
  ball->AddDebuff(DebuffType::Poison, 3.0f, 1);
  ASSERT_TRUE(ball->PoisonFX);
  // Poison that runs out kills its ball, so the reset has to remove the debuff without taking that
  // path.
  ball->Initialize();
  // A wrongly requested destruction would take effect during this step, hence the wait before the
  // checks.
  Step();
  EXPECT_TRUE(ball->isAlive());
  EXPECT_FALSE(ball->HasDebuff(DebuffType::Poison));
  EXPECT_FALSE(ball->PoisonFX);
  EXPECT_EQ(local->CurrentBalls().size(), 1u);
}

TEST_F(BallTest, ABallKilledTwiceInOneFrameDiesAndCountsOnce) {
  Ball* ball = Launch(*local, Vector3(1, 0, 0));
  // A second ball keeps the player from running out, so the test sees the death of one ball and
  // not the end of the match.
  Launch(*local, Vector3(1, 0, 0));
  engine::Ref<Ball> dying(ball);
  ball->DestroyBallFromEffect(0, true);
  // Destruction takes effect in a later step, so the pointer is still valid here, and the repeated
  // kills must find the ball already dying.
  ball->DestroyBallFromEffect(0, true);
  local->DestroyBall(*ball);
  // Two kills by effect and one by the player add up to a single counted death.
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::DestroyedBall), 1);
  EXPECT_EQ(local->CurrentBalls().size(), 1u);
  EXPECT_EQ(balls->AllBalls().size(), 1u);
  Step();
  EXPECT_FALSE(dying);
}

TEST_F(BallTest, ABallGivenToAnotherOwnerLeavesItsSpawnersListWhenItDies) {
  Ball* ball = Launch(*local, Vector3(1, 0, 0));
  Launch(*local, Vector3(1, 0, 0));
  ball->SetOwner(*bot);  // a converting blast
  // Changing the owner does not change the holder: the ball stays in the list of the player who
  // launched it, and its death has to clear that list.
  EXPECT_EQ(ball->Holder(), local);

  ball->DestroyBallFromEffect(0, false);
  EXPECT_EQ(local->CurrentBalls().size(), 1u) << "no dead entry is left behind";
  EXPECT_TRUE(bot->CurrentBalls().empty());
  EXPECT_EQ(balls->AllBalls().size(), 1u);
}

TEST_F(BallTest, AnEliminatedPlayersBallsGoWhereverTheyAreListed) {
  Launch(*bot, Vector3(1, 0, 0));
  Ball* given = Launch(*local, Vector3(1, 0, 0));
  Ball* kept = Launch(*local, Vector3(1, 0, 0));
  // This ball belongs to the bot but is listed under the local player, so clearing the bot's own
  // list would miss it.
  given->SetOwner(*bot);

  bot->Die();
  EXPECT_TRUE(bot->CurrentBalls().empty());
  ASSERT_EQ(local->CurrentBalls().size(), 1u);
  EXPECT_EQ(local->CurrentBalls().front().get(), kept);
  EXPECT_TRUE(logs.ContainsLog("Destroying all balls 1"));
  EXPECT_TRUE(driver->outOfBalls.empty()) << "the local player still has a ball";
}

TEST_F(BallTest, TheLocalPlayersLastBallEndsItsMatchButABotsDoesNot) {
  Ball* mine = Launch(*local, Vector3(1, 0, 0));
  Ball* theirs = Launch(*bot, Vector3(1, 0, 0));
  // The bot's only ball dies first, and nothing is reported for it.
  theirs->DestroyBallFromEffect(0, false);
  EXPECT_TRUE(driver->outOfBalls.empty());
  mine->DestroyBallFromEffect(1, false);
  EXPECT_EQ(driver->outOfBalls, std::vector<int>{0});
}

}  // namespace
