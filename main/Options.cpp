/*
 * Turns the argument list into Options, or into an error text for the first problem met. A table
 * maps each option that takes a value to a lambda that stores the value and reports whether it is
 * acceptable; the loop splits the arguments, finds the entry and calls it. Backend options are
 * only collected on the way and are judged together after the loop.
 */
#include "main/Options.h"

#include <charconv>
#include <climits>
#include <functional>
#include <map>

namespace brelmoss {
namespace {

// Accepts a whole decimal integer and nothing else. The function from_chars skips no spaces and
// takes no plus sign, and the end check refuses leftovers: "60" gives 60, while "60x", " 60",
// "+60" and an empty text give nothing. A number that does not fit an int is refused as well.
std::optional<int> ParseNumber(const std::string& text, int minimum) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < minimum) return std::nullopt;
  return value;
}

}  // namespace

// Nothing ties this text to the table and flags in ParseOptions, so a change to an option has to
// be made in both.
const char* Usage() {
  return "Usage: brelmoss [options]\n"
         "  --data-dir DIR          where the game keeps what it writes\n"
         "                          (default $XDG_DATA_HOME/brelmoss, else ~/.local/share/brelmoss)\n"
         "  --variant old|new       the A/B variant to play (default: abtest.json in the data folder)\n"
         "  --backend local|nakama  the game backend (default local: a SQLite file in the data folder)\n"
         "  --server URL            the Nakama server, for --backend nakama\n"
         "  --content-server URL    fetch the remote sheets from this server\n"
         "  --seed N                seed of the random source (default: a new one each run)\n"
         "  --fps N                 frames per second (default: the game's target frame rate, 30)\n"
         "  --headless              no display needed: draws nothing, or with --screenshot the last\n"
         "                          frame only (offscreen video with software GL)\n"
         "  --frames N              stop after N frames\n"
         "  --screenshot FILE       write the last frame to FILE as a PNG\n"
         "  --scene NAME            open the scene NAME once the login has finished, in place of the\n"
         "                          home scene (\"Game\" or \"GameNew\": a match of the current level)\n"
         "  --help                  show this text\n";
}

// A refusal returns no options at all, and success returns an empty error. An option given twice
// keeps its last value, so "--fps 30 --fps 60" gives 60; the backend options are instead all
// passed on in their order.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  std::vector<std::string> backendArguments;
  std::string error;

  // What each option that takes a value does with it; false refuses the value.
  const std::map<std::string, std::function<bool(const std::string&)>> valued{
      {"--data-dir", [&](const std::string& v) { return !(options.dataDir = v).empty(); }},
      {"--variant",
       [&](const std::string& v) {
         // Stored before the check, since a refused value discards the whole Options anyway.
         options.variant = v;
         return v == "old" || v == "new";
       }},
      {"--backend",
       [&](const std::string& v) {
         // The name is not checked here; FromArguments receives it after the loop.
         backendArguments.insert(backendArguments.end(), {"--backend", v});
         return true;
       }},
      {"--server",
       [&](const std::string& v) {
         backendArguments.insert(backendArguments.end(), {"--server", v});
         return !v.empty();
       }},
      {"--content-server", [&](const std::string& v) { return !(options.contentServer = v).empty(); }},
      {"--seed", [&](const std::string& v) { return (options.seed = ParseNumber(v, INT_MIN)).has_value(); }},
      {"--fps", [&](const std::string& v) { return (options.fps = ParseNumber(v, 1)).has_value(); }},
      {"--frames", [&](const std::string& v) { return (options.frames = ParseNumber(v, 1)).has_value(); }},
      {"--screenshot", [&](const std::string& v) { return !(options.screenshot = v).empty(); }},
      {"--scene", [&](const std::string& v) { return !(options.scene = v).empty(); }},
  };

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help") {
      // Parsing goes on, so a bad argument after --help still refuses the command line.
      options.help = true;
      continue;
    }
    if (argument == "--headless") {
      options.headless = true;
      continue;
    }
    // Only the first '=' splits, so "--data-dir=a=b" gives the value "a=b". Without one, the name
    // is the whole argument.
    std::size_t equals = argument.find('=');
    std::string name = argument.substr(0, equals);
    auto option = valued.find(name);
    // The two flags match only as whole arguments, so "--headless=1" ends here as unknown.
    if (option == valued.end()) return {std::nullopt, "unknown option " + argument};
    std::string value;
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // The next argument is taken as it stands, even with a leading dash, so "--seed -5" gives
      // the seed -5. The increment keeps the loop from reading it again as an option.
      value = arguments[++i];
    } else {
      return {std::nullopt, name + " needs a value"};
    }
    if (!option->second(value)) return {std::nullopt, "bad value for " + name + ": \"" + value + "\""};
  }

  std::optional<platform::BackendSettings> backend = platform::BackendSettings::FromArguments(backendArguments);
  if (!backend) return {std::nullopt, "bad backend options"};
  options.backend = *backend;
  return {options, {}};
}

}  // namespace brelmoss
