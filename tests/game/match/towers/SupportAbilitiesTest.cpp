/*
 * Buys the castle, gold, heal, multi-ball, mystery and speed-up abilities for the local player's
 * main tower and checks their effect on lives, coins, balls and speed. A test equips a template at
 * a level, buys it, then steps time forward and reads the result. Ten steps make one second, which
 * is how the step counts below match durations and cooldowns. Abilities that end by themselves are
 * held through an engine::Ref, which turns empty once its object is destroyed.
 */
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "game/config/ABTestManager.h"
#include "game/match/towers/Healer.h"
#include "game/match/towers/HeroSpeedParameters.h"
#include "game/match/towers/TowerCastle.h"
#include "game/match/towers/TowerGold.h"
#include "game/match/towers/TowerHeal.h"
#include "game/match/towers/TowerMultiBall.h"
#include "game/match/towers/TowerMystery.h"
#include "game/match/towers/TowerSpeedUp.h"
#include "game/scenes/prefabs/BallPrefabs.h"
#include "tests/game/match/towers/AbilityFixture.h"

namespace {

using brelmoss::AbilityPrefabs;
using brelmoss::Tower;
using engine::Vector3;

class SupportAbilitiesTest : public ability_test::AbilityTest {
 protected:
  // Dereferences what it finds in the scene, so an ABTestManager must exist by then. The switch
  // comes before the purchase whose old behaviour is tested.
  void UseOldVersion() { engine::Object::FindObjectOfType<brelmoss::ABTestManager>()->SetOldVersion(true); }

  // A bot ball hits the local player's main tower, which is then made whole again so it can
  // take the next hit.
  void HitMainTower() {
    Tower* tower = local->MainTower();
    tower->OnHitBy(*Launch(*bot, Vector3(1, 0, 0)));
    // Shield counts are read only after these steps, not straight after the hit.
    Step(4);
    tower->Life = tower->MAX_LIFE;
  }

