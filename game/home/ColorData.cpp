/*
 * Makes two separate copies of one base material, so the main and shadow colours can be set
 * independently.
 */
#include "game/home/ColorData.h"

namespace brelmoss {

void ColorData::InitializeMaterials(const engine::Material& base) {
  material = std::make_shared<engine::Material>(base);
  material->SetColor(mainColor);
  darkMaterial = std::make_shared<engine::Material>(base);
  darkMaterial->SetColor(shadowColor);
}

}  // namespace brelmoss
