#pragma once

// ENGINE_ASSERT(condition, text): an internal precondition the engine does not check at run time
// in release builds (a grid index in range, an index back-pointer that names its entry). In a
// build with assertions a failed one prints where and why, then stops the program: carrying on
// would corrupt the store it guards. Game-facing checks log and fail soft instead.

namespace engine {

[[noreturn]] void AssertionFailed(const char* condition, const char* text, const char* file, int line);

}  // namespace engine

#ifdef NDEBUG
#define ENGINE_ASSERT(condition, text) static_cast<void>(0)
#else
#define ENGINE_ASSERT(condition, text) \
  ((condition) ? static_cast<void>(0) : ::engine::AssertionFailed(#condition, text, __FILE__, __LINE__))
#endif
