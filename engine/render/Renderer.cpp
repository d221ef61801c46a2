/*
 * Keeps the list of enabled renderers and resolves what each draws with: the property block is
 * asked first, then the shared material.
 */
#include "engine/render/Renderer.h"

#include "engine/core/EnabledList.h"

namespace engine {
namespace {

EnabledList<Renderer, EnabledOrder::Creation>& Enabled() {
  static auto& list = EnabledList<Renderer, EnabledOrder::Creation>::Make();
  return list;
}

}  // namespace

std::vector<Renderer*> Renderer::allEnabled() { return Enabled().items(); }

void Renderer::OnEnable() { Enabled().Add(*this); }

void Renderer::OnDisable() { Enabled().Remove(*this); }

// Holding the property is what counts, not its value, so an override of transparent black still
// hides the material's colour.
Color Renderer::ResolvedColor(std::string_view property) const {
  if (_propertyBlock.HasColor(property)) return _propertyBlock.GetColor(property);
  return sharedMaterial() ? sharedMaterial()->GetColor(property) : Color::clear;
}

float Renderer::ResolvedFloat(std::string_view property) const {
  if (_propertyBlock.HasFloat(property)) return _propertyBlock.GetFloat(property);
  return sharedMaterial() ? sharedMaterial()->GetFloat(property) : 0.0f;
}

}  // namespace engine
