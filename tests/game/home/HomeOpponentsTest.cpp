// The opponents of the next match: the pools drawn at home start and the bot list of a level start.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/App.h"
#include "game/app/GameReferences.h"
#include "game/config/DataManager.h"
#include "game/rewards/RewardData.h"
#include "game/home/HomeUIStart.h"
#include "game/home/WorldLookups.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

using brelmoss::GameReferences;

template <class T>
std::vector<std::string> Ids(const std::vector<std::shared_ptr<T>>& list) {
  std::vector<std::string> ids;
  for (const auto& entry : list) ids.push_back(entry ? entry->Id : "<none>");
  return ids;
}

bool Has(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The opponent pools sit in the static GameReferences: opening the home scene fills them and
// InitializeEnemies draws them again. LoadBots then combines them into one entry per bot for the
// current level, so the pools have to be ready before it runs.
class HomeOpponentsTest : public HomeFixture {
 protected:
  // Sets the level of an ability in the saved record, writing through the pointer when the id is
  // known so that no second entry appears. The tests use level 0 for locked and 1 for unlocked.
  void Own(const std::string& id, int level) {
    brelmoss::AbilitySaveData& abilities = Hub().AbilitySaveState.State;
    if (brelmoss::AbilitySaveData::Data* known = abilities.GetAbility(id)) {
      known->Level = level;
      return;
    }
    brelmoss::AbilitySaveData::Data known;
    known.Id = id;
    known.Level = level;
    abilities.Abilities.push_back(known);
  }
  // Returns the shared map object itself and not a copy, so a change made through it is seen by
  // LoadBots and has to be put back by the test.
  std::shared_ptr<brelmoss::Map> MapData(const std::string& id) const {
    return brelmoss::WorldLookups::FindMapData(parameters->Worlds, id);
  }
};

TEST_F(HomeOpponentsTest, TheDefaultTowerKeepsThePlayersColourAwayFromTheOpponents) {
  StartHome(false);
  ASSERT_EQ(Hub().AbilitySaveState.State.TowerAbility, "T_CLASSIC");
  const std::string own = Hub().PlayerSaveData.State.GetCurrentBallSkin();
  const auto balls = Ids(GameReferences::enemyBalls);
  EXPECT_FALSE(Has(balls, own));
  EXPECT_TRUE(Has(balls, "B_DEFAULT_RED"));
  EXPECT_EQ(GameReferences::enemyCharacters.size(), 20u);
  // Without reward tables every power is allowed, and that is said.
  EXPECT_TRUE(Logged("HomeManager: no reward tables yet"));
  // All three towers kept by the fixture are expected, since no sheets are loaded and the player's
  // colour here rules none of them out.
  EXPECT_EQ(Ids(GameReferences::EnemyTowers), (std::vector<std::string>{"T_CLASSIC", "T_SPEED", "T_OLD"}));
  EXPECT_EQ(GameReferences::enemyPowers.size(), parameters->BallParameters.size());
  EXPECT_EQ(Lines("Add power for bots : P_CONVERT"), 1);

  // The cyan player on the default tower never meets the speed tower in its colour.
  Hub().PlayerSaveData.State.BallSkinId = "B_DEFAULT_CYAN";
  // Changing the skin alone leaves the old pools in place; they follow the player's colour after
  // this new draw.
  Home().InitializeEnemies();
  EXPECT_FALSE(Has(Ids(GameReferences::EnemyTowers), "T_SPEED"));
  EXPECT_FALSE(Has(Ids(GameReferences::enemyBalls), "B_DEFAULT_CYAN"));
}

TEST_F(HomeOpponentsTest, AnotherTowerKeepsTheColourItExcludesAwayFromTheOpponents) {
  CreatePlayer(false);
  // Must be set between CreatePlayer and OpenHome, because the home start draws the pools from the
  // equipped tower. With T_SPEED it is cyan that is kept out, and the player's own skin may
  // appear.
  Hub().AbilitySaveState.State.TowerAbility = "T_SPEED";
  OpenHome();
  const auto balls = Ids(GameReferences::enemyBalls);
  EXPECT_FALSE(Has(balls, "B_DEFAULT_CYAN"));
  EXPECT_TRUE(Has(balls, Hub().PlayerSaveData.State.GetCurrentBallSkin()));
}

TEST_F(HomeOpponentsTest, OldVariantOpponentsBringTwoPowersAndAThirdWhenMoreAreUnlocked) {
  struct Case {
    const char* name;
    std::vector<std::string> unlocked;
    std::size_t powers;
    bool third;
  };
  const std::vector<Case> cases = {
      {"the two defaults", {"P_CONVERT", "P_BOMB"}, 2, false},
      {"all three", {"P_CONVERT", "P_BOMB", "P_FIRE"}, 3, true},
      // Fewer than two unlocked: the missing one comes from the locked ones.
      {"one", {"P_FIRE"}, 2, false},
      {"none", {}, 2, false},
  };
  CreatePlayer(true);
  OpenHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Locks every power first, so that unlocks from the case before do not leak into this one.
    for (const auto& power : parameters->BallParameters) Own(power->Id, 0);
    for (const auto& id : c.unlocked) Own(id, 1);
    Home().InitializeEnemies();
    const auto powers = Ids(GameReferences::enemyPowers);
    EXPECT_EQ(powers.size(), c.powers);
    EXPECT_NE(powers[0], powers[1]);
    EXPECT_EQ(Home().references.start->ArePowersShown, c.third);
    // Checks as many leading powers as were unlocked, up to two. With just P_FIRE unlocked,
    // powers[0] must be P_FIRE and powers[1] comes from the locked ones; with none unlocked
    // nothing is checked here.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, c.unlocked.size()); ++i) EXPECT_TRUE(Has(c.unlocked, powers[i]));
  }
}

