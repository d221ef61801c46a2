#include "engine/routines/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Scaled time may reach a due time a hair late after summing float frame times.
constexpr double kTimeTolerance = 1e-5;

void LogFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    Debug::LogError(std::string("A routine stopped on an error: ") + error.what());
  } catch (...) {
    Debug::LogError("A routine stopped on an error.");
  }
}

}  // namespace

struct RoutineScheduler::Task {
  Routine::Handle handle;
  std::shared_ptr<RoutineState> state;
  RoutineOwner owner;
  Segment segment = Segment::Update;
  // Routines awaited directly: they are part of this one and end with it.
  std::vector<std::shared_ptr<RoutineState>> children;
  std::size_t index = 0;
  // The object whose changes this routine follows, if any, and what they allowed last.
  ObjectHandle watched;
  bool ownerAlive = true;
  bool ownerPaused = false;
  // Inside Resume: ending it now would pull the frame from under the running code.
  bool busy = false;
  // Suspended on WaitForEndOfFrame, so the end-of-frame pass need not read every routine.
  bool atEndOfFrame = false;
  bool killRequested = false;
};

namespace {

std::vector<RoutineScheduler*>& Schedulers() {
  static auto* schedulers = new std::vector<RoutineScheduler*>;
  return *schedulers;
}

}  // namespace

RoutineScheduler::RoutineScheduler() { Schedulers().push_back(this); }
RoutineScheduler::~RoutineScheduler() {
  Clear();
  std::erase(Schedulers(), this);
}

void RoutineScheduler::OwnerChanged(const GameObject& object) {
  for (RoutineScheduler* scheduler : Schedulers()) scheduler->Recheck(object);
}

void RoutineScheduler::Recheck(const GameObject& object) {
  auto found = _watched.find(object.handle());
  if (found == _watched.end()) return;
  for (Task* task : found->second) {
    task->ownerAlive = Alive(*task);
    task->ownerPaused = Paused(*task);
  }
}

void RoutineScheduler::Watch(Task& task) {
  GameObject* object = nullptr;
  if (task.owner.mode == RoutineOwner::Mode::StopOnDeactivate) {
    if (Component* component = task.owner.component.get()) object = component->gameObject();
  } else if (task.owner.mode != RoutineOwner::Mode::None) {
    object = task.owner.object.get();
  }
  task.ownerAlive = Alive(task);
  task.ownerPaused = Paused(task);
  if (!object) return;
  task.watched = object->handle();
  ++object->_routineWatchers;
  _watched[task.watched].push_back(&task);
}

void RoutineScheduler::Unwatch(Task& task) {
  if (task.watched == ObjectHandle{}) return;
  if (auto* object = static_cast<GameObject*>(ObjectRegistry::Resolve(task.watched))) --object->_routineWatchers;
  auto found = _watched.find(task.watched);
  if (found != _watched.end()) {
    std::erase(found->second, &task);
    if (found->second.empty()) _watched.erase(found);
  }
  task.watched = {};
}

RoutineScheduler& RoutineScheduler::ComponentRoutines() {
  // Never destroyed, like the object store the routines' owners live in.
  static auto* scheduler = new RoutineScheduler;
  return *scheduler;
}

Coroutine RoutineScheduler::Start(Routine routine, RoutineOwner owner, Segment segment) {
  return Launch(std::move(routine), owner, segment);
}

Coroutine RoutineScheduler::Launch(Routine routine, const RoutineOwner& owner, Segment segment) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  auto task = std::make_unique<Task>();
  task->handle = handle;
  task->state = std::make_shared<RoutineState>();
  task->state->task = task.get();
  task->owner = owner;
  task->segment = segment;
  task->index = _tasks.size();
  Task& added = *task;
  _tasks.push_back(std::move(task));
  Watch(added);
  Coroutine started(added.state);
  if (!added.ownerPaused) Resume(added);
  return started;
}

bool RoutineScheduler::Alive(const Task& task) const {
  const RoutineOwner& owner = task.owner;
  switch (owner.mode) {
    case RoutineOwner::Mode::None:
      return true;
    case RoutineOwner::Mode::StopOnDeactivate: {
      const Component* component = owner.component.get();
      // The component's check covers its object and the objects above.
      if (!component || component->isDestroyPending()) return false;
      const GameObject* object = component->gameObject();
      return object->activeInHierarchy() && object->deactivationCount() == owner.deactivations;
    }
    case RoutineOwner::Mode::PauseWhileInactive:
    case RoutineOwner::Mode::RunWhileInactive: {
      const GameObject* object = owner.object.get();
      return object && !object->isDestroyPending();
    }
  }
  return false;
}

bool RoutineScheduler::Paused(const Task& task) const {
  if (task.owner.mode != RoutineOwner::Mode::PauseWhileInactive) return false;
  const GameObject* object = task.owner.object.get();
  return object && !object->activeInHierarchy();
}

bool RoutineScheduler::Ready(const Task& task) const {
  const RoutineWait& wait = task.handle.promise().wait;
  bool later = Time::frameCount() > wait.frame;
  switch (wait.kind) {
    case RoutineWait::Kind::Start:
      return true;
    case RoutineWait::Kind::NextFrame:
      return later;
    case RoutineWait::Kind::ScaledTime:
      return later && Time::timeAsDouble() + kTimeTolerance >= wait.until;
    case RoutineWait::Kind::RealTime:
      return later && Time::unscaledTimeAsDouble() + kTimeTolerance >= wait.until;
    case RoutineWait::Kind::Until:
      return later && wait.predicate();
    case RoutineWait::Kind::While:
      return later && !wait.predicate();
    case RoutineWait::Kind::Routine:
      return wait.routine->done;
    case RoutineWait::Kind::Operation:
      return wait.operation->isDone();
    case RoutineWait::Kind::EndOfFrame:
    case RoutineWait::Kind::Child:
      return false;
  }
  return false;
}

