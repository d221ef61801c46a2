/*
 * Keeps the application's folders, settings and listeners in three function-local statics that the
 * static methods read and write. They are separate so that ResetState can replace the settings and
 * leave folders and listeners alone. NotifyPause and NotifyQuit reach the components through
 * Lifecycle first, then call the listeners in the order they were added. Quit merely sets a flag
 * for the frame loop to read.
 */
#include "engine/core/Application.h"

#include <map>

#include "engine/core/Lifecycle.h"

namespace engine {
namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

struct AppPaths {
  std::string persistent;
  std::string content = Application::PackagedContentPath();
};

struct AppState {
  int targetFrameRate = 30;
  std::string version = "0.1.0";
  bool debugBuild = kDebugBuild;
  bool quitRequested = false;
  bool paused = false;
};

struct AppListeners {
  std::map<int, std::function<void(bool)>> pause;
  std::map<int, std::function<void()>> quit;
  // Shared by both maps, so a handle belongs to one listener at most and RemoveListener can erase
  // it from both without knowing its kind.
  int nextHandle = 1;
};

// Built on first use, so a call made while other statics are still being initialised finds it
// ready.
AppPaths& Paths() {
  static AppPaths paths;
  return paths;
}

AppState& State() {
  static AppState state;
  return state;
}

AppListeners& Listeners() {
  static AppListeners listeners;
  return listeners;
}

}  // namespace

const std::string& Application::persistentDataPath() { return Paths().persistent; }
void Application::SetPersistentDataPath(std::string path) { Paths().persistent = std::move(path); }

std::string Application::streamingAssetsPath() { return Paths().content + "/StreamingAssets"; }
const std::string& Application::PackagedContentPath() {
  static const std::string path = BRELMOSS_CONTENT_DIR;
  return path;
}

const std::string& Application::contentPath() { return Paths().content; }
void Application::SetContentPath(std::string path) { Paths().content = std::move(path); }

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
const std::string& Application::version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
bool Application::isDebugBuild() { return State().debugBuild; }
void Application::SetIsDebugBuild(bool debug) { State().debugBuild = debug; }

void Application::Quit() { State().quitRequested = true; }
bool Application::quitRequested() { return State().quitRequested; }
bool Application::isPaused() { return State().paused; }

void Application::NotifyPause(bool paused) {
  // Stored before anyone is told, so isPaused() already gives the new value inside the callbacks.
  State().paused = paused;
  Lifecycle::BroadcastPause(paused);
  // A copy: a listener may remove itself.
  auto listeners = Listeners().pause;
  // Because the loop walks a copy, a listener removed by an earlier one is still called this time,
  // and one added meanwhile waits for the next pause change.
  for (auto& [handle, listener] : listeners) listener(paused);
}

void Application::NotifyQuit() {
  Lifecycle::BroadcastQuit();
  auto listeners = Listeners().quit;
  for (auto& [handle, listener] : listeners) listener();
}

int Application::AddPauseListener(std::function<void(bool)> listener) {
  int handle = Listeners().nextHandle++;
  Listeners().pause.emplace(handle, std::move(listener));
  return handle;
}

int Application::AddQuitListener(std::function<void()> listener) {
  int handle = Listeners().nextHandle++;
  Listeners().quit.emplace(handle, std::move(listener));
  return handle;
}

void Application::RemoveListener(int handle) {
  Listeners().pause.erase(handle);
  Listeners().quit.erase(handle);
}

// Also clears the quit request and the paused flag, without notifying anyone.
void Application::ResetState() { State() = AppState{}; }

}  // namespace engine
