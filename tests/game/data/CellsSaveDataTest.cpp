/*
 * Checks that CellsSaveData keeps cells in the order they were added, singly or as a batch, and
 * merges no duplicates: 250,250 goes in twice and is serialized twice.
 */
#include "game/data/CellsSaveData.h"

#include <gtest/gtest.h>

#include "game/data/SaveRecordJson.h"

namespace brelmoss {
namespace {

TEST(CellsSaveData, CellsAreAppendedInOrderEvenWhenAlreadyThere) {
  CellsSaveData cells;
  cells.AddCell({250, 250, 1});
  const CellsSaveData::CellData more[] = {{250, 250, 1}, {251, 250, 2}, {250, 251, 3}};
  cells.AddCells(more);
  EXPECT_EQ(ToSaveRecordJson(cells), R"({"Cells":[{"X":250,"Y":250,"CellType":1},{"X":250,"Y":250,"CellType":1},)"
                                     R"({"X":251,"Y":250,"CellType":2},{"X":250,"Y":251,"CellType":3}]})");
}

}  // namespace
}  // namespace brelmoss
