/*
 * Keeps one table of 32 layer names for the whole program and turns names into layer numbers and
 * mask bits. Lookups and renames share it through Names(), so a rename changes later lookups,
 * while masks already built keep their bits.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

bool BuiltIn(int layer) { return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5; }

}  // namespace

std::array<std::string, 32>& LayerMask::Names() {
  static std::array<std::string, kLayerCount> names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  return names;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  unsigned mask = 0;
  for (std::string_view name : layerNames) {
    int layer = NameToLayer(name);
    if (layer < 0) {
      Debug::LogWarning("LayerMask.GetMask: no layer is named '" + std::string(name) +
                        "'; name it with LayerMask::SetLayerName first.");
      continue;
    }
    // Unsigned, so that layer 31 can take the top bit. "Default" and "Water" give 1 | 16 = 17.
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view layerName) {
  // Unnamed layers hold "", so an empty name would otherwise match the first of them.
  if (layerName.empty()) return -1;
  const auto& names = Names();
  // Names may repeat, as SetLayerName doesn't compare them; the lowest layer wins.
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (names[static_cast<std::size_t>(layer)] == layerName) return layer;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Debug::LogError("LayerMask: there is no layer " + std::to_string(layer) + "; layers run from 0 to 31.");
    return;
  }
  if (BuiltIn(layer)) {
    Debug::LogError("LayerMask: layer " + std::to_string(layer) + " is built in and keeps its name '" +
                    Names()[static_cast<std::size_t>(layer)] + "'.");
    return;
  }
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