void RoutineScheduler::Resume(Task& task) {
  if (task.atEndOfFrame) {
    task.atEndOfFrame = false;
    --_endOfFrameWaiters;
  }
  task.busy = true;
  for (;;) {
    task.handle.resume();
    Routine::promise_type& promise = task.handle.promise();
    if (promise.exception) {
      LogFailure(promise.exception);
      break;
    }
    if (task.killRequested || task.handle.done()) break;
    if (promise.wait.kind == RoutineWait::Kind::Child) {
      Coroutine nested = Launch(std::move(promise.child), task.owner, task.segment);
      if (task.killRequested) break;
      // A nested routine that finished at once is just a call: go straight on.
      if (!nested.IsRunning()) continue;
      task.children.push_back(nested.state());
      promise.wait.kind = RoutineWait::Kind::Routine;
      promise.wait.routine = nested.state();
    }
    if (promise.wait.kind == RoutineWait::Kind::Routine) {
      std::weak_ptr<RoutineState> waiter = task.state;
      promise.wait.routine->onEnd.push_back([this, waiter] {
        if (auto state = waiter.lock()) Wake(state);
      });
    }
    if (promise.wait.kind == RoutineWait::Kind::EndOfFrame) {
      task.atEndOfFrame = true;
      ++_endOfFrameWaiters;
    }
    task.busy = false;
    return;
  }
  task.busy = false;
  End(task);
}

void RoutineScheduler::Wake(const std::shared_ptr<RoutineState>& state) {
  auto* task = static_cast<Task*>(state->task);
  if (!task || task->busy) return;
  const RoutineWait& wait = task->handle.promise().wait;
  if (wait.kind != RoutineWait::Kind::Routine || !wait.routine->done) return;
  if (!task->ownerAlive) {
    Kill(*task);
    return;
  }
  // A paused routine finds the awaited one done at its next pass.
  if (!task->ownerPaused) Resume(*task);
}

void RoutineScheduler::Kill(Task& task) {
  if (task.busy) {
    task.killRequested = true;
    return;
  }
  End(task);
}

void RoutineScheduler::End(Task& task) {
  Unwatch(task);
  std::unique_ptr<Task> owned = std::move(_tasks[task.index]);
  ++_holes;
  if (owned->atEndOfFrame) --_endOfFrameWaiters;
  std::shared_ptr<RoutineState> state = owned->state;
  state->done = true;
  state->task = nullptr;
  owned->handle.destroy();
  for (const auto& child : owned->children) {
    if (child->task) Kill(*static_cast<Task*>(child->task));
  }
  owned.reset();
  std::vector<std::function<void()>> waiters;
  waiters.swap(state->onEnd);
  for (auto& waiter : waiters) waiter();
}

void RoutineScheduler::Stop(const Coroutine& routine) {
  if (routine.state() && routine.state()->task) Kill(*static_cast<Task*>(routine.state()->task));
}

void RoutineScheduler::StopOwnedBy(const Component& component) {
  for (std::size_t i = 0; i < _tasks.size(); ++i) {
    Task* task = _tasks[i].get();
    if (task && task->owner.component.get() == &component) Kill(*task);
  }
}

int RoutineScheduler::StopBoundTo(const GameObject& object) {
  int stopped = 0;
  for (std::size_t i = 0; i < _tasks.size(); ++i) {
    Task* task = _tasks[i].get();
    if (task && !task->killRequested && task->owner.object.get() == &object) {
      Kill(*task);
      ++stopped;
    }
  }
  return stopped;
}

void RoutineScheduler::RunPass(Segment segment) {
  ++_passes;
  // By index: routines started meanwhile are appended and seen too, but not yet ready.
  for (std::size_t i = 0; i < _tasks.size(); ++i) {
    Task* task = _tasks[i].get();
    if (!task || task->busy || task->segment != segment) continue;
    if (!task->ownerAlive) {
      Kill(*task);
      continue;
    }
    if (!task->ownerPaused && Ready(*task)) Resume(*task);
  }
  if (--_passes == 0) CloseHoles();
}

void RoutineScheduler::RunEndOfFrame() {
  if (_endOfFrameWaiters == 0) return;
  ++_passes;
  for (std::size_t i = 0; i < _tasks.size(); ++i) {
    Task* task = _tasks[i].get();
    if (!task || task->busy || !task->atEndOfFrame) continue;
    if (task->handle.promise().wait.endOfFramePass >= RoutineClock::endOfFramePass) continue;
    if (!task->ownerAlive) {
      Kill(*task);
      continue;
    }
    if (!task->ownerPaused) Resume(*task);
  }
  if (--_passes == 0) CloseHoles();
}

std::size_t RoutineScheduler::count() const { return _tasks.size() - _holes; }

void RoutineScheduler::CloseHoles() {
  if (_holes == 0) return;
  std::size_t kept = 0;
  for (auto& task : _tasks) {
    if (!task) continue;
    task->index = kept;
    _tasks[kept++] = std::move(task);
  }
  _tasks.resize(kept);
  _holes = 0;
}

void RoutineScheduler::Clear() {
  std::vector<std::unique_ptr<Task>> tasks;
  tasks.swap(_tasks);
  _holes = 0;
  _endOfFrameWaiters = 0;
  for (auto& task : tasks) {
    if (!task) continue;
    Unwatch(*task);
    task->state->done = true;
    task->state->task = nullptr;
    task->state->onEnd.clear();
    task->handle.destroy();
  }
}

}  // namespace engine
