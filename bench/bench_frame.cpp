// Frame costs of the engine against the plain C++ they stand in for: a frame of components with
// Update against a bare loop of virtual calls over the same objects, and engine routines resuming
// every frame against plain callbacks. Prints each pair and the ratio after the runs.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace {

constexpr int kComponents = 10000;
constexpr int kRoutines = 1000;
constexpr float kFrameTime = 1.0f / 30.0f;

// Turn is the bare loop's virtual call: the same work as Update, through the same table.
class Turner : public engine::MonoBehaviour {
 public:
  float angle = 0.0f;
  virtual void Turn() = 0;
};

class Spinner : public Turner {
 public:
  void Turn() override { angle += 0.5f; }

 protected:
  void Update() override { angle += 0.5f; }
};

// A second kind among the objects keeps the compiler from turning the bare loop's virtual calls
// into inlined code, which no real frame could do.
class Wobbler : public Turner {
 public:
  void Turn() override { angle -= 0.5f; }

 protected:
  void Update() override { angle -= 0.5f; }
};

std::vector<Turner*> SpawnSpinners() {
  engine::Engine::Reset();
  std::vector<Turner*> turners;
  for (int i = 0; i < kComponents; ++i) {
    engine::GameObject* object = engine::GameObject::Create("Spinner");
    if (i == 0) {
      turners.push_back(object->AddComponent<Wobbler>());
    } else {
      turners.push_back(object->AddComponent<Spinner>());
    }
  }
  // The first frame starts everything and drops what has no Update.
  engine::Engine::Step(kFrameTime);
  return turners;
}

void ComponentFrame(benchmark::State& state) {
  SpawnSpinners();
  for (auto _ : state) engine::Engine::Step(kFrameTime);
  engine::Engine::Reset();
}

void BareVirtualLoop(benchmark::State& state) {
  std::vector<Turner*> turners = SpawnSpinners();
  for (auto _ : state) {
    for (Turner* turner : turners) turner->Turn();
    benchmark::ClobberMemory();
  }
  engine::Engine::Reset();
}

engine::Routine Tick(int* counter) {
  for (;;) {
    co_yield nullptr;
    ++*counter;
  }
}

struct Host : engine::MonoBehaviour {};

void EngineRoutines(benchmark::State& state) {
  engine::Engine::Reset();
  int counter = 0;
  for (int i = 0; i < kRoutines; ++i) {
    engine::GameObject::Create("Host")->AddComponent<Host>()->StartCoroutine(Tick(&counter));
  }
  engine::Engine::Step(kFrameTime);
  for (auto _ : state) engine::Engine::Step(kFrameTime);
  benchmark::DoNotOptimize(counter);
  engine::Engine::Reset();
}

void PlainCallbacks(benchmark::State& state) {
  int counter = 0;
  std::vector<std::function<void()>> callbacks;
  for (int i = 0; i < kRoutines; ++i) callbacks.emplace_back([&counter] { ++counter; });
  for (auto _ : state) {
    for (auto& callback : callbacks) callback();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(counter);
}

BENCHMARK(ComponentFrame);
BENCHMARK(BareVirtualLoop);
BENCHMARK(EngineRoutines);
BENCHMARK(PlainCallbacks);

class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

void PrintPair(const RecordingReporter& reporter, const std::string& engine, const std::string& plain) {
  auto found = reporter.times.find(engine);
  auto base = reporter.times.find(plain);
  if (found == reporter.times.end() || base == reporter.times.end() || base->second <= 0.0) return;
  std::printf("%-16s %12.0f ns   %-16s %12.0f ns   ratio %.2f\n", engine.c_str(), found->second, plain.c_str(),
              base->second, found->second / base->second);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintPair(reporter, "ComponentFrame", "BareVirtualLoop");
  PrintPair(reporter, "EngineRoutines", "PlainCallbacks");
  benchmark::Shutdown();
  return 0;
}
