/*
 * Checks how the board turns positions, sizes and map textures into cells, and how the cell
 * object, the cell type and the flat CellState stay in agreement afterwards. A board made from a
 * texture has a margin of ten cells on each side, so the lower left character of a drawing is cell
 * (10, 10); a board made from a size has no margin and starts at (0, 0). Destruction and the
 * colour wave need time to pass, so those tests call Step before they look at the result.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/match/BridgeCell.h"
#include "game/match/Player.h"
#include "tests/game/match/BoardFixture.h"

namespace {

using brelmoss::BoardCell;
using brelmoss::BoardManager;
using brelmoss::CellEffect;
using engine::Vector2Int;
using engine::Vector3;

class BoardManagerTest : public board_test::BoardTest {};

TEST_F(BoardManagerTest, PositionsMapToCellsByRoundingHalvesToEven) {
  board->Generate(5, 5);
  struct Case {
    Vector3 position;
    bool found;
    Vector2Int cell;
  };
  // Halves go to the even neighbour: 2.5 gives 2, while 1.5 gives 2 and 3.5 gives 4. On this board
  // of cells 0 to 4, -0.4 still rounds to 0 but -0.6 to -1, and 4.5 still rounds to 4 but 4.6 to
  // 5, which is outside. The height plays no part, as the 7 shows. 0.49999997 must give 0, though
  // adding 0.5 to it as a float yields 1.
  const Case cases[] = {
      {{2.5f, 0, 3.5f}, true, {2, 4}}, {{1.5f, 7, 0.5f}, true, {2, 0}}, {{-0.4f, 0, 0}, true, {0, 0}},
      {{-0.6f, 0, 0}, false, {}},      {{4.4f, 0, 4.5f}, true, {4, 4}}, {{4.6f, 0, 0}, false, {}},
      {{0, 0, 5.2f}, false, {}},       {{0.49999997f, 0, 1.5000001f}, true, {0, 2}},
      {{3.5f, 0, 2.4999998f}, true, {4, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position.ToString());
    BoardCell* cell = board->GetCell(c.position, false);
    ASSERT_EQ(cell != nullptr, c.found);
    if (cell) {
      EXPECT_EQ(cell->Position, c.cell);
    }
    // The builder lookup must give the very same cell, or null in the same cases, as an unforced
    // GetCell.
    EXPECT_EQ(board->GetCellBuilder(c.position), cell);
  }
}

TEST_F(BoardManagerTest, PositionsWithoutAWholeNumberInRangeFindNoCell) {
  board->Generate(5, 5);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  // Converting NaN, an infinity or 3e9 to a 32-bit int is undefined in C++, so such a value has to
  // be turned away while it is still a float. Each kind is tried in x and in z, because one good
  // coordinate must not let the other through.
  for (const Vector3& position : {Vector3(nan, 0, 1), Vector3(1, 0, nan), Vector3(infinity, 0, 1),
                                  Vector3(1, 0, -infinity), Vector3(3e9f, 0, 1), Vector3(1, 0, -3e9f),
                                  Vector3(1e38f, 0, 1e38f)}) {
    SCOPED_TRACE(position.ToString());
    EXPECT_EQ(board->GetCell(position, false), nullptr);
    // Forcing must not create a cell for such a position either.
    EXPECT_EQ(board->GetCell(position, true), nullptr);
  }
}

TEST_F(BoardManagerTest, AnEmptyPositionGetsABorderedGroundCellOnlyWhenForced) {
  board->Generate(Draw({"#.#"}));
  const int countBefore = board->CellCount;
  // The drawing covers x = 10 to 12 at y = 10, so this is the gap between its two ground cells.
  const Vector3 water(11, 0, 10);
  EXPECT_EQ(board->GetCell(water, false), nullptr);

  BoardCell* made = board->GetCell(water, true);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Position, Vector2Int(11, 10));
  EXPECT_EQ(made->Type, BoardManager::GROUND_CELL);
  EXPECT_EQ(board->CellType(11, 10), BoardManager::GROUND_CELL);
  EXPECT_TRUE(made->IsBorderCell);
  EXPECT_TRUE(made->references.sideRendererObject->activeSelf());
  EXPECT_EQ(made->name(), "Cell (11-10)");
  EXPECT_EQ(made->transform()->localPosition(), Vector3(11, 0, 10));
  // The unforced lookup now finds the same object, so the new cell was stored on the board and not
  // just handed out.
  EXPECT_EQ(board->GetCell(water, false), made);
  // A cell made on demand does not enter CellCount, which stays at the ground of the drawing.
  EXPECT_EQ(board->CellCount, countBefore);
  // Forcing works only within the board: x = -3 has no slot to fill.
  EXPECT_EQ(board->GetCell(Vector3(-3, 0, 0), true), nullptr);
}

TEST_F(BoardManagerTest, ATextureIsReadWithTheLegendInsideATenCellMargin) {
  engine::Texture2D texture(20, 12);
  texture.SetPixel(3, 5, BoardManager::GROUND_TOWER_COLOR);
  texture.SetPixel(0, 0, BoardManager::GROUND_COLOR);
  texture.SetPixel(19, 11, BoardManager::GROUND_NEUTRAL_TOWER_COLOR);
  texture.SetPixel(4, 5, BoardManager::GROUND_BRIDGE_H_COLOR);
  texture.SetPixel(3, 6, BoardManager::GROUND_BRIDGE_V_COLOR);
  // These two pixels have colours outside the legend, one half transparent and one opaque. Both
  // must read as water, which the cases check at (11, 10) and (12, 10).
  texture.SetPixel(1, 0, engine::Color(1, 1, 1, 0.5f));
  texture.SetPixel(2, 0, engine::Color(0, 175.0f / 255.0f, 1, 1));
  texture.SetPixel(8, 1, BoardManager::GROUND_TOWER_COLOR);
  board->Generate(texture);

  EXPECT_EQ(board->Width(), 40);
  EXPECT_EQ(board->Height(), 32);
  // Pixel (3, 5) becomes cell (13, 15) through the margin. The order counts: scanned by x first,
  // (13, 15) precedes (18, 11), though its y is higher.
  EXPECT_EQ(board->SpawnPositions(), (std::vector<Vector2Int>{{13, 15}, {18, 11}})) << "x outer, y inner";
  EXPECT_EQ(board->NeutralPositions(), (std::vector<Vector2Int>{{29, 21}}));
  EXPECT_EQ(board->CellCount, 4) << "ground, spawns and neutral towers count; bridges do not";

  struct Case {
    int x, y, type;
  };
  const Case cases[] = {{13, 15, BoardManager::GROUND_CELL},   {10, 10, BoardManager::GROUND_CELL},
                        {29, 21, BoardManager::GROUND_CELL},   {14, 15, BoardManager::BRIDGE_H_CELL},
                        {13, 16, BoardManager::BRIDGE_V_CELL}, {11, 10, BoardManager::EMPTY_CELL},
                        {12, 10, BoardManager::EMPTY_CELL},    {0, 0, BoardManager::EMPTY_CELL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(board->CellType(c.x, c.y), c.type);
    BoardCell* cell = Cell(c.x, c.y);
    ASSERT_EQ(cell != nullptr, c.type != BoardManager::EMPTY_CELL);
    if (!cell) continue;
    EXPECT_EQ(cell->Type, c.type);
    // Only ground can change owner; a bridge has a cell object but is not convertible.
    EXPECT_EQ(cell->CanBeConverted, c.type == BoardManager::GROUND_CELL);
    EXPECT_EQ(cell->OwnerId, -1);
    EXPECT_EQ(cell->transform()->parent(), board->references.boardContainer.get());
  }
  EXPECT_EQ(Cell(14, 15)->name(), "Cell (14-15)");
  EXPECT_EQ(Cell(14, 15)->transform()->localPosition(), Vector3(14, 0, 15));
}

TEST_F(BoardManagerTest, BorderCellsLookAtThreeNeighboursButNotTheOneAbove) {
  // Board rows after the margin: y = 12 is the top row of the drawing.
  board->Generate(Draw({
      "#....",
      "#####",
      "-####",
      "#####",
  }));
  struct Case {
    int x, y;
    bool border;
  };
  // The four drawn rows lie at y = 13 down to y = 10. A neighbour makes a border when it is
  // anything but ground, so a bridge counts like water, and so does the margin to the right of
  // (14, 12) and below (11, 10).
  const Case cases[] = {
      {11, 12, false},                  // only the cell above (11, 13) is water
      {11, 11, true},                   // a bridge to its left
      {12, 11, false}, {11, 10, true},  // water below
      {12, 12, false}, {10, 11, true},  // the bridge itself: its left is water
      {14, 12, true},                   // its right is water
      {12, 13, false},                  // water, no cell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    BoardCell* cell = Cell(c.x, c.y);
    if (c.x == 12 && c.y == 13) {
      EXPECT_EQ(cell, nullptr);
      continue;
    }
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->IsBorderCell, c.border);
    // The side and water pictures are shown exactly on border cells, so both must follow the flag.
    EXPECT_EQ(cell->references.sideRendererObject->activeSelf(), c.border);
    EXPECT_EQ(cell->references.waterRendererObject->activeSelf(), c.border);
  }
}

TEST_F(BoardManagerTest, ABoardOfGroundHasSpawnsInOppositeCorners) {
  const int countBefore = board->CellCount;
  board->Generate(4, 3);
  EXPECT_EQ(board->SpawnPositions(), (std::vector<Vector2Int>{{0, 0}, {3, 2}}));
  // Generating from a size leaves CellCount alone, unlike generating from a texture.
  EXPECT_EQ(board->CellCount, countBefore);
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 3; ++y) EXPECT_NE(Cell(x, y), nullptr);
  // The left neighbour of (0, 1) is off the board, which counts as a border even where all cells
  // are ground.
  EXPECT_TRUE(Cell(0, 1)->IsBorderCell);
  EXPECT_FALSE(Cell(1, 1)->IsBorderCell);
}

TEST_F(BoardManagerTest, IceShowsOneEffectObjectUntilTheEffectIsCleared) {
  board->Generate(3, 3);
  BoardCell* cell = Cell(1, 1);
  engine::Transform* container = cell->references.effectContainer.get();

  board->SetEffect(*cell, CellEffect::Ice);
  // Setting the same effect again must not add a second object, hence the single child below.
  board->SetEffect(*cell, CellEffect::Ice);
  EXPECT_EQ(cell->CellEffect, CellEffect::Ice);
  ASSERT_EQ(container->childCount(), 1);
  EXPECT_EQ(container->GetChild(0)->gameObject()->name(), brelmoss::BoardPrefabs::IceEffect);

  board->SetEffect(*cell, CellEffect::None);
  // The effect object is gone from its container only after a step, so the children are counted
  // after it.
  Step();
  EXPECT_EQ(cell->CellEffect, CellEffect::None);
  EXPECT_EQ(container->childCount(), 0);
}

// The flat state a ball's step reads must say what the cell object says, through every change.
TEST_F(BoardManagerTest, TheCellStateFollowsItsCellThroughOwnerEffectCreationAndDestruction) {
  board->Generate(Draw({"#-#"}));
  // Id -1 is the owner cells start with, and 3 is the one SetOwner gets below. PlayerById is
  // static and holds plain pointers, so the fixture's destructor empties it for the next test.
  for (int id : {-1, 3}) {
    auto* player = engine::GameObject::Create("Player")->AddComponent<brelmoss::Player>();
    player->PlayerId = id;
    brelmoss::GameReferences::PlayerById[id] = player;
  }
  // Compares both views of one position. Without a cell only the present flag has a meaning, so
  // the other fields are left out. The position must be on the board, because StateAt gives null
  // elsewhere.
  const auto stateMatchesCell = [&](const Vector3& at) {
    const BoardManager::CellState* state = board->StateAt(at);
    const BoardCell* cell = board->GetCell(at, false);
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->present, cell != nullptr);
    if (!cell) return;
    EXPECT_EQ(state->ownerId, cell->OwnerId);
    EXPECT_EQ(state->convertible, cell->CanBeConverted);
    EXPECT_EQ(state->hasEffect, cell->CellEffect != CellEffect::None);
  };
  const Vector3 ground(10, 0, 10);
  const Vector3 bridge(11, 0, 10);
  const Vector3 water(13, 0, 10);
  // Off the board there is no state at all, whereas water on the board has a state whose present
  // flag is false.
  EXPECT_EQ(board->StateAt(Vector3(-1, 0, 10)), nullptr);
  EXPECT_FALSE(board->StateAt(bridge)->convertible);
  for (const Vector3& at : {ground, bridge, water}) stateMatchesCell(at);

  // One change of each kind: a new owner, a new effect, and a cell created where there was water.
  // Each has to reach the flat state without a call to RefreshState here.
  board->GetCell(ground, false)->SetOwner(3);
  board->SetEffect(*board->GetCell(bridge, false), CellEffect::Ice);
  board->GetCell(water, true);
  for (const Vector3& at : {ground, bridge, water}) stateMatchesCell(at);
  EXPECT_EQ(board->StateAt(ground)->ownerId, 3);
  EXPECT_TRUE(board->StateAt(bridge)->hasEffect);
  EXPECT_TRUE(board->StateAt(water)->present);

  engine::Object::Destroy(board->GetCell(ground, false)->gameObject());
  Step();
  stateMatchesCell(ground);
  EXPECT_FALSE(board->StateAt(ground)->present);
}

// The flat state keeps an owner id in a byte: an id it cannot hold reads as nobody's, so the
// ball's step goes to the cell object, and never as someone else's.
TEST_F(BoardManagerTest, TheCellStateNeverTakesOneOwnerForAnother) {
  board->Generate(Draw({"#"}));
  const Vector3 at(10, 0, 10);
  BoardCell* cell = board->GetCell(at, false);
  ASSERT_NE(cell, nullptr);
  // The ids lie on both sides of what a signed byte holds. Cut to a byte, 255 would become -1, 256
  // would become 0 and -129 would become 127, each of them another valid id.
  for (int id : {-1, 0, 7, 127, -127, 128, -128, -129, 255, 256, 100000}) {
    // Writing the field directly bypasses SetOwner, so RefreshState is needed to carry the id into
    // the flat state.
    cell->OwnerId = id;
    board->RefreshState(*cell);
    const BoardManager::CellState* state = board->StateAt(at);
    // The range is -127 to 127. The byte value -128 is left out: OwnedBy(-128) must be false
    // whatever the id, even for -128 itself.
    EXPECT_EQ(state->OwnedBy(id), id > -128 && id < 128) << id;
    // The ids 256 away share their lowest byte with this one, so they would match if the id were
    // simply cut.
    for (int other : {id - 256, id - 1, id + 1, id + 256, -128, -1}) {
      if (other == id) continue;
      EXPECT_FALSE(state->OwnedBy(other)) << id << " read as " << other;
    }
  }
}

// Cells are looked up through raw pointers: however a cell object goes, the board must not keep it,
// also when the cell's OnDestroy never reaches the board, and cells outliving the board go cleanly.
TEST_F(BoardManagerTest, NoWayOfDestroyingACellLeavesItOnTheBoard) {
  struct Case {
    const char* way;
    bool boardActive;
    bool containerActive;
  };
  const Case cases[] = {
      {"the cell tells the board", true, true},
      {"the board is switched off, so the cell does not find it", false, true},
      {"the cell never woke, so it has no OnDestroy", true, false},
  };
  engine::GameObject* container = board->references.boardContainer->gameObject();
  const Vector3 at(11, 0, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    // The container must be switched before Generate, since cells created under an inactive parent
    // do not wake. The board is switched off only after it has made the cells and while the chosen
    // one is destroyed.
    container->SetActive(c.containerActive);
    board->Generate(Draw({"###"}));
    BoardCell* cell = board->GetCell(at, false);
    ASSERT_NE(cell, nullptr);
    board->gameObject()->SetActive(c.boardActive);
    engine::Object::Destroy(cell->gameObject());
    Step();
    // The board is back on before the lookup, so the result shows what it kept and not that it was
    // off.
    board->gameObject()->SetActive(true);
    EXPECT_EQ(board->GetCell(at, false), nullptr);
    // Only the destroyed cell may vanish; its neighbour at x = 12 must still be found.
    EXPECT_NE(board->GetCell(at + Vector3(1, 0, 0), false), nullptr);
  }
  // The board goes first and a step passes, so the remaining cells, which hang under the
  // container, are destroyed when there is no board left to tell.
  engine::Object::Destroy(board->gameObject());
  Step();
  engine::Object::Destroy(container);
  Step();
}

TEST_F(BoardManagerTest, TheVictoryWaveRecoloursConvertibleCellsOutwardsFromTheOrigin) {
  board->Generate(Draw({"###-#####"}));
  const engine::Color winner(0.2f, 0.4f, 0.9f, 1);
  board->ColorAll(winner, Vector3(10, 0, 10));

  Step(3);  // 0.3 s: the origin's cell has peaked, a cell 8 units away starts after 0.4 s
  EXPECT_EQ(Cell(10, 10)->Color, winner);
  EXPECT_NE(Cell(18, 10)->Color, winner);

  // In all 1.3 s have now passed, enough for the wave to run over the farthest cell and let it
  // settle.
  Step(10);
  // The drawing spans x = 10 to 18, and 13 is left out because it is the bridge. The wave changes
  // colour only: the owner stays -1 and the height has to be back at 0.
  for (int x : {10, 11, 12, 14, 15, 16, 17, 18}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(Cell(x, 10)->Color, winner);
    EXPECT_EQ(Cell(x, 10)->OwnerId, -1);
    EXPECT_FLOAT_EQ(Cell(x, 10)->transform()->localPosition().y, 0.0f);
  }
  EXPECT_EQ(Cell(13, 10)->Color, engine::Color(1, 1, 1, 1)) << "bridges stay as they are";
}

TEST_F(BoardManagerTest, ABridgeKeepsOnlyTheMotionAlongItsAxis) {
  auto* alongX = engine::GameObject::Create("Bridge H")->AddComponent<brelmoss::BridgeCell>();
  alongX->direction = engine::Vector2(1, 0);
  auto* alongZ = engine::GameObject::Create("Bridge V")->AddComponent<brelmoss::BridgeCell>();
  alongZ->direction = engine::Vector2(0, 1);
  // The y of a bridge's direction stands for z in the world. The height of 0.1 is dropped on both
  // axes, and the sign along the axis is kept.
  const Vector3 diagonal(0.6f, 0.1f, -0.8f);
  EXPECT_EQ(alongX->AlongBridge(diagonal), Vector3(0.6f, 0, 0));
  EXPECT_EQ(alongZ->AlongBridge(diagonal), Vector3(0, 0, -0.8f));
}

}  // namespace
