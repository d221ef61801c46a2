/*
 * Turns requests for tweens into states owned by the one TweenManager and hands back light handles
 * to them. New tweens pass through Adopt or CreateSequence, which put them in the live list at
 * once. The kill and complete calls go to the manager as a target handle or a match on each tween.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Object.h"
#include "engine/tween/SequenceState.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Tween Tweens::TextCounter(int from, int to, float duration, std::function<void(const std::string&)> setText,
                          std::function<std::string(int)> format) {
  return Value<int>(from, to, duration, [setText = std::move(setText), format = std::move(format)](const int& value) {
    if (setText) setText(format ? format(value) : std::to_string(value));
  });
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaledTime) {
  // The wait is an item of the sequence, not its delay, and the callback comes after it; killing
  // the returned tween before then drops the call.
  return Tween(CreateSequence().AppendInterval(delay).AppendCallback(std::move(callback)).SetUpdate(unscaledTime));
}

Sequence Tweens::CreateSequence() { return Sequence(TweenManager::Get().Add(std::make_unique<SequenceState>())); }

Tween Tweens::Make(std::unique_ptr<Tweener> tweener, float duration) {
  return Adopt(std::make_unique<ValueTweenState>(std::move(tweener), duration));
}

Tween Tweens::Adopt(std::unique_ptr<TweenState> tween) { return Tween(TweenManager::Get().Add(std::move(tween))); }

namespace {

// Null becomes the empty handle, the same value that a tween tied to nothing holds.
ObjectHandle Of(const Object* target) { return target ? target->handle() : ObjectHandle{}; }

}  // namespace

int Tweens::Kill(const Object* target, bool complete) { return TweenManager::Get().KillTarget(Of(target), complete); }

int Tweens::Complete(const Object* target) { return TweenManager::Get().CompleteTarget(Of(target)); }

// A tween without an id reports an empty one, so an empty `id` here matches every live top-level
// tween that was never named.
int Tweens::Kill(std::string_view id, bool complete) {
  return TweenManager::Get().KillWhere([id](const TweenState& tween) { return tween.id() == id; }, complete);
}

int Tweens::Complete(std::string_view id) {
  return TweenManager::Get().CompleteWhere([id](const TweenState& tween) { return tween.id() == id; });
}

int Tweens::KillAll(bool complete) {
  return TweenManager::Get().KillWhere([](const TweenState&) { return true; }, complete);
}

int Tweens::ActiveCount() { return static_cast<int>(TweenManager::Get().liveCount()); }

}  // namespace engine
