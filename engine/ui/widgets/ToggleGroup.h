#pragma once

// Keeps at most one of its toggles on: switching one on switches the others off. Without
// allowSwitchOff, the toggle that is on cannot be switched off by the player.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

  // The toggles of the group that are on.
  std::vector<Toggle*> ActiveToggles() const;

  // Toggle only: membership and the rule above.
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  void NotifyToggleOn(Toggle& toggle, bool sendCallback);

 private:
  std::vector<Toggle*> Members() const;

  bool _allowSwitchOff = false;
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
