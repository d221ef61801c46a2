// Trigger detection for 1,000, 2,000 and 4,000 moving sphere triggers (radius 0.25, half a board
// cell across), each with a component that counts its contacts, at the density of a match (1,000
// balls on a 60 x 60 board): the area grows with the count, so each ball meets about as many
// others at every size. One iteration moves every sphere and runs one physics step. Twice the
// colliders should cost at most 2.3 times the time; each ratio comes from the medians of five
// repetitions.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/MedianReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vector3;

constexpr float kMatchArea = 60.0f;
constexpr int kMatchBalls = 1000;
constexpr float kStep = 1.0f / 60.0f;
constexpr float kSpeed = 3.0f;
constexpr float kRadius = 0.25f;

class ContactCounter : public engine::MonoBehaviour {
 public:
  int enters = 0;

 protected:
  void OnTriggerEnter(engine::Collider&) override { ++enters; }
};

struct Walker {
  engine::Transform* transform;
  Vector3 velocity;
};

// Bounces off the edges of the area.
void Move(Walker& walker, float side) {
  Vector3 position = walker.transform->localPosition() + walker.velocity * kStep;
  for (int axis : {0, 2}) {
    if (position[axis] < 0.0f || position[axis] > side) {
      walker.velocity[axis] = -walker.velocity[axis];
      position[axis] += 2.0f * walker.velocity[axis] * kStep;
    }
  }
  walker.transform->SetLocalPosition(position);
}

void BM_TriggerStep(benchmark::State& state) {
  engine::Engine::Reset();
  engine::Random::InitState(7);
  const int count = static_cast<int>(state.range(0));
  const float side = kMatchArea * std::sqrt(static_cast<float>(count) / kMatchBalls);
  std::vector<Walker> walkers;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* object = engine::GameObject::Create("Ball");
    object->transform()->SetPosition({engine::Random::Range(0.0f, side), 0.0f, engine::Random::Range(0.0f, side)});
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(kRadius);
    sphere->SetIsTrigger(true);
    object->AddComponent<ContactCounter>();
    Vector3 heading = engine::Random::onUnitSphere();
    heading.y = 0.0f;
    walkers.push_back({object->transform(), heading.normalized() * kSpeed});
  }
  for (auto _ : state) {
    for (Walker& walker : walkers) Move(walker, side);
    engine::Physics::Simulate(kStep);
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_TriggerStep)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter(MedianReporter::Clock::Cpu);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const int sizes[] = {1000, 2000, 4000};
  for (int i = 0; i + 1 < 3; ++i) {
    const double small = reporter.Median("BM_TriggerStep/" + std::to_string(sizes[i]));
    const double large = reporter.Median("BM_TriggerStep/" + std::to_string(sizes[i + 1]));
    if (small <= 0.0 || large < 0.0) continue;
    std::printf("%d balls %.1f us, %d balls %.1f us per step\n", sizes[i], small, sizes[i + 1], large);
    std::printf("trigger step at match density, %d to %d balls: ratio %.2f (aim: 2.30 or less)\n", sizes[i],
                sizes[i + 1], large / small);
  }
  benchmark::Shutdown();
  return 0;
}
