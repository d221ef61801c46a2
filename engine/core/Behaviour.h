#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component with an enabled switch. Disabled, it gets no Update or LateUpdate; switching it
// raises OnDisable or OnEnable while its object is active.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabledSelf(); }
  void SetEnabled(bool enabled) { SetEnabledSelf(enabled); }
  bool isActiveAndEnabled() const;
};

}  // namespace engine
