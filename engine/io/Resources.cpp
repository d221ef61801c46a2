/*
 * Reads packaged text in two steps: Files::ContainedPath resolves the path under a root folder,
 * and Files::ReadText runs only if that gives a path.
 */
#include "engine/io/Resources.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/Files.h"

namespace engine {

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::optional<std::string> file =
      Files::ContainedPath(Files::Join(Application::contentPath(), "Resources"), std::string(path) + ".json");
  if (!file) return std::nullopt;
  return Files::ReadText(*file);
}

std::optional<std::string> Resources::ReadStreamingAsset(std::string_view relativePath) {
  std::optional<std::string> file = Files::ContainedPath(Application::streamingAssetsPath(), relativePath);
  if (!file) return std::nullopt;
  return Files::ReadText(*file);
}

// Load in the header calls this when the text was read but did not parse into the record.
void Resources::LogUnreadable(std::string_view path, const std::string& error) {
  Debug::LogError("Could not read resource \"" + std::string(path) + "\": " + error);
}

}  // namespace engine
