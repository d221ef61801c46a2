/*
 * Checks the grown board in two ways: whole boards from GenerateGrown under fixed random seeds,
 * and its static steps on small int grids drawn as text. The whole-board tests assert bounds and
 * relations that must hold for each listed seed, not an exact layout, while the step tests compare
 * single cells. Grid turns a drawing into a step's input, and IsOneIsland reuses the cleaning step
 * to judge a finished board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/game/match/BoardFixture.h"

namespace {

using brelmoss::BoardManager;
using brelmoss::CellGrid;
using engine::Vector2Int;

constexpr int G = BoardManager::GROUND_CELL;
constexpr int E = BoardManager::EMPTY_CELL;

// Rows drawn top first as in a picture: '#' ground, '.' empty.
CellGrid<int> Grid(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be at least one row and the others must be as
  // long. The rows are flipped because y grows upwards: of two rows, the first lands at y = 1.
  const int height = static_cast<int>(rows.size());
  CellGrid<int> grid(static_cast<int>(rows.front().size()), height, E);
  for (int row = 0; row < height; ++row)
    for (int x = 0; x < grid.width(); ++x) grid(x, height - 1 - row) = rows[row][x] == '#' ? G : E;
  return grid;
}

// Cleaning changes nothing on a board of one island.
bool IsOneIsland(const BoardManager& board) {
  CellGrid<int> copy(board.Width(), board.Height());
  for (int x = 0; x < board.Width(); ++x)
    for (int y = 0; y < board.Height(); ++y) copy(x, y) = board.CellType(x, y);
  // Cleaning works in place, so the comparison needs its own copy of the types from before.
  CellGrid<int> before = copy;
  BoardManager::GenerateGrown_CleanIslands(copy);
  for (int x = 0; x < copy.width(); ++x)
    for (int y = 0; y < copy.height(); ++y)
      if (copy(x, y) != before(x, y)) return false;
  return true;
}

class BoardGrowthTest : public board_test::BoardTest {};

TEST_F(BoardGrowthTest, TheMatchBoardIsOneIslandTouchingAllSidesWithBlackSpawnsFarApart) {
  for (int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    // The log and the cell count are reset for each seed, because the checks below expect exactly
    // five lines and a count equal to this board's ground alone.
    logs.Clear();
    board->CellCount = 0;
    board->GenerateGrown(8, 8, 4);

    ASSERT_GT(board->Width(), 0);
    // A zoom turns a side of n cells into 2n - 1, so four zooms take 8 to 15, 29, 57 and 113.
    // Shrinking can only make that smaller.
    EXPECT_LE(board->Width(), 113);
    EXPECT_LE(board->Height(), 113);
    int ground = 0;
    bool left = false, right = false, bottom = false, top = false;
    for (int x = 0; x < board->Width(); ++x) {
      for (int y = 0; y < board->Height(); ++y) {
        const int type = board->CellType(x, y);
        ASSERT_TRUE(type == G || type == E);
        EXPECT_EQ(Cell(x, y) != nullptr, type == G);
        if (type != G) continue;
        ++ground;
        // One ground cell in an edge column or row is enough for that side; an edge without any
        // would mean the grid was not cut to its ground.
        left |= x == 0;
        right |= x == board->Width() - 1;
        bottom |= y == 0;
        top |= y == board->Height() - 1;
      }
    }
    EXPECT_TRUE(left && right && bottom && top);
    EXPECT_EQ(board->CellCount, ground);
    EXPECT_TRUE(IsOneIsland(*board));

    const auto& spawns = board->SpawnPositions();
    EXPECT_GE(spawns.size(), 1u);
    EXPECT_LE(spawns.size(), 10u);
    for (std::size_t i = 0; i < spawns.size(); ++i) {
      EXPECT_EQ(board->CellType(spawns[i].x, spawns[i].y), G);
      EXPECT_EQ(Cell(spawns[i].x, spawns[i].y)->Color, engine::Color(0, 0, 0, 1));
      // On whole cells a squared distance above 99 means at least 10 cells: an offset of (6, 8)
      // gives 100 and passes, (7, 7) gives 98 and fails.
      for (std::size_t j = 0; j < i; ++j) EXPECT_GT((spawns[i] - spawns[j]).sqrMagnitude(), 99);
    }
    EXPECT_TRUE(board->NeutralPositions().empty());

    const char* stages[] = {"Ground", "Clean", "Shrink", "Spawn", "Instantiate"};
    ASSERT_EQ(logs.Lines().size(), 5u);
    for (int i = 0; i < 5; ++i) {
      const std::string& line = logs.Lines()[i].text;
      // The time varies from run to run, so only the start of the line and its closing unit are
      // compared; rfind with position 0 matches at the start or not at all.
      EXPECT_EQ(line.rfind(std::string("Generation ") + stages[i] + " in ", 0), 0u) << line;
      EXPECT_EQ(line.back(), 's');
    }
  }
}

TEST_F(BoardGrowthTest, WithoutZoomsTheBoardIsSmallAndHoldsAtMostOneSpawn) {
  for (int seed : {7, 8, 9, 10, 11, 12}) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    // With no zoom the 8 by 8 seed grid is only cleaned and shrunk. The farthest cells of a 6 by 6
    // board, (0, 0) and (5, 5), have a squared distance of 50, well below 100.
    board->GenerateGrown(8, 8, 0);
    EXPECT_LE(board->Width(), 6);
    EXPECT_LE(board->Height(), 6);
    // Any two cells of a 6 × 6 board are closer than 10 cells: the candidates run out first.
    EXPECT_LE(board->SpawnPositions().size(), 1u);
  }
}

TEST_F(BoardGrowthTest, ASeedWithoutGroundGivesAnEmptyBoardAndAnError) {
  board->GenerateGrown(2, 2, 3);
  EXPECT_EQ(board->Width(), 0);
  EXPECT_EQ(board->Height(), 0);
  EXPECT_TRUE(board->SpawnPositions().empty());
  EXPECT_TRUE(logs.ContainsError("Generation grew no ground: the board is empty"));
  // Even a forced lookup makes no cell here, since no position lies inside a board of width 0.
  EXPECT_EQ(board->GetCell(engine::Vector3(0, 0, 0), true), nullptr);
}

TEST_F(BoardGrowthTest, AZoomKeepsTheOldCellsOnEvenPositionsAndFillsFromNeighbours) {
  EXPECT_EQ(BoardManager::GenerateGrown_Zoom(Grid({"#"})).width(), 1);
  const CellGrid<int> solid = BoardManager::GenerateGrown_Zoom(Grid({"###", "###"}));
  ASSERT_EQ(solid.width(), 5);
  ASSERT_EQ(solid.height(), 3);
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 3; ++y) EXPECT_EQ(solid(x, y), G) << "ground between ground stays ground";

  CellGrid<int> seed(8, 8, E);
  // Each result is fed into the next zoom. The seed is all water, as only the sizes matter here.
  for (int size : {15, 29, 57, 113}) {
    seed = BoardManager::GenerateGrown_Zoom(seed);
    EXPECT_EQ(seed.width(), size);
    EXPECT_EQ(seed.height(), size);
  }
}

TEST_F(BoardGrowthTest, CleaningKeepsTheLargestIslandOrOnEqualSizesTheFirstFound) {
  struct Case {
    std::vector<std::string> before;
    std::vector<std::string> after;
  };
  // In the first case the islands have 3, 4 and 1 cells, so the column at x = 4 stays although the
  // scan meets x = 0 earlier.
  const Case cases[] = {
      {{"##..#", "#...#", "....#", "#...#"}, {"....#", "....#", "....#", "....#"}},
      {{"##..#", "....#"}, {"##...", "....."}},  // two of two: the one at x = 0 is found first
      {{"#.#", "###"}, {"#.#", "###"}},          // one region: nothing changes
      {{"#.", ".#"}, {"#.", ".."}},              // diagonal cells are not joined; (0, 1) is scanned first
  };
  for (const Case& c : cases) {
    CellGrid<int> grid = Grid(c.before);
    BoardManager::GenerateGrown_CleanIslands(grid);
    const CellGrid<int> expected = Grid(c.after);
    for (int x = 0; x < grid.width(); ++x)
      for (int y = 0; y < grid.height(); ++y)
        EXPECT_EQ(grid(x, y), expected(x, y)) << c.before.front() << " at " << x << "," << y;
  }
}

TEST_F(BoardGrowthTest, ShrinkingCutsTheGridToTheGroundsBounds) {
  // The ground is at (2, 2) and (1, 1), counted from the bottom left, so the bounds are 1 to 2 on
  // both axes and old (1, 1) becomes new (0, 0).
  const CellGrid<int> shrunk = BoardManager::GenerateGrown_ShrinkMap(Grid({
      ".....",
      "..#..",
      ".#...",
      ".....",
  }));
  ASSERT_EQ(shrunk.width(), 2);
  ASSERT_EQ(shrunk.height(), 2);
  EXPECT_EQ(shrunk(0, 0), G);
  EXPECT_EQ(shrunk(1, 1), G);
  EXPECT_EQ(shrunk(1, 0), E);
  EXPECT_EQ(BoardManager::GenerateGrown_ShrinkMap(Grid({"..", ".."})).width(), 0);
}

}  // namespace
