/*
 * Checks the coin refill popup of the old variant, from the offer it makes to what a refill or a
 * store purchase does to gems and coins. The fixture starts the scripted store, sets up the refill
 * item and opens the match; each test then sets a gem balance and opens the popup with Open. Gems
 * live in the hub's save state and coins on the local player, so both are compared around every
 * tap that pays. The popup chooses its offer on opening but checks the balance again on the tap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/match/Player.h"
#include "game/match/ui/UIIAPPopup.h"
#include "engine/core/GameObject.h"
#include "engine/io/AssetRef.h"
#include "game/config/ABTestManager.h"
#include "game/rewards/IAPItemParameters.h"
#include "game/shop/IAPManager.h"
#include "game/shop/IAPParameters.h"
#include "platform/sdk/Ombrixkit.h"
#include "platform/sdk/ScriptedPolicy.h"
#include "tests/game/match/ui/HudFixture.h"

namespace hud_test {
namespace {

// The same id keys the 200 gem bundle, names the refill item and looks up the price shown on the
// button, so the three must stay in step.
constexpr const char* kRefillProduct = "com.tarvelk.brelmoss.iap.quickrefill";

// The old variant's refill popup, opened from the HUD's button, with the server config's refill
// of 500 coins for 10 gems and the refill product's 200 gems, sold by the old purchase delegate;
// the store completes purchases.
class UIIAPPopupTest : public HudTest {
 protected:
  UIIAPPopupTest() {
    platform::Ombrixkit::Start({.policy = std::make_unique<platform::ScriptedPolicy>(platform::ScriptedOutcome::Succeed, 1)});
    hub->Config.IAP.CurrencyBundles = {{kRefillProduct, 200}};
    auto refill = std::make_shared<brelmoss::QuickInGameRefillItemParameters>();
    refill->Id = kRefillProduct;
    store = engine::GameObject::Create("IAPManager")->AddComponent<brelmoss::IAPManager>();
    store->Parameters = std::make_shared<brelmoss::IAPParameters>();
    store->Parameters->inGameQuickRefillItem = engine::AssetRef<brelmoss::QuickInGameRefillItemParameters>("items/QuickRefill", refill);
    // The variant is chosen before the store is initialised and the match opened, so both start
    // under the old one.
    brelmoss::ABTestManager::Instance()->SetOldVersion(true);
    store->Initialize();
    OpenMatch(true);
    Quiet();
    popup = hud->references.iapPopup.get();
  }

  void Open(int gems) {
    // The balance must be in place before the tap, because the popup decides on opening which of
    // its two buttons to show.
    hub->CurrencySaveState.State.HardCurrency = gems;
    Tap(static_cast<engine::RectTransform*>(hud->transform()->Find("Coins")->Find("Refill")));
    Step(5);
  }
  engine::RectTransform* RefillButton() const { return popup->references.refillButtonObject->GetComponent<engine::RectTransform>(); }

  // The kit is reached through static calls and would outlive this fixture, so it is reset here to
  // keep the scripted store out of the next test.
  ~UIIAPPopupTest() override { platform::Ombrixkit::Reset(); }

  brelmoss::IAPManager* store = nullptr;
  brelmoss::UIIAPPopup* popup = nullptr;
};

TEST_F(UIIAPPopupTest, WithTooFewGemsOnlyThePurchaseIsOffered) {
  Open(9);
  ASSERT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(popup->references.currencyText->text(), "9");
  EXPECT_EQ(popup->references.descriptionText->text(), "Refill 500 coins for 10 gems?");
  EXPECT_TRUE(popup->references.buyButtonObject->activeSelf());
  EXPECT_FALSE(popup->references.refillButtonObject->activeSelf());
  // The price is asked from the kit rather than written out, so the check does not depend on how
  // the price is formatted.
  EXPECT_EQ(popup->references.buyButtonText->text(),
            "Buy 200 gems (" + platform::Ombrixkit::GetLocalizedProductPrice(kRefillProduct) + ")\nand refill!");

  // The store completes the purchase: the old delegate grants gems and coins, and the popup closes.
  const int coins = Local()->Coins;
  Tap(popup->references.buyButtonObject->GetComponent<engine::RectTransform>());
  Step(3);
  // The pack is added and the refill paid from it at once: 9 + 200 - 10 = 199.
  EXPECT_EQ(hub->CurrencySaveState.State.HardCurrency, 9 + 200 - 10);
  EXPECT_EQ(Local()->Coins, coins + 500);
  EXPECT_TRUE(popup->IsClosing());
}

TEST_F(UIIAPPopupTest, EnoughGemsRefillTheCoinsOnceAndThePopupCloses) {
  Open(10);
  EXPECT_TRUE(popup->references.refillButtonObject->activeSelf());
  EXPECT_FALSE(popup->references.buyButtonObject->activeSelf());
  const int coins = Local()->Coins;
  Tap(RefillButton());
  EXPECT_EQ(hub->CurrencySaveState.State.HardCurrency, 0);
  // The save may already have been written during the tap's own steps, which would clear the dirty
  // flag, so either sign is accepted.
  EXPECT_TRUE(hub->CurrencySaveState.IsDirty() || Writes(Storage().CurrencyStorage) > 0) << "the gems spent are saved";
  EXPECT_EQ(Local()->Coins, coins + 500);
  EXPECT_TRUE(popup->IsClosing());
  // Ten gems are put back so that the price could be paid again. Only the closing state is then
  // left to stop the second refill.
  hub->CurrencySaveState.State.HardCurrency = 10;
  popup->CALLBACK_BUTTON_OnRefill();
  EXPECT_EQ(Local()->Coins, coins + 500) << "a tap while the popup closes does nothing";
  Step(10);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(UIIAPPopupTest, GemsSpentSinceTheOpeningTurnTheRefillIntoThePurchaseOffer) {
  Open(10);
  // The popup still shows the refill button from when there were 10 gems, so this tap reaches the
  // refill with only 4.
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
  // This ends the match while the popup is still open, so the purchase result arrives too late to
  // refill anything.
  game->OnPlayerOutOfBalls(0);
  popup->OnRefillPurchased();
  EXPECT_FALSE(popup->IsClosing());
  EXPECT_TRUE(logs.ContainsWarning("Refill purchase ignored: the match is over"));
}

}  // namespace
}  // namespace hud_test
