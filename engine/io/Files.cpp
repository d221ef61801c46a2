/*
 * Reads, replaces, lists and removes local files through POSIX calls and std::filesystem,
 * reporting trouble through the return value and Debug::LogError. The text and byte variants share
 * one reader and one writer. A write goes to a sibling temporary file first, and the order write,
 * fsync, close, rename is what keeps the target whole.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void LogFailure(const char* what, const std::string& path, int error) {
  Debug::LogError(std::string(what) + " " + path + ": " + std::strerror(error));
}

void LogFailure(const char* what, const std::string& path, const std::error_code& error) {
  Debug::LogError(std::string(what) + " " + path + ": " + error.message());
}

// An empty file yields an empty buffer, not an empty optional, so callers can tell it from a
// missing one. Looping until read returns 0 needs no file size up front.
template <class Buffer>
std::optional<Buffer> ReadWhole(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) LogFailure("Could not open", path, errno);
    return std::nullopt;
  }
  Buffer buffer;
  char chunk[64 * 1024];
  for (;;) {
    ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      LogFailure("Could not read", path, errno);
      close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    buffer.insert(buffer.end(), chunk, chunk + got);
  }
  close(fd);
  return buffer;
}

// write may take fewer bytes than asked: if it accepts 4 of 10, data moves on by 4 and 6 remain.
// With size 0 the loop never runs, so data may be null, as it can be for an empty vector.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t put = write(fd, data, size);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return false;
    data += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

bool WriteAtomically(const std::string& path, const char* data, std::size_t size) {
  const std::string temp = path + ".tmp";
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogFailure("Could not write", path, errno);
    return false;
  }
  // The sync must precede the rename, or a power cut could leave the final name on data that never
  // reached the disk.
  bool written = WriteAll(fd, data, size) && fsync(fd) == 0;
  // Kept now because close and unlink may overwrite errno.
  int error = errno;
  // close runs in every case to release the descriptor; its error counts only when nothing failed
  // before it.
  if (close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && rename(temp.c_str(), path.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    unlink(temp.c_str());
    LogFailure("Could not write", path, error);
    return false;
  }
  // The new file is in place; syncing its folder only makes the rename itself survive a power cut.
  std::string folder = fs::path(path).parent_path().string();
  int folderFd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    fsync(folderFd);
    close(folderFd);
  }
  return true;
}

// Judges the text alone, part by part: "/a", "a//b" and "a/" fail through an empty part, "a/../b"
// through "..". A NUL is refused because a C string ends there, so the path used would be shorter
// than the one checked.
bool IsContainedRelativePath(std::string_view path) {
  if (path.empty() || path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = path.find('/', start);
    std::string_view part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

}  // namespace

bool Files::Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool Files::CreateFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  std::error_code ignored;
  // What stands at the path decides, not the error from the creation.
  if (fs::is_directory(path, ignored)) return true;
  LogFailure("Could not create the folder", path, error ? error : std::make_error_code(std::errc::not_a_directory));
  return false;
}

std::optional<std::string> Files::ReadText(const std::string& path) { return ReadWhole<std::string>(path); }

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::string& path) {
  return ReadWhole<std::vector<std::uint8_t>>(path);
}

bool Files::WriteText(const std::string& path, std::string_view text) {
  return WriteAtomically(path, text.data(), text.size());
}

bool Files::WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool Files::Remove(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  if (!error) return true;
  LogFailure("Could not remove", path, error);
  return false;
}

std::vector<std::string> Files::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) {
    if (error != std::errc::no_such_file_or_directory) LogFailure("Could not list", folder, error);
    return names;
  }
  while (!error && entries != fs::directory_iterator()) {
    names.push_back(entries->path().filename().string());
    entries.increment(error);
  }
  // Names read before the failure are still returned.
  if (error) LogFailure("Could not list", folder, error);
  std::sort(names.begin(), names.end());
  return names;
}

std::string Files::Join(std::string_view first, std::string_view second) {
  return (fs::path(first) / fs::path(second)).string();
}

std::optional<std::string> Files::ContainedPath(std::string_view folder, std::string_view relativePath) {
  if (!IsContainedRelativePath(relativePath)) {
    Debug::LogError("Refused the path \"" + std::string(relativePath) + "\" under " + std::string(folder));
    return std::nullopt;
  }
  // Join would drop the folder for a rooted second part, so the check has to come first.
  return Join(folder, relativePath);
}

}  // namespace engine
