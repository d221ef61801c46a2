/*
 * Runs whole matches through the match driver and checks their set-up, start, sudden death,
 * eliminations and the progress saved at their end. A test draws its map, adjusts pools, timers or
 * save data, and then starts the match, since the set-up reads these values. Play is advanced by
 * seconds, or cut short by reporting an elimination or a lack of balls straight to the driver. The
 * results are read from the save states in the hub, the logs, the achievement counters and the
 * analytics events. The opponents' pools are static lists in GameReferences, filled before a test
 * and emptied after it.
 */
#include <algorithm>
#include <cstdint>
#include <set>

#include "engine/core/GameObject.h"
#include "game/app/GameReferences.h"
#include "game/home/AchievementKeys.h"
#include "game/home/OfflineManager.h"
#include "game/match/GameManager.h"
#include "game/match/PlayerBot.h"
#include "tests/game/match/GameFixture.h"

namespace {

using brelmoss::GameReferences;
using brelmoss::Player;

// Six spawns and a neutral tower on an island of 20 × 9 cells.
const std::vector<std::string> kSixSpawns{
    "####################", "#R####R####R#######", "####################", "#########N##########",
    "####################", "#R####R####R#######", "####################", "####################",
    "####################"};

class GameManagerTest : public match_test::GameTest {
 protected:
  // Gives the match enough data for four participants: five skins of which the local player's
  // yellow one is withheld from bots, four characters and two powers. Tests that need a shortage
  // overwrite these lists before StartGame.
  GameManagerTest() {
    mainBall->Price = 30;
    for (const auto& power : parameters->BallParameters) power->Prefab = mainBall->Prefab;
    GameReferences::BotListDatas.clear();
    GameReferences::enemyBalls = {Skin("B_DEFAULT_YELLOW", {1, 1, 0, 1}), Skin("B_RED", {1, 0, 0, 1}),
                                  Skin("B_BLUE", {0, 0, 1, 1}), Skin("B_GREEN", {0, 1, 0, 1}), Skin("B_PINK", {1, 0, 1, 1})};
    // The four null entries only set the length; the loop below points them all at the default
    // character.
    GameReferences::enemyCharacters = {nullptr, nullptr, nullptr, nullptr};
    for (auto& character : GameReferences::enemyCharacters) character = parameters->DefaultCharacterSkinParameters.shared();
    GameReferences::enemyPowers = {parameters->BallParameters[1].shared(), parameters->BallParameters[2].shared()};
    brelmoss::AbilitySaveData& abilities = hub->AbilitySaveState.State;
    abilities.TowerAbility = "T_CLASSIC";
    abilities.FirstAbility = "P_CONVERT";
    abilities.SecondAbility = "P_BIG";
    // Three different levels, so a level looked up under the wrong ability shows in the
    // assertions.
    abilities.Abilities = {{"T_CLASSIC", 2}, {"P_CONVERT", 3}, {"P_BIG", 1}};
  }
  // The lists are static and outlive the fixture, so skins and powers left in them would reach the
  // next test.
  ~GameManagerTest() override {
    GameReferences::BotListDatas.clear();
    GameReferences::enemyBalls.clear();
    GameReferences::enemyCharacters.clear();
    GameReferences::enemyPowers.clear();
  }

