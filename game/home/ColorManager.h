#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "game/app/SingletonMB.h"
#include "game/home/ColorData.h"

namespace brelmoss {

// Builds the run-time materials of the colour records from the scene's base material.
class ColorManager : public SingletonMB<ColorManager> {
 public:
  // Copied for every colour; without one a plain material is the base.
  std::shared_ptr<engine::Material> defaultMaterial;
  // Its materials are built when the manager starts.
  ColorData defaultColor;

  // Gives `color` fresh materials copied from defaultMaterial.
  void InitializeColor(ColorData& color) const;

 protected:
  void Start() override;
};

}  // namespace brelmoss
