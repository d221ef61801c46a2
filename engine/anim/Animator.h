#pragma once

// Plays the states of an AnimatorController by name. Each Update advances the current state by the
// scaled frame time × speed, then follows the first transition whose conditions hold (at most one
// per frame): a trigger is used up by the transition it fires, a bool holds until changed. The
// animator poses nothing; the game reads its state and the window may show it.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
 public:
  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return _controller; }
  // Starts the controller's default state from its beginning.
  void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

  float speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  // Jumps to the state at once, `normalizedTime` clips into it. There is one layer: pass -1 or 0.
  // An unknown state (or layer) logs a warning and the current state plays on.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);

  void SetTrigger(std::string_view name) { _triggers.emplace(name); }
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  // The current state of layer 0; empty without a controller.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

 protected:
  void Update() override;

 private:
  // Moves to the named state, `seconds` into it; false (with a warning) when there is none.
  bool Enter(std::string_view stateName, float seconds, const char* caller);
  const AnimatorState* current() const;
  bool Holds(const AnimatorTransition& transition) const;
  void FollowTransition();

  std::shared_ptr<const AnimatorController> _controller;
  // Into the controller's states; -1 before a controller is set.
  int _state = -1;
  float _time = 0.0f;
  float _speed = 1.0f;
  std::set<std::string, std::less<>> _triggers;
  std::map<std::string, bool, std::less<>> _bools;
  std::map<std::string, float, std::less<>> _floats;
};

}  // namespace engine
