/*
 * Checks how tower powers are bought and how their abilities are bound to a main tower, told of
 * hits and losses, levelled and aimed. The fixture gives the local player a power whose ability
 * only counts its calls, and each test buys it and reads the counters through the current main
 * tower. The last test uses the real speed power instead, counting frames of 0.1 s.
 */
#include <memory>
#include <vector>

#include "engine/core/Prefabs.h"
#include "engine/math/Vector3.h"
#include "game/config/ABTestManager.h"
#include "game/match/towers/HeroSpeedParameters.h"
#include "game/match/towers/TowerAbility.h"
#include "tests/game/match/MatchFixture.h"

namespace {

using brelmoss::Ball;
using brelmoss::Player;
using brelmoss::Tower;
using brelmoss::TowerAbility;
using engine::Vector3;

// An ability that counts what it is told.
class CountingAbility : public TowerAbility {
 public:
  // The base call keeps the normal activation running; the counter is only added to it.
  void OnActivateAbility(Player& owner, const brelmoss::TowerParameters& parameters) override {
    TowerAbility::OnActivateAbility(owner, parameters);
    ++activations;
  }
  void OnTowerHit() override { ++hits; }
  void TowerDestroyed() override { ++losses; }

  int activations = 0;
  int hits = 0;
  int losses = 0;
};

class TowerPowerTest : public match_test::MatchTest {
 protected:
  // The island covers (10, 10) to (21, 14), with the local player and the bot in opposite corners.
  // The power is put on the local player before the first frame, so its first tower is already
  // made from it.
  TowerPowerTest() {
    Generate({"############", "############", "############", "############", "############"});
    engine::Prefabs::Register("Counting Ability", [] {
      engine::GameObject* object = engine::GameObject::Create("Counting Ability");
      object->AddComponent<CountingAbility>();
      return object;
    });
    power = std::make_shared<brelmoss::TowerParameters>();
    power->Id = "T_COUNT";
    power->Price = 50;
    power->AbilityPrefab = engine::PrefabRef("Counting Ability");
    power->TowerPrefab = defaultTower->TowerPrefab;
    AddPlayer(-1, -100, -100);
    local = AddPlayer(0, 10, 10);
    local->TowerParameters = power;
    bot = AddPlayer(1, 21, 14);
    Step();
  }

  // Null when the main tower has no ability or one of another kind. It goes through the main
  // tower, so it must not be called once the player has lost its last one.
  CountingAbility* Ability() const { return dynamic_cast<CountingAbility*>(local->MainTower()->CurrentAbility()); }

  std::shared_ptr<brelmoss::TowerParameters> power;
  Player* local = nullptr;
  Player* bot = nullptr;
};

// The first of the three levels is the tower power's, so the ability plays at level 2.
TEST_F(TowerPowerTest, ABoughtPowerPutsItsAbilityOnTheMainTowerAtTheOwnersLevel) {
  local->SetAbilityLevels(2, 1, 1);
  local->Coins = 50;
  power->OnBuyAbility(*local);
  EXPECT_EQ(local->Coins, 0);
  CountingAbility* ability = Ability();
  ASSERT_NE(ability, nullptr);
  EXPECT_EQ(ability->TargetTower(), local->MainTower());
  EXPECT_EQ(ability->OwnerId(), 0);
  EXPECT_EQ(ability->Level(), 2);
  EXPECT_EQ(ability->transform()->position(), local->MainTower()->transform()->position());
  EXPECT_EQ(ability->Parameters(), power);
  EXPECT_EQ(ability->gameObject()->transform()->parent(), nullptr) << "an object of its own, not the tower's";

  // The purse is empty after the first purchase at 50, yet the forced one still activates the
  // ability.
  power->ForceBuyAbility(*local);
  EXPECT_EQ(Ability(), ability) << "a second purchase uses the bound ability again";
  EXPECT_EQ(ability->activations, 2);
}

TEST_F(TowerPowerTest, AMissingLevelReadsAsOneAndTheOldSpeedTowerPlaysAtThree) {
  power->ForceBuyAbility(*local);
  EXPECT_EQ(Ability()->Level(), 1) << "no levels were set";
  // An ability still bound would be used again by the next purchase, so it is destroyed to make
  // room for a new one.
  Ability()->DestroyAbility();
  Step();

  engine::Object::FindObjectOfType<brelmoss::ABTestManager>()->SetOldVersion(true);
  // `power` is the same object the player holds, so the new id applies to the player's tower power
  // too. With the old version on, this id plays at level 3 although level 1 was set.
  power->Id = "T_SPEED";
  local->SetAbilityLevels(1, 1, 1);
  power->ForceBuyAbility(*local);
  EXPECT_EQ(Ability()->Level(), 3);
}

// The tower starts with 3 lives, so the first hit leaves 2. Life is then set to 1 so that the next
// hit takes the tower, which is reported as a loss. The ability pointer is fetched beforehand, as
// there is no main tower to ask afterwards.
TEST_F(TowerPowerTest, AnAbilityHearsOfHitsAndOfItsTowerBeingTaken) {
  power->ForceBuyAbility(*local);
  CountingAbility* ability = Ability();
  Ball* ball = Launch(*bot, Vector3(1, 0, 0));
  local->MainTower()->OnHitBy(*ball);
  EXPECT_EQ(ability->hits, 1);
  EXPECT_EQ(local->MainTower()->Life, 2) << "the hit still costs a life";

  local->MainTower()->Life = 1;
  Step(4);
  local->MainTower()->OnHitBy(*ball);
  EXPECT_EQ(ability->losses, 1);
  Step();
  EXPECT_TRUE(ability->isAlive()) << "the ability outlives its tower unless its kind ends itself";
}

// The ability belongs to the tower it was bought on. The new main tower has none, so the purchase
// creates a second one there, and the first stays at one activation.
TEST_F(TowerPowerTest, APurchaseAfterTheMainTowerChangedMakesANewAbilityThere) {
  power->ForceBuyAbility(*local);
  CountingAbility* first = Ability();
  Tower* second = local->AddTower(Vector3(15, 0, 12));
  Step();
  local->SetMainTower(second);
  power->ForceBuyAbility(*local);
  CountingAbility* next = Ability();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, first);
  EXPECT_EQ(first->activations, 1);
  EXPECT_EQ(next->TargetTower(), second);

