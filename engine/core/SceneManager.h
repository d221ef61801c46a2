#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

// Scenes by name and build index, each made by a builder that creates its objects. One scene is
// active at a time, next to the persistent set (DontDestroyOnLoad).
class SceneManager {
 public:
  using Builder = std::function<void()>;

  // A name or index registered twice logs an error and keeps the first.
  static void RegisterScene(std::string name, int buildIndex, Builder builder);

  // Takes effect at the start of the next frame: every object outside the persistent set is
  // destroyed (OnDisable, OnDestroy), the builder creates the new scene's objects, they wake,
  // then sceneLoaded runs; their Start comes in that same frame. A second request in the same
  // frame replaces the first. An unregistered scene logs an error and nothing changes.
  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);

  // Before any load: an unnamed scene with build index -1, which holds what tests create.
  static Scene GetActiveScene();
  static Event<Scene>& sceneLoaded();
  static int sceneCountInBuildSettings();

  // For the engine runner and the object store.
  static void ApplyPendingLoad();
  static Scene persistentScene();
  static Scene SceneOf(int handle);
  static void Reset();
};

}  // namespace engine
