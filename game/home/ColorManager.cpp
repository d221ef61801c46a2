/*
 * Start prepares only defaultColor; other records get their materials when a caller passes them to
 * InitializeColor.
 */
#include "game/home/ColorManager.h"

namespace brelmoss {

void ColorManager::Start() { InitializeColor(defaultColor); }

void ColorManager::InitializeColor(ColorData& color) const {
  color.InitializeMaterials(defaultMaterial ? *defaultMaterial : engine::Material());
}

}  // namespace brelmoss
