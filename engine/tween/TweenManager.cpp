#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/SequenceState.h"

namespace engine {

TweenManager& TweenManager::Get() {
  static TweenManager manager;
  return manager;
}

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
  std::size_t count = _live.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenState* tween = Find(_live[i]);
    if (!tween || tween->parent) continue;
    tween->stepped = true;
    tween->Goto(tween->elapsed + (tween->unscaledTime ? unscaledDeltaTime : deltaTime));
    if (tween->vanished) {
      Discard(*tween);
    } else if (tween->completed && !tween->killed) {
      Kill(*tween, false);
    }
  }
  // Drop what finished or went into a sequence, keeping the order of the rest.
  std::erase_if(_live, [this](TweenHandle handle) {
    TweenState* tween = Find(handle);
    return !tween || tween->parent;
  });
}

void TweenManager::Kill(TweenState& tween, bool complete) {
  if (tween.killed) return;
  Scope scope(*this);
  if (complete && !tween.completed && tween.loops >= 0) tween.Goto(tween.length());
  if (tween.killed) return;
  if (tween.vanished || tween.TargetGone()) {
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
  if (callOnKill && tween.onKill) tween.onKill();
  if (auto* sequence = dynamic_cast<SequenceState*>(&tween)) {
    for (TweenState* nested : sequence->tweens()) {
      if (!nested->killed) MarkKilled(*nested, callOnKill && !nested->vanished);
    }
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

std::vector<TweenState*> TweenManager::LiveOf(ObjectHandle target) const {
  std::vector<TweenState*> out;
  auto found = _byTarget.find(target);
  if (found == _byTarget.end()) return out;
  for (TweenHandle handle : found->second) {
    TweenState* tween = Find(handle);
    if (tween && !tween->parent) out.push_back(tween);
  }
  return out;
}

int TweenManager::KillTarget(ObjectHandle target, bool complete) {
  if (target == ObjectHandle{}) return 0;
  Scope scope(*this);
  int count = 0;
  for (TweenState* tween : LiveOf(target)) {
    if (tween->killed) continue;
    Kill(*tween, complete);
    ++count;
  }
  return count;
}

int TweenManager::CompleteTarget(ObjectHandle target) {
  if (target == ObjectHandle{}) return 0;
  Scope scope(*this);
  int count = 0;
  for (TweenState* tween : LiveOf(target)) {
    if (tween->killed || tween->loops < 0) continue;
    Complete(*tween);
    ++count;
  }
  return count;
}

void TweenManager::SetTarget(TweenState& tween, ObjectHandle target) {
  if (tween.target == target) return;
  Unindex(tween);
  tween.target = target;
  if (target != ObjectHandle{}) _byTarget[target].push_back(tween.handle);
}

void TweenManager::Unindex(const TweenState& tween) {
  if (tween.target == ObjectHandle{}) return;
  auto found = _byTarget.find(tween.target);
  if (found == _byTarget.end()) return;
  std::erase(found->second, tween.handle);
  if (found->second.empty()) _byTarget.erase(found);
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
  _live.clear();
  _dead.clear();
  _byTarget.clear();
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
  for (const auto& [target, handles] : _byTarget) {
    if (handles.empty()) fault("an empty entry in the target index");
    for (TweenHandle handle : handles) {
      const Slot* slot = handle.slot < _slots.size() ? &_slots[handle.slot] : nullptr;
      if (!slot || slot->generation != handle.generation || !slot->tween) {
        fault("the target index names a freed tween");
      } else if (slot->tween->target != target) {
        fault("a tween is indexed under a target it does not have");
      }
    }
  }
  std::size_t indexed = 0;
  for (const Slot& slot : _slots) {
    if (!slot.tween) continue;
    if (slot.tween->handle.generation != slot.generation) fault("a tween's handle does not match its slot");
    if (slot.tween->target == ObjectHandle{}) continue;
    ++indexed;
    auto found = _byTarget.find(slot.tween->target);
    if (found == _byTarget.end() || std::find(found->second.begin(), found->second.end(), slot.tween->handle) ==
                                        found->second.end()) {
      fault("a tween with a target is missing from the target index");
    }
  }
  std::size_t entries = 0;
  for (const auto& item : _byTarget) entries += item.second.size();
  if (entries != indexed) fault("the target index holds a tween twice");
  for (TweenHandle handle : _live) {
    if (handle.slot >= _slots.size()) fault("the live list names a slot that does not exist");
  }
  return valid;
}

}  // namespace engine
