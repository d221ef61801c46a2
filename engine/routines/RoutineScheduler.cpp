#include "engine/routines/RoutineScheduler.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Scaled time may reach a due time a hair late after summing float frame times.
constexpr double kTimeTolerance = 1e-5;
// How many entries ahead of the one it resumes a pass asks for a routine's frame.
constexpr std::ptrdiff_t kLookAhead = 8;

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

// What a pass reads of a routine, apart from the rest of its record so that a pass walks one
// dense array in start order: a routine that is not due costs no look at its frame or record, and
// a due one touches only its frame. Sixteen bytes, four to a cache line: the due time of a timed
// wait, which few routines have, sits in the array beside it (_until). The wait is copied from the
// frame after each resume.
struct RoutineScheduler::Running {
  // The bits of `flags`. A routine that a pass of its segment may resume has only its segment's
  // bit (or none), so the common case costs the pass one compare.
  enum Flag : std::uint8_t {
    kLateUpdate = 1 << 0,
    // Ended during a pass: a hole until the pass is over.
    kEnded = 1 << 1,
    // Stopped while running (its kind is Resuming): ending it then would pull the frame from
    // under the running code, so it ends as it suspends.
    kKillRequested = 1 << 2,
    // What the owner allowed at its last change.
    kOwnerGone = 1 << 3,
    kOwnerPaused = 1 << 4,
    // Suspended on WaitForEndOfFrame, so the end-of-frame pass need not read every frame.
    kAtEndOfFrame = 1 << 5,
  };

  static std::uint8_t SegmentFlag(Segment segment) { return segment == Segment::LateUpdate ? kLateUpdate : 0; }

  bool Has(Flag flag) const { return (flags & flag) != 0; }
  bool resuming() const { return kind == RoutineWait::Kind::Resuming; }
  // The kind and the flags in one: a pass tells the most common entry (on NextFrame, nothing
  // flagged) with one compare.
  static std::uint16_t KindAndFlags(RoutineWait::Kind kind, std::uint8_t flags) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(kind) | flags << 8);
  }
  std::uint16_t kindAndFlags() const {
    std::uint16_t both;
    std::memcpy(&both, reinterpret_cast<const std::byte*>(this) + offsetof(Running, kind), sizeof both);
    return both;
  }
  // The kind, the flags and the frame (with the zeros between) as one word: a pass tells the
  // common routine, back on NextFrame since the last frame with nothing flagged, with one compare,
  // and marks it running and waiting again with one store each.
  static std::uint64_t State(RoutineWait::Kind kind, std::uint8_t flags, int frame) {
    return std::uint64_t{KindAndFlags(kind, flags)} | std::uint64_t{static_cast<std::uint32_t>(frame)} << 32;
  }
  std::uint64_t state() const {
    std::uint64_t word;
    std::memcpy(&word, reinterpret_cast<const std::byte*>(this) + offsetof(Running, kind), sizeof word);
    return word;
  }
  void SetState(std::uint64_t word) {
    std::memcpy(reinterpret_cast<std::byte*>(this) + offsetof(Running, kind), &word, sizeof word);
  }
  void Set(Flag flag, bool on) { flags = on ? flags | flag : flags & ~flag; }
  Segment segment() const { return Has(kLateUpdate) ? Segment::LateUpdate : Segment::Update; }

  // Empty once the routine has ended.
  Routine::Handle handle;
  // What the routine waits for, or Resuming while it runs.
  RoutineWait::Kind kind = RoutineWait::Kind::Start;
  // Right after `kind`, for kindAndFlags.
  std::uint8_t flags = 0;
  // Always zero, inside the state word.
  std::uint16_t spare = 0;
  // The frame in which the wait began; only later frames may end it.
  int frame = -1;
};

struct RoutineScheduler::Task {
  std::shared_ptr<RoutineState> state;
  RoutineOwner owner;
  // Routines awaited directly: they are part of this one and end with it.
  std::vector<std::shared_ptr<RoutineState>> children;
  // Where the routine's entries sit in _running and _tasks.
  std::size_t index = 0;
  // The object whose changes this routine follows, if any.
  ObjectHandle watched;
};

