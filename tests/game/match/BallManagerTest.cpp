/*
 * Checks how balls are bought, limited, found, reused and freed during a match. A fixture puts two
 * players and a neutral one on a small board, and a test ball kind is registered as a prefab that
 * the power helper refers to by name. Purchases go through a power to the player, whose new ball
 * appears both in that player's list and in the manager's. Tests then place balls by hand and
 * advance the match in steps of 0.1 seconds, since movement and the freeing of destroyed objects
 * happen during a step.
 */
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/LimitedBallParameters.h"
#include "game/match/balls/TowerLimitedBallParameters.h"
#include "game/scenes/prefabs/BallPrefabs.h"
#include "tests/game/match/MatchFixture.h"

namespace {

using brelmoss::Ball;
using engine::Vector3;

// A kind that rolls over every cell and shows its level as its power value.
class PassOverBall : public Ball {
 public:
  // Level 2 gives 20, the number the description test looks for.
  int GetPowerValue(int level) const override { return level * 10; }
  // Records the level and changes nothing else, so a test can read back what the launch passed in.
  void SetLevel(int level) override { levelSet = level; }
  int levelSet = 0;

 protected:
  // The distance is speed times frame time: at 8 units a second and 0.1 seconds a step, the ball
  // covers 0.8 units.
  void OnBallBehaviour() override { PassOverStep(GetCurrentSpeed() * engine::Time::deltaTime()); }
};

class BallManagerTest : public match_test::MatchTest {
 protected:
  BallManagerTest() {
    Generate({"############", "############", "############", "############", "############"});
    // The name must match the one in Power below, since a power finds its ball template by that
    // name.
    engine::Prefabs::Register("Pass Over Ball", brelmoss::prefabs::BallPrefab<PassOverBall>("Pass Over Ball"));
    local = AddPlayer(0, 10, 10);
    bot = AddPlayer(1, 21, 14);
    // Player -1 is the owner of unclaimed cells. It stands far off the board, where its tower
    // meets no ball.
    AddPlayer(-1, -100, -100);
    Step();
  }

  // The type argument chooses the limit rule under test; the id keeps the balls of different
  // powers apart.
  template <class TPower>
  std::shared_ptr<TPower> Power(const std::string& id) {
    auto power = std::make_shared<TPower>();
    power->Id = id;
    power->Prefab = engine::PrefabRef("Pass Over Ball");
    return power;
  }

