/*
 * Drives the match HUD through taps and simulated steps, then checks what its ability cards, tower
 * overlays, sudden death banner, kill feed and floating coins show and change. Apart from the
 * scale test, the tests share one fixture: parameters are adjusted first, OpenMatch then starts
 * the match, and only after that are raw pointers taken from the HUD. A change made directly to a
 * player is followed by a Step before the HUD is read. A Tap runs steps of its own, so tests that
 * measure time have to count those too.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/app/GameReferences.h"
#include "game/app/ColorUtils.h"
#include "game/match/Player.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/towers/Tower.h"
#include "game/match/towers/TowerParameters.h"
#include "tests/game/match/ui/HudFixture.h"

namespace hud_test {
namespace {

using brelmoss::Player;
using brelmoss::Tower;

class UIGameTest : public HudTest {
 protected:
  UIGameTest() {
    UseLoadout();
    classic = parameters->GetTowerParameters("T_CLASSIC");
  }

  // Spends or gives coins until the local player holds `coins`.
  void HoldCoins(int coins) { Local()->AddCoins(coins - Local()->Coins); }

  std::shared_ptr<brelmoss::TowerParameters> classic;
};

TEST_F(UIGameTest, ABallCardGreysOutBelowItsPriceIgnoresTapsThenBuysOnceTheCoinsAreThere) {
  OpenMatch(false);
  Quiet();
  brelmoss::UIMainAbility* main = hud->references.mainAbility.get();
  EXPECT_EQ(main->references.priceText->text(), "10");
  EXPECT_EQ(hud->references.firstAbility->references.descriptionText->text(), "CONVERT") << "the name loses \" BALL\"";
  EXPECT_EQ(hud->references.secondAbility->references.priceText->text(), "20");
  // Nine coins sit one below the price of 10, the highest balance that must still be refused.
  HoldCoins(9);
  Step();
  EXPECT_EQ(hud->references.coinsText->text(), "9");
  const brelmoss::UIButtonColor& colors = *main->references.buttonColor;
  EXPECT_FALSE(colors.button->interactable());
  EXPECT_EQ(colors.color1Graphics.front()->color(), colors.disabledSet.color1);
  // Comparing with the count at this moment keeps the check independent of balls created earlier
  // in the match.
  const int made = Local()->BallCreateCount;
  Tap(main);
  EXPECT_EQ(Local()->BallCreateCount, made);
  EXPECT_EQ(Local()->Coins, 9);

  // 9 + 1 = 10 equals the price, and that must be enough. The Step afterwards lets the card take
  // up the new balance before it is tapped.
  Local()->AddCoins(1);
  Step();
  EXPECT_TRUE(colors.button->interactable()) << "the card lights up as the counter reaches the price";
  EXPECT_EQ(colors.color2Graphics.front()->color(), colors.normalSet.color2);
  Tap(main);
  EXPECT_EQ(Local()->BallCreateCount, made + 1);
  EXPECT_EQ(hud->references.coinsText->text(), "0");
}

TEST_F(UIGameTest, TheBonusCardsBuyTheirBallsForTheCardsPlayer) {
  OpenMatch(false);
  Quiet();
  HoldCoins(100);
  Step();
  Tap(hud->references.firstAbility.get());
  Tap(hud->references.secondAbility.get());
  // The two cards cost 30 and 20, so 100 - 30 - 20 = 50.
  EXPECT_EQ(Local()->Coins, 50);
  int converts = 0;
  // The null check comes first because && stops there: an empty entry adds 0 instead of being
  // dereferenced.
  for (const auto& ball : Local()->CurrentBalls()) converts += ball && ball->Parameters->Id == "P_CONVERT";
  EXPECT_EQ(converts, 1);

  // A card given another player checks and pays with that player, not the local one.
  Player* bot = Bot(1);
  // The bot gets exactly the 30 coins of one purchase, whatever it held before, so a single buy
  // must leave it at 0.
  bot->AddCoins(30 - bot->Coins);
  hud->references.firstAbility->SetPlayer(bot);
  Step();
  Tap(hud->references.firstAbility.get());
  EXPECT_EQ(bot->Coins, 0);
  EXPECT_EQ(Local()->Coins, 50);
}

TEST_F(UIGameTest, TheTowerCardCountsItsCooldownDownInTenthsAndUnlocksAfter150Steps) {
  OpenMatch(false);
  Quiet();
  brelmoss::UITimedAbility* card = hud->references.timedAbility.get();
  EXPECT_EQ(card->references.priceText->text(), "40");
  EXPECT_EQ(card->references.descriptionText->text(), "Classic Tower");
  HoldCoins(200);
  Step();
  Tap(card);
  EXPECT_EQ(Local()->Coins, 160);
  ASSERT_TRUE(card->IsOnCooldown());
  EXPECT_FALSE(card->references.normalLayout->activeSelf());
  EXPECT_TRUE(card->references.timedLayout->activeSelf());
  // The text is the number of steps left divided by 10, with the remainder dropped: 150 gives 15,
  // 148 gives 14 and 1 gives 0.
  EXPECT_EQ(card->references.cooldownText->text(), "15");
  EXPECT_FLOAT_EQ(card->references.cooldownImage->fillAmount(), 1.0f);
  EXPECT_FALSE(card->references.buttonColor->button->interactable());
  Tap(card);
  EXPECT_EQ(Local()->Coins, 160) << "taps during the cooldown buy nothing";
  EXPECT_EQ(card->references.cooldownText->text(), "14");
  // The ignored tap took two steps itself, which leaves 150 - 2 = 148.
  EXPECT_NEAR(card->references.cooldownImage->fillAmount(), 148.0f / 150.0f, 1e-4f);

  // 2 + 147 = 149 steps are gone and one is left. The text already reads 0 while the card is still
  // locked, so the text alone does not tell whether the card is ready.
  Step(147);
  EXPECT_EQ(card->references.cooldownText->text(), "0");
  EXPECT_TRUE(card->IsOnCooldown()) << "149 of 150 steps";
  Step();
  EXPECT_FALSE(card->IsOnCooldown());
  EXPECT_TRUE(card->references.normalLayout->activeSelf());
  EXPECT_TRUE(card->references.buttonColor->button->interactable());
}

TEST_F(UIGameTest, TheOldVariantsTowerCardSellsTheSpeedPowerWhateverTheTower) {
  OpenMatch(true);
  // Asserting the player's own tower first proves that the T_SPEED below does not come from the
  // loadout.
  ASSERT_EQ(Local()->TowerParameters->Id, "T_CLASSIC");
  EXPECT_EQ(hud->references.timedAbility->Parameters()->Id, "T_SPEED");
}

TEST_F(UIGameTest, OverlaysFollowTheLocalTowersMarkTheMainOneAndMoveTheMark) {
  OpenMatch(false);
  Tower* first = Local()->MainTower();
  ASSERT_NE(first, nullptr);
  // The second tower stands three units to the side, towards lower x if the first is beyond 15 and
  // towards higher x otherwise: from 20 it lands at 17, from 5 at 8.
  Tower* second = Local()->AddTower(first->transform()->position() + engine::Vector3(first->transform()->position().x > 15.0f ? -3.0f : 3.0f, 0.0f, 0.0f));
  Step();
  ASSERT_EQ(hud->TowerSettings().size(), 2u);
  brelmoss::UITowerSettings* firstOverlay = hud->TowerSettings()[0].get();
  brelmoss::UITowerSettings* secondOverlay = hud->TowerSettings()[1].get();
  EXPECT_EQ(firstOverlay->Target(), first);
  EXPECT_TRUE(firstOverlay->references.mainTowerObject->activeSelf());
  EXPECT_TRUE(secondOverlay->references.notMainTowerObject->activeSelf());
  // The popup sits where the camera shows the tower.
  const engine::Vector3 viewport = engine::Camera::main()->WorldToViewportPoint(second->transform()->position());
  const engine::Vector2 at = secondOverlay->references.popupTransform->anchoredPosition();
  const engine::Vector2 canvas = secondOverlay->GetComponentInParent<engine::Canvas>()->rectTransform()->rect().size();
  // Viewport coordinates run from 0 to 1 across the view, while the popup is placed relative to
  // the canvas centre, so half the canvas is subtracted. On a canvas 400 wide, 0.75 becomes 300 -
  // 200 = 100.
  EXPECT_NEAR(at.x, viewport.x * canvas.x - canvas.x * 0.5f, 0.5f);
  EXPECT_NEAR(at.y, viewport.y * canvas.y - canvas.y * 0.5f, 0.5f);

  Tap(secondOverlay->references.notMainTowerObject.get());
  Step();
  EXPECT_EQ(Local()->MainTower(), second);
  EXPECT_TRUE(secondOverlay->references.mainTowerObject->activeSelf());
  EXPECT_TRUE(firstOverlay->references.notMainTowerObject->activeSelf());

  // The mark has already moved, so the tower destroyed here is not the main one. The plain
  // pointers to it and to its overlay keep nothing alive and are not read after this.
  Local()->DestroyTower(*first, 1);
  Step();
  EXPECT_EQ(hud->TowerSettings().size(), 1u) << "the lost tower's overlay goes with it";
}

TEST(UITowerSettingsScale, FullSizeZoomedInHalfSizeZoomedOut) {
  // The scale is 1 up to 30 and 0.5 from 80 on, with a straight line between: 55 is halfway, so it
  // gives 0.75. The values 20 and 100 check that both ends are clamped.
  EXPECT_FLOAT_EQ(brelmoss::UITowerSettings::ScaleAt(20.0f), 1.0f);
  EXPECT_FLOAT_EQ(brelmoss::UITowerSettings::ScaleAt(30.0f), 1.0f);
  EXPECT_FLOAT_EQ(brelmoss::UITowerSettings::ScaleAt(55.0f), 0.75f);
  EXPECT_FLOAT_EQ(brelmoss::UITowerSettings::ScaleAt(80.0f), 0.5f);
  EXPECT_FLOAT_EQ(brelmoss::UITowerSettings::ScaleAt(100.0f), 0.5f);
}

TEST_F(UIGameTest, SuddenDeathShowsItsBannerAndCountsTheSecondsLeft) {
  parameters->SuddenDeathTimerInSeconds = 3;
  parameters->SuddenDeathDurationInSeconds = 10;
  OpenMatch(false);
  brelmoss::UISuddenDeath* banner = hud->references.suddenDeath.get();
  EXPECT_FALSE(banner->gameObject()->activeSelf());
  // Plays one second at a time and at most ten, so a banner that never appears fails the assertion
  // below instead of looping forever. Stopping as soon as it shows is also why the timer still
  // reads the full 10.
  for (int second = 0; second < 10 && !banner->gameObject()->activeSelf(); ++second) PlaySeconds(1);
  ASSERT_TRUE(banner->gameObject()->activeSelf());
  EXPECT_EQ(banner->references.timerText->text(), "10");
  PlaySeconds(3);
  EXPECT_EQ(banner->references.timerText->text(), "7");
  EXPECT_FLOAT_EQ(banner->references.container->localScale().y, 1.0f) << "the banner has unfolded";
}

TEST_F(UIGameTest, TheKillFeedNamesTheEliminatedAsTypedAndANewEliminationRestartsTheSlide) {
  const std::vector<std::string> threeSpawns{"##########", "#R##R###R#", "##########", "##########"};
  OpenMatch(false, threeSpawns, 3);
  Bot(1)->Nickname = "<color=red>Zed</color>";
  hud->ShowDeath(1);
  brelmoss::UIKillFeed* feed = hud->references.killFeed.get();
  const std::vector<engine::TextRun> runs = feed->references.killText->GetRuns();
  // Had the tags been read as markup, the first run would hold only Zed. The nickname and the
  // fixed text are separate runs, so only the nickname takes the player's colour.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "<color=red>Zed</color>") << "the nickname shows as typed";
  EXPECT_EQ(brelmoss::ColorUtils::ColorToHex(runs[0].style.color), brelmoss::ColorUtils::ColorToHex(Bot(1)->MainColor()));
  EXPECT_EQ(runs[1].text, " has been eliminated!");
  Step(3);
  EXPECT_FLOAT_EQ(feed->references.container->anchoredPosition().x, -20.0f);
  Step(30);
  // This comes 3 + 30 = 33 steps after the first elimination, short of the 3 + 52 = 55 after which
  // the last position check finds the container back at -270.
  hud->ShowDeath(2);
  EXPECT_EQ(feed->references.container->anchoredPosition().x, -270.0f) << "the second elimination slides in again";
  EXPECT_NE(feed->references.killText->text().find(Bot(2)->Nickname), std::string::npos);
  Step(3);
  EXPECT_FLOAT_EQ(feed->references.container->anchoredPosition().x, -20.0f);
  Step(52);
  EXPECT_FLOAT_EQ(feed->references.container->anchoredPosition().x, -270.0f);

  // An id that belongs to no participant must end in a logged error, not in a lookup that fails.
  hud->ShowDeath(42);
  EXPECT_TRUE(logs.ContainsError("Kill feed: no participant has the id 42"));
}

TEST_F(UIGameTest, FloatingCoinsRiseAndGoBackToThePool) {
  OpenMatch(false);
  Quiet();
  Step(12);
  brelmoss::UIFloatingText* floating = ui->FloatingTextComponent.get();
  floating->ShowCoin({2.0f, 0.0f, 1.0f});
  engine::GameObject* coin = nullptr;
  for (const auto& copy : floating->coinPool->pool())
    if (copy && copy->activeSelf()) coin = copy.get();
  ASSERT_NE(coin, nullptr);
  // Ten steps lift the coin from y = 0 to 3 and the eleventh deactivates it, so the two checks pin
  // its lifetime to the exact step.
  Step(10);
  EXPECT_NEAR(coin->transform()->position().y, 3.0f, 1e-3f);
  Step();
  EXPECT_FALSE(coin->activeSelf());
}

}  // namespace
}  // namespace hud_test
