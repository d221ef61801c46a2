#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace brelmoss {

// A player colour: balls, converted cells and trails take the main colour, towers and characters
// the darker shadow colour. The two materials are built at run time (ColorManager::InitializeColor)
// and never saved; copies of a record share them.
struct ColorData {
  engine::Color mainColor;
  engine::Color shadowColor;
  std::shared_ptr<engine::Material> material;
  std::shared_ptr<engine::Material> darkMaterial;

  template <class V>
  void Visit(V& v) {
    v("mainColor", mainColor);
    v("shadowColor", shadowColor);
  }

  // Replaces both materials by fresh copies of `base`, coloured mainColor and shadowColor.
  void InitializeMaterials(const engine::Material& base);
};

}  // namespace brelmoss
