/*
 * Assembles a drawable object from a primitive type, taking both its name and its geometry from
 * the shape's mesh.
 */
#include "engine/render/CreatePrimitive.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// One material serves all primitives, so a change made to it directly shows on every primitive
// still using it.
const std::shared_ptr<Material>& DefaultMaterial() {
  static const std::shared_ptr<Material> material = std::make_shared<Material>("Default-Material");
  return material;
}

}  // namespace

GameObject* CreatePrimitive(PrimitiveType type) {
  const std::shared_ptr<Mesh> mesh = PrimitiveMesh(type);
  GameObject* object = GameObject::Create(mesh->name);
  object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
  return object;
}

}  // namespace engine