TEST_F(HomeOpponentsTest, EachExtraPlayerOfTheMapGetsABot) {
  StartHome(false);
  const std::string equipped = Hub().AbilitySaveState.State.TowerAbility;
  struct Case {
    const char* level;
    std::size_t bots;
  };
  // The player takes one place, so a map for 8 gives 7 bots. W5_L4 has to stay last, because the
  // checks after the loop read the bots it leaves behind.
  for (const Case& c : {Case{"W1_L1", 1}, Case{"W1_L4", 2}, Case{"W5_L4", 7}}) {
    SCOPED_TRACE(c.level);
    Progression().CurrentLevel = c.level;
    Home().LoadBots();
    ASSERT_EQ(GameReferences::BotListDatas.size(), c.bots);
    EXPECT_EQ(static_cast<int>(c.bots), MapData(c.level)->maxPlayerCount - 1);
  }
  // Seven bots and two towers besides the equipped one: the others play the default tower, in
  // the opponents' ball skins by their place, coming round again past the end.
  const auto& bots = GameReferences::BotListDatas;
  std::vector<std::string> towers;
  for (std::size_t i = 0; i < bots.size(); ++i) {
    towers.push_back(bots[i].Tower->Id);
    if (bots[i].Tower->Id == equipped) {
      const auto& balls = GameReferences::enemyBalls;
      // The index is the bot's place in the whole list, not its place among the default towers. In
      // a pool of five skins, bot 6 would get skin 6 % 5 = 1.
      EXPECT_EQ(bots[i].Ball, balls[i % balls.size()]) << i;
    } else {
      // A ball skin in the tower's colour.
      EXPECT_EQ(bots[i].Ball->Color.mainColor, bots[i].Tower->TowerColor.mainColor) << i;
    }
  }
  // The seven bots split into 1 + 1 + 5: each of the other towers is used once and the equipped
  // one fills the rest.
  EXPECT_EQ(std::count(towers.begin(), towers.end(), "T_SPEED"), 1);
  EXPECT_EQ(std::count(towers.begin(), towers.end(), "T_OLD"), 1);
  EXPECT_EQ(std::count(towers.begin(), towers.end(), equipped), 5);
}

TEST_F(HomeOpponentsTest, OnePlayerMapsHaveNoBotsAndAnEmptyBallPoolGivesTheDefaultSkin) {
  StartHome(false);
  const std::shared_ptr<brelmoss::Map> map = MapData("W1_L1");
  const int players = map->maxPlayerCount;
  map->maxPlayerCount = 1;
  Home().LoadBots();
  EXPECT_TRUE(GameReferences::BotListDatas.empty());
  EXPECT_EQ(Lines("Bots==> 0"), 1);
  // The second half expects one bot again, so the player count must be restored before the next
  // LoadBots.
  map->maxPlayerCount = players;

  // The towers are emptied too, so that no bot can take a tower of its own and with it a skin in
  // that tower's colour. An empty ball pool has no index to wrap round, hence the default skin.
  GameReferences::enemyBalls.clear();
  GameReferences::EnemyTowers.clear();
  Home().LoadBots();
  ASSERT_EQ(GameReferences::BotListDatas.size(), 1u);
  EXPECT_EQ(GameReferences::BotListDatas[0].Ball, parameters->DefaultBallSkinParameters.shared());
}

TEST_F(HomeOpponentsTest, TheRewardTablesDecideWhichPowersTheWorldsOpponentsBring) {
  CreatePlayer(false);
  // The sheets need the App from CreatePlayer and must be loaded before OpenHome, which reads the
  // reward tables while drawing the pools.
  LoadSheets();
  OpenHome();
  EXPECT_FALSE(Logged("HomeManager: no reward tables yet"));
  const brelmoss::RewardData& rewards = *brelmoss::DataManager::RewardInfos();
  const auto towers = Ids(GameReferences::EnemyTowers);
  // Index 0 is the first world, where a new player starts. The pool must agree with the tables
  // both ways: allowed towers are in and the others are out.
  for (const auto& tower : parameters->TowerParameters)
    EXPECT_EQ(Has(towers, tower->Id), rewards.TowerAllowedInWorld(tower.get(), 0)) << tower->Id;
  // Each bot plays two powers, whatever the world allows.
  EXPECT_GE(GameReferences::enemyPowers.size(), 2u);
}

}  // namespace
}  // namespace home_test
