// The packaged level maps read as boards a match can play.

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "game/app/GameParameters.h"
#include "tests/game/match/BoardFixture.h"

namespace {

using brelmoss::BoardManager;
using brelmoss::CellGrid;

// A ball on a bridge keeps only its motion along the bridge, so a bridge is entered and left along
// its direction only.
bool CanStep(const BoardManager& board, engine::Vector2Int from, engine::Vector2Int to) {
  const int across = from.x != to.x ? BoardManager::BRIDGE_V_CELL : BoardManager::BRIDGE_H_CELL;
  const int target = board.CellType(to.x, to.y);
  return target != BoardManager::EMPTY_CELL && target != across && board.CellType(from.x, from.y) != across;
}

// Ground cells reached from `start` over land and bridges, stepping along the sides.
int Reachable(const BoardManager& board, engine::Vector2Int start) {
  CellGrid<char> seen(board.Width(), board.Height(), 0);
  std::deque<engine::Vector2Int> open{start};
  seen(start.x, start.y) = 1;
  int count = 0;
  while (!open.empty()) {
    const engine::Vector2Int cell = open.front();
    open.pop_front();
    count += board.CellType(cell.x, cell.y) == BoardManager::GROUND_CELL;
    for (engine::Vector2Int step : {engine::Vector2Int(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
      const int x = cell.x + step.x;
      const int y = cell.y + step.y;
      if (!seen.Contains(x, y) || seen(x, y) || !CanStep(board, cell, {x, y})) continue;
      seen(x, y) = 1;
      open.emplace_back(x, y);
    }
  }
  return count;
}

class PackagedMapsTest : public board_test::BoardTest {};

TEST_F(PackagedMapsTest, EveryLevelIsOneBoardWithASpawnPerPlayerAndNeutralTowers) {
  std::shared_ptr<brelmoss::GameParameters> parameters = brelmoss::GameParameters::LoadPackaged();
  ASSERT_NE(parameters, nullptr);
  int maps = 0;
  for (const auto& world : parameters->Worlds) {
    for (const auto& map : world->maps) {
      SCOPED_TRACE(map->id);
      ++maps;
      ASSERT_TRUE(map->mapTexture);
      auto* level = engine::GameObject::Create(map->id)->AddComponent<BoardManager>();
      level->references = board->references;
      level->Generate(*map->mapTexture);

      EXPECT_EQ(level->Width(), map->mapTexture->width() + 20);
      EXPECT_EQ(static_cast<int>(level->SpawnPositions().size()), map->maxPlayerCount);
      EXPECT_FALSE(level->NeutralPositions().empty());
      ASSERT_FALSE(level->SpawnPositions().empty());
      EXPECT_EQ(Reachable(*level, level->SpawnPositions().front()), level->CellCount)
          << "every piece of land, and so every other spawn, is reached from the first spawn";
    }
  }
  EXPECT_GE(maps, 6);
}

}  // namespace
