#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/app/GameReferences.h"
#include "game/match/BoardCell.h"
#include "game/match/BoardManager.h"
#include "game/scenes/prefabs/BoardPrefabs.h"
#include "tests/support/EngineTest.h"

namespace board_test {

// A texture drawn as text, top row first: '.' water, '#' ground, 'R' spawn, 'N' neutral tower,
// '-' bridge along x, '|' bridge along z.
inline engine::Texture2D DrawMap(const std::vector<std::string>& rows) {
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows.front().size());
  engine::Texture2D texture(width, height);
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < width; ++x) {
      const char c = rows[row][x];
      engine::Color color(0, 0, 0, 0);
      if (c == '#') color = brelmoss::BoardManager::GROUND_COLOR;
      if (c == 'R') color = brelmoss::BoardManager::GROUND_TOWER_COLOR;
      if (c == 'N') color = brelmoss::BoardManager::GROUND_NEUTRAL_TOWER_COLOR;
      if (c == '-') color = brelmoss::BoardManager::GROUND_BRIDGE_H_COLOR;
      if (c == '|') color = brelmoss::BoardManager::GROUND_BRIDGE_V_COLOR;
      texture.SetPixel(x, height - 1 - row, color);
    }
  }
  return texture;
}

// Tests of the board: a BoardManager with the game's four cell templates and its ice effect.
class BoardTest : public testing_support::EngineTest {
 protected:
  BoardTest() {
    engine::GameObject* container = engine::GameObject::Create("Board");
    board = engine::GameObject::Create("BoardManager")->AddComponent<brelmoss::BoardManager>();
    board->references.boardContainer = container->transform();
    brelmoss::BoardPrefabs::Register();
    brelmoss::BoardPrefabs::Assign(*board);
  }
  ~BoardTest() override { brelmoss::GameReferences::PlayerById.clear(); }

  static engine::Texture2D Draw(const std::vector<std::string>& rows) { return DrawMap(rows); }

  brelmoss::BoardCell* Cell(int x, int y) const { return board->CellBoard()(x, y).get(); }

  brelmoss::BoardManager* board = nullptr;
};

}  // namespace board_test
