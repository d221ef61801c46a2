// Trigger detection for 1,000, 2,000 and 4,000 moving sphere triggers (radius 0.25, half a board
// cell across) wandering over a 60 x 60 area, each with a component that counts its contacts. One
// iteration moves every sphere and runs one physics step. Prints the time per step and the ratio
// between sizes: twice the colliders should cost at most 2.3 times the time.
//
// In a fixed area the touching pairs grow with the square of the count (about 110, 440 and 1,750
// here), and every pair is delivered at every step, so the ratio sits above 2 even with a broad
// phase linear in the colliders. The same run with specks (radius 0.01, next to no pairs) shows
// the detection alone. Each size runs five times and the fastest counts, which keeps a busy
// machine from swaying the ratio.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vector3;

constexpr float kArea = 60.0f;
constexpr float kStep = 1.0f / 60.0f;
constexpr float kSpeed = 3.0f;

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
void Move(Walker& walker) {
  Vector3 position = walker.transform->localPosition() + walker.velocity * kStep;
  for (int axis : {0, 2}) {
    if (position[axis] < 0.0f || position[axis] > kArea) {
      walker.velocity[axis] = -walker.velocity[axis];
      position[axis] += 2.0f * walker.velocity[axis] * kStep;
    }
  }
  walker.transform->SetLocalPosition(position);
}

void BM_TriggerStep(benchmark::State& state, float radius) {
  engine::Engine::Reset();
  engine::Random::InitState(7);
  std::vector<Walker> walkers;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject* object = engine::GameObject::Create("Ball");
    object->transform()->SetPosition({engine::Random::Range(0.0f, kArea), 0.0f, engine::Random::Range(0.0f, kArea)});
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(true);
    object->AddComponent<ContactCounter>();
    Vector3 heading = engine::Random::onUnitSphere();
    heading.y = 0.0f;
    walkers.push_back({object->transform(), heading.normalized() * kSpeed});
  }
  for (auto _ : state) {
    for (Walker& walker : walkers) Move(walker);
    engine::Physics::Simulate(kStep);
  }
  engine::Engine::Reset();
}
void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1000)
      ->Arg(2000)
      ->Arg(4000)
      ->Unit(benchmark::kMicrosecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics(
          "min", [](const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); });
}
BENCHMARK_CAPTURE(BM_TriggerStep, balls, 0.25f)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_TriggerStep, specks, 0.01f)->Apply(Sizes);

// Prints as the console does, and keeps each size's fastest time per step for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "min") {
        times[{run.run_name.function_name, std::stoi(run.run_name.args)}] = run.GetAdjustedRealTime();
      }
    }
  }
  std::map<std::pair<std::string, int>, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const int sizes[] = {1000, 2000, 4000};
  for (const char* kind : {"balls", "specks"}) {
    const std::string name = std::string("BM_TriggerStep/") + kind;
    for (int i = 0; i + 1 < 3; ++i) {
      auto small = reporter.times.find({name, sizes[i]});
      auto large = reporter.times.find({name, sizes[i + 1]});
      if (small == reporter.times.end() || large == reporter.times.end() || small->second <= 0) continue;
      std::printf("%s, %d -> %d triggers: %.1f us -> %.1f us per step, ratio %.2f (aim: 2.30 or less)\n", kind,
                  sizes[i], sizes[i + 1], small->second, large->second, large->second / small->second);
    }
  }
  benchmark::Shutdown();
  return 0;
}