  // Raw pointers in the driver's own order, where the index equals PlayerId; the neutral player is
  // not among them. They are valid only while the match objects live.
  std::vector<Player*> Players() const {
    std::vector<Player*> players;
    for (const auto& player : game->AllPlayers()) players.push_back(player.get());
    return players;
  }
};

// Four participants on six spawns leave two spawns for neutral towers, and the drawn 'N' makes
// three. Two prepared entries serve bots 1 and 2, so bot 3 has to draw from the pools, and one
// match covers both sources.
TEST_F(GameManagerTest, SetUpPutsThePlayersOnShuffledSpawnsAndNeutralTowersOnTheRest) {
  UseMap(kSixSpawns, 4);
  GameReferences::BotListDatas = {{nullptr, Skin("B_PREPARED1", {0.5f, 0.5f, 0.5f, 1}), "Prepared1", defaultTower},
                                  {nullptr, Skin("B_PREPARED2", {0.3f, 0.5f, 0.5f, 1}), "Prepared2", defaultTower}};
  StartGame();

  std::vector<Player*> players = Players();
  ASSERT_EQ(players.size(), 4u);
  // A set merges equal positions, so its size falls below four as soon as two participants share a
  // spawn. The board lies in the x-z plane, hence no y.
  std::set<std::pair<float, float>> spots;
  for (std::size_t i = 0; i < players.size(); ++i) {
    EXPECT_EQ(players[i]->PlayerId, static_cast<int>(i));
    EXPECT_EQ(GameReferences::FindPlayer(static_cast<int>(i)), players[i]);
    // Index 0 is the local player and carries no PlayerBot; the others must have one.
    EXPECT_EQ(players[i]->GetComponent<brelmoss::PlayerBot>() != nullptr, i > 0) << i;
    EXPECT_EQ(players[i]->MaxScore, board->CellCount);
    EXPECT_EQ(players[i]->gameObject()->name(), "Player " + players[i]->Nickname);
    spots.insert({players[i]->transform()->position().x, players[i]->transform()->position().z});
  }
  EXPECT_EQ(spots.size(), 4u) << "each participant on its own spawn";
  EXPECT_EQ(GameReferences::LocalPlayer.get(), players[0]);

  EXPECT_EQ(players[1]->Nickname, "Prepared1");
  EXPECT_EQ(players[2]->Nickname, "Prepared2");
  EXPECT_EQ(players[2]->BallSkinParameters->Id, "B_PREPARED2");
  // Yellow stands first in the pool, so a bot simply taking the first entry would fail here.
  EXPECT_NE(players[3]->BallSkinParameters->Id, "B_DEFAULT_YELLOW") << "the local skin is kept out of the bots' pool";
  EXPECT_EQ(players[3]->TowerParameters, parameters->DefaultTowerParameters.shared());
  EXPECT_TRUE(logs.ContainsLog("2 > 2"));
  EXPECT_TRUE(logs.ContainsLog("POPULATE Prepared1 ID:  "));

  // The green cell and the two spawns nobody took.
  Player* neutral = game->NeutralPlayer();
  ASSERT_NE(neutral, nullptr);
  // The neutral player is registered under id -1, outside the participants' range 0 to 3.
  EXPECT_EQ(GameReferences::FindPlayer(-1), neutral);
  EXPECT_EQ(neutral->gameObject()->name(), "Neutral Player");
  // Its own first tower stands off the board.
  EXPECT_EQ(std::count_if(neutral->CurrentTowers().begin(), neutral->CurrentTowers().end(),
                          [](const auto& tower) { return tower->transform()->position().x >= 0.0f; }),
            3);
  EXPECT_EQ(board->NeutralPositions().size(), 3u);
  EXPECT_EQ(std::count(players.begin(), players.end(), neutral), 0);

  // A bot plays each power at the local player's level in it; the old variant keeps the order.
  for (Player* bot : {players[1], players[2], players[3]}) {
    // The levels come from the local player's save data set in the constructor: 3 for P_CONVERT
    // and 2 for T_CLASSIC.
    EXPECT_EQ(bot->AbilityLevel("P_CONVERT"), 3);
    EXPECT_EQ(bot->AbilityLevel("T_CLASSIC"), 2);
    EXPECT_EQ(bot->mainBallParameters, parameters->MainBallParameters.shared());
  }
  EXPECT_EQ(players[0]->firstBallParameters->Id, "P_CONVERT");
  EXPECT_EQ(players[0]->AbilityLevel("P_CONVERT"), 3);

  const brelmoss::ProgressionSaveData::Data* entry = hub->ProgressionSaveState.State.GetLevel("T_1");
  ASSERT_NE(entry, nullptr);
  // The try is counted when the match begins, so a match that is never finished still counts; the
  // clear has to wait for a victory.
  EXPECT_EQ(entry->TryTimes, 1);
  EXPECT_EQ(entry->ClearTimes, 0);
  std::vector<std::string> events = AnalyticsEvents();
  ASSERT_FALSE(events.empty());
  // The whole text is compared, so a renamed property or a changed order of properties fails here
  // too. It must also be the first event written.
  EXPECT_EQ(events.front(),
            R"(StartGameDetail {"Bonus1":"P_CONVERT","Bonus2":"P_BIG","Level":"T_1","Tower":"T_CLASSIC","World":"WT"})");
}

TEST_F(GameManagerTest, TheStartGivesEveryParticipantButTheNeutralOneItsFirstBall) {
  UseMap(kSixSpawns, 3);
  CreateGame();
  // Three frames are enough for the set-up but far less than the second that must pass before the
  // start, which separates HasGameInit from HasGameStarted.
  Step(3);
  EXPECT_TRUE(game->HasGameInit);
  EXPECT_FALSE(game->HasGameStarted) << "the match starts a second after the opening";
  StartGame();
  // A lower bound, because a participant may have created more than its first ball by the time the
  // loop looks.
  for (Player* player : Players()) EXPECT_GE(player->BallCreateCount, 1) << player->Nickname;
  EXPECT_EQ(game->NeutralPlayer()->BallCreateCount, 0);
}

// Every source a bot draws from is too short, empty or unknown, and the match must still start,
// with one error for each gap. Three bots share one skin, so bot 2 is the first to find the pool
// used up and goes back to its first entry.
TEST_F(GameManagerTest, BotsWithoutPreparedEntriesFallBackOnShortPoolsWithErrors) {
  UseMap(kSixSpawns, 4);
  GameReferences::enemyBalls = {Skin("B_RED", {1, 0, 0, 1})};
  GameReferences::enemyCharacters.clear();
  GameReferences::enemyPowers = {parameters->BallParameters[1].shared()};
  hub->AbilitySaveState.State.TowerAbility = "T_GONE";
  hub->AbilitySaveState.State.Abilities.clear();
  StartGame();

  std::vector<Player*> players = Players();
  ASSERT_EQ(players.size(), 4u);
  for (Player* bot : {players[1], players[2], players[3]}) {
    EXPECT_EQ(bot->BallSkinParameters->Id, "B_RED");
    EXPECT_EQ(bot->CharacterSkinParameters, parameters->DefaultCharacterSkinParameters.shared());
    EXPECT_EQ(bot->firstBallParameters->Id, "P_CONVERT");
    ASSERT_NE(bot->secondBallParameters, nullptr);
    // The pool has one power, at index 0. The second power, index 1, is therefore taken from the
    // same index of the tuning asset's list.
    EXPECT_EQ(bot->secondBallParameters->Id, parameters->BallParameters[1]->Id);
    EXPECT_FALSE(bot->Nickname.empty());
  }
  EXPECT_TRUE(logs.ContainsError("Only 1 ball skins for bot 2: the pool is used again from its start"));
  EXPECT_TRUE(logs.ContainsError("No characters for bot 1: the pool is empty"));
  EXPECT_TRUE(logs.ContainsError("Bot power 1 missing from the opponents' powers: the tuning asset's power is used"));
  EXPECT_TRUE(logs.ContainsError("Unknown tower T_GONE: the match plays the default tower"));
  EXPECT_EQ(players[0]->TowerParameters, parameters->DefaultTowerParameters.shared());
  // Powers without a level entry play at level 1.
  EXPECT_EQ(players[0]->AbilityLevel("P_CONVERT"), 1);
  EXPECT_EQ(players[1]->AbilityLevel("P_CONVERT"), 1);
}

// Both limits must be exceeded, not just reached. With 6 and 3 seconds, second 6 is still normal
// play and second 7 is sudden death; three seconds later the match still runs, and the fourth ends
// it.
TEST_F(GameManagerTest, SuddenDeathComesAfterTheMatchTimeAndTheLeaderInCellsWins) {
  parameters->SuddenDeathTimerInSeconds = 6;
  parameters->SuddenDeathDurationInSeconds = 3;
  UseMap(kSixSpawns, 2);
  StartGame();
  // Nobody may end the match before its time: the bot buys nothing and the first balls are taken
  // off the board (without a death that would count as running out of balls).
  engine::Object::Destroy(game->AllPlayers()[1]->GetComponent<brelmoss::PlayerBot>());
  for (const auto& ball : balls->AllBalls()) engine::Object::Destroy(ball->gameObject());
  PlaySeconds(6);
  EXPECT_FALSE(game->IsSuddenDeathMode()) << "6 s are not more than 6";
  PlaySeconds(1);
  EXPECT_TRUE(game->IsSuddenDeathMode());
  // Sudden death cuts the towers of neutral and participating owners alike to one life.
  for (const auto& tower : game->NeutralPlayer()->CurrentTowers()) EXPECT_EQ(tower->TotalLife(), 1);
  for (const auto& tower : game->AllPlayers()[1]->CurrentTowers()) EXPECT_EQ(tower->TotalLife(), 1);

  // No ranking runs here: the highest score leads.
  GameReferences::LocalPlayer->Score = 500;
  PlaySeconds(3);
  EXPECT_FALSE(game->HasGameEnded);
  PlaySeconds(1);
  EXPECT_TRUE(game->HasGameEnded);
  EXPECT_TRUE(logs.ContainsError("No participant ranked first at the end of sudden death: the highest score wins"));
  EXPECT_EQ(hub->ProgressionSaveState.State.GetLevel("T_1")->ClearTimes, 1) << "a victory";
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::SuddenDeath), 1);
}

