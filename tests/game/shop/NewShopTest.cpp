// The new variant's shop scene: its list, the free chest and the welcome bundle, and the store's
// completed purchases in the shop and elsewhere.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/widgets/Button.h"
#include "game/home/ChipManager.h"
#include "game/home/HomeUIMain.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopPreferences.h"
#include "platform/sdk/Ombrixkit.h"
#include "tests/game/shop/ShopFixture.h"

namespace shop_test {
namespace {

using brelmoss::ChipManager;
using brelmoss::ShopManager;
using brelmoss::UIShopElement;
using engine::PlayerPrefs;
namespace prefs = brelmoss::ShopPreferences;

using Rows = std::vector<std::string>;

// The final 2 matters: the id without it is the one AProductWithoutAShopRowGrantsNothing buys as a
// product the sheet does not know.
constexpr const char* kWelcome = "com.tarvelk.brelmoss.iap.welcomebundle2";
// Counted in seconds (86,400), the unit passed to DateFromNow and clock.Advance.
constexpr std::int64_t kDay = 24 * 3600;

// Adds nothing to ShopFixture; it gives these tests a suite name of their own.
class NewShopTest : public ShopFixture {};

// Category A comes first because of L, then the empty category, then C. S1 and S2 stand apart in
// the sheet but share one squares entry, B gets no header because its category is empty, Hidden is
// left out, and Odd makes no view for the type "banner".
TEST_F(NewShopTest, RowsAreGroupedByCategoryInOrderOfFirstAppearance) {
  StartShop(ShopSheet({
      R"("id": "L", "title": "Line", "show_in_shop": true, "category": "A", "ui_type": "line")",
      R"("id": "B", "title": "Box", "show_in_shop": true, "category": "", "ui_type": "box")",
      R"("id": "S1", "title": "Square", "show_in_shop": true, "category": "A", "ui_type": "square")",
      R"("id": "Hidden", "show_in_shop": false, "category": "A", "ui_type": "line")",
      R"("id": "Odd", "show_in_shop": true, "category": "C", "ui_type": "banner")",
      R"("id": "S2", "show_in_shop": true, "category": "A", "ui_type": "square")",
  }));
  // A category whose rows make no view still gets its header.
  EXPECT_EQ(ListRows(), (Rows{"header A", "view L", "squares [S1, S2]", "view B", "header C"}));
}

TEST_F(NewShopTest, TheViewsShowTheirRowsPricesAndIcons) {
  StartShop();
  EXPECT_EQ(ListRows(),
            (Rows{"header Special Offer", "view " + std::string(kWelcome), "header Chests",
                  "squares [Chest1, Chest2, Chest3]", "header Gems", "view com.tarvelk.brelmoss.iap.currencypack1.0",
                  "view " + std::string(kPouch), "view com.tarvelk.brelmoss.iap.currencypack3.0"}));
  const UIShopElement& pouch = *View(kPouch);
  EXPECT_EQ(TextOf(pouch.references.Name), "Pouch of Gems");
  EXPECT_EQ(TextOf(pouch.references.Qty), "250");
  // Real money shows the store's price, gems their number beside the gem mark.
  EXPECT_EQ(TextOf(pouch.references.Price), "$1.99");
  EXPECT_FALSE(Shown(pouch.references.Diamond));
  ASSERT_NE(pouch.references.Icon->sprite(), nullptr);
  // A chest paid with gems shows the buy button alone; the open and timer buttons are used by the
  // free chest.
  const UIShopElement& silver = *View("Chest2");
  EXPECT_EQ(TextOf(silver.references.Price), "60");
  EXPECT_TRUE(Shown(silver.references.Diamond));
  EXPECT_TRUE(Shown(silver.references.BuyButton));
  EXPECT_FALSE(Shown(silver.references.OpenButton));
  EXPECT_FALSE(Shown(silver.references.TimerButton));
  EXPECT_FALSE(silver.references.Chip->gameObject()->activeSelf());
  EXPECT_EQ(TextOf(Screen().references.FeezText), "0");
}

TEST_F(NewShopTest, AFirstVisitOffersTheFreeChestWithItsBadge) {
  // This test stores no opening time, so the chest can be opened at once. The badge is checked
  // twice, as a chip known to ChipManager and as the container shown on the view.
  StartShop();
  const UIShopElement& chest = *View(ShopManager::FreeChestId);
  EXPECT_TRUE(Shown(chest.references.OpenButton));
  EXPECT_FALSE(Shown(chest.references.TimerButton));
  EXPECT_FALSE(Shown(chest.references.BuyButton));
  EXPECT_TRUE(ChipManager::Instance()->HasChip(ChipManager::FreeChestChip));
  EXPECT_TRUE(Shown(chest.references.Chip->references.Container));
}

TEST_F(NewShopTest, TheFreeChestCountsDownToItsOpenButton) {
  Prepare();
  // Stored before OpenShop, so the view is built with the countdown already under way.
  PlayerPrefs::SetString(prefs::LastFreeChestOpen, DateFromNow(0));
  OpenShop();
  UIShopElement& chest = *View(ShopManager::FreeChestId);
  EXPECT_TRUE(chest.RunningTimer());
  EXPECT_FALSE(Shown(chest.references.OpenButton));
  EXPECT_TRUE(Shown(chest.references.TimerButton));
  // Opened a moment ago: a fraction of a second has gone.
  EXPECT_EQ(TextOf(chest.references.TimerText), "03:59:59");

  // The seconds are steps added to the clock, not totals. They sum to 1 + 3600 + 10,797 + 1 =
  // 14,399, one second short of four hours. The text drops fractions, so it already reads 00:00:00
  // during that last second while the open button stays hidden.
  const std::pair<std::int64_t, const char*> countdown[] = {
      {1, "03:59:58"}, {3600, "02:59:58"}, {10'797, "00:00:01"}, {1, "00:00:00"}};
  for (const auto& [seconds, text] : countdown) {
    clock.Advance(seconds);
    Step();
    EXPECT_EQ(TextOf(chest.references.TimerText), text);
    EXPECT_FALSE(Shown(chest.references.OpenButton));
  }
  // Four whole hours: the open button is back, with its badge.
  clock.Advance(1);
  Step();
  EXPECT_FALSE(chest.RunningTimer());
  EXPECT_TRUE(Shown(chest.references.OpenButton));
  EXPECT_FALSE(Shown(chest.references.TimerButton));
  EXPECT_TRUE(ChipManager::Instance()->HasChip(ChipManager::FreeChestChip));
}

TEST_F(NewShopTest, AnUnreadableOpeningTimeReadsAsTheEarliestDate) {
  Prepare();
  // One value is no number at all and the other is a number that is refused too. Both must leave
  // the chest open to the player and put the stored text in the warning.
  const std::string damaged[] = {"yesterday", "3155378976000000000"};
  for (const std::string& stored : damaged) {
    PlayerPrefs::SetString(prefs::LastFreeChestOpen, stored);
    OpenShop();
    EXPECT_TRUE(Shown(View(ShopManager::FreeChestId)->references.OpenButton)) << stored;
    EXPECT_TRUE(logs.ContainsWarning("LAST_FREE_CHEST_OPEN unreadable: " + stored)) << stored;
  }
}

TEST_F(NewShopTest, TheWelcomeBundleTellsHowLongItIsOffered) {
  struct Case {
    std::int64_t remaining;
    const char* timer;  // nullptr: the view is hidden
    bool running;
  };
  // Above one day the text counts days rounded up: 9 days and 5 hours reads as 10, one day and one
  // second as 2. From exactly one day down a running clock takes over, and it starts at 23h59m59s
  // because a fraction of a second has gone by. At zero or below the view is hidden.
  const Case cases[] = {
      {10 * kDay, "Expire in 10 days", false},
      {9 * kDay + 5 * 3600, "Expire in 10 days", false},
      {kDay + 1, "Expire in 2 days", false},
      {kDay, "23h59m59s", true},
      {5 * 3600, "04h59m59s", true},
      {0, nullptr, false},
      {-kDay, nullptr, false},
  };
  Prepare();
  for (const Case& c : cases) {
    // The offer lasts ten days, so its start is now plus the remaining time minus ten days. With 5
    // hours remaining, the start lies 9 days and 19 hours back.
    PlayerPrefs::SetString(prefs::WelcomePackStartTime, DateFromNow(c.remaining - 10 * kDay));
    OpenShop();
    UIShopElement* welcome = View(kWelcome);
    // An expired bundle keeps its view in the list and is merely inactive, so a null here is a
    // failure in every case.
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->gameObject()->activeSelf(), c.timer != nullptr) << c.remaining;
    if (c.timer) {
      EXPECT_EQ(TextOf(welcome->references.TimerText), c.timer) << c.remaining;
    }
    EXPECT_EQ(welcome->RunningTimer(), c.running) << c.remaining;
  }
}

TEST_F(NewShopTest, TheWelcomeBundleStartsAtItsFirstDisplayAndGoesAtExpiry) {
  StartShop();
  // Showing the bundle for the first time is what stores its start; the whole countdown depends on
  // this date.
  EXPECT_EQ(PlayerPrefs::GetString(prefs::WelcomePackStartTime, ""), DateFromNow(0));
  EXPECT_EQ(TextOf(View(kWelcome)->references.TimerText), "Expire in 10 days");

  // Three seconds remain, less a fraction, which reads as 2. The last advance then ends the offer
  // while the shop is open, and a single step must hide the view without another OpenShop.
  clock.Advance(10 * kDay - 3);
  OpenShop();
  UIShopElement& welcome = *View(kWelcome);
  Step();
  EXPECT_EQ(TextOf(welcome.references.TimerText), "00h00m02s");
  clock.Advance(3);
  Step();
  EXPECT_FALSE(welcome.gameObject()->activeSelf());
}

TEST_F(NewShopTest, ABoughtWelcomeBundleIsHidden) {
  Prepare();
  PlayerPrefs::SetInt(prefs::WelcomePackBought, 1);
  OpenShop();
  EXPECT_FALSE(View(kWelcome)->gameObject()->activeSelf());
}

TEST_F(NewShopTest, AStorePurchaseInTheShopGrantsItsGemsAndRebuildsTheList) {
  StartShop();
  Gems() = 20;
  // The reference turns false once its object is destroyed, which proves that the list was rebuilt
  // and not just refreshed. The view has to be looked up again afterwards.
  const engine::Ref<UIShopElement> before = View(kPouch);
  View(kPouch)->ON_CLICK_PURCHASE();
  Step(3);
  EXPECT_FALSE(before);
  EXPECT_NE(View(kPouch), nullptr);
  // The 20 gems held before plus the 250 of the pouch.
  EXPECT_EQ(Gems(), 270);
  EXPECT_EQ(TextOf(Screen().references.FeezText), "270");
  // The event carries the price as 2, while the row shows $1.99.
  EXPECT_EQ(Events().back(), R"(ShopPurchase_IAP {"bundleId":")" + std::string(kPouch) + R"(","price":2})");
}

TEST_F(NewShopTest, TheWelcomeBundleJustBoughtIsNotOfferedAgain) {
  StartShop();
  // The bundle must be visible first, or finding it hidden after the purchase would prove nothing.
  ASSERT_TRUE(View(kWelcome)->gameObject()->activeSelf());
  View(kWelcome)->ON_CLICK_PURCHASE();
  Step(3);
  EXPECT_EQ(PlayerPrefs::GetInt(prefs::WelcomePackBought, 0), 1);
  EXPECT_EQ(Gems(), 500);
  // The rebuilt list already knows.
  UIShopElement* welcome = View(kWelcome);
  ASSERT_NE(welcome, nullptr);
  EXPECT_FALSE(welcome->gameObject()->activeSelf());
}

TEST_F(NewShopTest, AStorePurchaseCompletedOutsideTheShopStillGrantsItsGems) {
  Prepare();
  // No shop is opened in this test, so the grant cannot lean on a shop view or its list.
  engine::SceneManager::LoadScene("GameNew");
  Step(2);
  platform::Ombrixkit::Purchase(kPouch);
  Step(3);
  EXPECT_EQ(Gems(), 250);
  EXPECT_EQ(Events().back(), R"(ShopPurchase_IAP {"bundleId":")" + std::string(kPouch) + R"(","price":2})");
}

TEST_F(NewShopTest, AProductWithoutAShopRowGrantsNothing) {
  Prepare();
  engine::SceneManager::LoadScene("GameNew");
  Step(2);
  // Sold by the store, unknown to the shop sheet.
  platform::Ombrixkit::Purchase("com.tarvelk.brelmoss.iap.welcomebundle");
  Step(3);
  EXPECT_TRUE(
      logs.ContainsError("DATA NOT FOUND IN MODEL Ombrix.Data.Remote.Config.Model.RCM_Shop => "
                         "com.tarvelk.brelmoss.iap.welcomebundle"));
  EXPECT_EQ(Gems(), 0);
  // The emptiness test goes first because back() needs an element. Searching with rfind from
  // position 0 can match just at the start, so a non-zero result means the last event is no
  // purchase.
  EXPECT_TRUE(Events().empty() || Events().back().rfind("ShopPurchase_IAP", 0) != 0);
}

TEST_F(NewShopTest, TheHomeMenusShopButtonOpensTheShop) {
  Prepare();
  OpenHome();
  auto* button = Home().references.mainUi->references.buttonShopContainer->gameObject()->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->interactable());
  // Runs the button's listeners directly, without a simulated click, so interactable is checked
  // separately above.
  button->onClick.Invoke();
  Step(2);
  EXPECT_EQ(ActiveScene(), "Shop");
  EXPECT_NE(View(ShopManager::FreeChestId), nullptr);
}

}  // namespace
}  // namespace shop_test
