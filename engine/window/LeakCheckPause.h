#pragma once

// While one lives, the leak checker of a sanitized build ignores new allocations on this thread.
// SDL and the GL driver keep some for the life of the process (the software driver when it opens
// and when it first draws in a new state), in libraries they load and unload themselves, where no
// suppression can name them. Wrap the calls into them; nothing happens in other builds.

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

class LeakCheckPause {
 public:
#if defined(__SANITIZE_ADDRESS__)
  LeakCheckPause() { __lsan_disable(); }
  ~LeakCheckPause() { __lsan_enable(); }
#else
  // User-provided, so a pause that does nothing is not taken for an unused variable.
  LeakCheckPause() {}
#endif
  LeakCheckPause(const LeakCheckPause&) = delete;
  LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

}  // namespace engine
