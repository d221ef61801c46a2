/*
 * Buys the attacking tower abilities for the local player and follows each from purchase to end:
 * laser, rockets, ice, mines, slung balls and the alien. A test equips a template at some level,
 * calls Buy, takes an engine::Ref to the bound ability and steps the match, as the ability may
 * remove itself on the way. The per-level counts checked in the first test set the numbers the
 * later ones rely on. What happens on losing the tower differs by kind: the laser finishes its
 * volley, while mines and slung balls end with it.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/match/BoardCell.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/EffectZone.h"
#include "game/match/towers/Mine.h"
#include "game/match/towers/TowerAlien.h"
#include "game/match/towers/TowerIce.h"
#include "game/match/towers/TowerLaser.h"
#include "game/match/towers/TowerMilitary.h"
#include "game/match/towers/TowerRocket.h"
#include "game/match/towers/TowerWood.h"
#include "game/scenes/prefabs/TowerPrefabs.h"
#include "tests/game/match/towers/AbilityFixture.h"

namespace {

using brelmoss::AbilityPrefabs;
using brelmoss::Ball;
using brelmoss::Tower;
using engine::Vector3;

class AttackAbilitiesTest : public ability_test::AbilityTest {};

// The per-level array of a template's ability, read off a copy.
template <class T, class Values>
std::vector<int> Levels(const char* prefab, Values T::*values) {
  // Find returns a pointer to the function that builds the template, and it is dereferenced
  // unchecked, so the template must be registered first; the fixture's constructor does that.
  engine::GameObject* copy = (*engine::Prefabs::Find(prefab))();
  std::vector<int> levels;
  for (int level = 1; level <= 3; ++level)
    levels.push_back(static_cast<int>(brelmoss::TowerAbility::GetByLevel(copy->GetComponent<T>()->*values, level)));
  // Destroyed at once, so the copy takes no part in the match.
  engine::Object::DestroyImmediate(copy);
  return levels;
}

// In all six templates level 3 gives the same count as level 2.
TEST_F(AttackAbilitiesTest, TheTemplatesGiveEachLevelItsCount) {
  EXPECT_EQ(Levels(AbilityPrefabs::Laser, &brelmoss::TowerLaser::LaserCountPerLevel), (std::vector<int>{3, 5, 5}));
  EXPECT_EQ(Levels(AbilityPrefabs::Rocket, &brelmoss::TowerRocket::RocketPerLevel), (std::vector<int>{2, 3, 3}));
  EXPECT_EQ(Levels(AbilityPrefabs::Ice, &brelmoss::TowerIce::RadiusPerLevel), (std::vector<int>{4, 6, 6}));
  EXPECT_EQ(Levels(AbilityPrefabs::Military, &brelmoss::TowerMilitary::MineLevels), (std::vector<int>{6, 8, 8}));
  EXPECT_EQ(Levels(AbilityPrefabs::Wood, &brelmoss::TowerWood::BallsPerLevel), (std::vector<int>{6, 8, 8}));
  EXPECT_EQ(Levels(AbilityPrefabs::Alien, &brelmoss::TowerAlien::BallToKillPerLevels), (std::vector<int>{6, 10, 10}));
}

TEST_F(AttackAbilitiesTest, ALaserShootsEachEnemyTowerOnceNearestFirstAndSkipsTheRest) {
  Equip(AbilityPrefabs::Laser);
  Tower* near = TowerOf(*bot2);
  // Lies about 13.6 from (12, 14), against about 11.2 and 11.4 for the two bots' positions, so it
  // has to be shot last.
  Tower* far = bot->AddTower(Vector3(25, 0, 18));
  // Lets the added tower start before the laser looks for targets.
  Step();
  Buy();
  engine::Ref<brelmoss::TowerLaser> laser = Bound<brelmoss::TowerLaser>();
  ASSERT_NE(laser.get(), nullptr);
  EXPECT_EQ(laser->ShotsLeft(), 2) << "level 1: three shots, the first under way";
  Step(5);
  // Each tower starts with 3 lives, so a sum of 5 means exactly one hit, whichever of the two took
  // it.
  EXPECT_EQ(near->Life + TowerOf(*bot)->Life, 5) << "one of the two nearest first";
  EXPECT_EQ(far->Life, 3);
  Step(25);
  EXPECT_EQ(near->Life, 2);
  EXPECT_EQ(TowerOf(*bot)->Life, 2);
  EXPECT_EQ(far->Life, 2);
  Step(5);
  EXPECT_FALSE(laser.get()) << "gone after its last shot and the turn back";
  EXPECT_EQ(local->MainTower()->CurrentAbility(), nullptr);
}

TEST_F(AttackAbilitiesTest, ALaserTakingTheLastLifeHandsTheTowerToTheNeutralPlayerAndShootsItNoMore) {
  // Level 2 has five shots for two enemy towers, which leaves shots to spare that must not strike
  // a tower again.
  Equip(AbilityPrefabs::Laser, 2);
  TowerOf(*bot2)->Life = 1;
  brelmoss::Player* neutral = brelmoss::GameReferences::FindPlayer(-1);
  // Counted beforehand so that the tower handed over shows up as one more.
  const std::size_t neutralTowers = neutral->CurrentTowers().size();
  Buy();
  Step(60);
  ASSERT_FALSE(driver->deaths.empty());
  EXPECT_EQ(driver->deaths.front().ownerId, 2);
  EXPECT_EQ(driver->deaths.front().killerId, 0) << "the laser's owner counts as the killer";
  ASSERT_EQ(neutral->CurrentTowers().size(), neutralTowers + 1);
  // The converted tower is in this list too: it comes back with 3 lives and must keep them through
  // the rest of the volley.
  for (const auto& tower : neutral->CurrentTowers()) EXPECT_EQ(tower->Life, 3) << "neutral towers are never shot";
  EXPECT_EQ(TowerOf(*bot)->Life, 2);
}

TEST_F(AttackAbilitiesTest, ALaserVolleyEndsCleanlyWhenItsTargetOrItsOwnTowerGoesMidway) {
  Equip(AbilityPrefabs::Laser);
  Buy();
  engine::Ref<brelmoss::TowerLaser> laser = Bound<brelmoss::TowerLaser>();
  // The nearest target is lost during the aim: that shot hits nothing.
  Tower* first = TowerOf(*bot2);
  Tower* second = TowerOf(*bot);
  // Works out which bot the laser aims at first, with a tie going to bot2, so the test does not
  // depend on the exact layout.
  const bool firstIsBot2 = Vector3::Distance(first->transform()->position(), Vector3(12, 0, 14)) <=
                           Vector3::Distance(second->transform()->position(), Vector3(12, 0, 14));
  brelmoss::Player& aimedOwner = firstIsBot2 ? *bot2 : *bot;
  Step(2);
  // Two frames in, the laser is still aiming, so the target changes hands before the shot lands.
  Convert(*TowerOf(aimedOwner), 1);
  // The ability's own tower is lost too; the volley goes on from where it stands.
  Convert(*local->MainTower(), 1);
  Step(40);
  EXPECT_FALSE(laser.get());
  brelmoss::Player& other = firstIsBot2 ? *bot : *bot2;
  EXPECT_EQ(TowerOf(other)->Life, 2) << "the next shot still hits, the attacker taken by id";
}

TEST_F(AttackAbilitiesTest, ASecondLaserPurchaseExtendsTheVolleyAndTheObjectWaitsForItsLastShot) {
  Equip(AbilityPrefabs::Laser);
  // Makes four enemy towers, one more than a single level 1 volley of three shots can cover.
  bot->AddTower(Vector3(25, 0, 18));
  bot2->AddTower(Vector3(25, 0, 10));
  Step();
  Buy();
  engine::Ref<brelmoss::TowerLaser> laser = Bound<brelmoss::TowerLaser>();
  Step(15);
  Buy();
  EXPECT_EQ(Bound<brelmoss::TowerLaser>(), laser.get()) << "the bound laser is used again";
  // This is frame 40 after the first purchase. A lone volley is over by frame 35, as the
  // nearest-first test shows, so the laser is alive here because of the second purchase.
  Step(25);
  EXPECT_TRUE(laser.get()) << "the first volley's end does not cut the second short";
  Step(20);
  EXPECT_FALSE(laser.get());
  for (brelmoss::Player* enemy : {bot, bot2}) {
    // Two purchases give up to six shots for four towers. Exactly one life lost on each shows that
    // the second volley remembers what the first one hit.
    for (const auto& tower : enemy->CurrentTowers()) EXPECT_EQ(tower->Life, 2) << "four towers, each shot once";
  }
}

TEST_F(AttackAbilitiesTest, ARocketSalvoHitsDifferentTowersAndRocketsOutliveTheAbility) {
  Equip(AbilityPrefabs::Rocket);
  Buy();
  EXPECT_TRUE(logs.ContainsLog("RocketAbility"));
  // The log texts are matched as they stand, so rewording them in the ability breaks this test.
  EXPECT_TRUE(logs.ContainsLog("ShootCount: 2"));
  engine::Ref<brelmoss::TowerRocket> rocket = Bound<brelmoss::TowerRocket>();
  Step(60);
  EXPECT_FALSE(rocket.get());
  // Level 1 fires two rockets at two enemy towers, and one life lost on each means they split up.
  EXPECT_EQ(TowerOf(*bot)->Life, 2);
  EXPECT_EQ(TowerOf(*bot2)->Life, 2) << "two rockets never aim at the same tower";
  EXPECT_EQ(engine::Object::FindObjectsOfType<brelmoss::Rocket>().size(), 0u);
}

TEST_F(AttackAbilitiesTest, TheIceBallLeavesAZoneOfItsLevelsRadiusOnTheNearestEnemyCell) {
  Equip(AbilityPrefabs::Ice, 2);
  Buy();
  engine::Ref<brelmoss::TowerIce> ice = Bound<brelmoss::TowerIce>();
  EXPECT_FLOAT_EQ(ice->GetRadius(), 6.0f);
  // Read before stepping, so the expected target is the one seen at purchase. The cell's y
  // coordinate becomes z in the world.
  const brelmoss::BoardCell* cell = ice->GetClosestOpponentCell();
  const Vector3 target(static_cast<float>(cell->Position.x), 0, static_cast<float>(cell->Position.y));
  Step(15);
  auto zones = engine::Object::FindObjectsOfType<brelmoss::EffectZone>();
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_EQ(zones[0]->transform()->position(), target);
  EXPECT_EQ(zones[0]->OwnerId(), 0);
  // The zone's scale equals the radius, 6 at level 2.
  EXPECT_EQ(zones[0]->transform()->localScale(), Vector3(6, 6, 6));
  // The flying ball is looked up by its template name and must be gone once the zone is there.
  EXPECT_EQ(engine::GameObject::Find(AbilityPrefabs::IceBall), nullptr);
  Step(25);
  EXPECT_FALSE(ice.get()) << "2 s after the zone";
}

TEST_F(AttackAbilitiesTest, ARestartedIceThrowLeavesOneIceBallAndNoTargetMeansNoZone) {
  Equip(AbilityPrefabs::Ice);
  Buy();
  Step(2);
  // Buys again 0.2 s into the throw, while the first ice ball is still under way; the restart must
  // remove that ball.
  Buy();
  Step();
  int iceBalls = 0;
  for (engine::GameObject* object : engine::Object::FindObjectsOfType<engine::GameObject>())
    if (object->name() == AbilityPrefabs::IceBall) ++iceBalls;
  EXPECT_EQ(iceBalls, 1);
  // Lets the restarted throw and its zone run out, since the last check expects no zone at all.
  Step(60);

  // With the whole board owned by the local player there is no enemy cell to aim at.
  OwnAll(0);
  Buy();
  engine::Ref<brelmoss::TowerIce> ice = Bound<brelmoss::TowerIce>();
  // At 1.9 s the ability still waits, and at 2.1 s it is gone: without a target its 2 s run from
  // the purchase.
  Step(19);
  EXPECT_TRUE(ice.get());
  Step(2);
  EXPECT_FALSE(ice.get());
  EXPECT_TRUE(engine::Object::FindObjectsOfType<brelmoss::EffectZone>().empty());
}

TEST_F(AttackAbilitiesTest, MinesKeepClearOfTheTowersRowsAndColumnsAndKillOnlyEnemyBalls) {
  Equip(AbilityPrefabs::Military);
  Buy();
  EXPECT_TRUE(logs.ContainsLog("Cells : 6"));
  engine::Ref<brelmoss::TowerMilitary> military = Bound<brelmoss::TowerMilitary>();
  Step(7);
  ASSERT_EQ(military->Mines.size(), 6u);
  for (const auto& mine : military->Mines) {
    const Vector3 at = mine->transform()->position();
    // More than one cell away on both axes, so a mine avoids the tower's row and column and the
    // ones next to them.
    EXPECT_GT(std::abs(at.x - 12.0f), 1.0f);
    EXPECT_GT(std::abs(at.z - 14.0f), 1.0f);
    EXPECT_EQ(mine->Owner(), 0);
  }
  Buy();
  Step(10);
  EXPECT_EQ(military->Mines.size(), 12u) << "a second purchase adds mines on other cells";
  std::vector<const brelmoss::BoardCell*> cells;
  for (const auto& cell : military->OccupedCells) cells.push_back(cell.get());
  // std::unique finds only neighbouring duplicates, hence the sort. It returns the end of the
  // range when no cell occurs twice.
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end());

  OwnAll(0);
  engine::Ref<brelmoss::Mine> mine = military->Mines.front();
  // Copied as a value, because the mine is destroyed before the test is over.
  const Vector3 at = mine->transform()->position();
  engine::Ref<Ball> own = Launch(*local, Vector3(1, 0, 0));
  // Holds the ball still, so it stays on the mine for both frames.
  own->LockBall(true, false);
  own->transform()->SetPosition(at);
  Step(2);
  EXPECT_TRUE(own.get()) << "the owner's balls pass over";
  // Moved off before the enemy ball arrives, so the two balls do not meet on the mine.
  own->transform()->SetPosition(Vector3(12, 0, 14));
  engine::Ref<Ball> enemy = Launch(*bot, Vector3(1, 0, 0));
  enemy->LockBall(true, false);
  enemy->transform()->SetPosition(at);
  Step(2);
  EXPECT_FALSE(enemy.get());
  EXPECT_FALSE(mine.get());
  EXPECT_EQ(military->Mines.size(), 11u) << "the mine leaves the list";
  EXPECT_EQ(military->OccupedCells.size(), 11u) << "its cell is free again";

  Convert(*local->MainTower(), 1);
  Step();
  EXPECT_FALSE(military.get()) << "the loss of the tower removes the ability";
  EXPECT_TRUE(engine::Object::FindObjectsOfType<brelmoss::Mine>().empty());
}

TEST_F(AttackAbilitiesTest, WoodSlingsMainBallsThatLandOnEnemyCellsAndRollOn) {
  Equip(AbilityPrefabs::Wood);
  // Taken before the purchase, so the six balls of level 1 can be counted as they leave.
  const int launched = local->BallCreateCount;
  Buy();
  EXPECT_TRUE(logs.ContainsWarning("No slingshot animator")) << "the default tower has no slingshot";
  engine::Ref<brelmoss::TowerWood> wood = Bound<brelmoss::TowerWood>();
  Step(4);
  // After 0.4 s just the first ball has left; the volley is spread over time.
  EXPECT_EQ(local->BallCreateCount, launched + 1) << "each ball counts as launched";
  Step(80);
  EXPECT_FALSE(wood.get());
  EXPECT_EQ(local->BallCreateCount, launched + 6);

  Buy();
  // The first ability has gone, so the Ref must be taken again for the new one.
  wood = Bound<brelmoss::TowerWood>();
  Step(4);
  Convert(*local->MainTower(), 1);
  Step();
  EXPECT_FALSE(wood.get()) << "the loss of the tower ends the volley";
}

TEST_F(AttackAbilitiesTest, TheAlienAbductsEnemyBallsUntilNoneIsLeftThenFliesOff) {
  std::vector<engine::Ref<Ball>> enemies;
  // The first ball goes to bot and the other two to bot2, so the hunt has to cover more than one
  // opponent.
  for (Vector3 at : {Vector3(16, 0, 12), Vector3(20, 0, 17), Vector3(24, 0, 13)}) {
    Ball* ball = Launch(at.x < 20 ? *bot : *bot2, Vector3(1, 0, 0));
    ball->LockBall(true, false);
    ball->transform()->SetPosition(at);
    enemies.emplace_back(ball);
  }
  engine::Ref<Ball> own = Launch(*local, Vector3(1, 0, 0));
  own->LockBall(true, false);
  Equip(AbilityPrefabs::Alien);
  Buy();
  engine::Ref<brelmoss::TowerAlien> alien = Bound<brelmoss::TowerAlien>();
  // Six abductions for three enemy balls: the alien must leave for want of targets, not because
  // its count is used up.
  EXPECT_EQ(alien->BallLeftToKill, 6);
  Step(11);
  EXPECT_TRUE(alien->Hunting()) << "after its 1 s descent";
  Step(250);
  for (const auto& ball : enemies) EXPECT_FALSE(ball.get()) << "every enemy ball abducted";
  EXPECT_TRUE(own.get()) << "the owner's balls are left alone";
  EXPECT_FALSE(alien.get()) << "no enemy ball left: it flew off";
  // Looked up by exact name, so this string has to follow any renaming of the object in the
  // ability.
  EXPECT_EQ(engine::GameObject::Find("DestoyingBalll_ 1"), nullptr);
}

TEST_F(AttackAbilitiesTest, AnAlienWhoseCountRunsOutLeavesTheOtherBalls) {
  std::vector<engine::Ref<Ball>> enemies;
  for (int i = 0; i < 8; ++i) {
    Ball* ball = Launch(*bot, Vector3(1, 0, 0));
    ball->LockBall(true, false);
    // Lays the balls out in two rows of four: x 18 to 21, at z 12 for the first four and z 16 for
    // the rest.
    ball->transform()->SetPosition(Vector3(18.0f + static_cast<float>(i % 4), 0, 12.0f + static_cast<float>(i / 4) * 4));
    enemies.emplace_back(ball);
  }
  Equip(AbilityPrefabs::Alien);
  Buy();
  engine::Ref<brelmoss::TowerAlien> alien = Bound<brelmoss::TowerAlien>();
  Step(400);
  EXPECT_FALSE(alien.get());
  // Level 1 abducts six of the eight, which leaves two.
  EXPECT_EQ(std::count_if(enemies.begin(), enemies.end(), [](const engine::Ref<Ball>& b) { return b.get() != nullptr; }), 2);
}

TEST_F(AttackAbilitiesTest, TheWoodTowersSlingshotPlaysItsShotForEachBall) {
  Equip(AbilityPrefabs::Wood);
  // Set between Equip and AddTower, since Equip installs the default tower template and the new
  // tower has to be built from the wooden one.
  power->TowerPrefab = engine::PrefabRef(brelmoss::TowerPrefabs::TowerWood);
  Tower* wooden = local->AddTower(Vector3(14, 0, 17));
  Step(2);
  // The ability binds to the main tower, so the wooden one must take that place before the
  // purchase.
  local->SetMainTower(wooden);
  Buy();
  EXPECT_TRUE(logs.ContainsLog("Slingshot animator: Base"));
  EXPECT_FALSE(logs.ContainsWarning("No slingshot animator"));
  auto* slingshot = wooden->references.TowerContainer->GetComponentInChildren<engine::Animator>();
  ASSERT_NE(slingshot, nullptr);
  // Read with no Step after the purchase, so the shot animation has to start within Buy itself.
  EXPECT_EQ(slingshot->GetCurrentAnimatorStateInfo().name, "Shoot");
}

}  // namespace
