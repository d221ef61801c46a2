#pragma once

#include <string>

namespace engine {

// Application information. The executable (or a test) sets the folders before anything reads them.
class Application {
 public:
  // Where the game keeps what it writes: preferences, the embedded backend, caches.
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);

  // Packaged content read synchronously (content/StreamingAssets).
  static std::string streamingAssetsPath();
  // The root of the packaged content (content/); defaults to the source tree's copy.
  static const std::string& contentPath();
  static void SetContentPath(std::string path);
};

}  // namespace engine
