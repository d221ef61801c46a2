/*
 * Presses the match panel's power buttons and checks which balls come into play, for whom and at
 * what cost. SetUp makes a board and two players, then builds the panel and steps once before
 * looking for its spawner. Buttons are found by their power id, which is also their object name.
 * The launching player comes from the static GameReferences::LocalPlayer, so each pressing test
 * sets it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/app/GameReferences.h"
#include "game/scenes/tools/DevToolPanels.h"
#include "game/tools/DebugSpawnBall.h"
#include "tests/game/match/MatchFixture.h"

namespace {

// The match's power buttons as the scene lays them out, over the fixture's ball powers P_CLASSIC
// (the main ball), P_CONVERT and P_BIG.
class DebugSpawnBallTest : public match_test::MatchTest {
 protected:
  void SetUp() override {
    Generate({"############", "############", "############", "############"});
    local = AddPlayer(0, 10, 10);
    bot = AddPlayer(1, 20, 12);
    brelmoss::DevToolPanels::Match();
    Step();
    auto spawners = engine::Object::FindObjectsOfType<brelmoss::DebugSpawnBall>();
    ASSERT_EQ(spawners.size(), 1u);
    spawner = spawners.front();
  }
  // The static pointer would otherwise outlive this test's players and reach the next test
  // dangling.
  ~DebugSpawnBallTest() override { brelmoss::GameReferences::LocalPlayer = nullptr; }

  // Returns null when no button has that name, so a test can assert on it before pressing.
  engine::Button* ButtonOf(const std::string& powerId) const {
    engine::Transform* child = spawner->transform()->Find(powerId);
    return child ? child->GetComponent<engine::Button>() : nullptr;
  }

  brelmoss::Player* local = nullptr;
  brelmoss::Player* bot = nullptr;
  brelmoss::DebugSpawnBall* spawner = nullptr;
};

TEST_F(DebugSpawnBallTest, OneShownButtonPerPowerNamedAfterIt) {
  std::vector<std::string> shown;
  for (int i = 0; i < spawner->transform()->childCount(); ++i) {
    engine::GameObject* button = spawner->transform()->GetChild(i)->gameObject();
    EXPECT_TRUE(button->activeSelf());
    shown.push_back(button->name() + " " + button->GetComponentInChildren<engine::Text>()->text());
  }
  // The list is compared in child order, so the buttons must also follow the order of the ball
  // parameters.
  EXPECT_EQ(shown, (std::vector<std::string>{"P_CLASSIC " + mainBall->Name, "P_CONVERT " + parameters->BallParameters[1]->Name,
                                             "P_BIG " + parameters->BallParameters[2]->Name}));
}

TEST_F(DebugSpawnBallTest, APressLaunchesTheBallForTheLocalPlayerAtNoCost) {
  brelmoss::GameReferences::LocalPlayer = local;
  local->Coins = 3;
  const std::size_t before = local->CurrentBalls().size();
  ASSERT_NE(ButtonOf("P_CLASSIC"), nullptr);

  ButtonOf("P_CLASSIC")->Press();
  // The second press shows that a launch does not use up the button: two presses, two more balls,
  // and still 3 coins.
  ButtonOf("P_CLASSIC")->Press();
  EXPECT_EQ(local->CurrentBalls().size(), before + 2);
  EXPECT_EQ(local->Coins, 3) << "a ball costs " << mainBall->Price << " coins in play";
  EXPECT_TRUE(bot->CurrentBalls().empty());
}

TEST_F(DebugSpawnBallTest, WithoutALocalPlayerAPressOnlyLogs) {
  brelmoss::GameReferences::LocalPlayer = nullptr;
  ButtonOf("P_CLASSIC")->Press();
  // The fixture's player still exists here, so this also shows that the spawner does not pick a
  // player by itself when none is set.
  EXPECT_TRUE(local->CurrentBalls().empty());
  EXPECT_TRUE(logs.ContainsError("DebugSpawnBall: no local player, P_CLASSIC is not launched"));
}

}  // namespace
