/*
 * Checks a player's life in a match: its first tower and start area, the loss of towers,
 * elimination, speed boosts, the choice of a healing target, ball skins and the victory wave. Each
 * test adds players to a small island and steps one frame so that they start, then calls the
 * player directly and reads the cells, scores and recorded driver events. Frames last 0.1 s, which
 * the timed tests count on.
 */
#include <vector>

#include "engine/core/Prefabs.h"
#include "engine/math/Vector3.h"
#include "engine/render/CreatePrimitive.h"
#include "game/home/AchievementKeys.h"
#include "game/home/CharacterSkin.h"
#include "game/match/balls/SkinnedBallParameters.h"
#include "tests/game/match/MatchFixture.h"

namespace {

using brelmoss::Player;
using brelmoss::Tower;
using engine::Vector3;

class PlayerTest : public match_test::MatchTest {
 protected:
  PlayerTest() {
    // A 6 × 4 island: ground from (10, 10) to (15, 13) with water around it.
    Generate({"######", "######", "######", "######"});
  }
};

// The start area is the 3 × 3 block around the tower, here x 11 to 13 and y 10 to 12. Each cell
// taken from the neutral player adds 1 to the taker's score and takes 1 from the neutral score,
// giving 9 and -9.
TEST_F(PlayerTest, AStartingPlayerStandsByItsFirstTowerAndTakesTheNineCellsAroundIt) {
  // The neutral player stands far off the board, so its own start takes no cells.
  Player* neutral = AddPlayer(-1, -100, -100);
  Player* local = AddPlayer(0, 12, 11, engine::Color(0.2f, 0.7f, 0.3f, 1));
  Step();

  ASSERT_EQ(local->CurrentTowers().size(), 1u);
  Tower* tower = local->MainTower();
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->transform()->position(), Vector3(12, 0, 11));
  EXPECT_EQ(tower->OwnerId, 0);
  EXPECT_EQ(local->Score, 9);
  EXPECT_EQ(neutral->Score, -9);
  for (int x = 11; x <= 13; ++x) {
    for (int y = 10; y <= 12; ++y) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      EXPECT_EQ(Cell(x, y)->OwnerId, 0);
      EXPECT_EQ(Cell(x, y)->Color, local->MainColor());
    }
  }
  // One column outside the start area, so still neutral.
  EXPECT_EQ(Cell(14, 11)->OwnerId, -1);

  brelmoss::CharacterSkin* character = local->LocalCharacterSkin();
  ASSERT_NE(character, nullptr) << "the new variant's character is the tower power's";
  EXPECT_EQ(character->GetPosition(), tower->references.characterPositionTransform->position());
  ASSERT_TRUE(local->PlayerColor().has_value());
  EXPECT_EQ(local->PlayerColor()->mainColor, local->MainColor()) << "the default tower takes the ball skin's colour";

  EXPECT_EQ(neutral->LocalCharacterSkin(), nullptr) << "the neutral player has no character";
  EXPECT_EQ(neutral->CurrentTowers().size(), 1u) << "its off-board tower";
}

// Around the corner (10, 10) the block would span 9 to 11 both ways, but land begins at 10, so
// only 2 × 2 cells are taken.
TEST_F(PlayerTest, AStartAreaOverTheEdgeTakesOnlyTheCellsThereAre) {
  AddPlayer(-1, -100, -100);
  Player* local = AddPlayer(0, 10, 10);
  Step();
  EXPECT_EQ(local->Score, 4);
}

// The bot's three towers are destroyed one by one: first a side tower, then the main tower, then
// the last one. Only the last loss reaches the driver, whose OnPlayerDie then calls Die on the
// bot.
TEST_F(PlayerTest, LosingTowersMovesTheMainTowerAndTheLastOneEndsThePlayersMatch) {
  AddPlayer(-1, -100, -100);
  Player* local = AddPlayer(0, 10, 10);
  Player* bot = AddPlayer(1, 15, 13);
  Step();
  Tower* first = bot->MainTower();
  Tower* second = bot->AddTower(Vector3(13, 0, 13));
  Tower* third = bot->AddTower(Vector3(14, 0, 10));
  Step();

  bot->DestroyTower(*third, 0);
  EXPECT_EQ(bot->MainTower(), first) << "losing another tower keeps the main tower";
  bot->DestroyTower(*first, 0);
  EXPECT_EQ(bot->MainTower(), second);
  EXPECT_EQ(bot->LocalCharacterSkin()->GetPosition(), second->references.characterPositionTransform->position())
      << "placed at once: the main tower was already gone";
  EXPECT_TRUE(driver->deaths.empty());

  // Both players have a ball rolling when the bot falls, so the checks below show that the bot's
  // balls go with it and that this is not reported as running out of balls.
  mainBall->ForceBuyAbility(*local);
  mainBall->ForceBuyAbility(*bot);
  bot->DestroyTower(*second, 0);
  ASSERT_EQ(driver->deaths.size(), 1u);
  EXPECT_EQ(driver->deaths[0].ownerId, 1);
  EXPECT_EQ(driver->deaths[0].killerId, 0);
  // Counted because the killer is the local player, id 0.
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::PlayerKill), 1);
  EXPECT_TRUE(bot->IsDead());
  EXPECT_TRUE(bot->CurrentBalls().empty());
  EXPECT_TRUE(driver->outOfBalls.empty());
  // The bot's character is looked for only after a frame has passed.
  Step();
  EXPECT_EQ(bot->LocalCharacterSkin(), nullptr);
  // The bot started in the corner (15, 13), where its start area holds 4 cells; the towers added
  // later brought none.
  EXPECT_EQ(bot->Score, 4) << "a player out of the match keeps its cells";
}

