/*
 * Runs a whole match in each variant, from login to a board with towers and moving balls, and
 * checks both the game state and the texts on screen. The constructor prepares the backend, the
 * variant and the scene to enter after login, then loads the login scene; the test steps the
 * engine until the match has started. Much of this state is static, so the destructor resets it
 * before the next variant runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/app/GameReferences.h"
#include "game/data/LoginManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/match/BoardManager.h"
#include "game/match/GameManager.h"
#include "game/match/Player.h"
#include "game/match/balls/BallManager.h"
#include "game/scenes/LoginScene.h"
#include "game/scenes/MatchScene.h"
#include "game/scenes/Scenes.h"
#include "platform/sdk/Ombrixkit.h"
#include "tests/game/data/PlayerDataFixture.h"
#include "tests/support/ScreenShooter.h"

namespace brelmoss {
namespace {

using testing_support::ScreenShooter;
using testing_support::ShownText;

// The scene and the variant have to match, since each variant plays its match in its own scene.
struct Variant {
  const char* scene;
  const char* variant;
};

// A headless run the way `brelmoss --scene` makes it: the login over the in-memory backend, then
// the match scene of the variant in place of the home scene, played for a few seconds.
class MatchSceneTest : public testing_support::PlayerDataFixture, public testing::WithParamInterface<Variant> {
 protected:
  MatchSceneTest() {
    RegisterScenes(backend);
    backend.Store(NakamaPlayerData::ConfigCollection, NakamaPlayerData::ConfigKey, "{}");
    platform::Ombrixkit::Start({GetParam().variant});
    // Set before the login scene loads, because a login that finishes without it would go on to
    // the home scene.
    LoginManager::SceneAfterLogin = GetParam().scene;
    engine::SceneManager::LoadScene(LoginScene::Name);
  }
  ~MatchSceneTest() override {
    // These statics outlive the test; entries left in them would be seen by whichever test runs
    // next in the same process.
    LoginManager::SceneAfterLogin.clear();
    GameReferences::enemyBalls.clear();
    GameReferences::enemyCharacters.clear();
    GameReferences::enemyPowers.clear();
    backend.Disconnect();
    platform::Ombrixkit::Reset();
  }

  ScreenShooter shooter;
};

TEST_P(MatchSceneTest, AMatchRunsOnItsBoardWithTowersBallsAndTheHud) {
  ASSERT_TRUE(shooter.ready());
  // The manager does not exist until the match scene is up, so the condition tests for null first.
  // Failing within 600 steps ends the test here, before the code below dereferences the manager.
  ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && GameManager::Instance()->HasGameStarted; }, 600));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), GetParam().scene);
  Step(40);
  // The developer panels of a debug build lie over the HUD; the player's screen is without them.
  if (engine::GameObject* debug = engine::GameObject::Find("DebugCanvas")) debug->SetActive(false);
  shooter.Shoot(GetParam().scene);

  GameManager* game = GameManager::Instance();
  EXPECT_GT(BoardManager::Instance()->CellCount, 0);
  // Every seat of the map must be taken, so the loop below checks one player per seat for a tower.
  ASSERT_EQ(static_cast<int>(game->AllPlayers().size()), game->CurrentMap()->maxPlayerCount);
  for (const auto& player : game->AllPlayers()) EXPECT_FALSE(player->CurrentTowers().empty()) << player->Nickname;
  EXPECT_FALSE(BallManager::Instance()->AllBalls().empty());
  const std::vector<ShownText> shown = ScreenShooter::ShownTexts();
  // Read without a step after the texts, so both come from the same moment. One text has to equal
  // the number exactly, not merely contain it.
  const std::string coins = std::to_string(GameReferences::LocalPlayer->Coins);
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const ShownText& t) { return t.text == coins; }))
      << "the HUD counts the local player's coins";
  ScreenShooter::CheckTexts();
}

// Names each case after its scene, so a failure shows which variant broke. Test names allow only
// letters, digits and underscores, which a scene name used here must respect.
INSTANTIATE_TEST_SUITE_P(Variants, MatchSceneTest,
                         testing::Values(Variant{MatchScene::Game, "old"}, Variant{MatchScene::GameNew, "new"}),
                         [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace brelmoss