namespace {

std::vector<RoutineScheduler*>& Schedulers() {
  static auto* schedulers = new std::vector<RoutineScheduler*>;
  return *schedulers;
}

}  // namespace

RoutineScheduler::RoutineScheduler() {
  static_assert(sizeof(Running) <= 16);
  static_assert(offsetof(Running, flags) == offsetof(Running, kind) + 1 && std::endian::native == std::endian::little);
  static_assert(offsetof(Running, spare) == offsetof(Running, kind) + 2 && offsetof(Running, frame) == offsetof(Running, kind) + 4);
  Schedulers().push_back(this);
}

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
    Running& running = _running[task->index];
    running.Set(Running::kOwnerGone, !Alive(*task));
    running.Set(Running::kOwnerPaused, Paused(*task));
  }
}

void RoutineScheduler::Watch(Task& task) {
  GameObject* object = nullptr;
  if (task.owner.mode == RoutineOwner::Mode::StopOnDeactivate) {
    if (Component* component = task.owner.component.get()) object = component->gameObject();
  } else if (task.owner.mode != RoutineOwner::Mode::None) {
    object = task.owner.object.get();
  }
  Running& running = _running[task.index];
  running.Set(Running::kOwnerGone, !Alive(task));
  running.Set(Running::kOwnerPaused, Paused(task));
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
  task->state = std::make_shared<RoutineState>();
  task->state->task = task.get();
  task->owner = owner;
  task->index = _tasks.size();
  Task& added = *task;
  _tasks.push_back(std::move(task));
  _running.push_back({.handle = handle, .kind = RoutineWait::Kind::Start, .flags = Running::SegmentFlag(segment), .frame = -1});
  _until.push_back(0.0);
  Watch(added);
  Coroutine started(added.state);
  if (!_running[added.index].Has(Running::kOwnerPaused)) Resume(added.index);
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

bool RoutineScheduler::Ready(std::size_t index) const {
  const Running& running = _running[index];
  bool later = Time::frameCount() > running.frame;
  switch (running.kind) {
    case RoutineWait::Kind::Start:
      return true;
    case RoutineWait::Kind::NextFrame:
      return later;
    case RoutineWait::Kind::ScaledTime:
      return later && Time::timeAsDouble() + kTimeTolerance >= _until[index];
    case RoutineWait::Kind::RealTime:
      return later && Time::unscaledTimeAsDouble() + kTimeTolerance >= _until[index];
    case RoutineWait::Kind::Until:
      return later && running.handle.promise().detail->predicate();
    case RoutineWait::Kind::While:
      return later && !running.handle.promise().detail->predicate();
    case RoutineWait::Kind::Routine:
      return running.handle.promise().detail->routine->done;
    case RoutineWait::Kind::Operation:
      return running.handle.promise().detail->operation->isDone();
    case RoutineWait::Kind::EndOfFrame:
    case RoutineWait::Kind::Child:
    case RoutineWait::Kind::Finished:
    case RoutineWait::Kind::Resuming:
      return false;
  }
  return false;
}

// Called as the routine suspends. Field by field: the routine has just written them one by one,
// and one wide load of them would wait for those writes to reach the cache.
inline void RoutineScheduler::Suspended(std::size_t index, const RoutineWait& wait) {
  Running& running = _running[index];
  running.kind = wait.kind;
  running.frame = Time::frameCount();
  if (wait.kind == RoutineWait::Kind::ScaledTime || wait.kind == RoutineWait::Kind::RealTime) {
    _until[index] = wait.until;
  }
}

// Out of line: inlined, it would take the registers the pass keeps for the common case.
[[gnu::noinline]] bool RoutineScheduler::Due(std::size_t index, Segment segment) {
  const Running& running = _running[index];
  const std::uint8_t free = Running::SegmentFlag(segment);
  if (running.flags != free) {
    const std::uint8_t passedBy = running.flags & (Running::kLateUpdate | Running::kEnded);
    if (passedBy != free || running.resuming() || running.Has(Running::kOwnerPaused)) return false;
    if (running.Has(Running::kOwnerGone)) {
      Kill(*_tasks[index]);
      return false;
    }
  }
  if (!Ready(index)) return false;
  ForgetWait(index);
  return true;
}

void RoutineScheduler::ForgetWait(std::size_t index) {
  if (RoutineWaitDetail* detail = _running[index].handle.promise().detail.get()) detail->ClearWait();
}

inline void RoutineScheduler::Resume(std::size_t index) {
  Routine::Handle handle = _running[index].handle;
  _running[index].kind = RoutineWait::Kind::Resuming;
  handle.resume();
  // Routines started meanwhile may have moved the entries.
  Running& running = _running[index];
  const RoutineWait& wait = handle.promise().wait;
  // The most common wait needs no follow-up: the pass stays lean for it.
  if (wait.kind == RoutineWait::Kind::NextFrame && !running.Has(Running::kKillRequested)) {
    running.kind = RoutineWait::Kind::NextFrame;
    running.frame = Time::frameCount();
    return;
  }
  AfterResume(index);
}

void RoutineScheduler::AfterResume(std::size_t index) {
  Routine::Handle handle = _running[index].handle;
  Routine::promise_type& promise = handle.promise();
  RoutineWait& wait = promise.wait;
  for (;;) {
    Running* running = &_running[index];
    if (promise.failed()) {
      LogFailure(promise.detail->exception);
      break;
    }
    if (running->Has(Running::kKillRequested) || handle.done()) break;
    if (wait.kind == RoutineWait::Kind::Child) {
      Task& task = *_tasks[index];
      Coroutine nested = Launch(std::move(promise.detail->child), task.owner, running->segment());
      running = &_running[index];
      if (running->Has(Running::kKillRequested)) break;
      // A nested routine that finished at once is just a call: go straight on.
      if (!nested.IsRunning()) {
        handle.resume();
        continue;
      }
      task.children.push_back(nested.state());
      wait.kind = RoutineWait::Kind::Routine;
      promise.detail->routine = nested.state();
    }
    if (wait.kind == RoutineWait::Kind::Routine) {
      std::weak_ptr<RoutineState> waiter = _tasks[index]->state;
      promise.detail->routine->onEnd.push_back([this, waiter] {
        if (auto state = waiter.lock()) Wake(state);
      });
    }
    if (wait.kind == RoutineWait::Kind::EndOfFrame) {
      running->Set(Running::kAtEndOfFrame, true);
      ++_endOfFrameWaiters;
    }
    Suspended(index, wait);
    return;
  }
  End(*_tasks[index]);
}

void RoutineScheduler::Wake(const std::shared_ptr<RoutineState>& state) {
  auto* task = static_cast<Task*>(state->task);
  if (!task) return;
  const Running& running = _running[task->index];
  if (running.kind != RoutineWait::Kind::Routine || !running.handle.promise().detail->routine->done) return;
  if (running.Has(Running::kOwnerGone)) {
    Kill(*task);
    return;
  }
  // A paused routine finds the awaited one done at its next pass.
  if (running.Has(Running::kOwnerPaused)) return;
  ForgetWait(task->index);
  Resume(task->index);
}

void RoutineScheduler::Kill(Task& task) {
  Running& running = _running[task.index];
  if (running.resuming()) {
    running.Set(Running::kKillRequested, true);
    return;
  }
  End(task);
}

void RoutineScheduler::End(Task& task) {
  Unwatch(task);
  std::unique_ptr<Task> owned = std::move(_tasks[task.index]);
  Running& running = _running[task.index];
  Routine::Handle handle = std::exchange(running.handle, {});
  if (running.Has(Running::kAtEndOfFrame)) --_endOfFrameWaiters;
  running.flags = Running::kEnded;
  ++_holes;
  std::shared_ptr<RoutineState> state = owned->state;
  state->done = true;
  state->task = nullptr;
  handle.destroy();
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
    if (task && !_running[i].Has(Running::kKillRequested) && task->owner.object.get() == &object) {
      Kill(*task);
      ++stopped;
    }
  }
  return stopped;
}

