/*
 * Switches scenes in two steps: LoadScene only records which registered scene is wanted, and
 * ApplyPendingLoad later tears down the old scene and runs the new builder. Both share one static
 * state holding the registrations, the active scene, the pending request and the listeners. Scenes
 * are told apart by handle, a number that is not reused after a load or a Reset.
 */
#include "engine/core/SceneManager.h"

#include <optional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Handle 1 is the persistent set, 2 the unnamed first scene, and loads count up from 3; a default
// Scene has 0 and so equals none of them.
constexpr int kPersistentHandle = 1;

struct Registered {
  std::string name;
  int buildIndex;
  SceneManager::Builder builder;
};

struct SceneState {
  std::vector<Registered> scenes;
  Scene active{2, "", -1};
  int nextHandle = 3;
  // An index into `scenes`, which only grows until Reset clears both together, so a waiting index
  // stays valid.
  std::optional<std::size_t> pending;
  Event<Scene> loaded;
};

SceneState& State() {
  static SceneState state;
  return state;
}

// A failed lookup returns before touching `pending`, so an earlier valid request still goes ahead.
void Request(std::optional<std::size_t> found, const std::string& label) {
  if (!found) {
    Debug::LogError("Scene " + label + " couldn't be loaded: it is not registered.");
    return;
  }
  State().pending = found;
}

// Destroys every root outside the persistent set; again if OnDestroy made new ones.
void UnloadActive() {
  for (;;) {
    // Gathered first, because destroying objects can change the world's list during the walk. They
    // are held as Refs, since one root's OnDestroy may destroy another, whose Ref then reads null
    // and is skipped.
    std::vector<Ref<GameObject>> doomed;
    for (const auto& object : World::Get().objects()) {
      if (object && !object->transform()->parent() && object->scene().handle() != kPersistentHandle) {
        doomed.emplace_back(object.get());
      }
    }
    if (doomed.empty()) return;
    for (Ref<GameObject>& ref : doomed) {
      if (GameObject* object = ref.get()) Lifecycle::DestroyNow(*object);
    }
  }
}

}  // namespace

void SceneManager::RegisterScene(std::string name, int buildIndex, Builder builder) {
  for (const Registered& scene : State().scenes) {
    if (scene.name == name || scene.buildIndex == buildIndex) {
      Debug::LogError("Scene '" + name + "' (" + std::to_string(buildIndex) + ") is already registered.");
      return;
    }
  }
  State().scenes.push_back({std::move(name), buildIndex, std::move(builder)});
}

void SceneManager::LoadScene(const std::string& name) {
  std::optional<std::size_t> found;
  const auto& scenes = State().scenes;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    // RegisterScene refuses duplicates, so at most one entry matches and the loop needs no break.
    if (scenes[i].name == name) found = i;
  }
  Request(found, "'" + name + "'");
}

void SceneManager::LoadScene(int buildIndex) {
  std::optional<std::size_t> found;
  const auto& scenes = State().scenes;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    if (scenes[i].buildIndex == buildIndex) found = i;
  }
  Request(found, "with build index " + std::to_string(buildIndex));
}

Scene SceneManager::GetActiveScene() { return State().active; }
Event<Scene>& SceneManager::sceneLoaded() { return State().loaded; }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(State().scenes.size()); }
Scene SceneManager::persistentScene() { return Scene(kPersistentHandle, "DontDestroyOnLoad", -1); }

Scene SceneManager::SceneOf(int handle) {
  if (handle == kPersistentHandle) return persistentScene();
  // Objects only ever belong to the active scene or the persistent set.
  return State().active;
}

void SceneManager::ApplyPendingLoad() {
  SceneState& state = State();
  if (!state.pending) return;
  // A copy: the builder may register scenes or request the next load.
  Registered scene = state.scenes[*state.pending];
  // Cleared before any game code runs, so a load requested by an OnDestroy, the builder or a
  // listener is kept for the next call.
  state.pending.reset();
  UnloadActive();
  state.active = Scene(state.nextHandle++, scene.name, scene.buildIndex);
  {
    // This block ends the Construction before sceneLoaded is invoked.
    Construction construction;
    if (scene.builder) scene.builder();
  }
  state.loaded.Invoke(state.active);
}

void SceneManager::Reset() {
  SceneState& state = State();
  state.scenes.clear();
  // `nextHandle` carries on instead of restarting, so a Scene kept from before the reset never
  // equals the new one.
  state.active = Scene(state.nextHandle++, "", -1);
  state.pending.reset();
  state.loaded.RemoveAllListeners();
}

}  // namespace engine