  next->DestroyAbility();
  EXPECT_EQ(second->CurrentAbility(), nullptr);
}

// The level is used directly as the index, so level 1 of {1, 3, 5} gives 3. Level 3 is past the
// end and gets the last entry, 5; an empty list gives 0.
TEST_F(TowerPowerTest, PerLevelValuesSkipTheFirstEntry) {
  const std::vector<int> values{1, 3, 5};
  EXPECT_EQ(TowerAbility::GetByLevel(values, 1), 3);
  EXPECT_EQ(TowerAbility::GetByLevel(values, 2), 5);
  EXPECT_EQ(TowerAbility::GetByLevel(values, 3), 5);
  EXPECT_FLOAT_EQ(TowerAbility::GetByLevel(std::vector<float>{0.5f, 1.5f}, 1), 1.5f);
  EXPECT_EQ(TowerAbility::GetByLevel(std::vector<int>{}, 1), 0);
}

// At first the bot's corner is the only opponent land. Of the two cells then handed to the bot,
// (13, 12) is about 3.6 from the tower at (10, 10) and (14, 12) about 4.5, so the former wins.
TEST_F(TowerPowerTest, TheClosestOpponentCellIgnoresOwnAndNeutralCells) {
  power->ForceBuyAbility(*local);
  CountingAbility* ability = Ability();
  EXPECT_EQ(ability->GetClosestOpponentCell()->OwnerId, 1) << "the bot's start area";
  Cell(14, 12)->SetOwner(1);
  Cell(13, 12)->SetOwner(1);
  EXPECT_EQ(ability->GetClosestOpponentCell(), Cell(13, 12));
  // An own cell and a neutral cell are refused; only one held by an opponent passes.
  EXPECT_FALSE(ability->CheckNeighbour(Cell(10, 10)));
  EXPECT_FALSE(ability->CheckNeighbour(Cell(16, 12)));
  EXPECT_TRUE(ability->CheckNeighbour(Cell(13, 12)));
}

// Each level adds 0.2 to the multiplier and 1 s to the duration: level 1 gives 2.0 for 10 s, level
// 3 gives 2.4 for 12 s.
TEST_F(TowerPowerTest, TheHeroSpeedPowerGrowsWithItsLevelAndWaitsForTheRunningBoost) {
  auto speed = std::make_shared<brelmoss::HeroSpeedParameters>();
  speed->Id = "T_HERO";
  struct Case {
    int level;
    float multiplier;
    int frames;
  };
  for (const Case& c : std::vector<Case>{{1, 2.0f, 100}, {2, 2.2f, 110}, {3, 2.4f, 120}}) {
    SCOPED_TRACE(c.level);
    local->TowerParameters = speed;
    local->SetAbilityLevels(c.level, 1, 1);
    // Refilled for each case, since the purchase before it was paid for.
    local->Coins = 100;
    speed->OnBuyAbility(*local);
    EXPECT_FLOAT_EQ(local->SpeedMultiplier, c.multiplier);
    EXPECT_FALSE(speed->CanBuyAbility(*local));
    // One frame before the end the boost still runs; two frames later it is over. Each case
    // therefore leaves the player unboosted, which the next purchase needs.
    Step(c.frames - 1);
    EXPECT_TRUE(local->IsSpeedBoostActivated);
    Step(2);
    EXPECT_FALSE(local->IsSpeedBoostActivated);
    EXPECT_TRUE(speed->CanBuyAbility(*local));
  }
}

}  // namespace
