#pragma once

// Every scene of the game, registered with the scene manager by name and build index. The scene
// at build index 0 is the entry scene: the executable loads it first.

namespace platform {
class Backend;
}

namespace brelmoss {

// Registers the game's named templates first (RegisterPrefabs), then the scenes. `backend` is the
// game backend the login connects through; it outlives every scene. Each scene load is logged as
// "Scene <name> loaded".
void RegisterScenes(platform::Backend& backend);

}  // namespace brelmoss
