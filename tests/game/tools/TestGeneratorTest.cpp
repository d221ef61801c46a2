/*
 * Adds the generator component to a scene with the fixture's board and to one without a board,
 * then steps the engine so that the component's start runs. The first case must end in a board
 * with ground cells, the second in a logged error.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/tools/TestGenerator.h"
#include "tests/game/match/BoardFixture.h"
#include "tests/support/EngineTest.h"

namespace {

class TestGeneratorTest : public board_test::BoardTest {};

TEST_F(TestGeneratorTest, ItsStartGrowsARandomBoardInTheScene) {
  engine::GameObject::Create("TestGenerator")->AddComponent<brelmoss::TestGenerator>();
  // Adding the component changes nothing yet; the board grows only during the step below.
  EXPECT_EQ(board->Width(), 0);
  Step();
  ASSERT_GT(board->Width(), 0);
  int ground = 0;
  for (int x = 0; x < board->Width(); ++x)
    for (int y = 0; y < board->Height(); ++y) ground += board->CellType(x, y) == brelmoss::BoardManager::GROUND_CELL;
  EXPECT_GT(ground, 0);
}

class TestGeneratorWithoutBoardTest : public testing_support::EngineTest {};

TEST_F(TestGeneratorWithoutBoardTest, OnlyLogs) {
  engine::GameObject::Create("TestGenerator")->AddComponent<brelmoss::TestGenerator>();
  Step();
  EXPECT_TRUE(logs.ContainsError("TestGenerator: the scene has no board to generate"));
}

}  // namespace
