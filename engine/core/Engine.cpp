/*
 * Runs the frame as one fixed sequence of calls and lets other parts join in through hooks, which
 * share a single list sorted by order whatever their point. Step and Reset pick out the hooks of
 * one point through RunHooks, while AddHook and RemoveHook swap in a changed copy of the list.
 * Validate combines the world's own check with the added ones.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routines/DelayedCalls.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Timing.h"

namespace engine {
namespace {

struct Hook {
  int handle;
  EngineHook point;
  int order;
  std::function<void()> run;
};

struct Hooks {
  // Replaced, never changed in place: a frame holds the list it started with while hooks add or
  // remove hooks, and a frame where nothing changed copies nothing.
  std::shared_ptr<const std::vector<Hook>> list = std::make_shared<const std::vector<Hook>>();
  int nextHandle = 1;
  std::vector<std::function<bool()>> checks;
};

Hooks& AllHooks() {
  static Hooks hooks;
  return hooks;
}

// Holding the pointer keeps this list alive while hooks change the current one. A hook added
// during the pass waits for the next pass, and one removed during it still runs this time.
void RunHooks(EngineHook point) {
  std::shared_ptr<const std::vector<Hook>> hooks = AllHooks().list;
  for (const Hook& hook : *hooks) {
    if (hook.point == point) hook.run();
  }
}

}  // namespace

void Engine::Step(float deltaTime) {
  World& world = World::Get();
  RoutineScheduler& routines = RoutineScheduler::ComponentRoutines();
  RoutineScheduler& timing = Timing::scheduler();

  Time::BeginFrame(deltaTime);
  // Time has already advanced here, so pollers and completions run within the new frame's time.
  Dispatcher::RunFrameStart();
  SceneManager::ApplyPendingLoad();
  world.RunStarts();
  RunHooks(EngineHook::Physics);
  world.RunUpdates();
  routines.RunPass(Segment::Update);
  timing.RunPass(Segment::Update);
  DelayedCalls::Run();
  RunHooks(EngineHook::Tweens);
  world.RunLateUpdates();
  timing.RunPass(Segment::LateUpdate);
  RunHooks(EngineHook::Draw);
  ++RoutineClock::endOfFramePass;
  routines.RunEndOfFrame();
  timing.RunEndOfFrame();
  // Destroys are flushed only after the last routines of the frame have run.
  world.FlushDestroys();
  world.CloseHoles();
  world.EmptyGraveyard();
}

void Engine::Reset() {
  RoutineScheduler::ComponentRoutines().Clear();
  Timing::scheduler().Clear();
  DelayedCalls::Clear();
  World::Get().Clear();
  SceneManager::Reset();
  Prefabs::Reset();
  Time::Reset();
  Random::InitState(0);
  Application::ResetState();
  Dispatcher::Reset();
  // Runs last, so that a hook clearing its own lists finds the world and the routines already
  // cleared.
  RunHooks(EngineHook::Reset);
}

int Engine::AddHook(EngineHook hook, std::function<void()> run, int order) {
  Hooks& hooks = AllHooks();
  int handle = hooks.nextHandle++;
  Hook added{handle, hook, order, std::move(run)};
  auto list = std::make_shared<std::vector<Hook>>(*hooks.list);
  // After every hook of the same or a lower order: stable by order, then by age.
  auto at = std::upper_bound(list->begin(), list->end(), order,
                             [](int value, const Hook& existing) { return value < existing.order; });
  // With orders 0, 0, 5 in the list, a new hook of order 0 goes in at index 2, and one of order 5
  // at the end.
  list->insert(at, std::move(added));
  hooks.list = std::move(list);
  return handle;
}

void Engine::RemoveHook(int handle) {
  Hooks& hooks = AllHooks();
  auto list = std::make_shared<std::vector<Hook>>(*hooks.list);
  std::erase_if(*list, [handle](const Hook& hook) { return hook.handle == handle; });
  hooks.list = std::move(list);
}

void Engine::AddCheck(std::function<bool()> check) { AllHooks().checks.push_back(std::move(check)); }

bool Engine::Validate() {
#ifdef NDEBUG
  return true;
#else
  bool valid = World::Get().Validate();
  // check() stands before valid because && stops at the first false: the other way round, one
  // failure would keep the remaining checks from running and logging.
  for (const auto& check : AllHooks().checks) valid = check() && valid;
  return valid;
#endif
}

}  // namespace engine
