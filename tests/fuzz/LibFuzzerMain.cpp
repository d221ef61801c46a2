// The libFuzzer entry of one fuzz target, chosen at build time by BRELMOSS_FUZZ_TARGET.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "tests/game/fuzz/FuzzTargets.h"

namespace {

const fuzz::FuzzTarget* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  target = fuzz::FindFuzzTarget(BRELMOSS_FUZZ_TARGET);
  if (!target) {
    std::fprintf(stderr, "no fuzz target named %s\n", BRELMOSS_FUZZ_TARGET);
    std::abort();
  }
  // The readers log what they refuse; millions of lines would only slow the search.
  engine::Debug::SetEchoToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->run({data, size});
  return 0;
}
