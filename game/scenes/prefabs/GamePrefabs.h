#pragma once

// Every template of the game, registered by name in engine::Prefabs. Designer data and scene
// builders name them (engine::PrefabRef); the names are the constants of each family's header.

namespace brelmoss {

// Registers them all; RegisterScenes calls it. Engine::Reset drops them again.
void RegisterPrefabs();

}  // namespace brelmoss
