/*
 * Checks the app-wide template components: when each one sets itself up, which copy Instance
 * returns, and what survives a scene load or a restart. Setup mostly happens in the first frame,
 * so tests change fields before Step and check the effect after it. Player data lives in
 * PlayerPrefs under "0" for the nickname and "1" for the best score, and the saving test calls
 * Restart before reading so that it sees the disk and not memory.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "game/app/templates/AppTemplate.h"
#include "game/app/templates/GameManagerTemplate.h"
#include "game/app/templates/PlayerDataTemplate.h"
#include "game/app/templates/Snippets.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::PlayerDataTemplate;
using engine::GameObject;
using engine::PlayerPrefs;

class TemplatesTest : public testing_support::EngineTest {
 protected:
  // What the next start of the app reads from disk.
  static void Restart() { PlayerPrefs::Unload(); }
};

TEST_F(TemplatesTest, TheAppTemplateTurnsMultiTouchOffSetsTheFrameRateAndStaysOne) {
  auto* app = GameObject::Create("App")->AddComponent<brelmoss::AppTemplate>();
  // Set after AddComponent but before the first frame, which is when the template applies it. The
  // assertion below confirms that adding the component has changed nothing yet.
  app->targetFPS = 45;
  ASSERT_TRUE(engine::Input::multiTouchEnabled());
  Step();
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  EXPECT_EQ(engine::Application::targetFrameRate(), 45);

  GameObject::Create("App again")->AddComponent<brelmoss::AppTemplate>();
  // One frame is enough for the second copy to remove itself; the first stays the instance.
  Step();
  EXPECT_EQ(brelmoss::AppTemplate::Instance(), app);
  EXPECT_EQ(engine::Object::FindObjectsOfType<brelmoss::AppTemplate>().size(), 1u);
}

TEST_F(TemplatesTest, ThePlayerDataIsMadeOnFirstReadFromThePreferencesAndOutlivesSceneLoads) {
  // The values must be stored before the first Instance call, because that call creates the object
  // and loads them.
  PlayerPrefs::SetString("0", "Kim");
  PlayerPrefs::SetInt("1", 42);
  ASSERT_TRUE(engine::Object::FindObjectsOfType<PlayerDataTemplate>().empty());

  PlayerDataTemplate* data = PlayerDataTemplate::Instance();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->name(), "[PLAYER_DATA]");
  EXPECT_EQ(data->Nickname, "Kim");
  EXPECT_EQ(data->BestScore, 42);
  EXPECT_EQ(PlayerDataTemplate::Instance(), data);

  // The scene builds nothing, so the one object found afterwards must have come through the load.
  engine::SceneManager::RegisterScene("Next", 1, [] {});
  engine::SceneManager::LoadScene("Next");
  Step(2);
  EXPECT_EQ(PlayerDataTemplate::Instance(), data);
  EXPECT_EQ(engine::Object::FindObjectsOfType<PlayerDataTemplate>().size(), 1u);
}

TEST_F(TemplatesTest, ANewPlayerHasTheDefaults) {
  PlayerDataTemplate* data = PlayerDataTemplate::Instance();
  EXPECT_EQ(data->Nickname, "Player");
  EXPECT_EQ(data->BestScore, 0);
}

TEST_F(TemplatesTest, ThePlayerDataIsSavedWhenTheAppPausesOrQuitsButNotWhenItResumes) {
  PlayerDataTemplate* data = PlayerDataTemplate::Instance();
  Step();
  // Changed so that a save would have something to write; the missing key then proves that
  // resuming wrote nothing.
  data->Nickname = "Resumed";
  engine::Application::NotifyPause(false);
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("0"));

  data->Nickname = "Paused";
  data->BestScore = 7;
  engine::Application::NotifyPause(true);
  Restart();
  EXPECT_EQ(PlayerPrefs::GetString("0"), "Paused");
  EXPECT_EQ(PlayerPrefs::GetInt("1"), 7);

  // A new score tells the save on quitting apart from the 7 saved on pausing.
  data->BestScore = 9;
  engine::Application::NotifyQuit();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("1"), 9);
}

TEST_F(TemplatesTest, TheSnippetsRestartReloadsTheRunningScene) {
  int builds = 0;
  // The builder runs at each load of the scene, so the counter tells loads apart: one from
  // LoadScene, a second from the restart.
  engine::SceneManager::RegisterScene("Level", 1, [&builds] {
    ++builds;
    GameObject::Create("Snippets")->AddComponent<brelmoss::Snippets>();
  });
  engine::SceneManager::LoadScene("Level");
  Step();
  // A Ref turns false once its object is destroyed, which a raw pointer could not show after the
  // reload.
  engine::Ref<brelmoss::Snippets> first = brelmoss::Snippets::Instance();
  ASSERT_TRUE(first);

  first->CALLBACK_BUTTON_RestartGame();
  Step();
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level");
  EXPECT_FALSE(first) << "the old scene's copy went with it";
  EXPECT_NE(brelmoss::Snippets::Instance(), nullptr);
}

TEST_F(TemplatesTest, TheGameManagerTemplateInitialisesOnceThenStartsAndEnds) {
  auto* game = GameObject::Create("Game")->AddComponent<brelmoss::GameManagerTemplate>();
  EXPECT_EQ(brelmoss::GameManagerTemplate::Instance(), game);
  EXPECT_FALSE(game->HasGameInit);
  Step();
  EXPECT_TRUE(game->HasGameInit);
  EXPECT_FALSE(game->HasGameStarted);

  game->GameStart();
  game->GameEnd();
  // Called again after start and end, this must not reset either flag.
  game->GameInit();
  EXPECT_TRUE(game->HasGameStarted) << "a second init changes nothing";
  EXPECT_TRUE(game->HasGameEnded);
}

}  // namespace
