/*
 * Carries out what the tween and sequence handles offer by looking the tween up in the
 * TweenManager on every call, so a handle whose tween was killed or freed finds null and changes
 * nothing. Plain settings are written straight into the tween's state, while kills, completions
 * and target changes go through the manager, which keeps its own lists in step. Sequence calls
 * first check that the sequence may still be built and that the tween may be nested, then mark the
 * tween with its parent and pass it to SequenceState for placing.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/tween/SequenceState.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenState* TweenBase::state() const { return TweenManager::Get().Find(_handle); }

// Guards the delay, the loops and the relative flag. The ease, time source, id, target and
// callbacks are set through state() instead, so they are written even on a running or nested
// tween.
TweenState* TweenBase::Settable(const char* setting) const {
  TweenState* tween = state();
  if (!tween) return nullptr;
  if (tween->started || tween->parent) {
    Debug::LogWarning(std::string(setting) +
                      " has no effect on a tween that has started or is in a sequence; set it right after making the "
                      "tween");
    return nullptr;
  }
  return tween;
}

void TweenBase::Kill(bool complete) const {
  TweenState* tween = state();
  if (!tween) return;
  if (tween->parent) {
    Debug::LogWarning("A tween in a sequence can't be killed alone; kill its sequence");
    return;
  }
  TweenManager::Get().Kill(*tween, complete);
}

void TweenBase::Complete() const {
  TweenState* tween = state();
  if (!tween) return;
  if (tween->parent) {
    Debug::LogWarning("A tween in a sequence can't be completed alone; complete its sequence");
    return;
  }
  TweenManager::Get().Complete(*tween);
}

bool TweenBase::IsActive() const { return state() != nullptr; }

bool TweenBase::IsPlaying() const {
  TweenState* tween = state();
  return tween && tween->started;
}

float TweenBase::Duration(bool includeLoops) const {
  TweenState* tween = state();
  if (!tween) return 0.0f;
  // Tested before the endless case, so an endless tween still reports the length of one run. With
  // loops, a run of 0.5 seconds played 4 times gives 2.
  if (!includeLoops) return static_cast<float>(tween->duration());
  if (tween->loops < 0) return -1.0f;
  return static_cast<float>(tween->duration() * tween->loops);
}

int TweenBase::CompletedLoops() const {
  TweenState* tween = state();
  return tween ? tween->completedLoops : 0;
}

void TweenBase::SetEaseOf(Ease ease, const EaseParameters& parameters) const {
  if (TweenState* tween = state()) {
    tween->ease = ease;
    tween->easeParameters = parameters;
    // Ease and curve are separate fields, and SetCurveOf leaves the ease standing, so an earlier
    // curve has to be dropped here.
    tween->curve.reset();
  }
}

void TweenBase::SetCurveOf(AnimationCurve curve) const {
  if (TweenState* tween = state()) tween->curve = std::make_shared<const AnimationCurve>(std::move(curve));
}

void TweenBase::SetDelayOf(float seconds) const {
  // Negative and NaN delays both fail the comparison and become 0.
  if (TweenState* tween = Settable("SetDelay")) tween->delay = seconds > 0.0f ? seconds : 0.0f;
}

void TweenBase::SetLoopsOf(int loops, LoopType type) const {
  if (TweenState* tween = Settable("SetLoops")) {
    // -5 is stored as -1, 0 as 1, and 3 stays 3.
    tween->loops = loops < 0 ? -1 : loops == 0 ? 1 : loops;
    tween->loopType = type;
  }
}

void TweenBase::SetRelativeOf(bool relative) const {
  if (TweenState* tween = Settable("SetRelative")) tween->relative = relative;
}

void TweenBase::SetUpdateOf(bool unscaledTime) const {
  if (TweenState* tween = state()) tween->unscaledTime = unscaledTime;
}

void TweenBase::SetIdOf(std::string id) const {
  if (TweenState* tween = state()) tween->extras().id = std::move(id);
}

void TweenBase::SetTargetOf(const Object* target) const {
  // The manager also relinks its per-target index, which KillTarget walks; writing the field
  // directly would leave that index wrong. A null target becomes the empty handle, which is not
  // indexed.
  if (TweenState* tween = state()) TweenManager::Get().SetTarget(*tween, target ? target->handle() : ObjectHandle{});
}

void TweenBase::SetCallback(std::function<void()> TweenExtras::*callback, std::function<void()> action) const {
  if (TweenState* tween = state()) tween->SetCallback(callback, std::move(action));
}

void TweenBase::SetCompleteOf(std::function<void()> action) const {
  if (TweenState* tween = state()) tween->onComplete = std::move(action);
}

Tween& Tween::From(bool relative) {
  TweenState* tween = state();
  if (!tween) return *this;
  auto* value = dynamic_cast<ValueTweenState*>(tween);
  if (!value || tween->started) {
    Debug::LogWarning("From works only on a tween that has not started; call it right after making the tween");
    return *this;
  }
  // Tweens killed while a scope is open are only marked, and freed when the outermost one closes,
  // so `value` stays valid throughout MakeFrom.
  TweenManager::Scope scope(TweenManager::Get());
  value->tweener().MakeFrom(relative);
  return *this;
}

SequenceState* Sequence::Building(const char* action) const {
  auto* sequence = dynamic_cast<SequenceState*>(state());
  if (!sequence) return nullptr;
  // The manager sets `stepped` on the first frame, before any delay has run out, so a sequence
  // still waiting out its delay already refuses items.
  if (sequence->stepped || sequence->parent) {
    Debug::LogError(std::string("Sequence: can't ") + action +
                    " once the sequence has started or is inside another one; build it before its first frame");
    return nullptr;
  }
  return sequence;
}

TweenState* Sequence::Nestable(const TweenBase& other) const {
  TweenState* tween = TweenManager::Get().Find(other.handle());
  if (!tween) {
    Debug::LogError("Sequence: the tween to add is gone");
    return nullptr;
  }
  // Building has already refused a sequence with a parent, so coming from Nesting this walk meets
  // just the sequence itself, as in s.Append(s).
  for (TweenState* outer = state(); outer; outer = outer->parent) {
    if (outer == tween) {
      Debug::LogError("Sequence: a sequence can't contain itself");
      return nullptr;
    }
  }
  if (tween->parent) {
    Debug::LogError("Sequence: the tween is already in a sequence");
    return nullptr;
  }
  if (tween->stepped) {
    Debug::LogError("Sequence: the tween is already playing; add tweens to a sequence before their first frame");
    return nullptr;
  }
  // Comes after every refusal, so a tween that is turned away keeps its endless loops.
  if (tween->loops < 0) {
    Debug::LogWarning("Sequence: endless loops play once inside a sequence");
    tween->loops = 1;
  }
  return tween;
}

std::pair<SequenceState*, TweenState*> Sequence::Nesting(const char* action, const TweenBase& other) const {
  SequenceState* sequence = Building(action);
  TweenState* tween = sequence ? Nestable(other) : nullptr;
  if (!tween) return {nullptr, nullptr};
  // From here on the manager's step skips this tween and drops it from the live list, leaving its
  // sequence to drive it.
  tween->parent = sequence;
  return {sequence, tween};
}

Sequence& Sequence::Append(const TweenBase& other) {
  // A refused tween gets no parent and goes on playing by itself, and the chain continues.
  if (auto [sequence, tween] = Nesting("append", other); tween) sequence->Append(*tween);
  return *this;
}

Sequence& Sequence::Join(const TweenBase& other) {
  if (auto [sequence, tween] = Nesting("join", other); tween) sequence->Join(*tween);
  return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenBase& other) {
  if (auto [sequence, tween] = Nesting("insert", other); tween) sequence->Insert(seconds, *tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // The text completes the error message in Building, "can't append an interval once the sequence
  // has started", so it has to read as a verb phrase.
  if (SequenceState* sequence = Building("append an interval")) sequence->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (SequenceState* sequence = Building("prepend an interval")) sequence->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (SequenceState* sequence = Building("append a callback")) sequence->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
  if (SequenceState* sequence = Building("insert a callback")) sequence->InsertCallback(seconds, std::move(callback));
  return *this;
}

}  // namespace engine
