#pragma once

// The state machine an Animator plays, as a prefab describes it: named states with the length of
// their clip and whether it loops, and the transitions between them. Shared between animators
// (and their clones) through std::shared_ptr<const AnimatorController>.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorTransition {
  std::string to;
  // The conditions; every one given must hold. A transition with neither a trigger nor a bool
  // fires when the state has played to the end of its clip.
  std::string trigger;
  std::string boolName;
  bool boolValue = true;

  static AnimatorTransition OnTrigger(std::string to, std::string trigger) {
    return {std::move(to), std::move(trigger), {}, true};
  }
  static AnimatorTransition OnBool(std::string to, std::string boolName, bool value) {
    return {std::move(to), {}, std::move(boolName), value};
  }
  static AnimatorTransition AtEnd(std::string to) { return {std::move(to), {}, {}, true}; }
};

struct AnimatorState {
  std::string name;
  // Seconds.
  float length = 1.0f;
  bool loop = false;
  // Looked at in order after each advance; the first that fires is taken.
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
  std::vector<AnimatorState> states;
  // Transitions allowed from every state (never from a state to itself), looked at after the
  // current state's own.
  std::vector<AnimatorTransition> anyState;
  // Where a new animator starts; empty means the first state.
  std::string defaultState;

  const AnimatorState* FindState(std::string_view name) const {
    for (const AnimatorState& state : states) {
      if (state.name == name) return &state;
    }
    return nullptr;
  }
};

}  // namespace engine
