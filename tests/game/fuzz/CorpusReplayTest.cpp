// Every input of the fuzz corpus, crashes once found included, through its target as the fuzzer
// would give it: under the test build's sanitizers a regression fails here without the fuzzer.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/io/Files.h"
#include "tests/game/fuzz/FuzzTargets.h"
#include "tests/support/CapturedLogs.h"

namespace fuzz {
namespace {

std::string CorpusFolder(const char* target) {
  // The corpus lies in the source tree, next to the packaged content.
  std::filesystem::path source = std::filesystem::path(engine::Application::PackagedContentPath()).parent_path();
  return (source / "tests/game/fuzz/corpus" / target).string();
}

TEST(FuzzCorpus, EveryInputOfEveryTargetRunsThrough) {
  testing_support::CapturedLogs logs;
  for (const FuzzTarget& target : FuzzTargets()) {
    const std::string folder = CorpusFolder(target.name);
    const std::vector<std::string> inputs = engine::Files::List(folder);
    EXPECT_GE(inputs.size(), 5u) << folder;
    for (const std::string& input : inputs) {
      SCOPED_TRACE(folder + "/" + input);
      std::optional<std::vector<std::uint8_t>> bytes = engine::Files::ReadBytes(engine::Files::Join(folder, input));
      ASSERT_TRUE(bytes);
      target.run(*bytes);
    }
  }
}

TEST(FuzzCorpus, TargetsAreFoundByTheirFolderNames) {
  for (const char* name : {"sheets", "records", "messages"}) {
    ASSERT_NE(FindFuzzTarget(name), nullptr) << name;
    EXPECT_STREQ(FindFuzzTarget(name)->name, name);
  }
  EXPECT_EQ(FindFuzzTarget("nothing"), nullptr);
}

}  // namespace
}  // namespace fuzz
