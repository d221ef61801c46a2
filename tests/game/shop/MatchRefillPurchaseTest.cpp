// The old purchase delegate in a match: the refill product bought from the match's refill popup.

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/match/Player.h"
#include "game/match/ui/UIIAPPopup.h"
#include "game/scenes/shop/IAPOverlays.h"
#include "game/shop/IAPManager.h"
#include "tests/game/match/ui/HudFixture.h"

namespace shop_test {
namespace {

// The old variant's match with the server config's refill of 500 coins for 10 gems and the refill
// product's 200 gems, and the old purchase delegate registered.
class MatchRefillPurchaseTest : public hud_test::HudTest {
 protected:
  MatchRefillPurchaseTest() {
    hub->Config.IAP.CurrencyBundles = {{"com.tarvelk.brelmoss.iap.quickrefill", 200}};
    OpenMatch(true);
    Quiet();
    brelmoss::IAPOverlays::Build()->Initialize();
    Step();
    popup = hud->references.iapPopup.get();
  }

  brelmoss::UIIAPPopup* popup = nullptr;
};

TEST_F(MatchRefillPurchaseTest, TheRefillProductGivesItsGemsTakesTheRefillPriceGivesTheCoinsAndClosesThePopup) {
  hub->CurrencySaveState.State.HardCurrency = 4;
  popup->Show();
  Step(5);
  const int coins = Local()->Coins;
  popup->CALLBACK_BUTTON_OnBuy();
  Step();
  EXPECT_TRUE(brelmoss::IAPManager::Instance()->LoadingContainer->gameObject()->activeSelf());
  Step(40);
  EXPECT_EQ(hub->CurrencySaveState.State.HardCurrency, 4 + 200 - 10);
  EXPECT_EQ(Local()->Coins, coins + 500);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_FALSE(brelmoss::IAPManager::Instance()->LoadingContainer->gameObject()->activeSelf());
}

}  // namespace
}  // namespace shop_test