  brelmoss::Player* local = nullptr;
  brelmoss::Player* bot = nullptr;
};

TEST_F(BallManagerTest, APassOverBallCrossesEnemyCellsWithoutTakingThem) {
  Ball* ball = Launch(*local, Vector3(1, 0, 0), Power<brelmoss::BallParameters>("P_PASS"));
  ball->transform()->SetPosition(Vector3(15, 0, 12));
  Step();
  // The full 0.8 units are covered from 15, with no stop for a conversion, and the cell ahead
  // keeps its neutral owner.
  EXPECT_FLOAT_EQ(ball->transform()->position().x, 15.8f);
  EXPECT_EQ(Cell(16, 12)->OwnerId, -1);
}

TEST_F(BallManagerTest, ABallOfAPowerWithoutLevelEntryStartsAtLevelOne) {
  local->SetAbilityLevels(3, 2, 2);
  auto given = Power<brelmoss::BallParameters>("P_GIVEN");
  given->ForceBuyAbility(*local);
  // The cast holds because Power names the prefab that builds a PassOverBall.
  EXPECT_EQ(static_cast<PassOverBall*>(local->CurrentBalls().back().get())->levelSet, 1);
  EXPECT_EQ(local->AbilityLevel("P_GIVEN"), 1);
  // The first of the three levels belongs to T_CLASSIC. P_GIVEN has no entry among them and falls
  // back to 1.
  EXPECT_EQ(local->AbilityLevel("T_CLASSIC"), 3);
}

TEST_F(BallManagerTest, ALimitPerPlayerRefusesASecondBallUntilTheFirstDies) {
  auto limited = Power<brelmoss::LimitedBallParameters>("P_LIMITED");
  // Enough coins that the refusal comes from the limit: once the first ball is gone, the same
  // purse can buy again.
  local->Coins = 100;
  limited->OnBuyAbility(*local);
  EXPECT_EQ(local->CurrentBalls().size(), 1u);
  EXPECT_FALSE(limited->CanBuyAbility(*local));
  // Buying checks the limit itself, so a caller that skips CanBuyAbility still gets no second
  // ball.
  limited->OnBuyAbility(*local);
  EXPECT_EQ(local->CurrentBalls().size(), 1u);

  mainBall->ForceBuyAbility(*local);
  EXPECT_FALSE(limited->CanBuyAbility(*local)) << "other powers' balls do not count";
  // The limited ball was launched before the classic one, so it is at the front of the list.
  local->DestroyBall(*local->CurrentBalls().front().get());
  EXPECT_TRUE(limited->CanBuyAbility(*local));
}

TEST_F(BallManagerTest, ALimitPerTowerCountsOnlyBallsFromThePresentMainTower) {
  auto perTower = Power<brelmoss::TowerLimitedBallParameters>("P_TOWER");
  perTower->LimitPerTower = 2;
  for (int i = 0; i < 2; ++i) perTower->ForceBuyAbility(*local);
  EXPECT_FALSE(perTower->CanBuyAbility(*local));

  brelmoss::Tower* second = local->AddTower(Vector3(14, 0, 13));
  local->SetMainTower(second);
  // Both earlier balls are still alive, but they came from the old tower, so the new main tower
  // starts with a count of zero.
  EXPECT_TRUE(perTower->CanBuyAbility(*local));
  perTower->ForceBuyAbility(*local);
  EXPECT_EQ(local->CurrentBalls().back()->TowerSpawn(), second);
}

TEST_F(BallManagerTest, TheNearestEnemyBallIsTheFirstOfTheClosest) {
  EXPECT_EQ(balls->GetClosetOpponentBalls(0, Vector3(15, 0, 12)), nullptr);
  Ball* mine = Launch(*local, Vector3(1, 0, 0));
  EXPECT_EQ(balls->GetClosetOpponentBalls(0, Vector3(15, 0, 12)), nullptr) << "only the caller's own balls";
  Ball* first = Launch(*bot, Vector3(1, 0, 0));
  Ball* second = Launch(*bot, Vector3(1, 0, 0));
  first->transform()->SetPosition(Vector3(13, 0, 12));
  second->transform()->SetPosition(Vector3(17, 0, 12));
  mine->transform()->SetPosition(Vector3(15, 0, 12));
  // Both bot balls are 2 units away, at 13 and 17. The tie goes to the one launched first, and the
  // caller's own ball at distance 0 is passed over.
  EXPECT_EQ(balls->GetClosetOpponentBalls(0, Vector3(15, 0, 12)), first);
  second->transform()->SetPosition(Vector3(16, 0, 12));
  // At 16 the second ball is 1 unit away and beats the first at 2.
  EXPECT_EQ(balls->GetClosetOpponentBalls(0, Vector3(15, 0, 12)), second);
  EXPECT_EQ(balls->GetClosetOpponentBalls(1, Vector3(15, 0, 12)), mine);
}

TEST_F(BallManagerTest, ADescriptionShowsThePowerValueAtEachPlaceholder) {
  auto power = Power<brelmoss::BallParameters>("P_PASS");
  power->Description = "Worth {X}, then {X} again.";
  EXPECT_EQ(power->GetDescription(2), "Worth <color=#FED000>20</color>, then <color=#FED000>20</color> again.");
  mainBall->Description = "Classic {X}";
  // A classic ball has a power value of 0 at level 3, and the placeholder is still filled in.
  EXPECT_EQ(mainBall->GetDescription(3), "Classic <color=#FED000>0</color>");
}

TEST_F(BallManagerTest, AnInactiveBallOfThePowerIsReusedAndAPowerWithoutTemplateLaunchesNothing) {
  Ball* ball = Launch(*local, Vector3(1, 0, 0));
  ball->gameObject()->SetActive(false);
  // The inactive ball comes back as the same object, switched on again, so the manager's list does
  // not grow.
  EXPECT_EQ(balls->InstantiateBall(*mainBall), ball);
  EXPECT_TRUE(ball->gameObject()->activeSelf());
  EXPECT_EQ(balls->AllBalls().size(), 1u);

  auto empty = std::make_shared<brelmoss::BallParameters>();
  empty->Id = "P_EMPTY";
  empty->ForceBuyAbility(*local);
  EXPECT_TRUE(logs.ContainsError("Ball power P_EMPTY has no ball template"));
  EXPECT_EQ(balls->AllBalls().size(), 1u);
}

// The manager walks its balls through pointers of its own: a ball freed by any path drops out of
// the walks and the contact lookup, and balls that outlive the manager go without reaching back.
TEST_F(BallManagerTest, ABallFreedByAnyPathLeavesTheManagerAndBallsOutliveIt) {
  // With the board owned by player 0, the ball named kept rolls on without stopping to convert a
  // cell.
  OwnAll(0);
  Ball* kept = Launch(*local, Vector3(1, 0, 0));
  Ball* freed = Launch(*local, Vector3(1, 0, 0));
  Ball* other = Launch(*bot, Vector3(1, 0, 0));
  kept->transform()->SetPosition(Vector3(14, 0, 12));
  other->transform()->SetPosition(Vector3(18, 0, 11));
  const engine::Ref<engine::Collider> keptCollider(kept->GetComponentInChildren<engine::Collider>(true));
  ASSERT_TRUE(keptCollider);
  EXPECT_EQ(balls->BallOfCollider(*keptCollider), kept);

  // Destroying the object directly goes around the player's DestroyBall, the usual way out of the
  // lists.
  engine::Object::Destroy(freed->gameObject());
  Step();
  // Measured after the step that frees the middle ball, so the move that follows proves the walk
  // gets past the gap.
  const Vector3 before = kept->transform()->position();
  Step();
  EXPECT_NE(kept->transform()->position(), before) << "the balls after the freed one still roll";
  ASSERT_EQ(balls->AllBalls().size(), 3u);
  // The freed ball's slot stays in the list as a null entry, so code that walks AllBalls must test
  // each entry.
  EXPECT_EQ(balls->AllBalls()[1].get(), nullptr);
  EXPECT_EQ(balls->BallOfCollider(*keptCollider), kept);
  EXPECT_EQ(balls->GetClosetOpponentBalls(1, other->transform()->position()), kept);

  local->DestroyBall(*kept);
  engine::Object::Destroy(balls->gameObject());
  Step();
  // The reference turns false once the ball is freed, which shows that its teardown finishes with
  // the manager already gone.
  const engine::Ref<Ball> outliving(other);
  engine::Object::Destroy(other->gameObject());
  Step();
  EXPECT_FALSE(outliving);
}

TEST_F(BallManagerTest, ALaterPlayerWithATakenIdReplacesTheFirstWithAWarning) {
  brelmoss::Player* twin = AddPlayer(1, 15, 12);
  EXPECT_EQ(brelmoss::GameReferences::FindPlayer(1), twin);
  EXPECT_TRUE(logs.ContainsWarning("Two players with the id 1: P1 is replaced by P1"));
  // Registration compares the player itself, not just the id, so the warning count stays at 1.
  brelmoss::GameReferences::RegisterPlayer(*twin);
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 1) << "entering the same player again is no duplicate";
}

}  // namespace
