// A match-sized frame on the engine against the same work on plain arrays (the limit), the victory
// wave, and killing one target's tweens among few or many.
//
// The match: a 60 x 60 board of the game's own cells, 8 players, 16 towers and 1,000 balls, each a
// kinematic body with a trigger sphere that rolls over the board, bounces off its edges, converts
// the cell under it (owner, score and the bump tween) and counts the other balls it meets. The
// limit does the same movement, cell lookups, conversions with their bumps, and ball-ball contact
// tests on plain arrays, with a spatial grid for the contacts. Each aim is printed as one line,
// its ratio taken from the medians of the repetitions.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/MedianReporter.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/GameReferences.h"
#include "game/match/BoardCell.h"
#include "game/match/BoardManager.h"
#include "game/match/Player.h"
#include "game/scenes/prefabs/BoardPrefabs.h"

namespace {

using engine::Vector3;

constexpr int kSide = 60;
constexpr int kBalls = 1000;
constexpr int kPlayers = 8;
constexpr int kTowers = 16;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr float kSpeed = 2.0f;
constexpr float kBallRadius = 0.25f;
constexpr float kBumpMagnitude = 1.0f;
constexpr float kBumpSeconds = 0.2f;
constexpr int kWarmUpFrames = 120;

engine::Color PlayerColor(int id) { return engine::Color(0.1f * static_cast<float>(id), 0.5f, 0.8f, 1.0f); }

// Bounces off the board's edges; shared by both sides so they move alike.
Vector3 Advance(Vector3 position, Vector3& velocity) {
  position += velocity * kFrameTime;
  for (int axis : {0, 2}) {
    if (position[axis] < 0.0f || position[axis] > static_cast<float>(kSide - 1)) {
      velocity[axis] = -velocity[axis];
      position[axis] = std::clamp(position[axis], 0.0f, static_cast<float>(kSide - 1));
    }
  }
  return position;
}

class Ball : public engine::MonoBehaviour {
 public:
  int owner = 0;
  Vector3 velocity;
  int meetings = 0;

 protected:
  void Update() override {
    engine::Transform* at = transform();
    Vector3 position = Advance(at->position(), velocity);
    at->SetPosition(position);
    // As the game's balls do: the board's flat copy of its cells says whether the cell under the
    // ball is another owner's, and only a conversion reaches for the cell object.
    brelmoss::BoardManager* board = brelmoss::BoardManager::Instance();
    const brelmoss::BoardManager::CellState* state = board->StateAt(position);
    if (!state || !state->present || state->OwnedBy(owner)) return;
    if (brelmoss::BoardCell* cell = board->GetCell(position, false)) {
      cell->SetOwner(owner);
      cell->BumpAndColor(PlayerColor(owner), kBumpMagnitude, 0.0f);
    }
  }
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.GetComponent<Ball>()) ++meetings;
  }
};

brelmoss::BoardManager* BuildBoard() {
  engine::GameObject* container = engine::GameObject::Create("Board");
  auto* board = engine::GameObject::Create("BoardManager")->AddComponent<brelmoss::BoardManager>();
  board->references.boardContainer = container->transform();
  brelmoss::BoardPrefabs::Register();
  brelmoss::BoardPrefabs::Assign(*board);
  board->Generate(kSide, kSide);
  return board;
}

void BuildPlayers() {
  brelmoss::GameReferences::PlayerById.clear();
  for (int id = -1; id < kPlayers; ++id) {
    auto* player = engine::GameObject::Create("Player")->AddComponent<brelmoss::Player>();
    player->PlayerId = id;
    brelmoss::GameReferences::PlayerById[id] = player;
  }
}

struct Start {
  Vector3 position;
  Vector3 velocity;
  int owner;
};

// The same balls for both sides: positions, headings and owners from the seeded engine Random.
std::vector<Start> Starts() {
  engine::Random::InitState(42);
  std::vector<Start> starts;
  for (int i = 0; i < kBalls; ++i) {
    Vector3 position(engine::Random::Range(0.0f, kSide - 1.0f), 0.0f, engine::Random::Range(0.0f, kSide - 1.0f));
    float angle = engine::Random::Range(0.0f, 6.2831853f);
    starts.push_back({position, Vector3(std::cos(angle), 0.0f, std::sin(angle)) * kSpeed, i % kPlayers});
  }
  return starts;
}

