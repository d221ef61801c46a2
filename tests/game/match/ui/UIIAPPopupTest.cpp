#include <gtest/gtest.h>

#include <string>

#include "game/match/Player.h"
#include "game/match/ui/UIIAPPopup.h"
#include "platform/sdk/Ombrixkit.h"
#include "tests/game/match/ui/HudFixture.h"

namespace hud_test {
namespace {

// The old variant's refill popup, opened from the HUD's button, with the server config's refill
// of 500 coins for 10 gems and the refill product's 200 gems.
class UIIAPPopupTest : public HudTest {
 protected:
  UIIAPPopupTest() {
    hub->Config.IAP.CurrencyBundles = {{"com.tarvelk.brelmoss.iap.quickrefill", 200}};
    OpenMatch(true);
    Quiet();
    popup = hud->references.iapPopup.get();
  }

  void Open(int gems) {
    hub->CurrencySaveState.State.HardCurrency = gems;
    Tap(static_cast<engine::RectTransform*>(hud->transform()->Find("Coins")->Find("Refill")));
    Step(5);
  }
  engine::RectTransform* RefillButton() const { return popup->references.refillButtonObject->GetComponent<engine::RectTransform>(); }

  brelmoss::UIIAPPopup* popup = nullptr;
};

TEST_F(UIIAPPopupTest, WithTooFewGemsOnlyThePurchaseIsOffered) {
  Open(9);
  ASSERT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(popup->references.currencyText->text(), "9");
  EXPECT_EQ(popup->references.descriptionText->text(), "Refill 500 coins for 10 gems?");
  EXPECT_TRUE(popup->references.buyButtonObject->activeSelf());
  EXPECT_FALSE(popup->references.refillButtonObject->activeSelf());
  EXPECT_EQ(popup->references.buyButtonText->text(),
            "Buy 200 gems (" + platform::Ombrixkit::GetLocalizedProductPrice(popup->refillProductId) + ")\nand refill!");
}

TEST_F(UIIAPPopupTest, EnoughGemsRefillTheCoinsOnceAndThePopupCloses) {
  Open(10);
  EXPECT_TRUE(popup->references.refillButtonObject->activeSelf());
  EXPECT_FALSE(popup->references.buyButtonObject->activeSelf());
  const int coins = Local()->Coins;
  Tap(RefillButton());
  EXPECT_EQ(hub->CurrencySaveState.State.HardCurrency, 0);
  EXPECT_TRUE(hub->CurrencySaveState.IsDirty() || Writes(Storage().CurrencyStorage) > 0) << "the gems spent are saved";
  EXPECT_EQ(Local()->Coins, coins + 500);
  EXPECT_TRUE(popup->IsClosing());
  hub->CurrencySaveState.State.HardCurrency = 10;
  popup->CALLBACK_BUTTON_OnRefill();
  EXPECT_EQ(Local()->Coins, coins + 500) << "a tap while the popup closes does nothing";
  Step(10);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(UIIAPPopupTest, GemsSpentSinceTheOpeningTurnTheRefillIntoThePurchaseOffer) {
  Open(10);
  hub->CurrencySaveState.State.HardCurrency = 4;
  const int coins = Local()->Coins;
  Tap(RefillButton());
  EXPECT_EQ(hub->CurrencySaveState.State.HardCurrency, 4);
  EXPECT_EQ(Local()->Coins, coins);
  EXPECT_TRUE(popup->references.buyButtonObject->activeSelf());
  EXPECT_TRUE(logs.ContainsWarning("Coin refill: too few gems since the popup opened; the purchase is offered instead"));
}

TEST_F(UIIAPPopupTest, APurchaseCompletedAfterTheMatchIsIgnored) {
  Open(0);
  game->OnPlayerOutOfBalls(0);
  popup->OnRefillPurchased();
  EXPECT_FALSE(popup->IsClosing());
  EXPECT_TRUE(logs.ContainsWarning("Refill purchase ignored: the match is over"));
}

}  // namespace
}  // namespace hud_test
