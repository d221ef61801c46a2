/*
 * Plays a whole match twice and checks that both runs end alike. Play sets up the tuning, the
 * opponents' looks and powers and the map, lets every participant buy by itself until the match
 * ends, and returns a plain copy of what is left. The copy outlives the fixture, so the first
 * match can be torn down before the second is built.
 */
#include <vector>

#include "engine/core/GameObject.h"
#include "game/app/GameReferences.h"
#include "game/match/GameManager.h"
#include "game/match/Player.h"
#include "game/match/PlayerBot.h"
#include "tests/game/match/GameFixture.h"

namespace {

using brelmoss::GameReferences;
using brelmoss::Player;

// What a whole match left behind: how it ended, each participant's score and who owns each cell.
struct Result {
  // How often the level T_1 has been cleared on the hub's record after the match.
  int clears = 0;
  std::vector<bool> dead;
  std::vector<int> scores;
  // Column by column; -2 stands for a position without a cell, as -1 is already the neutral
  // player.
  std::vector<int> owners;

  friend bool operator==(const Result&, const Result&) = default;
};

// Four participants, every one buying by the bot rules, on a board with a bridge; sudden death
// after 40 s of match time and 10 s long, so the match always ends.
class SeededGame : public match_test::GameTest {
 public:
  // The tuning and the static opponent lists are filled in before StartGame. The caller should run
  // it once per fixture.
  Result Play() {
    parameters->SuddenDeathTimerInSeconds = 40;
    parameters->SuddenDeathDurationInSeconds = 10;
    mainBall->Price = 20;
    // Every ball power uses the main ball's template, so whichever one a bot buys has something to
    // launch.
    for (const auto& power : parameters->BallParameters) power->Prefab = mainBall->Prefab;
    GameReferences::enemyBalls = {Skin("B_RED", {1, 0, 0, 1}), Skin("B_BLUE", {0, 0, 1, 1}), Skin("B_GREEN", {0, 1, 0, 1}),
                                  Skin("B_PINK", {1, 0, 1, 1}), Skin("B_CYAN", {0, 1, 1, 1})};
    GameReferences::enemyCharacters = std::vector(5, parameters->DefaultCharacterSkinParameters.shared());
    // Uses the second and third ball powers, so the asset must hold at least three.
    GameReferences::enemyPowers = {parameters->BallParameters[1].shared(), parameters->BallParameters[2].shared()};
    hub->AbilitySaveState.State.TowerAbility = "T_CLASSIC";
    UseMap({"##################", "#R######R#########", "##################", "########-#########", "##################",
            "#R######R#######N#", "##################"},
           4);
    StartGame();
    // The local player exists only once the game has started. With a bot on it too, the match
    // needs no input.
    GameReferences::LocalPlayer->gameObject()->AddComponent<brelmoss::PlayerBot>();
    // Sudden death is over after 40 + 10 = 50 s of match time, so the 80 s only keep a match that
    // fails to end from looping forever.
    for (int second = 0; second < 80 && !game->HasGameEnded; ++second) PlaySeconds(1);

    Result result;
    result.clears = hub->ProgressionSaveState.State.GetLevel("T_1")->ClearTimes;
    for (const auto& player : game->AllPlayers()) {
      result.dead.push_back(player->IsDead());
      result.scores.push_back(player->Score);
    }
    for (int x = 0; x < board->Width(); ++x) {
      for (int y = 0; y < board->Height(); ++y) result.owners.push_back(Cell(x, y) ? Cell(x, y)->OwnerId : -2);
    }
    ended = game->HasGameEnded;
    return result;
  }

  // These lists are static and would otherwise carry this match's skins and powers into the next
  // test.
  ~SeededGame() override {
    GameReferences::enemyBalls.clear();
    GameReferences::enemyCharacters.clear();
    GameReferences::enemyPowers.clear();
  }

  // Tells the test whether the match really ended or the loop ran out of time.
  bool ended = false;

 private:
  // GoogleTest leaves TestBody pure virtual. The empty override lets a test create the fixture as
  // an ordinary object, twice in one test.
  void TestBody() override {}
};

// The inner scopes destroy the first match before the second begins, because both use the same
// static player registry.
TEST(SeededGameTest, TheSameSeedEndsTheSameMatchWithTheSameWinnerScoresAndBoard) {
  Result first;
  Result second;
  {
    SeededGame match;
    first = match.Play();
    EXPECT_TRUE(match.ended) << "sudden death ends every match";
  }
  {
    SeededGame match;
    second = match.Play();
  }
  // Four entries, one per participant, so the comparisons below are not between empty lists.
  ASSERT_EQ(first.scores.size(), 4u);
  EXPECT_EQ(first.clears, second.clears);
  EXPECT_EQ(first.dead, second.dead);
  EXPECT_EQ(first.scores, second.scores);
  // Compared as a plain truth value, so a failure does not print the whole board.
  EXPECT_TRUE(first.owners == second.owners);
}

}  // namespace
