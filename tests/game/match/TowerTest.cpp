/*
 * Checks how towers lose and regain lives, change owner, pay coins and clean up after themselves,
 * with a neutral player (id -1), a local player (id 0) and a bot (id 1) on a small generated
 * board. The fixture starts them all before a test body runs and keeps the bot's main tower as the
 * usual victim. Most tests call OnHitBy or Heal directly and then read lives, tower lists,
 * counters or the deaths recorded by the driver, while the bounce, the payments and the flash
 * depend on time and run through Step. A default Step frame lasts 0.1 s, and the frame counts rest
 * on that.
 */
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "game/home/AchievementKeys.h"
#include "game/match/towers/Tower.h"
#include "tests/game/match/MatchFixture.h"

namespace {

using brelmoss::Ball;
using brelmoss::Player;
using brelmoss::Tower;
using engine::Vector3;

class TowerTest : public match_test::MatchTest {
 protected:
  TowerTest() {
    Generate({"############", "############", "############", "############", "############"});
    neutral = AddPlayer(-1, -100, -100);
    local = AddPlayer(0, 10, 10);
    bot = AddPlayer(1, 21, 14);
    Step(2);  // the players start, then their towers
    // Looked up after those two frames, when the bot and its tower have both started.
    target = bot->MainTower();
  }

  // A ball of `owner` that hits the bot's main tower, away from its own towers.
  Ball* Hitter(Player& owner) {
    Ball* ball = Launch(owner, Vector3(1, 0, 0));
    ball->transform()->SetPosition(Vector3(16, 0, 12));
    return ball;
  }

  Player* neutral = nullptr;
  Player* local = nullptr;
  Player* bot = nullptr;
  // A plain pointer, good only while that tower exists. A destroyed tower is gone at the end of
  // the frame, so tests read isDestroyPending() on it before they step again.
  Tower* target = nullptr;
};

TEST_F(TowerTest, AHitCostsOneLifeAndTheNextTenthsOfASecondAreFree) {
  Ball* ball = Hitter(*local);
  target->OnHitBy(*ball);
  // It comes in the same frame as the first hit and costs nothing: 3 lives become 2, not 1.
  target->OnHitBy(*ball);
  EXPECT_EQ(target->Life, 2);
  Step(2);
  target->OnHitBy(*ball);
  EXPECT_EQ(target->Life, 2) << "0.3 s have not passed yet";
  // The third frame brings the time since the counted hit to 0.3 s. The ignored hit at 0.2 s must
  // not restart the wait, or the next one would be free as well.
  Step();
  target->OnHitBy(*ball);
  EXPECT_EQ(target->Life, 1);
}

TEST_F(TowerTest, AnOwnBallBouncesOffWithoutHittingTheTower) {
  OwnAll(1);
  Ball* ball = Launch(*bot, Vector3(1, 0, 0));
  ball->transform()->SetPosition(Vector3(18, 0, 14));
  Step(3);
  // Read once the ball is under way, just before the frames in which it meets the tower, so that a
  // difference later on comes from the bounce.
  const Vector3 direction = ball->Direction();
  Step(2);  // it reaches the tower
  EXPECT_EQ(target->Life, 3);
  EXPECT_NE(ball->Direction(), direction) << "it bounced";
}

TEST_F(TowerTest, ExtraLivesGoFirstAndHealingReplacesThem) {
  struct Case {
    int life, extra, heal, lifeAfter, extraAfter, restored;
  };
  // A heal first fills the lives up to 3, and what is left over becomes the extra lives in place
  // of the old ones. 1 life healed by 3 gains 2 and gets 1 extra; 3+2 healed by 1 ends at 3+1, not
  // 3+3. Lives that were filled count as restored, extra ones do not.
  for (const Case& c : std::vector<Case>{{3, 0, 2, 3, 2, 0}, {3, 2, 1, 3, 1, 0}, {1, 0, 3, 3, 1, 2}, {2, 0, 1, 3, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.life << "+" << c.extra << " healed by " << c.heal);
    Tower* tower = local->MainTower();
    // The cases share one running counter, so each is judged by its difference.
    const int before = Counter(brelmoss::AchievementKeys::RestoredHealth);
    tower->Life = c.life;
    tower->ExtraLife = c.extra;
    tower->Heal(c.heal);
    EXPECT_EQ(tower->Life, c.lifeAfter);
    EXPECT_EQ(tower->ExtraLife, c.extraAfter);
    EXPECT_EQ(Counter(brelmoss::AchievementKeys::RestoredHealth) - before, c.restored);
  }

  target->Heal(2);
  EXPECT_FLOAT_EQ(target->references.lifeContainer->localPosition().y, 4.5f);
  EXPECT_TRUE(target->references.extralifeObjects[1]->activeSelf());
  Ball* ball = Hitter(*local);
  // Four frames are 0.4 s, longer than the pause after a hit, so both hits count. They use up the
  // two extra lives and leave the 3 normal ones alone.
  for (int hit = 0; hit < 2; ++hit) {
    target->OnHitBy(*ball);
    Step(4);
  }
  EXPECT_EQ(target->Life, 3);
  EXPECT_EQ(target->ExtraLife, 0);
  EXPECT_FLOAT_EQ(target->references.lifeContainer->localPosition().y, 4.0f);
  EXPECT_FALSE(target->references.extralifeObjects[0]->activeSelf());
}

TEST_F(TowerTest, ABotsBallTakesTheTowerAndLaunchesFromItNext) {
  Tower* mine = local->MainTower();
  Tower* second = local->AddTower(Vector3(15, 0, 11));
  Step();
  Ball* ball = Hitter(*bot);
  second->Life = 1;
  const Vector3 spot = second->transform()->position();
  second->OnHitBy(*ball);

  // A capture does not change the owner of the tower object. The old tower is marked for
  // destruction and a new one at the same spot is added to the end of the bot's list.
  EXPECT_TRUE(second->isDestroyPending());
  ASSERT_EQ(bot->CurrentTowers().size(), 2u);
  Tower* taken = bot->CurrentTowers().back().get();
  EXPECT_EQ(taken->transform()->position(), spot);
  EXPECT_EQ(taken->OwnerId, 1);
  EXPECT_EQ(bot->MainTower(), taken);
  EXPECT_EQ(local->MainTower(), mine);
  // The new tower gets a frame to start before its lives are read.
  Step();
  EXPECT_EQ(taken->Life, 3) << "a captured tower starts full";
  EXPECT_TRUE(driver->deaths.empty());
}

TEST_F(TowerTest, TheLocalPlayerTakingTheLastTowerKeepsItsMainTowerAndCountsIt) {
  Ball* ball = Hitter(*local);
  Tower* mine = local->MainTower();
  target->Life = 1;
  target->OnHitBy(*ball);
  // Unlike the bot, which moves its main tower to the captured one, the local player goes on with
  // the tower it had.
  EXPECT_EQ(local->MainTower(), mine);
  EXPECT_EQ(local->CurrentTowers().size(), 2u);
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::ConvertedTower), 1);
  ASSERT_EQ(driver->deaths.size(), 1u);
  EXPECT_EQ(driver->deaths[0].ownerId, 1);
  EXPECT_EQ(driver->deaths[0].killerId, 0);
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::PlayerKill), 1);
}