  std::vector<float> ShieldScales(const brelmoss::TowerCastle& castle) const {
    std::vector<float> scales;
    // The scale is read from each shield's first child, not from the shield itself, and x alone
    // stands for it. The order is that of Shields().
    for (engine::GameObject* shield : castle.Shields()) scales.push_back(shield->transform()->GetChild(0)->localScale().x);
    return scales;
  }
};

// Reads a per-level field for levels 1 to 3 from a fresh copy of the template, then destroys the
// copy. Find returns a pointer to the registered factory, hence the dereference and the call.
// Everything is turned into float so that integer and float fields can be compared in the same
// way.
template <class T, class Values>
std::vector<float> Levels(const char* prefab, Values T::*values) {
  engine::GameObject* copy = (*engine::Prefabs::Find(prefab))();
  std::vector<float> levels;
  for (int level = 1; level <= 3; ++level)
    levels.push_back(static_cast<float>(brelmoss::TowerAbility::GetByLevel(copy->GetComponent<T>()->*values, level)));
  engine::Object::DestroyImmediate(copy);
  return levels;
}

TEST_F(SupportAbilitiesTest, TheTemplatesGiveEachLevelItsValue) {
  // The third level has the same value as the second here: 3, 5, 5.
  EXPECT_EQ(Levels(AbilityPrefabs::Castle, &brelmoss::TowerCastle::DefenseLives), (std::vector<float>{3, 5, 5}));
  EXPECT_EQ(Levels(AbilityPrefabs::Gold, &brelmoss::TowerGold::GoldLevels), (std::vector<float>{200, 350, 350}));
  EXPECT_EQ(Levels(AbilityPrefabs::Heal, &brelmoss::TowerHeal::HeartsByLevel), (std::vector<float>{2, 3, 3}));
  EXPECT_EQ(Levels(AbilityPrefabs::Mystery, &brelmoss::TowerMystery::BallPerLevel), (std::vector<float>{4, 6, 6}));
  EXPECT_EQ(Levels(AbilityPrefabs::SpeedUp, &brelmoss::TowerSpeedUp::LevelSpeeds), (std::vector<float>{1.75f, 2, 2}));
  EXPECT_EQ(Levels(AbilityPrefabs::SpeedUp, &brelmoss::TowerSpeedUp::DurationPerLevel), (std::vector<float>{15, 15, 15}));
  // The multi-ball reads entry level − 1, held within its array.
  const brelmoss::TowerMultiBall::AbilitySettings multi;
  std::vector<int> counts;
  // Level 0 would read entry −1 and is held at the first, so it gives 3 like level 1. Levels 4 and
  // 9 give the same 8 as level 3.
  for (int level : {0, 1, 2, 3, 4, 9}) counts.push_back(multi.GetCount(level));
  EXPECT_EQ(counts, (std::vector<int>{3, 3, 6, 8, 8, 8}));
}

// The shield count runs 3 after the first purchase, 2 after a hit, 5 after the second purchase, 1
// after four more hits and 0 after the fifth, which removes the castle.
TEST_F(SupportAbilitiesTest, CastleShieldsBreakOneByHitAndTheLastTakesTheCastle) {
  Equip(AbilityPrefabs::Castle);
  Buy();
  EXPECT_TRUE(logs.ContainsLog("Castle!!"));
  // Shields are numbered from 0 in the log, so the third one reads 2.
  EXPECT_TRUE(logs.ContainsLog("create shield: 2"));
  engine::Ref<brelmoss::TowerCastle> castle = Bound<brelmoss::TowerCastle>();
  Step(3);
  ASSERT_EQ(castle->Shields().size(), 3u);
  EXPECT_EQ(ShieldScales(*castle), (std::vector<float>{1, 1, 1}));
  const int lives = local->MainTower()->Life;
  local->MainTower()->OnHitBy(*Launch(*bot, Vector3(1, 0, 0)));
  EXPECT_EQ(local->MainTower()->Life, lives - 1) << "the shields absorb nothing";
  Step(4);
  local->MainTower()->Life = 3;
  EXPECT_EQ(castle->TowerShieldsCount, 2);
  EXPECT_EQ(castle->Shields().size(), 2u);

  Buy();
  Step(3);
  EXPECT_EQ(castle->TowerShieldsCount, 5) << "a purchase while it stands adds shields";
  EXPECT_EQ(castle->Shields().size(), 5u);
  // Three shields stand at full scale and five shrink to 0.7 to share the ring. The tolerance
  // takes up float rounding.
  for (float scale : ShieldScales(*castle)) EXPECT_NEAR(scale, 0.7f, 1e-4f);
  for (int hit = 0; hit < 4; ++hit) HitMainTower();
  // An ASSERT, because the next line reads through the reference.
  ASSERT_TRUE(castle.get());
  EXPECT_EQ(castle->Shields().size(), 1u);
  HitMainTower();
  EXPECT_FALSE(castle.get()) << "gone with its last shield";
  EXPECT_EQ(local->MainTower()->CurrentAbility(), nullptr);
}

TEST_F(SupportAbilitiesTest, ACrowdedRingKeepsItsShieldsAboveZeroAndTheCastleGoesWithItsTower) {
  Equip(AbilityPrefabs::Castle, 2);
  // Level 2 gives five shields a purchase, and the three purchases add up on one castle to 15.
  for (int i = 0; i < 3; ++i) Buy();
  engine::Ref<brelmoss::TowerCastle> castle = Bound<brelmoss::TowerCastle>();
  Step(3);
  ASSERT_EQ(castle->Shields().size(), 15u);
  for (float scale : ShieldScales(*castle)) EXPECT_FLOAT_EQ(scale, brelmoss::TowerCastle::MIN_SHIELD_SCALE);
  // The tower passes to player 1, and one step later the castle is gone although none of its
  // shields was hit.
  Convert(*local->MainTower(), 1);
  Step();
  EXPECT_FALSE(castle.get());
}

TEST_F(SupportAbilitiesTest, GoldPaysEveryCoinOfItsLevelEvenlyOverTheCooldown) {
  struct Case {
    int level;
    int coins;
  };
  for (const Case& c : std::vector<Case>{{1, 200}, {3, 350}}) {
    SCOPED_TRACE(c.level);
    Equip(AbilityPrefabs::Gold, c.level);
    // Ten seconds are 100 steps, so the first 50 pay half: 100 of 200 coins, or 175 of 350.
    power->Cooldown = 10.0f;
    // The bot's tower earns what the local player's does, so the difference is the gold.
    const int start = local->Coins - bot->Coins;
    Buy();
    engine::Ref<brelmoss::TowerGold> gold = Bound<brelmoss::TowerGold>();
    Step(50);
    // One coin of slack, since coins are whole and a step's share need not be. The full sum after
    // 100 steps must be exact.
    EXPECT_NEAR(local->Coins - bot->Coins - start, c.coins / 2, 1);
    Step(50);
    EXPECT_EQ(local->Coins - bot->Coins - start, c.coins);
    Step();
    EXPECT_FALSE(gold.get());
  }
}

TEST_F(SupportAbilitiesTest, TheHealDroneFliesToTheWeakestTowerAndHealsItOnLanding) {
  Equip(AbilityPrefabs::Heal);
  Tower* weak = local->AddTower(Vector3(14, 0, 17));
  Step(2);
  weak->Life = 1;
  Buy();
  EXPECT_EQ(local->MainTower()->CurrentAbility(), nullptr) << "the heal ability is gone at once";
  // The drone is looked up by type because it outlives the ability that sent it.
  engine::Ref<brelmoss::Healer> drone = engine::Object::FindObjectOfType<brelmoss::Healer>();
  ASSERT_TRUE(drone.get());
  Step(40);
  EXPECT_EQ(weak->Life, 3) << "level 1 heals two lives";
  EXPECT_EQ(local->MainTower()->ExtraLife, 0);
  Step(15);
  EXPECT_FALSE(drone.get()) << "it sinks away after landing";

  // A full tower gains extra lives; a drone whose target is lost heals nothing.
  Buy();
  Step(40);
  // Adding both towers' extra lives keeps the check independent of which one the drone picks.
  EXPECT_EQ(local->MainTower()->ExtraLife + weak->ExtraLife, 2);
  weak->Life = 1;
  Buy();
  Step(5);
  // The tower changes owner five steps into the flight. The remaining steps let the drone finish,
  // and no error may be logged.
  Convert(*weak, 1);
  Step(40);
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

TEST_F(SupportAbilitiesTest, MultiBallLaunchesMainBallsAtOnceAtItsLevelHeldWithinItsArray) {
  // Level 2 gives 6 balls; level 7 lies beyond the levels and gives the top count, 8.
  for (auto [level, balls] : std::vector<std::pair<int, int>>{{2, 6}, {7, 8}}) {
    SCOPED_TRACE(level);
    Equip(AbilityPrefabs::MultiBall, level);
    const std::size_t before = local->CurrentBalls().size();
    Buy();
    // No step lies between the purchase and this count, so the balls must be launched within the
    // purchase itself.
    EXPECT_EQ(local->CurrentBalls().size(), before + static_cast<std::size_t>(balls));
    EXPECT_EQ(local->MainTower()->CurrentAbility(), nullptr);
    Step();
  }
}

TEST_F(SupportAbilitiesTest, MysteryLaunchesRandomBallKindsAndStaysBound) {
  // Every ball kind gets the same working prefab, so whichever kinds are drawn can be launched and
  // the count doesn't depend on chance.
  for (const auto& kind : parameters->BallParameters) kind->Prefab = engine::PrefabRef(brelmoss::BallPrefabs::ClassicBall);
  Equip(AbilityPrefabs::Mystery);
  const std::size_t before = local->CurrentBalls().size();
  Buy();
  EXPECT_EQ(local->CurrentBalls().size(), before + 4);
  auto* mystery = Bound<brelmoss::TowerMystery>();
  ASSERT_NE(mystery, nullptr);
  Step(10);
  Buy();
  EXPECT_EQ(Bound<brelmoss::TowerMystery>(), mystery) << "the next purchase reuses it";
  EXPECT_EQ(local->CurrentBalls().size(), before + 8);
}

TEST_F(SupportAbilitiesTest, TheNewSpeedUpEmptiesItsRingOverTheBoostThenGoes) {
  Equip(AbilityPrefabs::SpeedUp);
  Buy();
  engine::Ref<brelmoss::TowerSpeedUp> speed = Bound<brelmoss::TowerSpeedUp>();
  EXPECT_FLOAT_EQ(local->SpeedMultiplier, 1.75f);
  EXPECT_TRUE(speed->ChronoObject->activeSelf());
  Step(75);
  // 75 steps are 7.5 s, half of the 15 s boost, so half of the 360 degrees is left. One step moves
  // the ring by 2.4 degrees, which the tolerance of 3 just covers.
  EXPECT_NEAR(speed->FillSprite->material()->GetFloat("_Arc2"), 180.0f, 3.0f);
  // This makes 151 steps in all, just past the boost's end, while the ability still stands. Three
  // more steps cover its last 0.2 s.
  Step(76);
  EXPECT_FALSE(local->IsSpeedBoostActivated);
  ASSERT_TRUE(speed.get());
  Step(3);
  EXPECT_FALSE(speed.get()) << "0.2 s after the boost";
  EXPECT_EQ(local->MainTower()->CurrentAbility(), nullptr);
}

TEST_F(SupportAbilitiesTest, TheOldSpeedKindsBoostAndAreGoneAtOnce) {
  UseOldVersion();
  Equip(AbilityPrefabs::SpeedUp);
  power->Id = "T_SPEED";
  Buy();
  // Equipped at the default level 1, which would give 1.75 in the new version.
  EXPECT_FLOAT_EQ(local->SpeedMultiplier, 2.0f) << "the old speed tower plays at level 3";
  EXPECT_EQ(local->MainTower()->CurrentAbility(), nullptr) << "unbound through DestroyAbility";
  Step(151);
  EXPECT_FALSE(local->IsSpeedBoostActivated);

  Equip(AbilityPrefabs::OldSpeed, 3);
  Buy();
  EXPECT_FLOAT_EQ(local->SpeedMultiplier, 2.0f);
  EXPECT_EQ(local->MainTower()->CurrentAbility(), nullptr);
  // 99 steps are 9.9 s, with the boost still on; two more reach 10.1 s and it must be off.
  Step(99);
  EXPECT_TRUE(local->IsSpeedBoostActivated);
  Step(2);
  EXPECT_FALSE(local->IsSpeedBoostActivated) << "10 s at every level";
}

TEST_F(SupportAbilitiesTest, ASpeedUpWithoutDurationIsRefused) {
  // Registered under a name of its own, the factory changes only the copy it makes, so the real
  // speed-up template keeps its durations for other tests.
  engine::Prefabs::Register("Timeless Speed Up", [] {
    engine::GameObject* copy = (*engine::Prefabs::Find(AbilityPrefabs::SpeedUp))();
    copy->GetComponent<brelmoss::TowerSpeedUp>()->DurationPerLevel = {0.0f, 0.0f, -1.0f};
    return copy;
  });
  for (int level : {1, 2}) {
    Equip("Timeless Speed Up", level);
    Buy();
    EXPECT_FALSE(local->IsSpeedBoostActivated);
    EXPECT_FLOAT_EQ(local->SpeedMultiplier, 1.0f);
    EXPECT_EQ(local->MainTower()->CurrentAbility(), nullptr);
  }
  EXPECT_TRUE(logs.ContainsError("Speed boost of T_TEST refused"));

  auto hero = std::make_shared<brelmoss::HeroSpeedParameters>();
  hero->Id = "T_HERO";
  hero->Duration = 0.0f;
  hero->DurationPerLevel = 0;
  // The hero power is bought directly through its parameters and carries its own durations, both
  // zero here, so the refusal is checked on a second path.
  local->TowerParameters = hero;
  hero->ForceBuyAbility(*local);
  EXPECT_FALSE(local->IsSpeedBoostActivated);
  EXPECT_TRUE(logs.ContainsError("Speed boost of T_HERO refused"));
}

}  // namespace
