#include "game/app/GameReferences.h"

#include "engine/core/Engine.h"

namespace brelmoss {
namespace {

// Whatever links the references links their reset with the engine's.
[[maybe_unused]] const int kResetHook = engine::Engine::AddHook(engine::EngineHook::Reset, [] { GameReferences::Reset(); });

}  // namespace

Player* GameReferences::FindPlayer(int id) { return PlayerById.Find(id); }

void GameReferences::Reset() {
  LocalPlayer = nullptr;
  PlayerById.clear();
  enemyCharacters.clear();
  enemyBalls.clear();
  enemyPowers.clear();
  EnemyTowers.clear();
  BotListDatas.clear();
  hasUnlockedNewWorld = false;
}

}  // namespace brelmoss
