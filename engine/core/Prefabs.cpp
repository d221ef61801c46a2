/*
 * Keeps one process-wide map from name to builder, created on first use so registration works even
 * during static construction; Register fills it, Find hands out pointers into it, and Reset
 * empties it, which ends those pointers.
 */
#include "engine/core/Prefabs.h"

#include <map>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// Nodes of a map keep their address, so Find's pointers survive later registrations.
std::map<std::string, Prefab, std::less<>>& Registry() {
  static std::map<std::string, Prefab, std::less<>> registry;
  return registry;
}

}  // namespace

void Prefabs::Register(std::string name, Prefab builder) {
  if (name.empty()) {
    Debug::LogError("A template needs a name to be registered; this one is ignored.");
    return;
  }
  if (!builder) {
    Debug::LogError("The template \"" + name + "\" has no builder; it is not registered.");
    return;
  }
  // When the name is taken, try_emplace leaves both arguments unmoved, so `builder` is still whole
  // for the assignment below. Assigning in place keeps the node, so pointers from Find stay good.
  auto [at, added] = Registry().try_emplace(std::move(name), std::move(builder));
  if (!added) {
    Debug::LogWarning("The template \"" + at->first + "\" was registered twice; the later one is used.");
    at->second = std::move(builder);
  }
}

const Prefab* Prefabs::Find(const std::string& name) {
  auto found = Registry().find(name);
  if (found == Registry().end()) {
    Debug::LogError("No template is named \"" + name + "\"; nothing is made from it.");
    return nullptr;
  }
  return &found->second;
}

bool Prefabs::Contains(const std::string& name) { return Registry().contains(name); }

void Prefabs::Reset() { Registry().clear(); }

}  // namespace engine
