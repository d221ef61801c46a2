// The shops drawn as the player sees them: texts on screen and apart.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/io/JsonParse.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/PlayerPrefs.h"
#include "game/shop/HomeUIShop.h"
#include "game/shop/ShopPreferences.h"
#include "tests/game/shop/ShopFixture.h"
#include "tests/support/ScreenShooter.h"

namespace shop_test {
namespace {

using testing_support::ScreenShooter;

class ShopScreensTest : public ShopFixture {
 protected:
  ScreenShooter shooter;
};

TEST_F(ShopScreensTest, TheNewShop) {
  ASSERT_TRUE(shooter.ready());
  Prepare();
  Gems() = 135;
  // The free chest was opened an hour ago; the welcome bundle has 3 days left.
  engine::PlayerPrefs::SetString(brelmoss::ShopPreferences::LastFreeChestOpen, DateFromNow(-3600));
  engine::PlayerPrefs::SetString(brelmoss::ShopPreferences::WelcomePackStartTime, DateFromNow(-7 * 24 * 3600));
  OpenShop();
  Step(3);
  shooter.Shoot("ShopNew");
  ScreenShooter::CheckTexts();
  EXPECT_EQ(TextOf(View("Chest1")->references.TimerText), "02:59:59");
}

TEST_F(ShopScreensTest, TheOldShopAndItsDropRates) {
  ASSERT_TRUE(shooter.ready());
  PrepareOld();
  // The server's own prices.
  std::ifstream config(engine::Application::PackagedContentPath() + "/server/system/config_v1.1.3.json");
  ASSERT_TRUE(engine::json::FromJsonValue(engine::json::Json::parse(config)["IAP"], Hub().Config.IAP));
  Gems() = 35;
  // The welcome bundle's offer ends in a day and a half.
  Hub().PlayerSaveData.State.FirstEventTime = backend.serverTime - 100'000 + 129'600;
  OpenOldShop();
  Step(10);
  // The home menu has slid aside; the dimmed home under the panel is left out of the text check.
  Home().ToggleMainCanvas(false);
  shooter.Shoot("ShopOld");
  ScreenShooter::CheckTexts();
  Home().references.shop->CALLBACK_BUTTON_OnShowDropRates();
  Step();
  shooter.Shoot("ShopOldDropRates");
  ScreenShooter::CheckTexts();
}

}  // namespace
}  // namespace shop_test
