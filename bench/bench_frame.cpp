// Frame costs of the engine against the plain C++ they stand in for: a frame of components with
// Update against a bare loop of virtual calls over the same objects, and 1,000 engine routines
// resuming every frame against 1,000 plain callbacks doing the same work (each nudges its own
// object's transform). Each figure is the median of five repetitions; the routines' ratio is
// printed against its aim.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/MedianReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/RoutineScheduler.h"

namespace {

using engine::Vector3;

constexpr int kComponents = 10000;
constexpr int kRoutines = 1000;
constexpr float kFrameTime = 1.0f / 30.0f;
const Vector3 kNudge(0.01f, 0.0f, 0.0f);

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

void NudgeOnce(const engine::Ref<engine::Transform>& host) {
  if (engine::Transform* transform = host.get()) transform->SetLocalPosition(transform->localPosition() + kNudge);
}

engine::Routine Nudge(engine::Ref<engine::Transform> host) {
  for (;;) {
    co_yield nullptr;
    NudgeOnce(host);
  }
}

struct Host : engine::MonoBehaviour {};

std::vector<engine::Transform*> SpawnHosts() {
  engine::Engine::Reset();
  std::vector<engine::Transform*> hosts;
  for (int i = 0; i < kRoutines; ++i) hosts.push_back(engine::GameObject::Create("Host")->transform());
  return hosts;
}

// The routines' part of the frame: the pass that resumes them.
void EngineRoutines(benchmark::State& state) {
  for (engine::Transform* host : SpawnHosts()) host->gameObject()->AddComponent<Host>()->StartCoroutine(Nudge(host));
  engine::Engine::Step(kFrameTime);
  engine::RoutineScheduler& routines = engine::RoutineScheduler::ComponentRoutines();
  for (auto _ : state) {
    engine::Engine::Step(kFrameTime);
    benchmark::DoNotOptimize(routines.count());
  }
  engine::Engine::Reset();
}

void PlainCallbacks(benchmark::State& state) {
  std::vector<std::function<void()>> callbacks;
  for (engine::Transform* host : SpawnHosts()) {
    callbacks.emplace_back([ref = engine::Ref<engine::Transform>(host)] { NudgeOnce(ref); });
  }
  for (auto _ : state) {
    for (auto& callback : callbacks) callback();
    benchmark::ClobberMemory();
  }
  engine::Engine::Reset();
}

void Repeated(benchmark::internal::Benchmark* benchmark) {
  benchmark->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(ComponentFrame)->Apply(Repeated);
BENCHMARK(BareVirtualLoop)->Apply(Repeated);
BENCHMARK(EngineRoutines)->Apply(Repeated);
BENCHMARK(PlainCallbacks)->Apply(Repeated);

// The engine's median against the plain one, with both printed; -1 when either did not run.
double Ratio(const MedianReporter& reporter, const std::string& engine, const std::string& plain) {
  const double found = reporter.Median(engine);
  const double base = reporter.Median(plain);
  if (found < 0.0 || base <= 0.0) return -1.0;
  std::printf("%s %.0f ns, %s %.0f ns\n", engine.c_str(), found, plain.c_str(), base);
  return found / base;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter(MedianReporter::Clock::Cpu);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (double ratio = Ratio(reporter, "ComponentFrame", "BareVirtualLoop"); ratio >= 0.0) {
    std::printf("10,000 Updates against a bare virtual loop: ratio %.2f (no aim)\n", ratio);
  }
  if (double ratio = Ratio(reporter, "EngineRoutines", "PlainCallbacks"); ratio >= 0.0) {
    std::printf("1,000 routines against plain callbacks: ratio %.2f (aim: 2.00 or less)\n", ratio);
  }
  benchmark::Shutdown();
  return 0;
}
