/*
 * Checks the new variant's quick refill popup: a price in gems that doubles with each refill of
 * the match, and a gem panel for players who cannot pay. The number of refills is kept in
 * PlayerPrefs under RefillCountKey, and the price is derived from it. Starting a match resets that
 * count, so a test that needs a certain count writes it after Open. Tests go through the buttons
 * where they can and call the popup's handlers directly where a button would not let the tap
 * through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "game/config/DataManager.h"
#include "game/config/ModelProcessor.h"
#include "game/config/RCM_Shop.h"
#include "game/match/Player.h"
#include "game/match/ui/UIPopupQuickRefill.h"
#include "platform/sdk/Ombrixkit.h"
#include "tests/game/match/ui/HudFixture.h"

namespace hud_test {
namespace {

using brelmoss::UIPopupQuickRefill;

// The new variant's quick refill, opened from the HUD's button, on the packaged shop sheet: 100
// coins for 10 gems at first, and the gem pack of 500 gems.
class UIPopupQuickRefillTest : public HudTest {
 protected:
  void Open(bool withSheets = true) {
    // The sheets have to be loaded before the match opens; passing false lets a test see the popup
    // without its shop row.
    if (withSheets) UsePackagedRewards();
    OpenMatch(false);
    Quiet();
    popup = ui->QuickRefillPopup.get();
  }
  // Declaring Tap here hides the base class's versions, so calls with any other argument type must
  // be qualified with HudTest, as ShowWith does.
  void Tap(const engine::Ref<engine::Button>& button) { HudTest::Tap(button.get()); }
  // The HUD's button, with `gems` saved.
  void ShowWith(int gems) {
    hub->CurrencySaveState.State.HardCurrency = gems;
    HudTest::Tap(static_cast<engine::RectTransform*>(hud->transform()->Find("Coins")->Find("Refill")));
    Step(6);
  }
  void Buy() {
    Tap(popup->references.CoinBuyButton);
    Step(3);
  }
  int Gems() const { return hub->CurrencySaveState.State.HardCurrency; }

  UIPopupQuickRefill* popup = nullptr;
};

TEST_F(UIPopupQuickRefillTest, EachRefillOfAMatchCostsTwiceTheLast) {
  // What the last match left does not count: its start puts the count back to 0.
  engine::PlayerPrefs::SetInt(UIPopupQuickRefill::RefillCountKey, 5);
  // The reset is what this order tests: with a count of 5 left standing, the first price would be
  // 10 doubled five times, 320.
  Open();
  const int coins = Local()->Coins;
  ShowWith(100);
  ASSERT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(popup->references.CurrencyText->text(), "100");
  EXPECT_EQ(popup->references.CoinQty->text(), "+100");
  EXPECT_EQ(popup->references.CoinPrice->text(), "BUY 10");
  Buy();
  EXPECT_EQ(Gems(), 90);
  EXPECT_EQ(Local()->Coins, coins + 100);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  // One and two refills have been bought by now, so the prices are 10 x 2 and 10 x 4. Together the
  // three refills cost 70 of the 100 gems.
  for (const int price : {20, 40}) {
    ShowWith(Gems());
    EXPECT_EQ(popup->references.CoinPrice->text(), "BUY " + std::to_string(price));
    Buy();
  }
  EXPECT_EQ(Gems(), 30);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(UIPopupQuickRefill::RefillCountKey), 3);
  const std::vector<std::string> events = AnalyticsEvents();
  // Only the first refill spends 10 and leaves 90, so this text singles out its event among the
  // three payments.
  const auto spend = std::find(events.begin(), events.end(), "Spend {\"quantity\":10,\"remaining\":90}");
  ASSERT_NE(spend, events.end());
  EXPECT_EQ(*std::next(spend), "Quickrefill_Currency {}") << "the refill's event follows the payment's";
}

TEST_F(UIPopupQuickRefillTest, TooFewGemsOpenTheGemPanelAndABoughtPackBringsTheSamePriceBack) {
  Open();
  // Written after Open, since the start of the match would put it back to 0. One refill makes the
  // price 20, more than the 15 gems held.
  engine::PlayerPrefs::SetInt(UIPopupQuickRefill::RefillCountKey, 1);
  ShowWith(15);
  Buy();
  EXPECT_EQ(Gems(), 15) << "no gem is spent";
  EXPECT_TRUE(popup->references.GemPopup->gameObject()->activeSelf());
  EXPECT_FALSE(popup->references.CoinPopup->gameObject()->activeSelf());
  const auto pack = brelmoss::DataManager::GetElement<brelmoss::RCM_Shop>(UIPopupQuickRefill::GemPackId);
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(popup->references.GemQty->text(), "+" + std::to_string(pack->Gems()));
  EXPECT_EQ(popup->references.GemPrice->text(), "BUY " + platform::Ombrixkit::GetLocalizedProductPrice(UIPopupQuickRefill::GemPackId));

  // The shop's purchase delegate grants the pack, then tells the popup.
  hub->CurrencySaveState.State.HardCurrency += pack->Gems();
  // The test plays the delegate's part, so the gems are added before the popup is told; the popup
  // itself only refreshes its balance and returns to the coin panel.
  popup->OnGemBought();
  Step(5);
  EXPECT_EQ(popup->references.CurrencyText->text(), std::to_string(15 + pack->Gems()));
  EXPECT_FALSE(popup->references.GemPopup->gameObject()->activeSelf());
  EXPECT_TRUE(popup->references.CoinPopup->gameObject()->activeSelf());
  // The failed attempt did not count as a refill, so the price is still 20.
  EXPECT_EQ(popup->references.CoinPrice->text(), "BUY 20");
  const std::vector<std::string> events = AnalyticsEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "Quickrefill_IAP {}"), events.end());
}

TEST_F(UIPopupQuickRefillTest, ThePriceIsCappedHoweverManyRefillsWereBought) {
  Open();
  struct Case {
    int refills;
    int price;
  };
  // The price is 10 doubled once per refill: 16 refills give 10 x 65536 = 655360, and from 17 on
  // the cap applies. A negative count is treated as 0. Doubling 10 forty times would not fit a
  // 32-bit int, so the large counts also guard against overflow.
  for (const Case& c : std::vector<Case>{{0, 10}, {-3, 10}, {16, 655360}, {17, UIPopupQuickRefill::MaxPrice},
                                          {40, UIPopupQuickRefill::MaxPrice}, {1000, UIPopupQuickRefill::MaxPrice}}) {
    engine::PlayerPrefs::SetInt(UIPopupQuickRefill::RefillCountKey, c.refills);
    EXPECT_EQ(popup->GetPrice(), c.price) << c.refills << " refills";
  }
}

TEST_F(UIPopupQuickRefillTest, WithoutTheSheetRowTheBuyButtonIsOff) {
  Open(false);
  // The match came before the sheets: the store holds none.
  brelmoss::ModelProcessor::InitConfigModelData();
  ShowWith(100);
  EXPECT_FALSE(popup->references.CoinBuyButton->interactable());
  // The handler is called directly because the button is off. It must refuse by itself: no gems
  // are spent and the gem panel stays shut, although 100 gems would cover the price.
  popup->ON_BUY_COIN();
  EXPECT_EQ(Gems(), 100);
  EXPECT_FALSE(popup->references.GemPopup->gameObject()->activeSelf());
  EXPECT_TRUE(logs.ContainsError("=> QuickRefill"));
}

TEST_F(UIPopupQuickRefillTest, TapsWhileClosingAndAPackBoughtAfterTheMatchAreIgnored) {
  Open();
  ShowWith(100);
  popup->CALLBACK_BUTTON_Close();
  // The handler is called before any step has run, while the popup is still on its way out.
  popup->ON_BUY_COIN();
  EXPECT_EQ(Gems(), 100) << "the popup is closing";
  Step(5);
  EXPECT_FALSE(popup->gameObject()->activeSelf());

  ShowWith(0);
  Buy();
  ASSERT_TRUE(popup->references.GemPopup->gameObject()->activeSelf());
  // The gem panel is open when the match ends, so the pack arrives for a popup that can no longer
  // use it. The panel staying open shows that nothing was processed.
  game->OnPlayerOutOfBalls(0);
  popup->OnGemBought();
  EXPECT_TRUE(popup->references.GemPopup->gameObject()->activeSelf());
  EXPECT_TRUE(logs.ContainsWarning("Gem pack for the quick refill ignored: the match is over"));
}

}  // namespace
}  // namespace hud_test
