/*
 * Plays the same 30 s scene twice on fresh fixtures and checks that cells, ball positions, scores
 * and coins come out the same. Unlike a full game there is no end condition here: the players are
 * added by hand, told to start four times and then left to roll. Positions are compared exactly,
 * so a drift in the simulation shows up even when the scores still agree.
 */
#include <vector>

#include "engine/math/Vector3.h"
#include "game/match/balls/Ball.h"
#include "tests/game/match/MatchFixture.h"

namespace {

using brelmoss::Player;

// What a match left behind: who owns each cell, where each ball is, each participant's score and
// coins.
struct Outcome {
  // -2 marks a position without a cell, -1 a neutral one.
  std::vector<int> owners;
  std::vector<engine::Vector3> balls;
  // In the order the players were added, so index 0 is the neutral player and index 1 the
  // participant with id 0.
  std::vector<int> scores;
  std::vector<int> coins;

  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// One seeded scene: three participants and the neutral player on a board with a bridge, each
// launching balls, played for 30 s.
class SeededMatch : public match_test::MatchTest {
 public:
  Outcome Play() {
    // With the margin the land spans x 10 to 25 and y 10 to 16. Bridges lie at (17, 16) and (17,
    // 11), and a 6 × 2 lake in the middle.
    Generate({"#######-########", "################", "####......######", "####......######", "################",
              "#######|########", "################"});
    std::vector<Player*> players{AddPlayer(-1, -100, -100), AddPlayer(0, 11, 11, {0.9f, 0.2f, 0.2f, 1}),
                                 AddPlayer(1, 24, 15, {0.2f, 0.3f, 0.9f, 1}), AddPlayer(2, 24, 10, {0.2f, 0.8f, 0.3f, 1})};
    // The towers and start areas must exist before the players are told that the game has started.
    Step();
    // Four rounds one second apart, then 26 s more: 1 + 40 + 260 frames, about 30 s. The neutral
    // player is left out of the rounds.
    for (int round = 0; round < 4; ++round) {
      for (Player* player : players) {
        if (player->PlayerId != -1) player->OnGameStart();
      }
      Step(10);
    }
    Step(260);

    Outcome outcome;
    for (int x = 0; x < board->Width(); ++x) {
      for (int y = 0; y < board->Height(); ++y) outcome.owners.push_back(Cell(x, y) ? Cell(x, y)->OwnerId : -2);
    }
    for (const auto& ball : balls->AllBalls()) outcome.balls.push_back(ball->transform()->position());
    for (Player* player : players) {
      outcome.scores.push_back(player->Score);
      outcome.coins.push_back(player->Coins);
    }
    return outcome;
  }

 private:
  // Lets the fixture be created by hand, outside TEST_F.
  void TestBody() override {}
};

// Each match lives in its own scope, so the first scene is gone before the second is set up.
TEST(SeededMatchTest, TheSameSeedPlaysTheSameMatch) {
  Outcome first;
  Outcome second;
  {
    SeededMatch match;
    first = match.Play();
  }
  {
    SeededMatch match;
    second = match.Play();
  }
  // Two runs in which nothing happened would also be equal. Participant 0 starts with a full area
  // of 9 cells, so a score above 9 shows that play went on.
  EXPECT_FALSE(first.balls.empty());
  EXPECT_GT(first.scores[1], 9) << "the balls took cells";
  EXPECT_TRUE(first == second);
  // Repeats part of the comparison in detail, so that a failure names the ball that differs. The
  // sizes have to match before the second list is indexed.
  ASSERT_EQ(first.balls.size(), second.balls.size());
  for (std::size_t i = 0; i < first.balls.size(); ++i) EXPECT_EQ(first.balls[i], second.balls[i]) << i;
  EXPECT_EQ(first.scores, second.scores);
}

}  // namespace
