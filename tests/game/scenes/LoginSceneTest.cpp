#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/app/UINetworkError.h"
#include "game/data/NakamaPlayerData.h"
#include "game/scenes/LoginScene.h"
#include "game/scenes/Scenes.h"
#include "platform/sdk/Ombrixkit.h"
#include "tests/game/data/PlayerDataFixture.h"
#include "tests/support/ScreenShooter.h"

namespace brelmoss {
namespace {

using testing_support::ScreenShooter;
using testing_support::ShownText;

// The login scene drawn as the player sees it, over the in-memory backend.
class LoginSceneTest : public testing_support::PlayerDataFixture {
 protected:
  LoginSceneTest() {
    RegisterScenes(backend);
    backend.Store(NakamaPlayerData::ConfigCollection, NakamaPlayerData::ConfigKey, "{}");
    platform::Ombrixkit::Start({"new"});
    engine::SceneManager::LoadScene(LoginScene::Name);
  }
  ~LoginSceneTest() override {
    backend.Disconnect();
    platform::Ombrixkit::Reset();
  }

  // Some shown text starts with `text` (the status animates its dots).
  static bool Shows(const std::string& text) {
    const std::vector<ShownText> shown = ScreenShooter::ShownTexts();
    return std::any_of(shown.begin(), shown.end(), [&](const ShownText& t) { return t.text.starts_with(text); });
  }

  ScreenShooter shooter;
};

TEST_F(LoginSceneTest, TheLoadingScreenKeepsItsTextsOnScreenAndApart) {
  ASSERT_TRUE(shooter.ready());
  // Still connecting: the title and the status, before the transition covers them.
  backend.authenticationSucceeds = false;
  Step(10);
  shooter.Shoot("Login");
  EXPECT_TRUE(Shows("Loading"));
  ScreenShooter::CheckTexts();
}

TEST_F(LoginSceneTest, TheNetworkErrorPopupShowsItsMessageAboveItsButton) {
  ASSERT_TRUE(shooter.ready());
  // The popup is looked at over the login screen, before a login could reach the home scene.
  backend.authenticationSucceeds = false;
  Step(2);
  ASSERT_NE(UINetworkError::Instance(), nullptr);
  const std::string message = "The connection to the server was lost. Check your network and try again.";
  UINetworkError::Instance()->Show(message, [] {});
  Step(20);
  shooter.Shoot("LoginNetworkError");
  EXPECT_TRUE(Shows(message));
  EXPECT_TRUE(Shows("OK"));
  ScreenShooter::CheckTexts();
}

}  // namespace
}  // namespace brelmoss
