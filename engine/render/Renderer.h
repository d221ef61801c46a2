#pragma once

// The base of everything the window draws from a material: mesh, skinned mesh, line, trail and
// sprite renderers. A disabled renderer is not drawn. Its look is the shared material with this
// renderer's property block laid over it. The window draws the renderers on the enabled list, which
// OnEnable and OnDisable keep: a kind that overrides them calls these.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/InstancedAsset.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Renderer : public Component {
 public:
  bool enabled() const { return enabledSelf(); }
  void SetEnabled(bool enabled) { SetEnabledSelf(enabled); }

  // The assigned material, maybe shared with other renderers; changing it changes them all.
  const std::shared_ptr<Material>& sharedMaterial() const { return _material.shared(); }
  void SetSharedMaterial(std::shared_ptr<Material> material) { _material.SetShared(std::move(material)); }
  // This renderer's own material: the first call copies the shared one (see InstancedAsset), so
  // changes reach this renderer only.
  const std::shared_ptr<Material>& material() { return _material.Own(); }
  // Assigns a material that material() then returns as this renderer's own, without a copy.
  void SetMaterial(std::shared_ptr<Material> material) { _material.SetOwned(std::move(material)); }

  // Copies this renderer's overrides into `block`, replacing what it held.
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _propertyBlock; }
  // Replaces the overrides; an empty block removes them.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { _propertyBlock = block; }
  // Sets one colour among the overrides in place, leaving the others: the same as reading the
  // block, setting the colour and writing it back, without copying the block twice (a match
  // recolours thousands of cells a second).
  void SetPropertyBlockColor(std::string_view property, const Color& color) { _propertyBlock.SetColor(property, color); }
  bool HasPropertyBlock() const { return !_propertyBlock.isEmpty(); }
  // The overrides as they stand, for reading without a copy (the window reads every renderer's
  // every frame).
  const MaterialPropertyBlock& propertyBlock() const { return _propertyBlock; }

  // What the window draws with: the property block's value when it holds the property, else the
  // shared material's (transparent black or 0 without either).
  Color ResolvedColor(std::string_view property) const;
  float ResolvedFloat(std::string_view property) const;

  // The enabled renderers of active objects, in creation order.
  static std::vector<Renderer*> allEnabled();

 protected:
  Renderer() = default;
  Renderer(const Renderer& other) = default;

  void OnEnable() override;
  void OnDisable() override;

 private:
  InstancedAsset<Material> _material;
  MaterialPropertyBlock _propertyBlock;
};

}  // namespace engine
