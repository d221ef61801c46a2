/*
 * Checks collider bounds, the lookup of the rigidbody a collider belongs to, cloning, mesh
 * colliders and the refusal of a bad capsule axis. Most tests build a small scene of game objects,
 * change it through transforms or components, and read the answer back from the collider itself or
 * from a Physics query. The bounds cases share one table-driven loop, where a factory adds the
 * collider and the row holds the transform and the expected world box. Where a component is
 * destroyed, a Step comes before the next read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using engine::Bounds;
using engine::Collider;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using testing::ElementsAre;

class ColliderTest : public testing_support::PhysicsTest {};

TEST_F(ColliderTest, BoundsFollowPositionRotationAndLossyScale) {
  struct Case {
    const char* name;
    std::function<Collider*(GameObject*)> make;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    Bounds expected;
  };
  // A quarter turn about y carries +x to -z and +z to +x. The box centre (1, 0, 0) thus lands at
  // (0, 0, -1) and its size (1, 2, 3) becomes (3, 2, 1), x and z changing places.
  const Quaternion quarterYaw = Quaternion::Euler(0.0f, 90.0f, 0.0f);
  const std::vector<Case> cases = {
      {"sphere grows with the largest scale",
       [](GameObject* o) {
         auto* c = o->AddComponent<engine::SphereCollider>();
         // The offset is scaled axis by axis, so y 1 becomes 3 and, added to the position, gives
         // the centre (2, 3, 0). The radius takes the largest scale, 3, for all axes: the default
         // diameter 1 grows to 3 everywhere, and the -1 on z does not shrink or flip it.
         c->SetCenter({0.0f, 1.0f, 0.0f});
         return c;
       },
       {2.0f, 0.0f, 0.0f},
       Quaternion::identity,
       {1.0f, 3.0f, -1.0f},
       Bounds({2.0f, 3.0f, 0.0f}, Vector3::one * 3.0f)},
      {"box turns with its object",
       [](GameObject* o) {
         auto* c = o->AddComponent<engine::BoxCollider>();
         c->SetSize({1.0f, 2.0f, 3.0f});
         c->SetCenter({1.0f, 0.0f, 0.0f});
         return c;
       },
       Vector3::zero, quarterYaw, Vector3::one, Bounds({0.0f, 0.0f, -1.0f}, {3.0f, 2.0f, 1.0f})},
      {"box stretches with its object",
       [](GameObject* o) { return o->AddComponent<engine::BoxCollider>(); },
       {0.0f, 0.0f, 5.0f},
       Quaternion::identity,
       {2.0f, 1.0f, 0.5f},
       Bounds({0.0f, 0.0f, 5.0f}, {2.0f, 1.0f, 0.5f})},
      {"capsule along x: height by the x scale, radius by the larger other scale",
       [](GameObject* o) {
         auto* c = o->AddComponent<engine::CapsuleCollider>();
         c->SetDirection(0);
         // Along x the height is 4 * 2 = 8. Across it the larger of the y and z scales, 1.5,
         // widens the default diameter 1 to 1.5 on both axes.
         c->SetHeight(4.0f);
         return c;
       },
       Vector3::zero,
       Quaternion::identity,
       {2.0f, 1.0f, 1.5f},
       Bounds(Vector3::zero, {8.0f, 1.5f, 1.5f})},
      {"capsule shorter than its width is a sphere",
       [](GameObject* o) {
         auto* c = o->AddComponent<engine::CapsuleCollider>();
         // The height counts the end caps, so it cannot go below the diameter: 0.5 is treated as
         // 1, which leaves a sphere of diameter 1.
         c->SetHeight(0.5f);
         return c;
       },
       Vector3::zero, Quaternion::identity, Vector3::one, Bounds(Vector3::zero, Vector3::one)},
      {"mesh stand-in: its mesh's box in local space",
       [](GameObject* o) {
         auto mesh = std::make_shared<engine::Mesh>();
         // The box is set directly on a mesh without vertices, so the collider must read the
         // mesh's bounds. The quarter turn takes the centre (0, 0, 1) to (1, 0, 0), and the
         // position moves it to (1, 0, 5); the size (2, 1, 4) becomes (4, 1, 2).
         mesh->SetBounds(Bounds({0.0f, 0.0f, 1.0f}, {2.0f, 1.0f, 4.0f}));
         auto* c = o->AddComponent<engine::MeshCollider>();
         c->SetSharedMesh(mesh);
         return c;
       },
       {0.0f, 0.0f, 5.0f},
       quarterYaw,
       Vector3::one,
       Bounds({1.0f, 0.0f, 5.0f}, {4.0f, 1.0f, 2.0f})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* object = GameObject::Create(c.name);
    object->transform()->SetPosition(c.position);
    object->transform()->SetRotation(c.rotation);
    object->transform()->SetLocalScale(c.scale);
    // The collider is added after the transform is set, so its first bounds must already reflect
    // the position, rotation and scale.
    Collider* collider = c.make(object);
    EXPECT_EQ(collider->bounds(), c.expected);

    // A parent's move carries the collider along.
    GameObject* parent = GameObject::Create("Parent");
    // The parent is still at its starting place here, so joining it changes nothing; the later
    // move of 10 up is the whole difference expected below.
    object->transform()->SetParent(parent->transform());
    parent->transform()->SetPosition({0.0f, 10.0f, 0.0f});
    EXPECT_EQ(collider->bounds().center(), c.expected.center() + Vector3(0.0f, 10.0f, 0.0f));
  }
}

TEST_F(ColliderTest, AttachedRigidbodyIsTheNearestOnTheObjectOrItsParents) {
  GameObject* root = GameObject::Create("Root");
  auto* rootBody = root->AddComponent<engine::Rigidbody>();
  GameObject* child = GameObject::Create("Child");
  child->transform()->SetParent(root->transform());
  GameObject* inner = GameObject::Create("Inner");
  inner->transform()->SetParent(child->transform());
  auto* innerBody = inner->AddComponent<engine::Rigidbody>();
  GameObject* loose = GameObject::Create("Loose");

  auto* rootCollider = root->AddComponent<engine::SphereCollider>();
  EXPECT_EQ(rootCollider->attachedRigidbody(), rootBody);
  // The child has no body of its own, so the search climbs to the root's.
  EXPECT_EQ(child->AddComponent<engine::SphereCollider>()->attachedRigidbody(), rootBody);
  auto* innerCollider = inner->AddComponent<engine::SphereCollider>();
  // The nearest body wins: inner's own comes before the one on the root, two levels up.
  EXPECT_EQ(innerCollider->attachedRigidbody(), innerBody);
  auto* looseCollider = loose->AddComponent<engine::SphereCollider>();
  EXPECT_EQ(looseCollider->attachedRigidbody(), nullptr);

  // The answer follows bodies that go and come.
  engine::Object::Destroy(innerBody);
  // Destroy is followed by a step before the lookup is read again. The search from inner then
  // passes the child, which has no body, and ends at the root.
  Step();
  EXPECT_EQ(innerCollider->attachedRigidbody(), rootBody);
  auto* newBody = inner->AddComponent<engine::Rigidbody>();
  EXPECT_EQ(innerCollider->attachedRigidbody(), newBody);
  auto* looseBody = loose->AddComponent<engine::Rigidbody>();
  EXPECT_EQ(looseCollider->attachedRigidbody(), looseBody);
  root->transform()->SetParent(loose->transform());
  // Gaining a parent with a body does not change the answer while the root has its own. Only once
  // that one is destroyed does the search reach the new parent.
  EXPECT_EQ(rootCollider->attachedRigidbody(), rootBody);
  engine::Object::Destroy(rootBody);
  Step();
  EXPECT_EQ(rootCollider->attachedRigidbody(), looseBody);
}

TEST_F(ColliderTest, ACloneCarriesTheSettingsAndTakesPartOnItsOwn) {
  GameObject* original = At("Ball", Vector3::zero);
  auto* sphere = AddSphere(original, 2.0f, true);
  sphere->SetCenter({0.0f, 1.0f, 0.0f});
  GameObject* copy = engine::Object::Instantiate(original, {10.0f, 0.0f, 0.0f}, Quaternion::identity);
  auto* copied = copy->GetComponent<engine::SphereCollider>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->isTrigger());
  EXPECT_EQ(copied->radius(), 2.0f);
  EXPECT_EQ(copied->bounds().center(), Vector3(10.0f, 1.0f, 0.0f));
  // The copy's centre is 1 from the query's, within 2 + 0.5. The original's is about 10 away, so
  // finding exactly one collider shows that the clone is registered by itself and that the
  // original stayed put.
  EXPECT_THAT(engine::Physics::OverlapSphere({10.0f, 0.0f, 0.0f}, 0.5f), ElementsAre(copied));
}

TEST_F(ColliderTest, AMeshColliderTakesItsFiltersMeshAndWithoutOneMeetsNothing) {
  GameObject* tile = At("Tile", {0.0f, 0.0f, 5.0f});
  tile->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh(engine::PrimitiveType::Cube));
  auto* fitted = tile->AddComponent<engine::MeshCollider>();
  // No mesh was given to the collider, so this one came from the filter on the same object. The
  // comparison also needs PrimitiveMesh to give the same cube on both calls.
  EXPECT_EQ(fitted->sharedMesh(), engine::PrimitiveMesh(engine::PrimitiveType::Cube));
  GameObject* bare = At("Bare", Vector3::zero);
  bare->AddComponent<engine::MeshCollider>();

  // The bare collider stands right at this point and still is not found. The tile's near face is
  // at z 4.5, far beyond the radius of 0.1.
  EXPECT_THAT(engine::Physics::OverlapSphere(Vector3::zero, 0.1f), testing::IsEmpty());
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(engine::Ray(Vector3::zero, Vector3::forward), hit));
  EXPECT_EQ(hit.collider, fitted);
  // The unit cube at z 5 starts half a unit nearer, at 4.5. The ray begins where the bare collider
  // stands and passes it without a hit.
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
}

TEST_F(ColliderTest, ACapsuleAxisOutsideXYZIsRefused) {
  auto* capsule = GameObject::Create("Pill")->AddComponent<engine::CapsuleCollider>();
  capsule->SetDirection(3);
  // Axes run from 0 to 2 for x, y and z. A refused value leaves the earlier one in place, here the
  // default 1, y.
  EXPECT_EQ(capsule->direction(), 1);
  EXPECT_TRUE(logs.ContainsError("CapsuleCollider of 'Pill': direction 3 is not an axis"));
}

}  // namespace