TEST_F(TowerTest, AnAbilityHitAtTheLastLifeHandsTheTowerToTheNeutralPlayer) {
  target->Life = 1;
  // This overload takes a tower as the attacker and the damage as a number. The neutral player
  // then has its own tower and the captured one, while the attacker's list stays at one.
  target->OnHitBy(*local->MainTower(), 1);
  EXPECT_EQ(neutral->CurrentTowers().size(), 2u);
  EXPECT_EQ(neutral->CurrentTowers().back()->OwnerId, -1);
  EXPECT_EQ(local->CurrentTowers().size(), 1u);
  ASSERT_EQ(driver->deaths.size(), 1u);
  EXPECT_EQ(driver->deaths[0].killerId, 0) << "the attacker counts as the killer";
}

TEST_F(TowerTest, SuddenDeathLeavesOneLifeAndTowersMadeDuringItHaveOne) {
  target->Life = 3;
  target->ExtraLife = 1;
  target->ActivateSuddenDeath();
  EXPECT_EQ(target->TotalLife(), 1);
  // Set before the tower is added, because a tower takes its maximum of one life from this state
  // when it starts.
  driver->suddenDeath = true;
  Tower* late = local->AddTower(Vector3(15, 0, 12));
  Step();
  EXPECT_EQ(late->Life, 1);
  EXPECT_EQ(late->MAX_LIFE, 1);
  late->Heal(1);
  EXPECT_EQ(late->ExtraLife, 1) << "a heal of a full one-life tower is extra life";

  Ball* ball = Hitter(*local);
  target->OnHitBy(*ball);
  EXPECT_TRUE(target->isDestroyPending());
}

TEST_F(TowerTest, ATowerPaysItsOwnerTwoCoinsEveryTwoAndAHalfSeconds) {
  const int coins = bot->Coins;
  Step(18);  // 1.8 s since the towers started
  EXPECT_EQ(bot->Coins, coins);
  // The first coin arrives between 1.8 and 2.1 s, the second by 2.6 s. The 25 frames after that
  // are one full period of 2.5 s and bring two more.
  Step(3);
  EXPECT_EQ(bot->Coins, coins + 1);
  Step(5);
  EXPECT_EQ(bot->Coins, coins + 2);
  Step(25);
  EXPECT_EQ(bot->Coins, coins + 4);
  const int neutralCoins = neutral->Coins;
  EXPECT_GT(neutralCoins, 0) << "neutral towers pay the neutral player";
}

TEST_F(TowerTest, ATowerInTheBuilderEarnsNothing) {
  engine::SceneManager::RegisterScene("Builder", 7, [] {});
  engine::SceneManager::LoadScene("Builder");
  Step();
  // Drops the entries of the fixture's players, so that id 0 is free for the player of the new
  // scene.
  brelmoss::GameReferences::PlayerById.clear();
  Player* owner = AddPlayer(0, 12, 12);
  Step(40);
  // Without a tower the zero coins below would prove nothing. The 40 frames are 4 s, longer than a
  // whole pay period.
  ASSERT_FALSE(owner->CurrentTowers().empty());
  EXPECT_EQ(owner->Coins, 0);
  EXPECT_FALSE(owner->MainTower()->references.lifeContainer->gameObject()->activeSelf());
}

TEST_F(TowerTest, AHitFlashEndsWithItsTower) {
  Tower* other = bot->AddTower(Vector3(18, 0, 12));
  Step(6);  // its spawn animation is over
  const int before = engine::Tweens::ActiveCount();
  other->OnHitBy(*local->MainTower(), 1);
  ASSERT_EQ(engine::Tweens::ActiveCount(), before + 1);
  // The reference turns false once the tower is gone, where a plain pointer would be left
  // dangling.
  engine::Ref<Tower> gone(other);
  bot->DestroyTower(*other, 0);
  Step(2);  // gone at the end of the first frame; the 0.5 s flash would still be playing
  EXPECT_FALSE(gone);
  EXPECT_EQ(engine::Tweens::ActiveCount(), before);
}

}  // namespace
