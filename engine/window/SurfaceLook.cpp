/*
 * Looks up a renderer's colour and texture afresh on each call, with the property block able to
 * override only the colour.
 */
#include "engine/window/SurfaceLook.h"

#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

Color SurfaceColor(const Renderer& renderer) {
  const MaterialPropertyBlock& block = renderer.propertyBlock();
  // The block is asked before the material, so one object can differ from others sharing that
  // material.
  for (const char* property : {"_BaseColor", "_Color"}) {
    if (block.HasColor(property)) return block.GetColor(property);
  }
  const auto& material = renderer.sharedMaterial();
  if (!material) return Color::white;
  return material->HasProperty("_BaseColor") ? material->GetColor("_BaseColor") : material->color();
}

const Texture2D* SurfaceTexture(const Renderer& renderer) {
  const auto& material = renderer.sharedMaterial();
  return material ? material->mainTexture.get() : nullptr;
}

}  // namespace engine
