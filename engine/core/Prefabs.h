#pragma once

#include <string>

#include "engine/core/Prefab.h"

namespace engine {

// Templates by name: the game registers each builder once, at start-up beside its scenes, and
// designer data names them (PrefabRef). Names are case-sensitive and used exactly as registered.
// The registry is emptied by Engine::Reset, as the scenes are.
class Prefabs {
 public:
  // Registers `builder` under `name`. A name registered before is taken over by the later builder,
  // with a warning. An empty name or an empty builder is refused with an error.
  static void Register(std::string name, Prefab builder);

  // The builder registered under `name`, or nullptr with an error naming it when there is none.
  // The pointer stays valid until Reset; a later Register under the same name changes what it
  // builds.
  static const Prefab* Find(const std::string& name);
  // Whether a builder is registered under `name`; quiet either way.
  static bool Contains(const std::string& name);

  // Drops every builder.
  static void Reset();
};

}  // namespace engine
