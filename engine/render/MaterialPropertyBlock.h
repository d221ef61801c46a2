#pragma once

// Per-renderer overrides of material properties, so that renderers sharing one material can
// differ (each ball's "_Color") without a material copy each. Read a renderer's block with
// Renderer::GetPropertyBlock, change it, and write it back with SetPropertyBlock.

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class MaterialPropertyBlock {
 public:
  bool isEmpty() const { return _colors.empty() && _floats.empty(); }
  void Clear();

  void SetColor(std::string_view property, const Color& color);
  void SetFloat(std::string_view property, float value);
  // Properties the block does not hold read as transparent black and 0.
  Color GetColor(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  bool HasColor(std::string_view property) const { return _colors.contains(property); }
  bool HasFloat(std::string_view property) const { return _floats.contains(property); }

 private:
  std::map<std::string, Color, std::less<>> _colors;
  std::map<std::string, float, std::less<>> _floats;
};

}  // namespace engine
