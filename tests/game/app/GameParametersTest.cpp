/*
 * Checks the game's tuning asset in two forms: a newly constructed one, for its default values,
 * and the packaged one, for the entries the game relies on. Lookups by id are tested on both,
 * including ids that are missing or occur twice. The choice between old and new bot timing is
 * tested by switching the A/B variant while the same parameters object stays in use.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "game/app/GameParameters.h"
#include "game/config/ABTestManager.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::GameParameters;

class GameParametersTest : public testing_support::EngineTest {
 protected:
  // Loaded on first use and then kept for the whole process, so the tests that call it share one
  // asset. The const reference keeps a test from changing what the next one reads. Tests that need
  // other values build their own GameParameters.
  static const GameParameters& Packaged() {
    static std::shared_ptr<GameParameters> parameters = GameParameters::LoadPackaged();
    return *parameters;
  }
};

TEST_F(GameParametersTest, ANewAssetHoldsTheConstructorDefaults) {
  GameParameters fresh;
  EXPECT_EQ(fresh.DefaultNickname, "Player");
  EXPECT_EQ(fresh.RankingDisplayCount, 4);
  EXPECT_EQ(fresh.StartingCoins, 100);
  EXPECT_EQ(fresh.SuddenDeathTimerInSeconds, 900);
  EXPECT_EQ(fresh.SuddenDeathDurationInSeconds, 30);
  EXPECT_EQ(fresh.CurrencyEarnedByLevel, 100);
  EXPECT_EQ(fresh.WoodChestQuantity, 5);
  EXPECT_EQ(fresh.SilverChestQuantity, 10);
  EXPECT_EQ(fresh.GoldChestQuantity, 15);
  // Both variants start from the same timing, so a new asset behaves alike whichever one is
  // chosen.
  for (const GameParameters::BotParam* bots : {&fresh.OldBots, &fresh.NewBots}) {
    EXPECT_EQ(bots->RandomDelay, engine::Vector2(2, 10));
    EXPECT_EQ(bots->StartRD, engine::Vector2(1, 3));
    EXPECT_EQ(bots->BuyRD, engine::Vector2(0.2f, 0.5f));
    EXPECT_EQ(bots->MaxBallPerFrame, 50);
  }
}

TEST_F(GameParametersTest, LookupsFindTheFirstPowerWithExactlyThatId) {
  const GameParameters& parameters = Packaged();
  struct Case {
    const char* id;
    bool tower;
    bool ball;
  };
  // Ids are compared exactly: "t_classic" differs from "T_CLASSIC" only in case and finds nothing.
  // The empty id matches no entry. Towers and balls are separate lists, so an id found in one must
  // be null in the other.
  for (const Case& c : {Case{"T_CLASSIC", true, false}, Case{"T_SPEED", true, false}, Case{"T_OLD", true, false},
                        Case{"P_CONVERT", false, true}, Case{"P_BOMB", false, true}, Case{"P_FIRE", false, true},
                        Case{"t_classic", false, false}, Case{"P_NONE", false, false}, Case{"", false, false},
                        // The main ball is no loadout power, so it is not in the list the lookup scans.
                        Case{"P_CLASSIC", false, false}}) {
    auto tower = parameters.GetTowerParameters(c.id);
    auto hero = parameters.GetHeroParameters(c.id);
    auto ball = parameters.GetBallParameters(c.id);
    EXPECT_EQ(tower != nullptr, c.tower) << c.id;
    // The hero lookup must return the very same object as the tower lookup, and null whenever that
    // one is null.
    EXPECT_EQ(hero, tower) << c.id;
    EXPECT_EQ(ball != nullptr, c.ball) << c.id;
    // The id is read only on a hit, as a miss returns null.
    if (tower) {
      EXPECT_EQ(tower->Id, c.id);
    }
    if (ball) {
      EXPECT_EQ(ball->Id, c.id);
    }
  }
}

TEST_F(GameParametersTest, TheFirstOfTwoPowersWithOneIdWins) {
  GameParameters parameters;
  auto first = std::make_shared<brelmoss::TowerParameters>();
  first->Id = "T_TWIN";
  first->Price = 1;
  // A copy with the same Id but a separate object. The final check compares pointers, so it can
  // tell the twins apart although their ids match.
  auto second = std::make_shared<brelmoss::TowerParameters>(*first);
  second->Price = 2;
  parameters.TowerParameters = {{"powers/A", first}, {"powers/B", second}};
  EXPECT_EQ(parameters.GetTowerParameters("T_TWIN"), first);
}

TEST_F(GameParametersTest, BotTimingFollowsTheVariantAtEachRead) {
  GameParameters parameters;
  // The values 1 and 2 serve only as markers that show which variant was returned.
  parameters.OldBots.MaxBallPerFrame = 1;
  parameters.NewBots.MaxBallPerFrame = 2;
  EXPECT_EQ(parameters.BotParameters().MaxBallPerFrame, 2) << "no A/B manager: the new variant's default";

  auto* abTests = engine::GameObject::Create("ABTestManager")->AddComponent<brelmoss::ABTestManager>();
  // The switch is flipped both ways on one parameters object. A choice remembered from the first
  // read would fail here.
  abTests->SetOldVersion(true);
  EXPECT_EQ(parameters.BotParameters().MaxBallPerFrame, 1);
  abTests->SetOldVersion(false);
  EXPECT_EQ(parameters.BotParameters().MaxBallPerFrame, 2);
}

TEST_F(GameParametersTest, ThePackagedAssetHoldsWhatANewPlayerNeeds) {
  const GameParameters& parameters = Packaged();
  EXPECT_EQ(parameters.DefaultNickname, "Player");
  EXPECT_EQ(parameters.DefaultTowerParameters->Id, "T_CLASSIC");
  EXPECT_EQ(parameters.OldTower->Id, "T_OLD");
  EXPECT_EQ(parameters.MainBallParameters->Id, "P_CLASSIC");
  EXPECT_EQ(parameters.DefaultBallSkinParameters->Id, "B_DEFAULT_YELLOW");
  // These are ASSERTs where the lookups above are EXPECTs: the size check, for one, must stop the
  // test before the first default ball is indexed below.
  ASSERT_TRUE(parameters.DefaultCharacterSkinParameters);
  ASSERT_TRUE(parameters.NeutralBallSkinParameters);
  ASSERT_EQ(parameters.DefaultBallParameters.size(), 2u);
  ASSERT_GE(parameters.BallParameters.size(), 2u);

  // The lists hold the same assets as the single entries that name them.
  EXPECT_EQ(parameters.GetTowerParameters("T_CLASSIC"), parameters.DefaultTowerParameters.shared());
  EXPECT_EQ(parameters.GetBallParameters(parameters.DefaultBallParameters[0]->Id),
            parameters.DefaultBallParameters[0].shared());

  // A participant's four powers must differ: the main ball is never a loadout power.
  for (const auto& power : parameters.BallParameters) EXPECT_NE(power->Id, parameters.MainBallParameters->Id);

  // Opponents take distinct colours from the skins without an unlock, so there are enough for four bots.
  std::set<std::string> skins;
  // The set counts each Id once, so six skins with one repeated Id would count as five.
  for (const auto& skin : parameters.BallSkinParameters) skins.insert(skin->Id);
  // Five leaves four for the bots after one is taken by the player.
  EXPECT_GE(skins.size(), 5u);
  EXPECT_TRUE(skins.count(parameters.DefaultBallSkinParameters->Id));
}

}  // namespace
