#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Files and folders on the local disk. Nothing here throws: failures come back as false or an empty
// optional, and every failure other than a missing file is logged as an error naming the path.
class Files {
 public:
  static bool Exists(const std::string& path);
  // Creates the folder and every missing parent; true when the folder exists afterwards.
  static bool CreateFolders(const std::string& path);

  // Empty, without a log line, when the file does not exist: callers treat that as "nothing stored".
  static std::optional<std::string> ReadText(const std::string& path);
  static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path);

  // Atomic replacement: the data goes to "<path>.tmp" in the same folder, is flushed to the disk,
  // then renamed over `path`, so a reader sees either the previous file or the new one, never a
  // part. On failure the previous file is left as it was and the temporary file is removed. The
  // folder must exist. A temporary file left by an interrupted write is overwritten by the next.
  static bool WriteText(const std::string& path, std::string_view text);
  static bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

  // Removes a file, or a folder with everything in it; true when nothing is left at `path`.
  static bool Remove(const std::string& path);
  // Names (not paths) of the entries of a folder, sorted; empty when the folder does not exist.
  static std::vector<std::string> List(const std::string& folder);

  // `first` and `second` joined by one separator; a rooted `second` replaces `first`.
  static std::string Join(std::string_view first, std::string_view second);
  template <class... Rest>
  static std::string Join(std::string_view first, std::string_view second, Rest... rest) {
    return Join(Join(first, second), rest...);
  }

  // `relativePath` under `folder`, when it is a plain relative path that stays inside: not empty,
  // not rooted, no empty, "." or ".." part. Otherwise empty, with an error logged. Paths built from
  // ids that may come from outside (saved records, the server) go through it before touching disk.
  static std::optional<std::string> ContainedPath(std::string_view folder, std::string_view relativePath);
};

}  // namespace engine