void BuildMatch() {
  engine::Engine::Reset();
  engine::Debug::SetEchoToStderr(false);
  BuildBoard();
  BuildPlayers();
  for (int i = 0; i < kTowers; ++i) {
    engine::GameObject* tower = engine::GameObject::Create("Tower");
    tower->transform()->SetPosition(Vector3(3.5f + 7.0f * static_cast<float>(i % 8), 0.0f, i < 8 ? 5.0f : 54.0f));
    tower->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
  }
  for (const Start& start : Starts()) {
    engine::GameObject* object = engine::GameObject::Create("Ball");
    object->transform()->SetPosition(start.position);
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(kBallRadius);
    sphere->SetIsTrigger(true);
    auto* ball = object->AddComponent<Ball>();
    ball->owner = start.owner;
    ball->velocity = start.velocity;
  }
  for (int i = 0; i < kWarmUpFrames; ++i) engine::Engine::Step(kFrameTime);
}

void BM_EngineFrame(benchmark::State& state) {
  BuildMatch();
  for (auto _ : state) engine::Engine::Step(kFrameTime);
  brelmoss::GameReferences::PlayerById.clear();
  engine::Engine::Reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The match on plain arrays: no objects, no handles, no callbacks.
class PlainMatch {
 public:
  PlainMatch() : _owner(kSide * kSide, -1), _height(kSide * kSide, 0.0f), _score(kPlayers + 1, 0) {
    for (const Start& start : Starts()) {
      _position.push_back(start.position);
      _velocity.push_back(start.velocity);
      _ballOwner.push_back(start.owner);
    }
    _touching.assign(kBalls, {});
    _gridHead.assign(static_cast<std::size_t>(kGrid * kGrid), -1);
    _gridNext.assign(kBalls, -1);
  }

  void Frame() {
    _time += kFrameTime;
    for (int i = 0; i < kBalls; ++i) {
      _position[i] = Advance(_position[i], _velocity[i]);
      int x = static_cast<int>(std::nearbyint(_position[i].x));
      int y = static_cast<int>(std::nearbyint(_position[i].z));
      if (x < 0 || y < 0 || x >= kSide || y >= kSide) continue;
      int cell = x * kSide + y;
      if (_owner[cell] == _ballOwner[i]) continue;
      if (_owner[cell] >= 0) --_score[_owner[cell]];
      ++_score[_ballOwner[i]];
      _owner[cell] = _ballOwner[i];
      // A new bump replaces the cell's running one.
      _bumpStart[cell] = _time;
      if (!_bumping[cell]) {
        _bumping[cell] = true;
        _bumps.push_back(cell);
      }
    }
    StepBumps();
    Contacts();
  }

  int meetings = 0;

 private:
  static constexpr float kGridCell = 2.0f * kBallRadius;
  static constexpr int kGrid = static_cast<int>(kSide / kGridCell) + 1;

  // Up in 0.2 s, down in 0.2 s, as the cell's tweens do.
  void StepBumps() {
    std::erase_if(_bumps, [this](int cell) {
      float t = (_time - _bumpStart[cell]) / kBumpSeconds;
      float top = kBumpMagnitude * 0.5f;
      _height[cell] = t < 1.0f ? top * t : t < 2.0f ? top * (2.0f - t) : 0.0f;
      _bumping[cell] = t < 2.0f;
      return t >= 2.0f;
    });
  }

  int GridOf(float value) const { return std::clamp(static_cast<int>(value / kGridCell), 0, kGrid - 1); }

  // Balls meeting for the first time since they last parted count, as trigger enters would.
  void Contacts() {
    std::fill(_gridHead.begin(), _gridHead.end(), -1);
    for (int i = 0; i < kBalls; ++i) {
      int slot = GridOf(_position[i].x) * kGrid + GridOf(_position[i].z);
      _gridNext[i] = _gridHead[slot];
      _gridHead[slot] = i;
    }
    const float reach = 2.0f * kBallRadius;
    for (int i = 0; i < kBalls; ++i) {
      std::vector<int>& touching = _touching[i];
      _nowTouching.clear();
      int gx = GridOf(_position[i].x);
      int gy = GridOf(_position[i].z);
      for (int x = std::max(gx - 1, 0); x <= std::min(gx + 1, kGrid - 1); ++x) {
        for (int y = std::max(gy - 1, 0); y <= std::min(gy + 1, kGrid - 1); ++y) {
          for (int j = _gridHead[x * kGrid + y]; j >= 0; j = _gridNext[j]) {
            if (j == i) continue;
            Vector3 apart = _position[j] - _position[i];
            if (apart.x * apart.x + apart.z * apart.z <= reach * reach) _nowTouching.push_back(j);
          }
        }
      }
      for (int j : _nowTouching) {
        if (std::find(touching.begin(), touching.end(), j) == touching.end()) ++meetings;
      }
      touching.swap(_nowTouching);
    }
  }

  std::vector<Vector3> _position;
  std::vector<Vector3> _velocity;
  std::vector<int> _ballOwner;
  std::vector<int> _owner;
  std::vector<float> _height;
  std::vector<int> _score;
  std::vector<int> _bumps;
  std::vector<float> _bumpStart = std::vector<float>(kSide * kSide, 0.0f);
  std::vector<char> _bumping = std::vector<char>(kSide * kSide, 0);
  std::vector<std::vector<int>> _touching;
  std::vector<int> _nowTouching;
  std::vector<int> _gridHead;
  std::vector<int> _gridNext;
  float _time = 0.0f;
};

void BM_PlainFrame(benchmark::State& state) {
  PlainMatch match;
  for (int i = 0; i < kWarmUpFrames; ++i) match.Frame();
  for (auto _ : state) {
    match.Frame();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(match.meetings);
}
BENCHMARK(BM_PlainFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The victory wave: every cell of the board bumps and takes the winner's colour, in one call.
void BM_VictoryWave(benchmark::State& state) {
  engine::Engine::Reset();
  engine::Debug::SetEchoToStderr(false);
  brelmoss::BoardManager* board = BuildBoard();
  engine::Engine::Step(kFrameTime);
  for (auto _ : state) {
    board->ColorAll(PlayerColor(3), Vector3(30.0f, 0.0f, 30.0f));
    state.PauseTiming();
    // The wave's tweens play out before the next one, as a match would see them.
    for (int i = 0; i < 200; ++i) engine::Engine::Step(kFrameTime);
    state.ResumeTiming();
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_VictoryWave)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true);

// Kill(target) on one target among `range(0)` live tweens spread over as many targets.
void BM_KillTarget(benchmark::State& state) {
  engine::Engine::Reset();
  std::vector<engine::Transform*> targets;
  for (int i = 0; i < state.range(0); ++i) {
    targets.push_back(engine::GameObject::Create("Cell")->transform());
    engine::DOLocalMoveY(targets.back(), 1.0f, 100.0f);
  }
  engine::Transform* victim = engine::GameObject::Create("Victim")->transform();
  for (auto _ : state) {
    state.PauseTiming();
    engine::DOLocalMoveY(victim, 1.0f, 100.0f);
    state.ResumeTiming();
    benchmark::DoNotOptimize(engine::Tweens::Kill(victim));
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_KillTarget)->Arg(10)->Arg(4000)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void PrintAim(const char* name, double ratio, double aim, const char* direction) {
  if (ratio < 0.0) return;
  std::printf("%s: ratio %.2f (aim: %.2f or %s)\n", name, ratio, aim, direction);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter(MedianReporter::Clock::Cpu);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double engineFrame = reporter.Median("BM_EngineFrame");
  double plainFrame = reporter.Median("BM_PlainFrame");
  if (engineFrame > 0.0 && plainFrame > 0.0) {
    std::printf("engine frame %.1f us, plain arrays %.1f us\n", engineFrame, plainFrame);
    PrintAim("match frame against the plain limit", engineFrame / plainFrame, 3.0, "less");
  }
  // Against 5 ms: the ratio is the wave's time in those units.
  double wave = reporter.Median("BM_VictoryWave");
  if (wave > 0.0) PrintAim("victory wave on 60 x 60, in units of 5 ms", wave / 5.0, 1.0, "less");
  double few = reporter.Median("BM_KillTarget/10");
  double many = reporter.Median("BM_KillTarget/4000");
  if (few > 0.0 && many > 0.0) PrintAim("Kill(target) among 4,000 tweens against among 10", many / few, 2.0, "less");
  benchmark::Shutdown();
  return 0;
}
