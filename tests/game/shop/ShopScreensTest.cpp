// The shops drawn as the player sees them: texts on screen and apart.

#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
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

}  // namespace
}  // namespace shop_test
