#include "engine/render/Renderer.h"

namespace engine {

Color Renderer::ResolvedColor(std::string_view property) const {
  if (_propertyBlock.HasColor(property)) return _propertyBlock.GetColor(property);
  return sharedMaterial() ? sharedMaterial()->GetColor(property) : Color::clear;
}

float Renderer::ResolvedFloat(std::string_view property) const {
  if (_propertyBlock.HasFloat(property)) return _propertyBlock.GetFloat(property);
  return sharedMaterial() ? sharedMaterial()->GetFloat(property) : 0.0f;
}

}  // namespace engine