void RoutineScheduler::RunPass(Segment segment) {
  ++_passes;
  const int frame = Time::frameCount();
  const std::uint8_t free = Running::SegmentFlag(segment);
  const std::uint16_t nextFrame = Running::KindAndFlags(RoutineWait::Kind::NextFrame, free);
  // The common routine's states before and after its resume; while it runs, its kind is Resuming.
  const std::uint64_t due = Running::State(RoutineWait::Kind::NextFrame, free, frame - 1);
  const std::uint64_t waiting = Running::State(RoutineWait::Kind::NextFrame, free, frame);
  constexpr std::uint64_t kResuming =
      static_cast<std::uint8_t>(RoutineWait::Kind::NextFrame) ^ static_cast<std::uint8_t>(RoutineWait::Kind::Resuming);
  // In start order: routines started meanwhile are appended and seen too, but not yet ready.
  // The walk keeps where the entries lie and checks after each resume that they are still there:
  // reading the place from the vector instead would make every later entry wait until the
  // routine's last stores are known to miss the vector.
  Running* begin = _running.data();
  Running* end = begin + _running.size();
  // The entry at the same index once the entries may have moved or grown.
  auto refind = [&](const Running* running) {
    const std::ptrdiff_t index = running - begin;
    begin = _running.data();
    end = begin + _running.size();
    return begin + index;
  };
  for (Running* running = begin; running < end; ++running) {
    const auto index = [&] { return static_cast<std::size_t>(running - begin); };
    if (running->state() != due) [[unlikely]] {
      if (running->kindAndFlags() == nextFrame ? frame > running->frame : Due(index(), segment)) Resume(index());
      running = refind(running);
      continue;
    }
    // The frames lie apart from the entries: ask for a later one while this one runs.
    if (end - running > kLookAhead) __builtin_prefetch(running[kLookAhead].handle.address());
    const Routine::Handle handle = running->handle;
    running->SetState(due ^ kResuming);
    handle.resume();
    if (_running.data() != begin || _running.data() + _running.size() != end) [[unlikely]] running = refind(running);
    // One stopped or flagged meanwhile has its state changed.
    if (running->state() != (due ^ kResuming) || handle.promise().wait.kind != RoutineWait::Kind::NextFrame) [[unlikely]] {
      AfterResume(index());
      running = refind(running);
      continue;
    }
    running->SetState(waiting);
  }
  if (--_passes == 0) CloseHoles();
}

