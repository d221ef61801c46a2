#pragma once

// The executable's command line.

#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendFactory.h"

namespace brelmoss {

struct Options {
  // Empty: the default data folder (see engine::DataFolder).
  std::string dataDir;
  // "old" or "new"; empty leaves the A/B record to the SDK.
  std::string variant;
  platform::BackendSettings backend;
  // Empty: the remote sheets are not fetched.
  std::string contentServer;
  std::optional<int> seed;
  // Frames per second; without it the loop follows Application's target frame rate.
  std::optional<int> fps;
  bool headless = false;
  // Stop after this many frames; without it the game runs until it is closed.
  std::optional<int> frames;
  // Where the last frame is written as a PNG; empty for none.
  std::string screenshot;
  // The scene opened once the login has finished, in place of the home scene; empty for home.
  std::string scene;
  bool help = false;
};

struct ParsedOptions {
  std::optional<Options> options;
  // Why the command line was refused, when it was.
  std::string error;
};

// Options take their value as the next argument or after '=' ("--fps 60", "--fps=60"). An unknown
// option, a missing or malformed value, or a Nakama backend without a server is refused.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
const char* Usage();

}  // namespace brelmoss
