/*
 * Plays a shared, read-only controller by keeping an index into its states and the seconds spent
 * in the current one. Update adds the scaled frame time, then FollowTransition asks Holds about
 * the state's own transitions and after them the any-state ones. Both it and Play change state
 * through Enter, which warns and changes nothing when the name is unknown. Triggers and bools
 * steer the transitions; floats are stored and read back, but no transition looks at them.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// A clip of no length has always played to its end.
float ClipsPlayed(float seconds, float length) { return length > 0.0f ? seconds / length : 1.0f; }

}  // namespace

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  // Cleared before Enter runs, since the old index means nothing in the new controller and Enter's
  // warning looks up the current state. Triggers, bools and floats carry over to the new
  // controller.
  _state = -1;
  _time = 0.0f;
  if (!_controller || _controller->states.empty()) return;
  // An empty or unknown default falls back to the first state, in the unknown case after Enter's
  // warning.
  if (_controller->defaultState.empty() || !Enter(_controller->defaultState, 0.0f, "Animator")) _state = 0;
}

const AnimatorState* Animator::current() const {
  return _state >= 0 ? &_controller->states[static_cast<std::size_t>(_state)] : nullptr;
}

bool Animator::Enter(std::string_view stateName, float seconds, const char* caller) {
  const AnimatorState* next = _controller ? _controller->FindState(stateName) : nullptr;
  if (!next) {
    const AnimatorState* playing = current();
    Debug::LogWarning(std::string(caller) + ": " + name() + " has no state \"" + std::string(stateName) + "\"; " +
                      (playing ? "\"" + playing->name + "\" plays on" : "nothing plays"));
    return false;
  }
  // FindState returns an address inside the states vector, so the pointer difference is the
  // state's index.
  _state = static_cast<int>(next - _controller->states.data());
  _time = seconds;
  return true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (layer != -1 && layer != 0) {
    Debug::LogWarning("Animator.Play: " + name() + " has no layer " + std::to_string(layer));
    return;
  }
  // Looked up here only for the clip length, because time is kept in seconds: 0.5 into a 2 s clip
  // starts at 1 s. An unknown name passes 0 and is left for Enter to report.
  const AnimatorState* next = _controller ? _controller->FindState(stateName) : nullptr;
  Enter(stateName, next ? normalizedTime * next->length : 0.0f, "Animator.Play");
}

void Animator::ResetTrigger(std::string_view name) {
  auto found = _triggers.find(name);
  if (found != _triggers.end()) _triggers.erase(found);
}

void Animator::SetBool(std::string_view name, bool value) {
  auto found = _bools.find(name);
  if (found == _bools.end())
    _bools.emplace(std::string(name), value);
  else
    found->second = value;
}

bool Animator::GetBool(std::string_view name) const {
  auto found = _bools.find(name);
  return found != _bools.end() && found->second;
}

void Animator::SetFloat(std::string_view name, float value) {
  auto found = _floats.find(name);
  if (found == _floats.end())
    _floats.emplace(std::string(name), value);
  else
    found->second = value;
}

float Animator::GetFloat(std::string_view name) const {
  auto found = _floats.find(name);
  return found == _floats.end() ? 0.0f : found->second;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const AnimatorState* state = current();
  if (layer != 0) {
    Debug::LogWarning("Animator.GetCurrentAnimatorStateInfo: " + name() + " has no layer " + std::to_string(layer));
    return {};
  }
  if (!state) return {};
  return {state->name, ClipsPlayed(_time, state->length), state->length, state->loop};
}

void Animator::Update() {
  if (!current()) return;
  _time += Time::deltaTime() * _speed;
  FollowTransition();
}

// Tests only, and leaves a matching trigger set. Without a trigger or bool the clip must have
// played once; the loop flag is not consulted, so a looping state also leaves after its first
// play.
bool Animator::Holds(const AnimatorTransition& transition) const {
  if (!transition.trigger.empty() && !_triggers.contains(transition.trigger)) return false;
  if (!transition.boolName.empty() && GetBool(transition.boolName) != transition.boolValue) return false;
  if (transition.trigger.empty() && transition.boolName.empty()) {
    return ClipsPlayed(_time, current()->length) >= 1.0f;
  }
  return true;
}

void Animator::FollowTransition() {
  const AnimatorState& state = *current();
  const AnimatorTransition* taken = nullptr;
  for (const AnimatorTransition& transition : state.transitions) {
    if (Holds(transition)) {
      taken = &transition;
      break;
    }
  }
  if (!taken) {
    for (const AnimatorTransition& transition : _controller->anyState) {
      // Skipping the current state matters for bools: one that stays true would otherwise restart
      // its target on every frame.
      if (transition.to != state.name && Holds(transition)) {
        taken = &transition;
        break;
      }
    }
  }
  if (!taken) return;
  // A clip that ran out hands the rest of the frame to the next state, so chains keep time.
  const bool atEnd = taken->trigger.empty() && taken->boolName.empty();
  // A 1.0 s clip found at 1.1 s starts the next state at 0.1 s. A transition with a trigger or
  // bool starts its target at 0.
  const float carried = atEnd ? _time - state.length : 0.0f;
  if (!taken->trigger.empty()) ResetTrigger(taken->trigger);
  Enter(taken->to, carried, "Animator");
}

}  // namespace engine
