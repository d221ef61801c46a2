#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

namespace engine {

// Packaged content read synchronously. Resource paths have no extension and name JSON files under
// content/Resources/ ("RemoteConfigModel/ConfigAdminData" is content/Resources/RemoteConfigModel/
// ConfigAdminData.json). A missing file gives an empty result without a log line, so callers decide
// what missing means; a file that cannot be read or parsed gives an empty result and an error line.
// A path that is not a plain relative path (rooted, or with "." or ".." parts) is refused with an
// error: resource paths are built from ids, and no id may reach outside the content folder.
class Resources {
 public:
  static std::optional<std::string> LoadText(std::string_view path);

  template <json::Record T>
  static std::optional<T> Load(std::string_view path) {
    std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    T record{};
    std::string error;
    if (!json::FromJson(*text, record, &error)) {
      LogUnreadable(path, error);
      return std::nullopt;
    }
    return record;
  }

  // A file under Application::streamingAssetsPath(), named with its extension.
  static std::optional<std::string> ReadStreamingAsset(std::string_view relativePath);

 private:
  static void LogUnreadable(std::string_view path, const std::string& error);
};

}  // namespace engine
