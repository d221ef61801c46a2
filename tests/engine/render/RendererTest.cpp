/*
 * Checks how renderers and mesh filters share materials and meshes until somebody asks for an own
 * copy. One material or mesh goes to several components, one component changes its view of it, and
 * the shared object and the neighbours are then read back. The shared accessors hand out the
 * common object itself, while material() and mesh() replace it with a private copy, so the order
 * of the calls in a test matters. Pointer comparisons tell sharing from copying, and colours,
 * floats and bounds show whether a change leaked.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/math/Near.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::Near;

class RendererTest : public testing_support::EngineTest {
 protected:
  // Assigns through SetSharedMaterial, so two renderers made from one material hold the same
  // pointer. Going through SetMaterial would make the material the renderer's own, and the copying
  // tests would have nothing to observe.
  static MeshRenderer* MakeRenderer(const std::shared_ptr<Material>& material) {
    MeshRenderer* renderer = GameObject::Create("Cell")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
  }
};

// A property block overrides single values for one renderer and leaves the material alone. Lookup
// goes from block to material: red finds _Color in its block but _Arc2, 360, in the material.
TEST_F(RendererTest, PropertyBlocksLetRenderersOfOneMaterialDiffer) {
  auto shared = std::make_shared<Material>("Ground");
  shared->SetFloat("_Arc2", 360);
  MeshRenderer* red = MakeRenderer(shared);
  MeshRenderer* plain = MakeRenderer(shared);

  MaterialPropertyBlock block;
  red->GetPropertyBlock(block);
  EXPECT_TRUE(block.isEmpty());
  block.SetColor("_Color", Color::red);
  block.SetColor("_BaseColor", Color::blue);
  red->SetPropertyBlock(block);
  block.SetColor("_Color", Color::green);  // the renderer kept its own copy

  MaterialPropertyBlock readBack;
  // GetPropertyBlock replaces what the block held and does not merge into it, so this leftover
  // value has to be gone after the call.
  readBack.SetFloat("stale", 1);
  red->GetPropertyBlock(readBack);
  EXPECT_FALSE(readBack.HasFloat("stale"));
  EXPECT_EQ(readBack.GetColor("_Color"), Color::red);

  EXPECT_EQ(red->ResolvedColor("_Color"), Color::red);
  EXPECT_EQ(red->ResolvedColor("_BaseColor"), Color::blue);
  EXPECT_EQ(red->ResolvedFloat("_Arc2"), 360.0f) << "what the block lacks comes from the material";
  EXPECT_EQ(plain->ResolvedColor("_Color"), Color::white);
  EXPECT_EQ(shared->color(), Color::white);
  EXPECT_EQ(red->sharedMaterial(), shared) << "no copy was made";

  // Setting an empty block counts as having none, and the colour falls back to the material's
  // white.
  red->SetPropertyBlock(MaterialPropertyBlock());
  EXPECT_FALSE(red->HasPropertyBlock());
  EXPECT_EQ(red->ResolvedColor("_Color"), Color::white);
}

TEST_F(RendererTest, MaterialCopiesTheSharedOneOnFirstAccessOnly) {
  auto shared = std::make_shared<Material>("Ring");
  MeshRenderer* renderer = MakeRenderer(shared);
  MeshRenderer* neighbour = MakeRenderer(shared);

  // The first material() call makes the copy and installs it, which is why sharedMaterial()
  // returns the copy from here on and a second material() call returns the same pointer.
  std::shared_ptr<Material> own = renderer->material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->name, "Ring (Instance)");
  EXPECT_EQ(renderer->material(), own);
  EXPECT_EQ(renderer->sharedMaterial(), own);
  own->SetFloat("_Arc2", 90);
  // The shared material was never given _Arc2, and an unset float reads as 0. A 90 here would mean
  // the copy still shared its values.
  EXPECT_EQ(shared->GetFloat("_Arc2"), 0.0f);
  EXPECT_EQ(neighbour->sharedMaterial(), shared);

  // A clone draws with the same material until it asks for its own.
  MeshRenderer* clone = Object::Instantiate(renderer);
  EXPECT_EQ(clone->sharedMaterial(), own);
  // Ownership is not cloned along with the pointer. Although the source renderer already owns this
  // material, the clone makes a further copy, so its 45 leaves the source's 90 untouched.
  std::shared_ptr<Material> cloneOwn = clone->material();
  EXPECT_NE(cloneOwn, own);
  cloneOwn->SetFloat("_Arc2", 45);
  EXPECT_EQ(own->GetFloat("_Arc2"), 90.0f);

  // Assigning a material makes it the renderer's own; assigning a shared one ends that.
  auto assigned = std::make_shared<Material>("Assigned");
  renderer->SetMaterial(assigned);
  EXPECT_EQ(renderer->material(), assigned);
  renderer->SetSharedMaterial(shared);
  // SetSharedMaterial drops the ownership that SetMaterial gave, so this access copies again
  // instead of handing out the shared pointer.
  EXPECT_NE(renderer->material(), shared);

  // With no material assigned, material() still yields a usable white one rather than null.
  MeshRenderer* bare = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
  ASSERT_NE(bare->material(), nullptr);
  EXPECT_EQ(bare->material()->color(), Color::white);
}

// Follows the same rule as materials: sharedMesh() is the one mesh that PrimitiveMesh hands out
// for cubes, and the first mesh() call swaps in a private copy.
TEST_F(RendererTest, MeshFilterCopiesTheSharedMeshOnFirstAccess) {
  GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
  auto* filter = cube->GetComponent<MeshFilter>();
  const std::shared_ptr<Mesh> shared = filter->sharedMesh();
  ASSERT_EQ(shared, PrimitiveMesh(PrimitiveType::Cube));

  std::shared_ptr<Mesh> own = filter->mesh();
  EXPECT_NE(own, shared);
  EXPECT_EQ(filter->mesh(), own);
  // The vertex count stays the same while each vertex moves to (1, 1, 1). The recalculated bounds
  // therefore shrink to size zero, whereas the shared cube must keep its 1 × 1 × 1.
  own->SetVertices(std::vector<Vector3>(own->vertices().size(), Vector3::one));
  own->RecalculateBounds();
  EXPECT_TRUE(Near(shared->bounds().size(), Vector3::one));
  EXPECT_TRUE(Near(own->bounds().size(), Vector3::zero));
}

TEST_F(RendererTest, PrimitivesComeWithMeshAndDefaultMaterial) {
  struct Case {
    PrimitiveType type;
    const char* name;
  };
  const Case cases[] = {{PrimitiveType::Cube, "Cube"},
                        {PrimitiveType::Sphere, "Sphere"},
                        {PrimitiveType::Cylinder, "Cylinder"},
                        {PrimitiveType::Quad, "Quad"},
                        {PrimitiveType::Plane, "Plane"}};
  std::shared_ptr<Material> material;
  for (const Case& c : cases) {
    GameObject* object = CreatePrimitive(c.type);
    EXPECT_EQ(object->name(), c.name);
    ASSERT_NE(object->GetComponent<MeshFilter>(), nullptr) << c.name;
    EXPECT_EQ(object->GetComponent<MeshFilter>()->sharedMesh(), PrimitiveMesh(c.type));
    auto* renderer = object->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr) << c.name;
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    // The first pass has nothing to compare with. Later passes compare with the pass before, which
    // chains the five primitives to one material.
    if (material) {
      EXPECT_EQ(renderer->sharedMaterial(), material) << "one default material for all";
    }
    material = renderer->sharedMaterial();
  }
  EXPECT_EQ(material->color(), Color::white);
}

}  // namespace
}  // namespace engine
