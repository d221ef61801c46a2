#pragma once

// The entry functions of the fuzz targets: each takes one input as libFuzzer hands it over and
// feeds it to a reader of outside text. The libFuzzer executables (tests/fuzz, built by
// scripts/fuzz with clang) call them, and so does the ordinary test build, which replays every
// file of tests/game/fuzz/corpus/<name>/ through them, so a crash once found stays caught.

#include <cstddef>
#include <cstdint>
#include <span>

namespace fuzz {

struct FuzzTarget {
  // Also the name of its corpus folder.
  const char* name;
  void (*run)(std::span<const std::uint8_t> input);
};

// "sheets": one sheet file through the sheet parser, into an emptied store.
// "records": one stored text through every save record's OnLoad, the server config and their
// writers.
// "messages": one answer body through every parser of the Nakama API and its log form.
std::span<const FuzzTarget> FuzzTargets();

// The target of that name, or nullptr.
const FuzzTarget* FindFuzzTarget(const char* name);

}  // namespace fuzz