// Here the ranks are set by hand and the driver uses them instead of the score. Rank 0 is the
// leader, so bot 2 wins.
TEST_F(GameManagerTest, SuddenDeathEndsInDefeatWhileABotLeads) {
  parameters->SuddenDeathTimerInSeconds = 2;
  parameters->SuddenDeathDurationInSeconds = 1;
  UseMap(kSixSpawns, 3);
  StartGame();
  game->AllPlayers()[2]->RuntimeRank = 0;
  game->AllPlayers()[0]->RuntimeRank = 1;
  // Limits of 2 and 1 are exceeded at seconds 3 and 5, so six seconds reach the end with one to
  // spare.
  PlaySeconds(6);
  EXPECT_TRUE(game->HasGameEnded);
  EXPECT_TRUE(logs.ContainsLog("Defeat: killed by " + game->AllPlayers()[2]->Nickname));
  EXPECT_EQ(hub->ProgressionSaveState.State.GetLevel("T_1")->ClearTimes, 0);
}

// The first argument of OnPlayerDie is the participant who dies, the second the one who killed it.
TEST_F(GameManagerTest, TheLocalPlayerEliminatedLosesAndLaterEliminationsChangeNothing) {
  UseMap(kSixSpawns, 3);
  StartGame();
  game->OnPlayerDie(0, 2);
  EXPECT_TRUE(game->HasGameEnded);
  EXPECT_TRUE(GameReferences::LocalPlayer->IsDead());
  // Reported after the defeat, this elimination must not be taken for progress towards a victory:
  // no clear is saved and no level is unlocked.
  game->OnPlayerDie(1, 2);
  EXPECT_EQ(hub->ProgressionSaveState.State.GetLevel("T_1")->ClearTimes, 0);
  std::vector<std::string> events = AnalyticsEvents();
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("UnlockLevel"); }), 0);
}

