/*
 * Sends pause and quit notices through Application and checks who hears them and in what order,
 * then checks that Engine::Reset brings the settings back to their defaults. Recorders and
 * listeners write to one Journal, so the order of its entries is the order of the calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Application;
using engine::GameObject;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Recorder;

class ApplicationTest : public testing_support::EngineTest {};

TEST_F(ApplicationTest, PauseAndQuitReachAwakeActiveComponentsThenTheListeners) {
  Journal journal;
  GameObject::Create("A")->AddComponent<Recorder>(journal, "A");
  GameObject* inactive = GameObject::Create("B");
  inactive->SetActive(false);
  // B is inactive before its Recorder is added, so that component has not awoken and no entry from
  // B is expected.
  inactive->AddComponent<Recorder>(journal, "B");
  int pause =
      Application::AddPauseListener([&](bool paused) { journal.push_back(paused ? "saved on pause" : "resumed"); });
  int quit = Application::AddQuitListener([&] { journal.push_back("saved on quit"); });
  // Drops whatever was recorded during set-up, so the list below holds the notices alone.
  journal.clear();

  Application::NotifyPause(true);
  EXPECT_TRUE(Application::isPaused());
  Application::NotifyPause(false);
  Application::NotifyQuit();
  Application::RemoveListener(pause);
  Application::RemoveListener(quit);
  // With both listeners removed, this reaches A alone and gives the last "A.Quit".
  Application::NotifyQuit();
  EXPECT_THAT(journal, ElementsAre("A.Pause(true)", "saved on pause", "A.Pause(false)", "resumed", "A.Quit",
                                   "saved on quit", "A.Quit"));
}

TEST_F(ApplicationTest, SettingsStartAtTheirDefaultsInAFreshEngine) {
  EXPECT_EQ(Application::targetFrameRate(), 30);
  EXPECT_FALSE(Application::quitRequested());
  EXPECT_EQ(Application::persistentDataPath(), dataDir.Str());
  Application::SetTargetFrameRate(60);
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
  engine::Engine::Reset();
  EXPECT_EQ(Application::targetFrameRate(), 30);
  EXPECT_FALSE(Application::quitRequested());
}

}  // namespace
