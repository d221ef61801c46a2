/*
 * Joins and splits slash-separated paths purely as text, without touching the file system or
 * resolving "..".
 */
#include "game/app/PathTools.h"

namespace brelmoss::PathTools {
namespace {

std::string CombineTwo(const std::string& first, const std::string& second) {
  if (second.empty()) return first;
  // A part with a leading slash restarts the path: "a", "/b", "c" combine to "/b/c".
  if (first.empty() || second.front() == '/') return second;
  return first.back() == '/' ? first + second : first + "/" + second;
}

}  // namespace

std::string Combine(const std::vector<std::string>& paths) {
  std::string combined;
  for (const std::string& path : paths) combined = CombineTwo(combined, path);
  return combined;
}

std::string ExtractFolder(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', start)) {
    parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  parts.push_back(path.substr(start));
  // Without a slash the text comes back unchanged. Otherwise the last piece is dropped: "a/b/c"
  // gives "a/b/", and "a/b/" stays whole because its last piece is empty.
  if (parts.size() < 2) return std::string(parts.front());
  std::string folder;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) folder += std::string(parts[i]) + "/";
  return folder;
}

}  // namespace brelmoss::PathTools
