// The board's costs in a match: the cell lookup every ball makes every frame, and the random board
// grown while the match is set up.

#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/io/PrefabRef.h"
#include "game/match/BoardCell.h"
#include "game/match/BoardManager.h"

namespace {

brelmoss::BoardManager* MakeBoard() {
  auto* board = engine::GameObject::Create("BoardManager")->AddComponent<brelmoss::BoardManager>();
  board->references.boardContainer = engine::GameObject::Create("Board")->transform();
  // A bare cell, so the figures are the board's own and not the cell model's.
  engine::Prefabs::Register("Bare Cell", [] {
    engine::GameObject* cell = engine::GameObject::Create("Cell");
    cell->AddComponent<brelmoss::BoardCell>();
    return cell;
  });
  board->references.cellPrefab = engine::PrefabRef("Bare Cell");
  return board;
}

void BM_GetCell(benchmark::State& state) {
  engine::Engine::Reset();
  brelmoss::BoardManager* board = MakeBoard();
  board->Generate(113, 113);
  float x = 0.0f;
  for (auto _ : state) {
    x = x < 112.0f ? x + 0.37f : 0.0f;
    benchmark::DoNotOptimize(board->GetCell(engine::Vector3(x, 0.0f, 112.0f - x), false));
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_GetCell);

void BM_GenerateGrown(benchmark::State& state) {
  engine::Debug::SetEchoToStderr(false);
  engine::Random::InitState(1);
  for (auto _ : state) {
    engine::Engine::Reset();
    MakeBoard()->GenerateGrown(8, 8, 4);
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_GenerateGrown)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
