/*
 * Tracks member toggles through references and, when one reports being on, asks the others to
 * switch off.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/widgets/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> members;
  for (const Ref<Toggle>& toggle : _toggles) {
    if (toggle) members.push_back(toggle.get());
  }
  return members;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on = Members();
  std::erase_if(on, [](Toggle* toggle) { return !toggle->isOn(); });
  return on;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  std::vector<Toggle*> members = Members();
  // A duplicate would count twice in ActiveToggles and let the last toggle on slip past the limit
  // in Toggle::Set.
  if (std::find(members.begin(), members.end(), &toggle) == members.end()) _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(_toggles, [&toggle](const Ref<Toggle>& member) { return !member || member.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  // Members returns a separate list, so callbacks that register or unregister toggles do not
  // disturb this loop.
  for (Toggle* other : Members()) {
    if (other == &toggle) continue;
    if (sendCallback) {
      other->SetIsOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
  }
}

}  // namespace engine
