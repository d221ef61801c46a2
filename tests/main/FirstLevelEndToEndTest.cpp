#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "game/config/ConfigAdminData.h"
#include "game/match/GameManager.h"
#include "game/match/Player.h"
#include "main/Boot.h"
#include "platform/sdk/Ombrixkit.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScreenShooter.h"
#include "tests/support/StoredAccount.h"
#include "tests/support/UiTaps.h"

namespace brelmoss {
namespace {

using testing_support::ShownText;

// The whole game on a fresh data folder: booted as `brelmoss` boots, on the embedded store and the
// packaged content, played with taps.
class FirstLevelEndToEnd : public testing_support::EngineTest {
 protected:
  ~FirstLevelEndToEnd() override {
    platform::Ombrixkit::Reset();
    engine::PlayerPrefs::Unload();
    ConfigAdminData::SetContentServer("");
  }

  static std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }

  static bool StepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) Step();
    return done();
  }

  static bool Shows(const std::string& part) {
    for (const ShownText& shown : testing_support::ScreenShooter::ShownTexts())
      if (shown.text.find(part) != std::string::npos) return true;
    return false;
  }

};

TEST_F(FirstLevelEndToEnd, AFreshAccountWinsTheFirstLevelAndFindsItsProgressAtHome) {
  std::optional<Options> options =
      ParseOptions({"--data-dir", dataDir.Str() + "/saves", "--seed", "7", "--variant", "new"}).options;
  ASSERT_TRUE(options);
  std::optional<Session> session = Boot(*options, nullptr);
  ASSERT_TRUE(session);
  ASSERT_TRUE(StepUntil([] { return Scene() == "HomeNew"; }, 600)) << Scene();
  Step(20);
  // A new player is asked for a nickname first; the offered one is kept.
  ASSERT_TRUE(testing_support::TapCaption("OK"));
  Step(10);
  ASSERT_TRUE(testing_support::TapCaption("PLAY"));
  Step(10);
  ASSERT_TRUE(testing_support::TapCaption("START"));
  ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && GameManager::Instance()->HasGameStarted; }, 900)) << Scene();
  EXPECT_EQ(Scene(), "GameNew");

  // Every opponent falls, as when their last towers are taken.
  GameManager& game = *GameManager::Instance();
  for (const auto& player : game.AllPlayers()) {
    if (player && player->PlayerId > 0) game.OnPlayerDie(player->PlayerId, 0);
  }
  ASSERT_TRUE(game.HasGameEnded);
  // The victory wave, then the victory screen.
  Step(60);
  ASSERT_TRUE(testing_support::TapCaption("HOME"));

  ASSERT_TRUE(StepUntil([] { return Scene() == "HomeNew"; }, 600)) << Scene();
  Step(60);

  // What the next start of the game will find.
  const testing_support::Store store = testing_support::ReadStore(dataDir.Str() + "/saves/backend.sqlite3");
  const nlohmann::json progression = testing_support::Record(store, "progression");
  EXPECT_EQ(progression.value("CurrentLevel", ""), "W1_L2");

  const nlohmann::json currency = testing_support::Record(store, "currency");
  const nlohmann::json lootbox = testing_support::Record(store, "lootbox");
  ASSERT_TRUE(progression.contains("Progression")) << progression;
  const nlohmann::json& first = progression["Progression"][0];
  EXPECT_EQ(first.value("LevelId", ""), "W1_L1");
  EXPECT_EQ(first.value("ClearTimes", 0), 1);
  // The first clear's 100 gems, counted up on the home screen, and a chest in the first slot.
  EXPECT_EQ(currency.value("HardCurrency", 0), 100) << currency;
  EXPECT_TRUE(Shows("100"));
  ASSERT_TRUE(lootbox.contains("Lootboxes")) << lootbox;
  ASSERT_EQ(lootbox["Lootboxes"].size(), 1u) << lootbox;
  EXPECT_EQ(lootbox["Lootboxes"][0].value("Slot", -1), 0);
  EXPECT_GT(testing_support::Record(store, "player").value("LastEventTime", 0LL), 0);
}

}  // namespace
}  // namespace brelmoss
