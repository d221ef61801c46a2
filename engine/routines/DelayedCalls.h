#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// Calls of methods registered by name, after a delay in scaled seconds: the engine's Invoke.
// Each call stands alone (two Invokes of one name both run). A delay of 0 or less runs in the
// next frame, never in the frame that asked. A call runs whether or not the component is enabled
// or its object active, and is dropped once the component is destroyed (from the Destroy call
// on). Calls run in the routine phase, after the routines.
class DelayedCalls {
 public:
  // Logs an error and schedules nothing when the component has no such method. A repeating call
  // (repeatRate > 0) runs at most once a frame.
  static void Invoke(Component& target, std::string method, float delay, float repeatRate = 0.0f);
  static void Cancel(const Component& target);
  static void Cancel(const Component& target, std::string_view method);
  static bool IsInvoking(const Component& target);
  static bool IsInvoking(const Component& target, std::string_view method);

  static void Run();
  static void Clear();

 private:
  struct Call {
    Ref<Component> target;
    std::string method;
    double due;
    int frame;
    float repeatRate;
    bool cancelled;
  };

  static inline std::vector<Call> _calls;
};

}  // namespace engine
