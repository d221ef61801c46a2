/*
 * Builds small islands and checks that the table of cell types, the cell objects and the list of
 * hidden markers around the land agree after each change. Generating from a save writes the types,
 * makes the objects and rings the land with markers, while placing and removing single cells must
 * keep all three in step. Replaced or removed objects leave the container only once a frame has
 * run, so the tests step before they count its children.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Transform.h"
#include "tests/game/match/BoardFixture.h"

namespace {

using brelmoss::BoardCell;
using brelmoss::BoardManager;
using brelmoss::CellsSaveData;
using engine::Vector2Int;

class IslandBoardTest : public board_test::BoardTest {
 protected:
  // Positions as a set, since the order of the markers does not matter. Duplicates would merge
  // here, so the number of markers is checked separately where it counts.
  std::set<std::pair<int, int>> MarkerPositions() const {
    std::set<std::pair<int, int>> positions;
    for (const auto& marker : board->GridCells()) positions.emplace(marker->Position.x, marker->Position.y);
    return positions;
  }
};

TEST_F(IslandBoardTest, SquaresAndBridgesCountEveryWrittenPosition) {
  board->GenerateEmpty(10);
  // Both bounds are included: 2 to 4 on each axis gives 3 × 3 = 9 cells.
  board->GenerateSquare(2, 4, 2, 4);
  EXPECT_EQ(board->CellCount, 9);
  board->GenerateSquare(2, 4, 2, 4);
  EXPECT_EQ(board->CellCount, 18) << "overlapping squares count again";
  board->GenerateBridges(BoardManager::BRIDGE_V_CELL, {{3, 5}, {3, 6}});
  EXPECT_EQ(board->CellCount, 20);
  EXPECT_EQ(board->CellType(3, 6), BoardManager::BRIDGE_V_CELL);
  // These generators write only the type table.
  EXPECT_EQ(Cell(3, 3), nullptr) << "no cell object before the board is made";
}

TEST_F(IslandBoardTest, ASingleGroundCellIsRingedByEightHiddenMarkers) {
  board->GenerateFromSave({{5, 5, BoardManager::GROUND_CELL}}, 10);
  // Markers do not count as cells; only the one piece of land does.
  EXPECT_EQ(board->CellCount, 1);
  const std::set<std::pair<int, int>> expected = {{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 6}, {6, 4}, {6, 5}, {6, 6}};
  EXPECT_EQ(MarkerPositions(), expected);
  for (const auto& marker : board->GridCells()) {
    EXPECT_FALSE(marker->gameObject()->activeSelf());
    EXPECT_EQ(marker->Type, BoardManager::GRID_CELL);
    EXPECT_EQ(board->CellType(marker->Position.x, marker->Position.y), BoardManager::GRID_CELL);
    EXPECT_EQ(Cell(marker->Position.x, marker->Position.y), marker.get());
  }
  board->ToggleGridCell(true);
  for (const auto& marker : board->GridCells()) EXPECT_TRUE(marker->gameObject()->activeSelf());

  board->UpdateGridCells();
  Step();
  EXPECT_EQ(board->GridCells().size(), 8u) << "rebuilding replaces the markers";
  // One ground cell and eight markers. Old markers left behind by the rebuild would raise this
  // number.
  EXPECT_EQ(board->references.boardContainer->childCount(), 9);
}

TEST_F(IslandBoardTest, SavedCellsOutsideTheIslandAreDroppedWithAnErrorAndLandOnTheEdgeHasNoOuterMarkers) {
  board->GenerateFromSave({{0, 0, BoardManager::GROUND_CELL},
                           {0, 0, BoardManager::GROUND_CELL},
                           {12, 3, BoardManager::GROUND_CELL},
                           {2, 1, BoardManager::BRIDGE_H_CELL}},
                          10);
  // The two equal entries and the bridge make 3; the entry at x = 12 lies beyond the island's 10
  // columns and is not counted.
  EXPECT_EQ(board->CellCount, 3) << "an entry saved twice counts twice";
  EXPECT_TRUE(logs.ContainsError("Saved cell outside the island: (12, 3)"));
  EXPECT_FALSE(Cell(2, 1)->CanBeConverted);
  EXPECT_EQ(Cell(2, 1)->Type, BoardManager::BRIDGE_H_CELL);
  // The corner cell has three neighbours on the island and the bridge eight. They share (1, 0) and
  // (1, 1), which get one marker each, so nine remain.
  const std::set<std::pair<int, int>> expected = {{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0},
                                                  {2, 2}, {3, 0}, {3, 1}, {3, 2}};
  EXPECT_EQ(MarkerPositions(), expected);
}

TEST_F(IslandBoardTest, PlacingLandKeepsGroundReplacesMarkersAndRefusesOutsidePositions) {
  board->GenerateFromSave({{5, 5, BoardManager::GROUND_CELL}}, 10);
  BoardCell* ground = Cell(5, 5);
  const int count = board->CellCount;

  // Ground wins over a bridge: the existing cell is returned and its type stays.
  EXPECT_EQ(board->CreateBoardCell({5, 5}, BoardManager::BRIDGE_H_CELL), ground);
  EXPECT_EQ(board->CellType(5, 5), BoardManager::GROUND_CELL);
  // Valid positions run from 0 to 9, so 10 and -1 are the first ones outside on either side.
  EXPECT_EQ(board->CreateBoardCell({10, 5}, BoardManager::GROUND_CELL), nullptr);
  EXPECT_EQ(board->CreateBoardCell({-1, 5}, BoardManager::GROUND_CELL), nullptr);

  BoardCell* bridge = board->CreateBoardCell({6, 5}, BoardManager::BRIDGE_H_CELL);
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->Type, BoardManager::BRIDGE_H_CELL);
  EXPECT_EQ(bridge->Position, Vector2Int(6, 5));
  EXPECT_TRUE(bridge->IsBorderCell);
  EXPECT_TRUE(bridge->CanBeConverted) << "the template's value stands";
  EXPECT_EQ(bridge->name(), "Cell (6-5)");
  EXPECT_EQ(board->CellType(6, 5), BoardManager::BRIDGE_H_CELL);
  EXPECT_EQ(Cell(6, 5), bridge);
  // The bridge took the place of the marker at (6, 5), so seven of the eight are left. CellCount
  // stays as it was, because placing single cells does not add to it.
  EXPECT_EQ(board->GridCells().size(), 7u);
  EXPECT_EQ(board->CellCount, count);

  // This position held nothing before, not even a marker.
  BoardCell* land = board->CreateBoardCell({2, 2}, BoardManager::GROUND_CELL);
  ASSERT_NE(land, nullptr);
  EXPECT_EQ(land->Type, BoardManager::GROUND_CELL);
  Step();
  // One ground cell, seven markers, the bridge and the new land make ten.
  EXPECT_EQ(board->references.boardContainer->childCount(), 10) << "the replaced marker is gone";
}

TEST_F(IslandBoardTest, RemovingMarkersEmptiesTheirPositions) {
  board->GenerateFromSave({{5, 5, BoardManager::GROUND_CELL}}, 10);
  board->RemoveGridCell({4, 4});
  EXPECT_EQ(board->GridCells().size(), 7u);
  EXPECT_EQ(board->CellType(4, 4), BoardManager::EMPTY_CELL);
  EXPECT_EQ(Cell(4, 4), nullptr);

  board->CleanGridCells();
  Step();
  EXPECT_TRUE(board->GridCells().empty());
  EXPECT_EQ(board->CellType(6, 6), BoardManager::EMPTY_CELL);
  // Cleaning removes markers only, so the ground cell is still there.
  EXPECT_EQ(board->references.boardContainer->childCount(), 1);
}

}  // namespace
