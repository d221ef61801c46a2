#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 physics layers and their names. Each object sits on one layer (GameObject::layer); a
// mask has bit n set for layer n. Layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water" and 5 "UI" are built in; the game names the layers it adds ("Ground", "Building",
// ...) with SetLayerName when it boots. The names outlive Engine::Reset, as project settings do.
struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}
  constexpr operator int() const { return value; }

  // The mask of the named layers. A name no layer has adds nothing and logs a warning.
  static int GetMask(std::initializer_list<std::string_view> layerNames);
  template <class... Names>
  static int GetMask(const Names&... layerNames) {
    return GetMask({std::string_view(layerNames)...});
  }
  // The layer with this name, or -1.
  static int NameToLayer(std::string_view layerName);
  // The name of a layer, or "" for an unnamed layer or one outside 0..31.
  static std::string LayerToName(int layer);

  // Names a layer; "" takes the name away. Built-in layers and numbers outside 0..31 log an error
  // and change nothing.
  static void SetLayerName(int layer, std::string name);

 private:
  static std::array<std::string, 32>& Names();
};

}  // namespace engine