// The base of the offline incomes moves on when a match is set up and when it ends.
TEST_F(GameManagerTest, TheMatchStampsTheLastEventTimeAtItsSetUpAndItsEnd) {
  engine::GameObject::Create("OfflineManager")->AddComponent<brelmoss::OfflineManager>();
  // A reference into the save state, so both checks below read the value as it is at that moment.
  const std::int64_t& last = hub->PlayerSaveData.State.LastEventTime;
  UseMap(kSixSpawns, 2);
  backend.serverTime = 5000;
  StartGame();
  EXPECT_EQ(last, 5000);
  // The server time is moved between the two events, so 5300 can come only from the end of the
  // match and not from its set-up.
  backend.serverTime = 5300;
  game->OnPlayerDie(1, 0);
  ASSERT_TRUE(game->HasGameEnded);
  EXPECT_EQ(last, 5300);
}

// With two participants, a bot without balls would end the match if that counted as an
// elimination. The same report for id 0 is a defeat.
TEST_F(GameManagerTest, TheLocalPlayerOutOfBallsLoses) {
  UseMap(kSixSpawns, 2);
  StartGame();
  game->OnPlayerOutOfBalls(1);
  EXPECT_FALSE(game->HasGameEnded) << "a bot out of balls plays on";
  game->OnPlayerOutOfBalls(0);
  EXPECT_TRUE(game->HasGameEnded);
  EXPECT_TRUE(logs.ContainsLog("Defeat: no more balls"));
}

