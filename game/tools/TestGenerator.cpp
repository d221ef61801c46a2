/*
 * Asks the scene's board for a grown random board on start, or logs an error without one.
 */
#include "game/tools/TestGenerator.h"

#include "engine/core/Debug.h"
#include "game/match/BoardManager.h"

namespace brelmoss {

void TestGenerator::Start() {
  BoardManager* board = BoardManager::Instance();
  if (!board) {
    engine::Debug::LogError("TestGenerator: the scene has no board to generate");
    return;
  }
  board->GenerateGrown(8, 8, 4);
}

}  // namespace brelmoss
