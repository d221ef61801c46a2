#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FetchLines.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// How many live tweens Warm readies at once: enough waits on memory to overlap, few enough that
// what arrives is still in the nearest cache when its tween steps.
constexpr std::size_t kWarmBatch = 32;
// What a step reads of a tween's block: the timeline, then the tweener built into it.
constexpr std::size_t kTweenBytes = 256;
// The lines of it that are loaded as well: measured on the match, a good share of the prefetched
// lines were not there yet when the step read them. Every tween state is longer than the last of
// these lines' start, so the loads stay inside the block.
constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kTweenLoaded = 192;
static_assert(sizeof(TweenState) > kTweenLoaded - kCacheLine);

// Reads one byte and throws it away. A load where a prefetch would do: measured on the match,
// prefetching the targets saved next to nothing (a prefetch may be dropped, as on an address that
// has left the page cache), loading them saved a quarter of the step.
void Touch(const void* at) {
  const char byte = *static_cast<const volatile char*>(at);
  asm volatile("" : : "r"(byte));
}

}  // namespace

TweenManager::TweenManager() {
  // Registered by the first use of tweens; the hooks outlive engine resets.
  Engine::AddHook(EngineHook::Tweens, [this] { Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
  Engine::AddHook(EngineHook::Reset, [this] { Clear(); });
  Engine::AddCheck([this] { return Validate(); });
}

TweenManager::Scope::~Scope() {
  if (--_manager._depth == 0) _manager.Collect();
}

TweenHandle TweenManager::Add(std::unique_ptr<TweenState> tween) {
  std::uint32_t slot;
  if (!_freeSlots.empty()) {
    slot = _freeSlots.back();
    _freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(_slots.size());
    _slots.emplace_back();
  }
  TweenHandle handle{slot, _slots[slot].generation};
  tween->handle = handle;
  _slots[slot].tween = std::move(tween);
  _live.push_back(handle);
  return handle;
}

TweenState* TweenManager::Find(TweenHandle handle) const {
  if (handle.slot >= _slots.size()) return nullptr;
  const Slot& slot = _slots[handle.slot];
  if (slot.generation != handle.generation || !slot.tween || slot.tween->killed || slot.tween->vanished) return nullptr;
  return slot.tween.get();
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
  Scope scope(*this);
  // Tweens made by callbacks during the walk join the end of the list and wait for next frame.
  // The walk keeps what still plays, in order; what a later callback ends meanwhile is dropped
  // by the next step, as nothing finds its handle.
  const std::size_t count = _live.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (i % kWarmBatch == 0) Warm(i, std::min(i + kWarmBatch, count));
    const TweenHandle handle = _live[i];
    TweenState* tween = Find(handle);
    if (!tween || tween->parent) continue;
    tween->stepped = true;
    const double time = tween->elapsed + (tween->unscaledTime ? unscaledDeltaTime : deltaTime);
    // A tween that ends now often makes the next one on its target from OnComplete (a cell's bump
    // rises, then falls), which reads the target's entry in the index: asked for now, it comes
    // while the callbacks run.
    const ObjectHandle target = _slots[handle.slot].target;
    if (target != ObjectHandle{} && target.slot < _byTarget.size() && time + kTimeEpsilon >= tween->length())
      __builtin_prefetch(&_byTarget[target.slot]);
    tween->Goto(time);
    if (tween->vanished) {
      Discard(*tween);
    } else if (tween->completed && !tween->killed) {
      Kill(*tween, false);
    }
    if (!tween->killed && !tween->parent) _live[kept++] = handle;
  }
  _live.erase(_live.begin() + static_cast<std::ptrdiff_t>(kept), _live.begin() + static_cast<std::ptrdiff_t>(count));
}

void TweenManager::Warm(std::size_t from, std::size_t to) const {
  // Each tween's step waits on its own block, on its target's entry in the object table and on
  // the field it writes, each likely gone from the cache since the last frame and each found only
  // through the one before. Asked for a batch at a time, in loops that do nothing else, the waits
  // overlap instead of following one another. Only a live target is read.
  const Object* targets[kWarmBatch];
  // The slots of the next batch, which the next call reads first: finding them reads nothing, so
  // a prefetch does for them.
  const std::size_t next = std::min(to + kWarmBatch, _live.size());
  for (std::size_t i = to; i < next; ++i) __builtin_prefetch(&_slots[_live[i].slot]);
  for (std::size_t i = from; i < to; ++i) {
    const Slot& slot = _slots[_live[i].slot];
    if (const TweenState* tween = slot.tween.get()) FetchLines(tween, kTweenBytes);
    targets[i - from] = slot.target == ObjectHandle{} ? nullptr : ObjectRegistry::Resolve(slot.target);
  }
  for (std::size_t i = from; i < to; ++i) {
    const Slot& slot = _slots[_live[i].slot];
    if (const TweenState* tween = slot.tween.get()) {
      for (std::size_t line = 0; line < kTweenLoaded; line += kCacheLine)
        Touch(reinterpret_cast<const char*>(tween) + line);
    }
    if (targets[i - from] && slot.touched != kNone)
      Touch(reinterpret_cast<const char*>(targets[i - from]) + slot.touched);
  }
}

void TweenManager::Kill(TweenState& tween, bool complete) {
  if (tween.killed) return;
  Scope scope(*this);
  if (complete && !tween.completed && tween.loops >= 0) tween.Goto(tween.length());
  if (tween.killed) return;
  // A gone target only keeps OnKill from being called: a tween with nothing to call is killed
  // without a look at the object table (a match kills a cell's tweens at most conversions).
  if (tween.vanished || (tween.callsOnKill() && tween.TargetGone())) {
    Discard(tween);
    return;
  }
  MarkKilled(tween, true);
}

void TweenManager::Complete(TweenState& tween) {
  if (tween.killed || tween.loops < 0) return;
  Scope scope(*this);
  tween.Goto(tween.length());
  if (tween.killed) return;
  if (tween.vanished) {
    Discard(tween);
  } else if (tween.completed) {
    MarkKilled(tween, true);
  }
}

void TweenManager::MarkKilled(TweenState& tween, bool callOnKill) {
  tween.killed = true;
  _dead.push_back(tween.handle);
  if (callOnKill) tween.FireKill();
  for (TweenState* nested : tween.nested()) {
    if (!nested->killed) MarkKilled(*nested, callOnKill && !nested->vanished);
  }
}

void TweenManager::Discard(TweenState& tween) { MarkKilled(tween, false); }

std::vector<TweenState*> TweenManager::LiveTopLevel() const {
  std::vector<TweenState*> out;
  for (TweenHandle handle : _live) {
    TweenState* tween = Find(handle);
    if (tween && !tween->parent) out.push_back(tween);
  }
  return out;
}

int TweenManager::KillWhere(const std::function<bool(const TweenState&)>& match, bool complete) {
  Scope scope(*this);
  int count = 0;
  for (TweenState* tween : LiveTopLevel()) {
    if (tween->killed || !match(*tween)) continue;
    Kill(*tween, complete);
    ++count;
  }
  return count;
}

void TweenManager::PushLiveOf(ObjectHandle target) {
  if (!Tied(target.slot)) return;
  for (std::uint32_t at = _byTarget[target.slot].first; at != kNone; at = _slots[at].next) {
    if (_slots[at].target != target) continue;
    TweenState* tween = _slots[at].tween.get();
    if (!tween->killed && !tween->vanished && !tween->parent) _found.push_back(tween);
  }
}

int TweenManager::KillTarget(ObjectHandle target, bool complete) {
  if (target == ObjectHandle{}) return 0;
  Scope scope(*this);
  // This call's entries, by index: callbacks may push and pop their own above them meanwhile.
  const std::size_t from = _found.size();
  PushLiveOf(target);
  int count = 0;
  for (std::size_t i = from; i < _found.size(); ++i) {
    TweenState* tween = _found[i];
    if (tween->killed) continue;
    Kill(*tween, complete);
    ++count;
  }
  _found.resize(from);
  return count;
}

int TweenManager::CompleteTarget(ObjectHandle target) {
  if (target == ObjectHandle{}) return 0;
  Scope scope(*this);
  const std::size_t from = _found.size();
  PushLiveOf(target);
  int count = 0;
  for (std::size_t i = from; i < _found.size(); ++i) {
    TweenState* tween = _found[i];
    if (tween->killed || tween->loops < 0) continue;
    Complete(*tween);
    ++count;
  }
  _found.resize(from);
  return count;
}

void TweenManager::SetTarget(TweenState& tween, ObjectHandle target) {
  if (tween.target == target) return;
  Unindex(tween);
  tween.target = target;
  _slots[tween.handle.slot].target = target;
  Index(tween);
}

void TweenManager::SetTouched(TweenHandle handle, const Object& target, const void* field) {
  const TweenState* tween = Find(handle);
  if (!tween || tween->target != target.handle()) return;
  _slots[handle.slot].touched =
      static_cast<std::uint32_t>(static_cast<const char*>(field) - reinterpret_cast<const char*>(&target));
}

void TweenManager::Index(const TweenState& tween) {
  if (tween.target == ObjectHandle{}) return;
  const std::uint32_t objectSlot = tween.target.slot;
  if (objectSlot >= _byTarget.size()) {
    _byTarget.resize(objectSlot + 1);
    _tied.resize(objectSlot / 64 + 1);
  }
  TargetList& list = _byTarget[objectSlot];
  const std::uint32_t at = tween.handle.slot;
  _slots[at].next = kNone;
  if (!Tied(objectSlot)) {
    // The first of its target's: the list is written without being read, so the wait for its
    // line does not hold up the step.
    _tied[objectSlot / 64] |= std::uint64_t{1} << (objectSlot % 64);
    _slots[at].previous = kNone;
    list.first = at;
  } else {
    _slots[at].previous = list.last;
    _slots[list.last].next = at;
  }
  list.last = at;
}

void TweenManager::Unindex(const TweenState& tween) {
  if (tween.target == ObjectHandle{}) return;
  TargetList& list = _byTarget[tween.target.slot];
  Slot& slot = _slots[tween.handle.slot];
  if (slot.previous == kNone) {
    list.first = slot.next;
  } else {
    _slots[slot.previous].next = slot.next;
  }
  if (slot.next == kNone) {
    list.last = slot.previous;
  } else {
    _slots[slot.next].previous = slot.previous;
  }
  if (list.first == kNone) _tied[tween.target.slot / 64] &= ~(std::uint64_t{1} << (tween.target.slot % 64));
  slot.previous = kNone;
  slot.next = kNone;
  slot.touched = kNone;
  slot.target = ObjectHandle{};
}

int TweenManager::CompleteWhere(const std::function<bool(const TweenState&)>& match) {
  Scope scope(*this);
  int count = 0;
  for (TweenState* tween : LiveTopLevel()) {
    if (tween->killed || tween->loops < 0 || !match(*tween)) continue;
    Complete(*tween);
    ++count;
  }
  return count;
}

void TweenManager::Clear() {
  if (_depth > 0) {
    Debug::LogError("Tweens can't be cleared from inside a tween callback; kill them instead");
    return;
  }
  _freeSlots.clear();
  for (std::uint32_t i = 0; i < _slots.size(); ++i) {
    if (_slots[i].tween) {
      _slots[i].tween.reset();
      if (++_slots[i].generation == 0) _slots[i].generation = 1;
    }
    _freeSlots.push_back(i);
  }
  for (Slot& slot : _slots) {
    slot.previous = slot.next = slot.touched = kNone;
    slot.target = ObjectHandle{};
  }
  _live.clear();
  _dead.clear();
  _byTarget.clear();
  _tied.clear();
  _found.clear();
}

std::size_t TweenManager::liveCount() const { return LiveTopLevel().size(); }

void TweenManager::Collect() {
  // The live list keeps the freed handles until the next step drops them: they no longer match
  // their slot's generation, so nothing finds them meanwhile.
  for (TweenHandle handle : _dead) {
    Slot& slot = _slots[handle.slot];
    ENGINE_ASSERT(slot.generation == handle.generation && slot.tween, "a dead tween is freed once");
    Unindex(*slot.tween);
    slot.tween.reset();
    if (++slot.generation == 0) slot.generation = 1;
    _freeSlots.push_back(handle.slot);
  }
  _dead.clear();
}

bool TweenManager::Validate() const {
  bool valid = true;
  auto fault = [&valid](const std::string& text) {
    Debug::LogError("Tween check: " + text);
    valid = false;
  };
  std::size_t listed = 0;
  for (std::uint32_t list = 0; list < _byTarget.size(); ++list) {
    std::uint32_t previous = kNone;
    for (std::uint32_t at = _byTarget[list].first; at != kNone; at = _slots[at].next) {
      if (at >= _slots.size() || !_slots[at].tween) {
        fault("the target index names a freed tween");
        break;
      }
      if (_slots[at].previous != previous) fault("the target index links back to the wrong tween");
      if (_slots[at].tween->target.slot != list || _slots[at].tween->target == ObjectHandle{})
        fault("a tween is indexed under a target it does not have");
      if (++listed > _slots.size()) {
        fault("the target index runs in a circle");
        break;
      }
      previous = at;
    }
    if (_byTarget[list].last != previous) fault("the target index ends at the wrong tween");
    if (Tied(list) != (_byTarget[list].first != kNone)) fault("the target index marks the wrong objects as tied");
  }
  std::size_t indexed = 0;
  for (const Slot& slot : _slots) {
    if (!slot.tween) continue;
    if (slot.tween->handle.generation != slot.generation) fault("a tween's handle does not match its slot");
    if (slot.tween->target != ObjectHandle{}) ++indexed;
    if (slot.target != slot.tween->target) fault("a tween's slot names another target than the tween");
    if (slot.touched != kNone && slot.target == ObjectHandle{}) fault("a tween without a target names a field");
  }
  if (listed != indexed) fault("the target index does not hold each tween with a target once");
  for (TweenHandle handle : _live) {
    if (handle.slot >= _slots.size()) fault("the live list names a slot that does not exist");
  }
  return valid;
}

}  // namespace engine