// The reverse case: the local player is the one eliminated, so the kill counter stays at 0.
TEST_F(PlayerTest, TheLocalPlayersLastTowerLostWhileItsBallsRollNamesTheKillerOnly) {
  AddPlayer(-1, -100, -100);
  Player* local = AddPlayer(0, 10, 10);
  AddPlayer(1, 15, 13);
  Step();
  mainBall->ForceBuyAbility(*local);
  local->DestroyTower(*local->MainTower(), 1);
  ASSERT_EQ(driver->deaths.size(), 1u);
  EXPECT_EQ(driver->deaths[0].killerId, 1);
  EXPECT_TRUE(driver->outOfBalls.empty()) << "balls taken by the elimination do not count as running out";
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::PlayerKill), 0);
}

// The first boost ends at frame 50 and the second would end at frame 80. At frame 49 the later
// multiplier 2.2 still holds; at frame 51 the first end has set it back to 1 and switched the
// boost off, although the second had 3 s to go.
TEST_F(PlayerTest, TheFirstEndOfTwoSpeedBoostsEndsThem) {
  Player* local = AddPlayer(0, 10, 10);
  Step();
  local->ActivateSpeedBoost(2.0f, 5.0f);
  Step(30);
  local->ActivateSpeedBoost(2.2f, 5.0f);
  EXPECT_EQ(local->SpeedBoostActivated, 2);
  Step(19);
  EXPECT_FLOAT_EQ(local->SpeedMultiplier, 2.2f);
  Step(2);  // 5 s after the first
  EXPECT_FLOAT_EQ(local->SpeedMultiplier, 1.0f);
  EXPECT_FALSE(local->IsSpeedBoostActivated);
}

// Two towers have 2 lives and the main tower has 3. From (15, 10) the tower at (15, 12) is 2 away
// and the one at (11, 13) is 5 away; from (10, 13) the distances are about 5.1 and 1, so the
// choice flips.
TEST_F(PlayerTest, TheHealingTargetIsTheWeakestTowerAndTheNearestAmongEquals) {
  Player* local = AddPlayer(0, 10, 10);
  Step();
  Tower* far3 = local->MainTower();
  Tower* far2 = local->AddTower(Vector3(11, 0, 13));
  Tower* near2 = local->AddTower(Vector3(15, 0, 12));
  Step();
  far2->Life = 2;
  near2->Life = 2;
  EXPECT_EQ(far3->TotalLife(), 3);
  EXPECT_EQ(local->LowestAndClosestTower(Vector3(15, 0, 10)), near2);
  EXPECT_EQ(local->LowestAndClosestTower(Vector3(10, 0, 13)), far2);
}

TEST_F(PlayerTest, ASkinnedBallCarriesTheOwnersSkinModelInItsColour) {
  engine::Prefabs::Register("Skin Model", [] {
    engine::GameObject* model = engine::CreatePrimitive(engine::PrimitiveType::Sphere);
    model->SetName("Skin Model");
    return model;
  });
  Player* local = AddPlayer(0, 10, 10);
  // Set before the first frame, while the player has not started yet.
  local->BallSkinParameters->Prefab = engine::PrefabRef("Skin Model");
  Step();
  auto skinned = std::make_shared<brelmoss::SkinnedBallParameters>();
  skinned->Id = "P_SKINNED";
  // These parameters are made by hand and not taken from the asset, so they borrow the main ball's
  // template.
  skinned->Prefab = mainBall->Prefab;
  skinned->ForceBuyAbility(*local);
  brelmoss::Ball* ball = local->CurrentBalls().back().get();
  ASSERT_TRUE(ball->CurrentContent);
  EXPECT_EQ(ball->CurrentContent->transform()->parent(), ball->references.rendererContainer.get());

  engine::GameObject* first = ball->CurrentContent.get();
  local->AddSkinToBall(*ball);
  EXPECT_NE(ball->CurrentContent.get(), first) << "the old content is replaced";
  // No frame has run since the replacement, so the old content is only marked for destruction and
  // can still be read.
  EXPECT_TRUE(first->isDestroyPending());
}

// The wave changes colours and not owners. The far corner (15, 13) is about 5.8 from the tower at
// (10, 10): it is not yet coloured after 3 frames, is coloured after 13, and still belongs to the
// neutral player.
TEST_F(PlayerTest, TheVictoryWaveSpreadsFromTheWinnersMainTowerInItsColour) {
  Player* local = AddPlayer(0, 10, 10, engine::Color(0.2f, 0.4f, 0.9f, 1));
  AddPlayer(-1, -100, -100);
  Step();
  board->ColorAll(*local);
  Step(3);
  EXPECT_EQ(Cell(11, 11)->Color, local->MainColor()) << "near the tower";
  EXPECT_NE(Cell(15, 13)->Color, local->MainColor()) << "farther cells later";
  Step(10);
  EXPECT_EQ(Cell(15, 13)->Color, local->MainColor());
  EXPECT_EQ(Cell(15, 13)->OwnerId, -1);
}

}  // namespace
