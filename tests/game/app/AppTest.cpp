/*
 * Checks the life of the App object: a single instance survives scene changes, its settings take
 * effect on the first frame, and reading parameters too early ends the process. Parameter assets
 * that differ only in nickname show which App's asset is in use.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/app/App.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::App;
using brelmoss::GameParameters;
using engine::GameObject;

std::shared_ptr<GameParameters> Tuning(const char* nickname) {
  auto parameters = std::make_shared<GameParameters>();
  parameters->DefaultNickname = nickname;
  return parameters;
}

class AppTest : public testing_support::EngineTest {};

TEST_F(AppTest, ASecondAppInALaterSceneDestroysItselfAndTheFirstAssetStays) {
  // Registering only stores the builder. The second App is created when the scene loads, by which
  // time the first has run a frame.
  engine::SceneManager::RegisterScene("Entry", 0,
                                      [] { GameObject::Create("App")->AddComponent<App>(Tuning("Second")); });
  App* first = GameObject::Create("App")->AddComponent<App>(Tuning("First"));
  Step();

  engine::SceneManager::LoadScene("Entry");
  Step(2);

  EXPECT_EQ(App::Instance(), first);
  // A count of one covers both halves: the first App outlived the scene change and the second is
  // gone.
  EXPECT_EQ(engine::Object::FindObjectsOfType<App>().size(), 1u);
  EXPECT_EQ(App::Parameters().DefaultNickname, "First");
}

TEST_F(AppTest, StartingSetsTheFrameRateAndWithoutAnAssetThePackagedOneIsLoaded) {
  App* app = GameObject::Create("App")->AddComponent<App>();
  // Set after AddComponent but before the first frame, so the value must be read when the App
  // starts, not when it wakes.
  app->targetFPS = 60;
  Step();

  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(App::Parameters().DefaultTowerParameters->Id, "T_CLASSIC");
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

TEST_F(AppTest, ReadingTheParametersWithoutAnAppIsAFatalErrorThatSaysWhy) {
  // The threadsafe style runs the test binary again for the child instead of continuing from a
  // bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The statement runs in a child process, so the echo setting does not leak into other tests. The
  // pattern is matched against the child's stderr, so the log has to be echoed there.
  EXPECT_DEATH(
      {
        engine::Debug::SetEchoToStderr(true);
        App::Parameters();
      },
      "App.Parameters read before the App object woke");
}

}  // namespace
