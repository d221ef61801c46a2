// The match screens drawn as the player sees them, in both variants: texts on the screen and apart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/match/Player.h"
#include "game/match/ui/UIPopupQuickRefill.h"
#include "game/shop/IAPManager.h"
#include "game/shop/IAPParameters.h"
#include "tests/game/match/ui/HudFixture.h"
#include "tests/support/ScreenShooter.h"

namespace hud_test {
namespace {

using testing_support::ScreenShooter;

// Fourteen columns by seven rows with four R spawns, one for each of the four players.
const std::vector<std::string> kFourSpawns{"##############", "#R####R####R##", "##############", "######N#######",
                                           "##############", "#R############", "##############"};

class MatchScreensShotTest : public HudTest, public testing::WithParamInterface<bool> {
 protected:
  bool OldVersion() const { return GetParam(); }
  // The variant is part of the name, so the two runs don't overwrite each other's pictures: "Hud"
  // becomes MatchHudOld or MatchHudNew.
  std::string Name(const std::string& screen) const { return "Match" + screen + (OldVersion() ? "Old" : "New"); }

  void Open() {
    UsePackagedRewards();
    UseLoadout();
    // Rewards and loadout are in place before the match opens. The nicknames come after, since the
    // players exist only then.
    OpenMatch(OldVersion(), kFourSpawns, 4);
    const char* names[] = {"Me", "Maxnedmax_boss", "chouloup", "SUYU"};
    // The id is the index, so ids must lie between 0 and 3. Player 0 is the local one, "Me".
    for (const auto& player : game->AllPlayers()) player->Nickname = names[player->PlayerId];
  }
  // A popup is looked at alone: the HUD under its dimmer is left out of the text check.
  void ShootAlone(const std::string& screen) {
    hud->gameObject()->SetActive(false);
    Shoot(screen);
  }
  void Shoot(const std::string& screen) {
    Step(12);
    shooter.Shoot(Name(screen));
    // No step passes between the picture and the check, so both see the same frame.
    ScreenShooter::CheckTexts();
  }

  ScreenShooter shooter;
};

TEST_P(MatchScreensShotTest, TheHudMidMatch) {
  ASSERT_TRUE(shooter.ready());
  Open();
  PlaySeconds(3);
  // With the economy still, the coins the HUD shows can be compared with the player's balance
  // after the further steps.
  Quiet();
  hud->StartSuddenDeath();
  hud->SetSuddenDeathTimer(27);
  Step(60);
  // Shown after the 60 steps, so only the 12 steps in Shoot lie between the death notice and its
  // picture.
  hud->ShowDeath(3);
  Shoot("Hud");
  EXPECT_TRUE(Shows("27"));
  EXPECT_TRUE(Shows("SUDDEN DEATH"));
  EXPECT_TRUE(Shows(std::to_string(Local()->Coins)));
  EXPECT_EQ(hud->references.ranking->Slots().size(), 4u);
}

TEST_P(MatchScreensShotTest, TheVictory) {
  ASSERT_TRUE(shooter.ready());
  Open();
  // Player 0 is named as the killer each time; the third death leaves the local player alone and
  // wins the match.
  game->OnPlayerDie(1, 0);
  game->OnPlayerDie(2, 0);
  game->OnPlayerDie(3, 0);
  Step(20);
  Shoot("Victory");
  EXPECT_TRUE(Shows("VICTORY!"));
  EXPECT_TRUE(Shows("HOME"));
}

TEST_P(MatchScreensShotTest, TheDefeat) {
  ASSERT_TRUE(shooter.ready());
  Open();
  game->OnPlayerDie(0, 1);
  Shoot("Defeat");
  EXPECT_TRUE(Shows("DEFEAT"));
  EXPECT_EQ(Drawn(*ui->GameOverComponent->references.killedText), "Killed by Maxnedmax_boss");
}

TEST_P(MatchScreensShotTest, TheRefillPopups) {
  ASSERT_TRUE(shooter.ready());
  Open();
  hub->Config.IAP.CurrencyBundles = {{"com.tarvelk.brelmoss.iap.quickrefill", 200}};
  // 25 gems cover the refill's price of 10. The later 3 don't, which leads to the offer of gems
  // instead.
  hub->CurrencySaveState.State.HardCurrency = 25;
  if (OldVersion()) {
    // Only the old variant's branch sets up a store before opening its popups.
    auto* store = engine::GameObject::Create("IAPManager")->AddComponent<brelmoss::IAPManager>();
    store->Parameters = brelmoss::IAPParameters::LoadPackaged();
    hud->CALLBACK_BUTTON_OnRefillCoinsForGems();
    ShootAlone("Refill");
    EXPECT_TRUE(Shows("Refill 500 coins for 10 gems?"));
    hub->CurrencySaveState.State.HardCurrency = 3;
    hud->CALLBACK_BUTTON_OnRefillCoinsForGems();
    ShootAlone("RefillBuy");
    // The popup shows the gem balance just set.
    EXPECT_TRUE(Shows("3"));
    return;
  }
  ui->OpenQuickRefill();
  ShootAlone("Refill");
  EXPECT_TRUE(Shows("BUY 10"));
  EXPECT_TRUE(Shows("+100"));
  hub->CurrencySaveState.State.HardCurrency = 3;
  ui->QuickRefillPopup->ON_BUY_COIN();
  ShootAlone("RefillGems");
  EXPECT_TRUE(ui->QuickRefillPopup->references.GemPopup->gameObject()->activeSelf());
}

// The suffixes follow the same mapping as Name, with true as the old variant.
INSTANTIATE_TEST_SUITE_P(Variants, MatchScreensShotTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return std::string(info.param ? "Old" : "New"); });

}  // namespace
}  // namespace hud_test
