/*
 * Reports a failed check on stderr, flushed because abort need not flush open streams, then stops
 * the program.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void AssertionFailed(const char* condition, const char* text, const char* file, int line) {
  std::fprintf(stderr, "Engine check failed at %s:%d: %s (%s)\n", file, line, text, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine
