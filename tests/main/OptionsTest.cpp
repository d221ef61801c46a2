/*
 * Feeds command lines to the option parser as lists of words and checks either the fields it sets
 * or the reason it gives for refusing. Both are tables of cases run in a loop, so a new case needs
 * only a new row. A last test checks that the usage text names the options.
 */
#include <gtest/gtest.h>

#include <functional>

#include "main/Options.h"
#include "tests/support/CapturedLogs.h"

namespace brelmoss {
namespace {

// Values may follow after "=" or as the next word, and one command line can mix both forms.
TEST(OptionsTest, AcceptedCommandLinesSetTheirFields) {
  struct Case {
    std::vector<std::string> arguments;
    // Looks only at the fields its row is about; the empty command line's row pins down the
    // defaults.
    std::function<void(const Options&)> check;
  };
  const Case cases[] = {
      {{},
       [](const Options& o) {
         EXPECT_EQ(o.dataDir, "");
         EXPECT_EQ(o.variant, "");
         EXPECT_EQ(o.backend.kind, platform::BackendKind::Local);
         EXPECT_FALSE(o.seed || o.fps || o.frames);
         EXPECT_FALSE(o.headless || o.help);
         EXPECT_EQ(o.screenshot, "");
       }},
      {{"--headless", "--frames", "60", "--screenshot", "out.png"},
       [](const Options& o) {
         EXPECT_TRUE(o.headless);
         EXPECT_EQ(o.frames, 60);
         EXPECT_EQ(o.screenshot, "out.png");
       }},
      {{"--data-dir=/tmp/saves", "--variant", "new", "--seed", "-7", "--fps=60"},
       [](const Options& o) {
         EXPECT_EQ(o.dataDir, "/tmp/saves");
         EXPECT_EQ(o.variant, "new");
         // A value may begin with a dash: the word after --seed is taken as its value, not as an
         // option.
         EXPECT_EQ(o.seed, -7);
         EXPECT_EQ(o.fps, 60);
       }},
      {{"--backend", "nakama", "--server", "http://127.0.0.1:7350", "--content-server", "http://127.0.0.1:8080"},
       [](const Options& o) {
         EXPECT_EQ(o.backend.kind, platform::BackendKind::Nakama);
         EXPECT_EQ(o.backend.serverUrl, "http://127.0.0.1:7350");
         EXPECT_EQ(o.contentServer, "http://127.0.0.1:8080");
       }},
      {{"--variant=old", "--help"},
       [](const Options& o) {
         EXPECT_EQ(o.variant, "old");
         EXPECT_TRUE(o.help);
       }},
  };
  for (const Case& c : cases) {
    // Adds the row's arguments to a failure message, as all rows share the same assertions.
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    ParsedOptions parsed = ParseOptions(c.arguments);
    // Stops the test at a refused line, since the next one dereferences the options.
    ASSERT_TRUE(parsed.options) << parsed.error;
    c.check(*parsed.options);
  }
}

// An option that needs a value takes the next word even if it looks like an option, so "--fps
// --headless" is a bad value for --fps. Numbers must be whole words, which rules out "30fps", and
// the seed 99999999999 is refused as well, being beyond 32 bits. The nakama backend is refused
// when no server is given.
TEST(OptionsTest, RefusedCommandLinesSayWhy) {
  struct Case {
    std::vector<std::string> arguments;
    // Only a part of the message has to match, so a row can leave out the details that follow.
    std::string error;
  };
  const Case cases[] = {
      {{"--fullscreen"}, "unknown option --fullscreen"},
      {{"level1"}, "unknown option level1"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "bad value for --frames: \"0\""},
      {{"--fps", "30fps"}, "bad value for --fps: \"30fps\""},
      {{"--seed", "99999999999"}, "bad value for --seed"},
      {{"--variant", "middle"}, "bad value for --variant: \"middle\""},
      {{"--screenshot="}, "bad value for --screenshot"},
      {{"--fps", "--headless"}, "bad value for --fps: \"--headless\""},
      {{"--backend", "nakama"}, "bad backend options"},
      {{"--backend", "firebase"}, "bad backend options"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    testing_support::CapturedLogs logs;
    ParsedOptions parsed = ParseOptions(c.arguments);
    EXPECT_FALSE(parsed.options);
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
  }
}

TEST(OptionsTest, UsageNamesEveryOption) {
  for (const char* option : {"--data-dir", "--variant", "--backend", "--server", "--content-server", "--seed", "--fps",
                             "--headless", "--frames", "--screenshot", "--help"}) {
    EXPECT_NE(std::string(Usage()).find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace brelmoss
