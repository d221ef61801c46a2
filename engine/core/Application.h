#pragma once

#include <functional>
#include <string>

namespace engine {

// Application information and its life events. The executable (or a test) sets the folders before
// anything reads them.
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
  // The source tree's content folder, whatever contentPath() was set to.
  static const std::string& PackagedContentPath();

  // Frames per second the game asks for; 30 until set. The executable's frame loop honours it.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static const std::string& version();
  static void SetVersion(std::string version);
  // True in a build with assertions (no NDEBUG) unless set otherwise.
  static bool isDebugBuild();
  static void SetIsDebugBuild(bool debug);

  // Asks the executable to end; its frame loop reads quitRequested and then calls NotifyQuit.
  static void Quit();
  static bool quitRequested();

  // Raised by the window when the app goes to the background (true) or comes back (false), and
  // when it ends. Every awake component of an active object not being destroyed gets
  // OnApplicationPause or OnApplicationQuit first, then the listeners (engine services that save
  // their state).
  static void NotifyPause(bool paused);
  static void NotifyQuit();
  static bool isPaused();
  // Listeners stay across Engine::Reset: they belong to engine services, not to a game session.
  // Each returns a handle for RemoveListener.
  static int AddPauseListener(std::function<void(bool)> listener);
  static int AddQuitListener(std::function<void()> listener);
  static void RemoveListener(int handle);

  // Back to the defaults above (folders and listeners stay): a fresh engine for tests.
  static void ResetState();
};

}  // namespace engine
