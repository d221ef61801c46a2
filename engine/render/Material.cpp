/*
 * Gives a new material its name and a white "_Color", so HasProperty finds that property from the
 * start.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name_) : name(std::move(name_)) { _properties.SetColor("_Color", Color::white); }

}  // namespace engine
