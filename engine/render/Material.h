#pragma once

// How a renderer's surface looks: a main colour ("_Color", white at first), other colours and
// floats by property name ("_BaseColor", "_Arc2", ...) and an optional main texture. Materials
// are shared between renderers through std::shared_ptr; the copy constructor makes an independent
// copy (the engine's `new Material(other)`).

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Material {
 public:
  explicit Material(std::string name = "New Material");

  std::string name;
  std::shared_ptr<Texture2D> mainTexture;

  // The "_Color" property.
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& color) { SetColor("_Color", color); }

  // Properties never set read as transparent black and 0.
  Color GetColor(std::string_view property) const { return _properties.GetColor(property); }
  void SetColor(std::string_view property, const Color& color) { _properties.SetColor(property, color); }
  float GetFloat(std::string_view property) const { return _properties.GetFloat(property); }
  void SetFloat(std::string_view property, float value) { _properties.SetFloat(property, value); }
  bool HasProperty(std::string_view property) const {
    return _properties.HasColor(property) || _properties.HasFloat(property);
  }

 private:
  // The same store a renderer's overrides use.
  MaterialPropertyBlock _properties;
};

}  // namespace engine
