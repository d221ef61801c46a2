/*
 * Ends matches by death, by running out of balls or by an unknown killer, and reads what the
 * victory and defeat screens show. A test that depends on rewarded videos scripts their outcome
 * first, then opens the match and triggers its end. Rewards are checked twice: as tiles on the
 * screen and as gems in the save state. The video SDK is static, so each test's teardown resets
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/app/ColorUtils.h"
#include "game/match/Player.h"
#include "platform/sdk/Ombrixkit.h"
#include "platform/sdk/ScriptedPolicy.h"
#include "tests/game/match/ui/HudFixture.h"

namespace hud_test {
namespace {

// A match with the packaged currency item, lootboxes and reward tables, and two free lootbox
// slots; the SDK's scripted policy answers rewarded videos as the test says.
class UIEndScreensTest : public HudTest {
 protected:
  UIEndScreensTest() { UsePackagedRewards(); }
  ~UIEndScreensTest() override { platform::Ombrixkit::Reset(); }

  void Videos(platform::ScriptedOutcome outcome) {
    // Resetting first lets Start take the new policy even if the SDK is already running.
    platform::Ombrixkit::Reset();
    platform::Ombrixkit::Start({.policy = std::make_unique<platform::ScriptedPolicy>(outcome, 1)});
  }
  // The bot goes, and the victory wave passes.
  brelmoss::UIGameWin* Win() {
    // In a match of two, the death of player 1 leaves the local player as the winner.
    game->OnPlayerDie(1, 0);
    Step(20);
    return ui->GameWinComponent.get();
  }
  int Gems() const { return hub->CurrencySaveState.State.HardCurrency; }
};

TEST_F(UIEndScreensTest, TheVictoryShowsItsRewardTilesAndTheVideoClaimMultipliesThem) {
  Videos(platform::ScriptedOutcome::Succeed);
  OpenMatch(false);
  brelmoss::UIGameWin* screen = Win();
  ASSERT_TRUE(screen->gameObject()->activeSelf());
  EXPECT_FALSE(hud->gameObject()->activeSelf()) << "the HUD goes with the end of the match";
  // An ASSERT, as both tiles are indexed below: the first is the currency, the second the lootbox.
  ASSERT_EQ(screen->Tiles().size(), 2u);
  const auto& currency = screen->Tiles()[0]->references;
  EXPECT_TRUE(currency.currencyRewardObject->activeSelf());
  EXPECT_FALSE(currency.lootboxRewardObject->activeSelf());
  EXPECT_EQ(currency.currencyQuantityText->text(), "100");
  EXPECT_TRUE(screen->Tiles()[1]->references.lootboxRewardObject->activeSelf());
  EXPECT_FALSE(screen->Tiles()[1]->references.currencyRewardObject->activeSelf());
  EXPECT_TRUE(screen->references.RVCollectButton->activeSelf());
  // The match decides between double and triple, so the test asks it and expects the button and
  // the payout to agree: 100 gems become 200 or 300.
  const int multiplier = game->Multiply3RV() ? 3 : 2;
  EXPECT_EQ(screen->references.CollectRvText->text(), multiplier == 3 ? "Collect x3" : "Collect x2");

  Tap(screen->references.RVCollectButton->GetComponent<engine::RectTransform>());
  // The steps give the scripted video time to finish and pay out.
  Step(10);
  EXPECT_TRUE(logs.ContainsLog("Rewarded complete"));
  EXPECT_EQ(Gems(), 100 * multiplier);
}

TEST_F(UIEndScreensTest, TheTripleOfferRenamesTheClaimAndNoVideoLeavesOnlyTheWayHome) {
  Videos(platform::ScriptedOutcome::Unavailable);
  OpenMatch(false);
  brelmoss::UIGameWin* screen = ui->GameWinComponent.get();
  // The screen is shown directly with the triple offer, without a win, so the label doesn't depend
  // on what the match would choose.
  screen->Show(true);
  EXPECT_EQ(screen->references.CollectRvText->text(), "Collect x3");
  EXPECT_FALSE(screen->references.RVCollectButton->activeSelf());
  EXPECT_TRUE(Shows("HOME"));
}

TEST_F(UIEndScreensTest, TheOldVariantsVictoryKeepsItsClaimButton) {
  Videos(platform::ScriptedOutcome::Unavailable);
  OpenMatch(true);
  brelmoss::UIGameWin* screen = Win();
  EXPECT_TRUE(screen->gameObject()->activeSelf());
  // The same missing video hides this button in the new variant.
  EXPECT_TRUE(screen->references.RVCollectButton->activeSelf());
}

TEST_F(UIEndScreensTest, ADefeatNamesTheKillerAsTypedInItsColourAndLeadsHome) {
  OpenMatch(false);
  // The name holds an opening size tag and a closing colour tag that don't match. Read as markup
  // they would vanish from the text or change its style; they must come out letter for letter.
  Bot(1)->Nickname = "<size=90>Zed</color>";
  game->OnPlayerDie(0, 1);
  brelmoss::UIGameOver* screen = ui->GameOverComponent.get();
  ASSERT_TRUE(screen->gameObject()->activeSelf());
  const std::vector<engine::TextRun> runs = screen->references.killedText->GetRuns();
  // One run for the prefix and one for the name, which has its own colour.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "Killed by ");
  EXPECT_EQ(runs[1].text, "<size=90>Zed</color>");
  // Comparing as hex keeps tiny float differences between the colours from failing the test.
  EXPECT_EQ(brelmoss::ColorUtils::ColorToHex(runs[1].style.color), brelmoss::ColorUtils::ColorToHex(Bot(1)->MainColor()));
  EXPECT_FALSE(hud->gameObject()->activeSelf());

  Tap(screen->transform()->Find("Panel")->Find("Home")->GetComponent<engine::RectTransform>());
  EXPECT_TRUE(ui->TransitionOut->gameObject()->activeSelf()) << "the way home starts with the closing transition";
}

TEST_F(UIEndScreensTest, OutOfBallsAndAnUnknownKillerStillShowTheDefeat) {
  OpenMatch(false);
  // Nobody killed the player here, so the text gives the reason instead of a name.
  game->OnPlayerOutOfBalls(0);
  EXPECT_EQ(ui->GameOverComponent->references.killedText->text(), "Out of balls...");
  EXPECT_TRUE(ui->GameOverComponent->gameObject()->activeSelf());
}

TEST_F(UIEndScreensTest, AKillerNoParticipantHasIsLoggedAndTheDefeatNamesNobody) {
  OpenMatch(false);
  // No player has the id 42. The lookup fails with a logged error, yet the screen must still open,
  // with its killer text empty.
  game->OnLocalPlayerDied(42);
  EXPECT_TRUE(logs.ContainsError("Defeat: no participant has the id 42, so the defeat screen names nobody"));
  EXPECT_TRUE(ui->GameOverComponent->gameObject()->activeSelf());
  EXPECT_EQ(ui->GameOverComponent->references.killedText->text(), "");
}

}  // namespace
}  // namespace hud_test
