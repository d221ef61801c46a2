/*
 * Checks how a power is bought, forced on a player, described and read from JSON. A counting
 * subclass stands in for a real power, so the tests can tell whether a purchase reached the
 * activation hook, while the player's coins show whether it was charged. Each buying case uses a
 * new power and a new player, so counts and coins do not carry over.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/JsonRecord.h"
#include "game/app/AbilityParameters.h"
#include "game/match/Player.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::Player;

// A power that counts how often it was put into play.
class CountingPower : public brelmoss::AbilityParameters {
 public:
  int activations = 0;

 protected:
  // The base class calls this hook when a power takes effect. It touches neither coins nor player,
  // so any change in coins comes from the base class.
  void OnActivateAbility(Player& /*p*/) override { ++activations; }
};

class AbilityParametersTest : public testing_support::EngineTest {
 protected:
  // Coins are set before the player dies, so a dead player can still hold enough to pay.
  Player* MakePlayer(int coins, bool dead) {
    Player* player = engine::GameObject::Create("Player")->AddComponent<Player>();
    player->Coins = coins;
    if (dead) player->Die();
    return player;
  }
};

TEST_F(AbilityParametersTest, BuyingNeedsThePriceAndAPlayerStillInTheMatch) {
  struct Case {
    int coins;
    bool dead;
    bool bought;
    int coinsAfter;
  };
  // The price is 50. Exactly 50 coins suffice and leave 0, 80 leave 30, and 49 are one short. The
  // dead players could pay, so only their death can refuse them.
  for (const Case& c : {Case{50, false, true, 0}, Case{80, false, true, 30}, Case{49, false, false, 49},
                        Case{50, true, false, 50}, Case{500, true, false, 500}}) {
    CountingPower power;
    power.Price = 50;
    Player* player = MakePlayer(c.coins, c.dead);
    SCOPED_TRACE(testing::Message() << c.coins << " coins, dead " << c.dead);

    EXPECT_EQ(power.CanBuyAbility(*player), c.bought);
    // Called even when CanBuyAbility said no: OnBuyAbility must refuse by itself, without charging
    // or activating.
    power.OnBuyAbility(*player);

    EXPECT_EQ(power.activations, c.bought ? 1 : 0);
    EXPECT_EQ(player->Coins, c.coinsAfter);
  }
}

TEST_F(AbilityParametersTest, AForcedPowerIsFreeButNeverReachesAPlayerOutOfTheMatch) {
  CountingPower power;
  power.Price = 50;
  Player* poor = MakePlayer(0, false);
  // With 100 coins against a price of 50, lack of money cannot be what stops this player.
  Player* dead = MakePlayer(100, true);

  power.ForceBuyAbility(*poor);
  power.ForceBuyAbility(*dead);

  EXPECT_EQ(power.activations, 1);
  EXPECT_EQ(poor->Coins, 0);
  EXPECT_EQ(dead->Coins, 100);
}

TEST_F(AbilityParametersTest, TheBaseDescriptionIsTheTextAtEveryLevel) {
  CountingPower power;
  // The placeholder must come back unreplaced, since the base class ignores the level.
  power.Description = "Converts {X} cells";
  EXPECT_EQ(power.GetDescription(1), "Converts {X} cells");
  EXPECT_EQ(power.GetDescription(3), "Converts {X} cells");
}

TEST_F(AbilityParametersTest, ThePicturesAreReadByIdAndMayBeLeftOut) {
  CountingPower power;
  std::string error;
  ASSERT_TRUE(engine::json::FromJson(R"({"Id":"P_X","Icon":"maps/W1_L1","IconNew":"maps/W1_L2","Price":5})", power,
                                     &error))
      << error;
  ASSERT_TRUE(power.Icon);
  ASSERT_TRUE(power.IconNew);
  EXPECT_GT(power.Icon->width(), 0);
  // Writing gives back the picture ids that were read, not the pictures. Name and Description were
  // absent from the input and come out as empty strings.
  EXPECT_EQ(engine::json::ToJson(power),
            R"({"Id":"P_X","Icon":"maps/W1_L1","IconNew":"maps/W1_L2","Name":"","Description":"","Price":5})");

  // A record with only an Id still parses, and its pictures stay null.
  CountingPower plain;
  ASSERT_TRUE(engine::json::FromJson(R"({"Id":"P_Y"})", plain));
  EXPECT_FALSE(plain.Icon);
  EXPECT_FALSE(plain.IconNew);
}

}  // namespace
