/*
 * Boots the game inside the test process from parsed command-line options and checks what each
 * option changed in the engine, the platform layer and the configuration. Boot alone sets up the
 * application object; the entry scene arrives only with the steps that follow. What Boot leaves in
 * static state is undone by the fixture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "game/app/App.h"
#include "game/config/ConfigAdminData.h"
#include "main/Boot.h"
#include "platform/sdk/Ombrixkit.h"
#include "tests/support/EngineTest.h"

namespace brelmoss {
namespace {

class BootTest : public testing_support::EngineTest {
 protected:
  ~BootTest() override {
    platform::Ombrixkit::Reset();
    engine::PlayerPrefs::Unload();
    ConfigAdminData::SetContentServer("");
  }

  // Takes the options without a check, so the arguments must be ones that ParseOptions accepts.
  static Options With(const std::vector<std::string>& arguments) { return *ParseOptions(arguments).options; }
};

TEST_F(BootTest, TheGameStartsInItsDataFolderWithItsSeedVariantAndEntryScene) {
  std::string folder = dataDir.Str() + "/saves";
  std::optional<Session> session =
      Boot(With({"--data-dir", folder, "--seed", "42", "--variant", "old", "--fps", "45"}), nullptr);
  ASSERT_TRUE(session);
  ASSERT_TRUE(session->backend);
  EXPECT_EQ(engine::Application::persistentDataPath(), folder);
  EXPECT_EQ(engine::Application::targetFrameRate(), 45);
  // Drawn before the first step, while the sequence is still at its start; seeding again with 42
  // must then give the same number.
  float drawn = engine::Random::value();
  engine::Random::InitState(42);
  EXPECT_EQ(drawn, engine::Random::value()) << "seeded with --seed";

  App* app = App::Instance();
  ASSERT_NE(app, nullptr) << "the application object stands before any scene is built";
  Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 0) << "the entry scene";
  // The scene brings an application object of its own; after this step only the one made by Boot
  // is left.
  Step();
  EXPECT_EQ(App::Instance(), app) << "the entry scene's own copy gave way";
  EXPECT_EQ(engine::Object::FindObjectsOfType<App>().size(), 1u);
  std::optional<platform::ABTestRemoteConfigs> record = platform::Ombrixkit::GetABTestRemoteConfigs();
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->OldVersion);
}

TEST_F(BootTest, TheContentServerOptionTurnsOnTheRemoteSheets) {
  ASSERT_TRUE(Boot(With({"--data-dir", dataDir.Str(), "--content-server", "http://127.0.0.1:9"}), nullptr));
  std::optional<ConfigAdminData> admin = ConfigAdminData::Load();
  ASSERT_TRUE(admin);
  EXPECT_EQ(admin->S3Path, "http://127.0.0.1:9");
  // Giving a content server also switches off the local configuration model.
  EXPECT_FALSE(admin->Debug_UseLocalConfigModel);
}

TEST_F(BootTest, AFolderThatCannotBeMadeStopsTheBoot) {
  // A plain file stands where the parent folder should be, so "taken/saves" cannot be created.
  std::string file = dataDir.Str() + "/taken";
  std::ofstream(file) << "a file, not a folder";
  EXPECT_FALSE(Boot(With({"--data-dir", file + "/saves"}), nullptr));
  EXPECT_GT(logs.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace brelmoss