// UseMap gets no further ids, so T_1 is the last map of WT and the next level is the first of WU.
// Two bots must fall: after the first elimination one opponent is left and the match goes on.
TEST_F(GameManagerTest, AFirstClearOfAWorldsLastLevelOpensTheNextWorld) {
  UseMap(kSixSpawns, 3);
  StartGame();
  game->OnPlayerDie(1, 0);
  EXPECT_FALSE(game->HasGameEnded);
  game->OnPlayerDie(2, 0);
  EXPECT_TRUE(game->HasGameEnded);
  const brelmoss::ProgressionSaveData& progression = hub->ProgressionSaveState.State;
  EXPECT_EQ(progression.GetLevel("T_1")->ClearTimes, 1);
  EXPECT_EQ(progression.CurrentLevel, "WU_L1");
  EXPECT_EQ(progression.CurrentWorld, "WU");
  std::vector<std::string> events = AnalyticsEvents();
  auto unlockLevel = std::find_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("UnlockLevel"); });
  auto unlockWorld = std::find_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("UnlockWorld"); });
  // Both events must exist before their order is compared, as an end iterator would make the
  // comparison below meaningless.
  ASSERT_NE(unlockLevel, events.end());
  ASSERT_NE(unlockWorld, events.end());
  // Iterators of one vector compare by position, so this checks that the level's event is written
  // before the world's.
  EXPECT_LT(unlockLevel, unlockWorld);
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::WonGame), 1);
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::MaxLevelClears), 1);
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::UnlockedWorld), 2);
}

// T_2 follows T_1 here, so there is a level to move on to; staying on T_1 is due to the earlier
// clear alone. The saved count goes from 1 to 2.
TEST_F(GameManagerTest, ASecondClearMovesNoLevelOn) {
  UseMap(kSixSpawns, 2, "T_1", {"T_2"});
  hub->ProgressionSaveState.State.GetOrAddLevel("T_1").ClearTimes = 1;
  StartGame();
  game->OnPlayerDie(1, 0);
  EXPECT_EQ(hub->ProgressionSaveState.State.GetLevel("T_1")->ClearTimes, 2);
  EXPECT_EQ(hub->ProgressionSaveState.State.CurrentLevel, "T_1");
  EXPECT_EQ(Counter(brelmoss::AchievementKeys::MaxLevelClears), 2);
}

}  // namespace
