/*
 * Checks when computer players spend their coins, and the helpers that shuffle lists and supply
 * nicknames. The bot tests give a player a purse, attach the bot component and step frames of 0.1
 * s, then read the number of balls bought. The shuffle and nickname tests call static functions
 * and need no scene.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/match/BotNames.h"
#include "game/match/PlayerBot.h"
#include "tests/game/match/MatchFixture.h"

namespace {

using brelmoss::Player;
using brelmoss::PlayerBot;

// A bot on a small board whose powers are all the main ball at 30 coins, so each purchase is one
// more ball.
class PlayerBotTest : public match_test::MatchTest {
 protected:
  // Replaces the price of 10 set by the base fixture. The island covers (10, 10) to (19, 14).
  PlayerBotTest() {
    Generate({"##########", "##########", "##########", "##########", "##########"});
    mainBall->Price = 30;
  }

  // The bot stands at (13, 12), where its whole start area is on land. Its ball powers and coins
  // are set before the bot component is added, so they are there from its first frame.
  Player* Bot(int coins) {
    Player* bot = AddPlayer(1, 13, 12);
    bot->firstBallParameters = mainBall;
    bot->secondBallParameters = mainBall;
    bot->AddCoins(coins);
    bot->gameObject()->AddComponent<PlayerBot>();
    return bot;
  }
};

// 95 coins pay for three balls at 30 each and leave 5, hence at least 3 balls after 6 s. The limit
// of 40 coins leaves room for what the tower earns meanwhile.
TEST_F(PlayerBotTest, NewVariantBotsSpendTheirPurseInBursts) {
  Player* bot = Bot(95);
  Step(2);
  EXPECT_EQ(bot->GetComponent<PlayerBot>()->Mode(), 2);
  EXPECT_EQ(bot->BallCreateCount, 0) << "the first burst comes 1 to 3 s after the start";
  Step(60);
  EXPECT_LT(bot->Coins, 30 + 10) << "the bursts spent the units the purse held, beyond what the tower earned";
  EXPECT_GE(bot->BallCreateCount, 3);
}

// The bot dies after 0.2 s, before its first burst can come. The 10 s that follow are longer than
// the 3 s a first burst may take, and 200 coins would have paid for six balls.
TEST_F(PlayerBotTest, ADeadBotBuysNothingMore) {
  Player* bot = Bot(200);
  Step(2);
  bot->Die();
  Step(100);
  EXPECT_EQ(bot->BallCreateCount, 0);
}

// The shuffled order is random, so the entries are compared after sorting: none may be lost or
// doubled.
TEST(PlayerBotShuffleTest, ShuffleListKeepsEveryEntryAndLeavesShortListsAlone) {
  std::vector<int> list{1, 2, 3, 4, 5, 6};
  PlayerBot::ShuffleList(list);
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  std::vector<int> one{7};
  PlayerBot::ShuffleList(one);
  EXPECT_EQ(one, std::vector<int>{7});
}

TEST(BotNamesTest, TheListHoldsTheNicknamesWithPlayerFirst) {
  const std::string& list = brelmoss::BotNames::LIST_NAME();
  // The names are separated by commas, so 1182 commas make 1183 names.
  EXPECT_EQ(std::count(list.begin(), list.end(), ',') + 1, 1183);
  EXPECT_TRUE(list.starts_with("Player,"));
  EXPECT_EQ(brelmoss::BotNames::GetName(0), "Player");
  EXPECT_FALSE(brelmoss::BotNames::GetRandomName().empty());
  EXPECT_EQ(brelmoss::BotNames::GetName(5000), "Player") << "an index outside the list falls back";
}

}  // namespace
