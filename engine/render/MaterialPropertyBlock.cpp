/*
 * Stores colours and floats in separate maps by property name, so one name can hold both a colour
 * and a float. Reading a missing property gives a default and adds no entry.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

void MaterialPropertyBlock::Clear() {
  _colors.clear();
  _floats.clear();
}

void MaterialPropertyBlock::SetColor(std::string_view property, const Color& color) {
  // The maps' std::less<> lets them be searched by string_view directly; a std::string is built
  // only when the property is new.
  auto found = _colors.find(property);
  if (found == _colors.end())
    _colors.emplace(std::string(property), color);
  else
    found->second = color;
}

void MaterialPropertyBlock::SetFloat(std::string_view property, float value) {
  auto found = _floats.find(property);
  if (found == _floats.end())
    _floats.emplace(std::string(property), value);
  else
    found->second = value;
}

Color MaterialPropertyBlock::GetColor(std::string_view property) const {
  auto found = _colors.find(property);
  return found == _colors.end() ? Color::clear : found->second;
}

float MaterialPropertyBlock::GetFloat(std::string_view property) const {
  auto found = _floats.find(property);
  return found == _floats.end() ? 0.0f : found->second;
}

}  // namespace engine
