/*
 * Checks what a board cell does when its owner, colour, height or highlight changes. An owner
 * change moves a point between the players found in the global player table, so tests that look at
 * scores first register players there. Colour goes to the cell and its renderers, either at once
 * or at the top of a bump that plays over several steps of 0.1 seconds. Bridge cells refuse
 * colouring, bumps and highlights, and the tests set them beside ordinary cells to show the
 * difference.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/app/GameReferences.h"
#include "game/match/Player.h"
#include "tests/game/match/BoardFixture.h"

namespace {

using brelmoss::BoardCell;
using brelmoss::BoardManager;
using brelmoss::GameReferences;
using brelmoss::Player;
using engine::Color;

const Color kWhite(1, 1, 1, 1);
const Color kRed(1, 0, 0, 1);
const Color kBlue(0, 0, 1, 1);

class BoardCellTest : public board_test::BoardTest {
 protected:
  static Color TopColor(const BoardCell& cell) { return cell.references.cellRenderer->ResolvedColor("_Color"); }
  static Color SideColor(const BoardCell& cell) { return cell.references.sideRenderer->ResolvedColor("_Color"); }
  // Bumps move the cell along local y, with 0 as its resting height.
  static float Height(const BoardCell& cell) { return cell.transform()->localPosition().y; }

  Player* AddPlayer(int id) {
    auto* player = engine::GameObject::Create("Player")->AddComponent<Player>();
    player->PlayerId = id;
    // Writes straight into the table, so the player is known at once, without a step.
    GameReferences::PlayerById[id] = player;
    return player;
  }
};

TEST_F(BoardCellTest, AnOwnerChangeMovesOnePointOfScore) {
  board->Generate(3, 3);
  Player* neutral = AddPlayer(-1);
  Player* bot = AddPlayer(2);
  Cell(0, 0)->SetOwner(2);
  // The neutral score starts at 0 here, as generating the board credits no cells to it, so losing
  // one takes it to -1.
  EXPECT_EQ(neutral->Score, -1);
  EXPECT_EQ(bot->Score, 1);
  EXPECT_EQ(Cell(0, 0)->OwnerId, 2);

  Cell(0, 0)->SetOwner(-1);
  EXPECT_EQ(neutral->Score, 0);
  EXPECT_EQ(bot->Score, 0);
}

TEST_F(BoardCellTest, AnOwnerMissingFromTheMatchIsReportedAndTheOtherScoreStillMoves) {
  board->Generate(3, 3);
  Player* neutral = AddPlayer(-1);
  Cell(1, 1)->SetOwner(5);
  EXPECT_EQ(neutral->Score, -1);
  // The cell keeps the unknown owner's id, so later code may find an id on the board that has no
  // player behind it.
  EXPECT_EQ(Cell(1, 1)->OwnerId, 5);
  EXPECT_TRUE(logs.ContainsError("Player not found for cell owner 5"));
}

TEST_F(BoardCellTest, ColouringReachesTheTopAndAShownSideOnConvertibleCellsOnly) {
  // The drawing starts at (10, 10): ground at 10, a bridge at 11 and ground again at 12.
  board->Generate(Draw({"#-#"}));
  BoardCell* inner = Cell(10, 10);
  // A cell that is not on the border hides its side.
  inner->SetBorderCell(false);
  inner->SetColor(kRed);
  EXPECT_EQ(inner->Color, kRed);
  EXPECT_EQ(TopColor(*inner), kRed);
  // Without a property block, no colour was ever written to the side renderer.
  EXPECT_FALSE(inner->references.sideRenderer->HasPropertyBlock()) << "a hidden side keeps its colour";

  BoardCell* edge = Cell(12, 10);
  edge->SetColor(kBlue);
  EXPECT_EQ(SideColor(*edge), kBlue);

  BoardCell* bridge = Cell(11, 10);
  bridge->SetColor(kRed);
  // A bridge ignores the call entirely: its stored colour stays white and nothing reaches the
  // renderer.
  EXPECT_EQ(bridge->Color, kWhite);
  EXPECT_FALSE(bridge->references.cellRenderer->HasPropertyBlock());
}

TEST_F(BoardCellTest, ABumpRisesTakesItsColourAtTheTopAndComesBack) {
  board->Generate(3, 3);
  BoardCell* cell = Cell(1, 1);
  cell->SetBorderCell(false);
  cell->BumpAndColor(kRed, 2, 0.1f);
  EXPECT_TRUE(cell->references.sideRendererObject->activeSelf()) << "the side shows while the cell is raised";

  // The delay uses up 0.1 seconds, which leaves 0.1 seconds of the 0.2 second rise.
  Step(2);  // 0.2 s: past the delay, half-way up
  EXPECT_NEAR(Height(*cell), 0.5f, 1e-4f);
  EXPECT_EQ(cell->Color, kWhite);
  Step(1);  // at the top
  EXPECT_EQ(cell->Color, kRed);
  EXPECT_EQ(TopColor(*cell), kRed);
  EXPECT_EQ(SideColor(*cell), kRed);
  // Three more steps, 0.6 seconds in all, cover the way back down.
  Step(3);
  EXPECT_FLOAT_EQ(Height(*cell), 0.0f);
  EXPECT_FALSE(cell->references.sideRendererObject->activeSelf()) << "the side is hidden again";
}

TEST_F(BoardCellTest, ABridgeIsNeverBumped) {
  board->Generate(Draw({"|"}));
  BoardCell* bridge = Cell(10, 10);
  bridge->BumpAndColor(kRed, 2, 0);
  Step(5);
  EXPECT_EQ(bridge->Color, kWhite);
  EXPECT_FLOAT_EQ(Height(*bridge), 0.0f);
}

TEST_F(BoardCellTest, ASecondBumpCancelsTheFirstAndFindsTheSideAlreadyShown) {
  board->Generate(3, 3);
  BoardCell* cell = Cell(1, 1);
  cell->SetBorderCell(false);
  cell->BumpAndColor(kRed, 2, 0);
  Step(1);
  cell->BumpAndColor(kBlue, 2, 0);
  // Checked before another step, so the reset to the ground is done by the call itself.
  EXPECT_FLOAT_EQ(Height(*cell), 0.0f) << "the cell restarts from the ground";
  Step(1);
  // The first bump would have reached its top at 0.2 seconds, which is now. White shows that it
  // was cancelled and its red never applied.
  EXPECT_EQ(cell->Color, kWhite);
  Step(6);
  EXPECT_EQ(cell->Color, kBlue);
  EXPECT_EQ(TopColor(*cell), kBlue);
  // A bump puts the side back as it found it. The second one started while the first had the side
  // shown, so it stays shown.
  EXPECT_TRUE(cell->references.sideRendererObject->activeSelf());
}

// Balls of two owners on one cell convert it back and forth before the tweens move: whatever the
// earlier bumps were, the cell plays the last one as if it were alone, only finding its side shown.
TEST_F(BoardCellTest, BumpsMadeBeforeTheTweensMovePlayAsTheLastOneAlone) {
  struct Bump {
    float magnitude;
    float delay;
  };
  struct Case {
    const char* what;
    std::vector<Bump> earlier;
    Bump last;
  };
  const Case cases[] = {
      {"the same bump in another colour", {{2, 0}}, {2, 0}},
      {"three alike", {{2, 0.1f}, {2, 0.1f}}, {2, 0.1f}},
      {"a higher one first", {{4, 0}}, {2, 0}},
      {"a delayed one first", {{2, 0.1f}}, {2, 0}},
      {"a delayed one last", {{2, 0}, {2, 0}}, {2, 0.1f}},
  };
  const int rows = static_cast<int>(std::size(cases));
  // Each case has a row: column 0 plays the earlier bumps and then the last, column 1 plays the
  // last alone.
  board->Generate(2, rows);
  for (int row = 0; row < rows; ++row) {
    const Case& c = cases[row];
    BoardCell* bumped = Cell(0, row);
    BoardCell* alone = Cell(1, row);
    bumped->SetBorderCell(false);
    alone->SetBorderCell(false);
    // No step runs between these calls, so each bump replaces one that has not moved yet.
    for (const Bump& earlier : c.earlier) bumped->BumpAndColor(kRed, earlier.magnitude, earlier.delay);
    bumped->BumpAndColor(kBlue, c.last.magnitude, c.last.delay);
    alone->BumpAndColor(kBlue, c.last.magnitude, c.last.delay);
  }
  // Seven steps are 0.7 seconds, longer than a whole bump with a delay of 0.1, so rise, top and
  // return are compared.
  for (int step = 1; step <= 7; ++step) {
    Step(1);
    for (int row = 0; row < rows; ++row) {
      SCOPED_TRACE(std::string(cases[row].what) + ", step " + std::to_string(step));
      EXPECT_FLOAT_EQ(Height(*Cell(0, row)), Height(*Cell(1, row)));
      EXPECT_EQ(Cell(0, row)->Color, Cell(1, row)->Color);
    }
  }
  for (int row = 0; row < rows; ++row) {
    SCOPED_TRACE(cases[row].what);
    EXPECT_EQ(Cell(0, row)->Color, kBlue);
    EXPECT_EQ(TopColor(*Cell(0, row)), kBlue);
    EXPECT_TRUE(Cell(0, row)->references.sideRendererObject->activeSelf());
    // Here the two columns differ: the lone bump found its side hidden and hides it again.
    EXPECT_FALSE(Cell(1, row)->references.sideRendererObject->activeSelf());
  }
}

TEST_F(BoardCellTest, HighlightShowsBuildabilityAndThenTheCellsOwnColour) {
  board->GenerateEmpty(5);
  board->GenerateSquare(2, 2, 2, 2);
  board->GenerateBridges(BoardManager::BRIDGE_H_CELL, {{3, 2}});
  board->GenerateBoard();
  BoardCell* ground = Cell(2, 2);
  BoardCell* bridge = Cell(3, 2);
  BoardCell* marker = Cell(2, 3);
  // The test needs an empty grid cell next to the ground; it would prove nothing about markers if
  // the layout put another type here.
  ASSERT_EQ(marker->Type, BoardManager::GRID_CELL);
  ground->SetColor(kBlue);
  const Color green(125.0f / 255.0f, 1, 125.0f / 255.0f, 1);
  const Color red(1, 125.0f / 255.0f, 125.0f / 255.0f, 1);

  ground->Highlight(true, true);
  // The first argument switches the highlight on and the second picks green for buildable or red
  // for not.
  EXPECT_EQ(TopColor(*ground), green);
  ground->Highlight(true, false);
  EXPECT_EQ(TopColor(*ground), red);
  // The highlight is painted on the renderer alone, so the stored colour is still there to restore
  // when it is switched off.
  EXPECT_EQ(ground->Color, kBlue);
  ground->Highlight(false, false);
  EXPECT_EQ(TopColor(*ground), kBlue);

  bridge->Highlight(true, true);
  EXPECT_FALSE(bridge->references.cellRenderer->HasPropertyBlock());

  engine::GameObject* markerFace = marker->references.cellRenderer->gameObject();
  // A marker's face is an object that shows just while it is highlighted, so switching off hides
  // it instead of restoring a colour.
  marker->Highlight(true, false);
  EXPECT_TRUE(markerFace->activeSelf());
  EXPECT_EQ(TopColor(*marker), red);
  marker->Highlight(false, true);
  EXPECT_FALSE(markerFace->activeSelf());
}

}  // namespace
