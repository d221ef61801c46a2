#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the game keeps what it writes. The executable resolves it once at start and hands it to
// `Application::SetPersistentDataPath`.
class DataFolder {
 public:
  // The `--data-dir` value when one is given (made absolute); else $XDG_DATA_HOME/brelmoss when
  // that variable holds an absolute path (the base-directory rules ignore a relative one); else
  // ~/.local/share/brelmoss, home being $HOME or, without it, the account's home folder. Empty when
  // there is no home folder either.
  static std::string Resolve(std::string_view dataDirOption);

  // Resolves the folder and creates it when missing. Empty, with an error logged, when that fails
  // or when a file cannot be written there.
  static std::optional<std::string> Prepare(std::string_view dataDirOption);
};

}  // namespace engine