void RoutineScheduler::RunEndOfFrame() {
  if (_endOfFrameWaiters == 0) return;
  ++_passes;
  for (std::size_t i = 0; i < _running.size(); ++i) {
    Running& running = _running[i];
    if (!running.Has(Running::kAtEndOfFrame) || running.resuming()) continue;
    if (running.handle.promise().detail->endOfFramePass >= RoutineClock::endOfFramePass) continue;
    if (running.Has(Running::kOwnerGone)) {
      Kill(*_tasks[i]);
      continue;
    }
    if (running.Has(Running::kOwnerPaused)) continue;
    running.Set(Running::kAtEndOfFrame, false);
    --_endOfFrameWaiters;
    ForgetWait(i);
    Resume(i);
  }
  if (--_passes == 0) CloseHoles();
}

std::size_t RoutineScheduler::count() const { return _tasks.size() - _holes; }

void RoutineScheduler::CloseHoles() {
  if (_holes == 0) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _tasks.size(); ++i) {
    if (!_tasks[i]) continue;
    _tasks[i]->index = kept;
    _running[kept] = _running[i];
    _until[kept] = _until[i];
    _tasks[kept++] = std::move(_tasks[i]);
  }
  _tasks.resize(kept);
  _running.resize(kept);
  _until.resize(kept);
  _holes = 0;
}

void RoutineScheduler::Clear() {
  std::vector<std::unique_ptr<Task>> tasks;
  std::vector<Running> running;
  tasks.swap(_tasks);
  running.swap(_running);
  _until.clear();
  _holes = 0;
  _endOfFrameWaiters = 0;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (!tasks[i]) continue;
    Unwatch(*tasks[i]);
    tasks[i]->state->done = true;
    tasks[i]->state->task = nullptr;
    tasks[i]->state->onEnd.clear();
    running[i].handle.destroy();
  }
}

}  // namespace engine
