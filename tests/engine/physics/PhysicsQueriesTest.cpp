/*
 * Checks raycasts and sphere overlaps against scenes of simple shapes whose answers can be worked
 * out by hand. Table-driven tests build a target or set the query options for each row, run the
 * query, and compare distance, normal, point or the names of the objects found. The fixture names
 * two layers that the mask tests look up by name. Queries run straight after the scene is built or
 * changed, with no physics step between, so they must see the colliders as they stand at that
 * moment. The last tests cover what a mesh hit says about its triangle and what other shapes
 * report instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics;
using engine::Quaternion;
using engine::QueryTriggerInteraction;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBuilding = 8;
constexpr int kGround = 9;

// The game's layers are named for each test and taken away after it.
class PhysicsQueriesTest : public testing_support::PhysicsTest {
 protected:
  PhysicsQueriesTest() {
    LayerMask::SetLayerName(kBuilding, "Building");
    LayerMask::SetLayerName(kGround, "Ground");
  }
  ~PhysicsQueriesTest() override {
    LayerMask::SetLayerName(kBuilding, "");
    LayerMask::SetLayerName(kGround, "");
  }

  // The order of the result is kept, so comparing these lists with ElementsAre also checks the
  // order in which the query returns its finds.
  static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (Collider* collider : colliders) names.push_back(collider->gameObject()->name());
    return names;
  }
  static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->gameObject()->name());
    return names;
  }
};

TEST_F(PhysicsQueriesTest, RaycastFindsTheEntryPointNormalAndDistanceOfEachShape) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> make;
    Ray ray;
    float maxDistance;
    bool hits;
    float distance;
    Vector3 normal;
  };
  // A ray through the middle meets radius 1 at 5 - 1 = 4. At x 0.6 the surface lies sqrt(1 - 0.36)
  // = 0.8 before the centre, so the distance is 4.2 and the normal (0.6, 0, -0.8).
  auto sphere = [](GameObject* o) { AddSphere(o, 1.0f, false); };
  auto box = [](GameObject* o) { AddBox(o, Vector3::one * 2.0f, false); };
  auto upright = [](GameObject* o) {
    auto* capsule = o->AddComponent<engine::CapsuleCollider>();
    // With the default radius 0.5, height 3 puts the cap centres at y -1 and 1 and the tips at
    // -1.5 and 1.5. A ray at y 1.3 is 0.3 above the upper centre and meets the cap sqrt(0.25 -
    // 0.09) = 0.4 before z 5. A ray at 1.51 clears the tip.
    capsule->SetHeight(3.0f);
  };
  const Ray forward(Vector3::zero, Vector3::forward);
  const float inf = engine::Mathf::Infinity;
  // Every shape stands at (0, 0, 5).
  const std::vector<Case> cases = {
      {"sphere", sphere, forward, inf, true, 4.0f, Vector3::back},
      {"sphere, off centre", sphere, Ray({0.6f, 0.0f, 0.0f}, Vector3::forward), inf, true, 4.2f,
       Vector3(0.6f, 0.0f, -0.8f)},
      {"sphere passed by", sphere, Ray({1.01f, 0.0f, 0.0f}, Vector3::forward), inf, false, 0.0f, {}},
      {"sphere just within reach", sphere, forward, 4.0f, true, 4.0f, Vector3::back},
      {"sphere out of reach", sphere, forward, 3.99f, false, 0.0f, {}},
      {"sphere behind the ray", sphere, Ray(Vector3::zero, Vector3::back), inf, false, 0.0f, {}},
      {"from inside a sphere", sphere, Ray({0.0f, 0.0f, 5.0f}, Vector3::forward), inf, false, 0.0f, {}},
      {"box", box, forward, inf, true, 4.0f, Vector3::back},
      {"box from above", box, Ray({0.5f, 10.0f, 5.5f}, Vector3::down), inf, true, 9.0f, Vector3::up},
      {"turned box",
       [&](GameObject* o) {
         box(o);
         // The near face stays 1 from the centre measured along its normal, which is 1 / cos 30,
         // about 1.155, along the ray. The hit is thus at about 3.845, and the normal turns with
         // the box.
         o->transform()->SetRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
       },
       forward, inf, true, 5.0f - 1.0f / 0.8660254f, Vector3(-0.5f, 0.0f, -0.8660254f)},
      {"capsule body", upright, forward, inf, true, 4.5f, Vector3::back},
      {"capsule end cap", upright, Ray({0.0f, 1.3f, 0.0f}, Vector3::forward), inf, true, 5.0f - 0.4f,
       Vector3(0.0f, 0.6f, -0.8f)},
      {"capsule tip from above", upright, Ray({0.0f, 10.0f, 5.0f}, Vector3::down), inf, true, 8.5f, Vector3::up},
      {"capsule passed over", upright, Ray({0.0f, 1.51f, 0.0f}, Vector3::forward), inf, false, 0.0f, {}},
      {"mesh",
       [](GameObject* o) {
         // A square at x = -2 facing -x.
         auto mesh = std::make_shared<engine::Mesh>();
         mesh->SetVertices({{-2, -1, -1}, {-2, -1, 1}, {-2, 1, -1}, {-2, 1, 1}});
         // The corner order decides which way a face looks: for corners a, b and c the normal is
         // along (b - a) x (c - a). Both triangles give -x, towards the ray; swapping two corners
         // would turn a face away, and the ray would pass through it.
         mesh->SetTriangles({0, 1, 2, 1, 3, 2});
         o->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
       },
       Ray({-10.0f, 0.5f, 5.0f}, Vector3::right), inf, true, 8.0f, Vector3::left},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The targets of all rows stand at the same place, so one left from the row before could be
    // hit instead of the new one.
    engine::Engine::Reset();
    GameObject* target = At("Target", {0.0f, 0.0f, 5.0f});
    c.make(target);
    RaycastHit hit;
    ASSERT_EQ(Physics::Raycast(c.ray, hit, c.maxDistance), c.hits);
    // A miss has no hit to compare; the distance and normal in such rows are only fillers.
    if (!c.hits) continue;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_EQ(hit.normal, c.normal);
    // The point is worked out from the expected distance, so it is checked independently of the
    // distance the query reported.
    EXPECT_EQ(hit.point, c.ray.GetPoint(c.distance));
    EXPECT_EQ(hit.collider, target->GetComponent<Collider>());
    // The target has no rigidbody, so the transform reported is that of the collider's own object.
    EXPECT_EQ(hit.transform, target->transform());
  }
}

TEST_F(PhysicsQueriesTest, RaycastTakesTheNearestAndRaycastAllSortsByDistance) {
  // Made far to near, so joining order is the reverse of distance.
  for (int z : {9, 7, 3, 5}) AddSphere(At("At" + std::to_string(z), {0.0f, 0.0f, static_cast<float>(z)}), 0.5f, false);
  const Ray ray(Vector3::zero, Vector3::forward);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "At3");
  EXPECT_THAT(Names(Physics::RaycastAll(ray)), ElementsAre("At3", "At5", "At7", "At9"));
  // Reach is measured to the surface, not the centre: At5 is entered at 4.5, At7 only at 6.5, just
  // beyond 6.4.
  EXPECT_THAT(Names(Physics::RaycastAll(ray, 6.4f)), ElementsAre("At3", "At5"));
  // The ray starts inside At3: it sees only what lies beyond.
  EXPECT_THAT(Names(Physics::RaycastAll(Ray({0.0f, 0.0f, 3.0f}, Vector3::forward))), ElementsAre("At5", "At7", "At9"));
}

TEST_F(PhysicsQueriesTest, LayerMasksAndTriggersChooseWhatQueriesSee) {
  auto make = [&](const std::string& name, float z, int layer, bool trigger) {
    GameObject* object = At(name, {0.0f, 0.0f, z});
    object->SetLayer(layer);
    // Each box is one unit deep, so the ray enters it half a unit before its z. They stand two
    // apart and never overlap.
    AddBox(object, Vector3::one, trigger);
  };
  make("Plain", 2.0f, 0, false);
  // Layer 2 is left out of DefaultRaycastLayers, so the default raycast skips this box, but an
  // overlap over all layers finds it.
  make("Hidden", 4.0f, 2, false);  // Ignore Raycast
  make("House", 6.0f, kBuilding, false);
  make("Land", 8.0f, kGround, false);
  make("Zone", 10.0f, kBuilding, true);

  struct Case {
    const char* name;
    int mask;
    QueryTriggerInteraction triggers;
    // This counts only where the row says UseGlobal. Ignore drops triggers even when it is true,
    // and Collide finds them even when it is false.
    bool globalTriggers;
    std::vector<std::string> rayHits;
    std::vector<std::string> overlaps;
  };
  const int building = LayerMask::GetMask("Building");
  const std::vector<Case> cases = {
      {"defaults",
       Physics::DefaultRaycastLayers,
       QueryTriggerInteraction::UseGlobal,
       true,
       {"Plain", "House", "Land", "Zone"},
       {"Plain", "Hidden", "House", "Land", "Zone"}},
      {"buildings", building, QueryTriggerInteraction::UseGlobal, true, {"House", "Zone"}, {"House", "Zone"}},
      {"buildings and ground",
       LayerMask::GetMask("Building", "Ground"),
       QueryTriggerInteraction::UseGlobal,
       true,
       {"House", "Land", "Zone"},
       {"House", "Land", "Zone"}},
      {"buildings without triggers", building, QueryTriggerInteraction::Ignore, true, {"House"}, {"House"}},
      {"triggers off for all", building, QueryTriggerInteraction::UseGlobal, false, {"House"}, {"House"}},
      {"triggers asked for", building, QueryTriggerInteraction::Collide, false, {"House", "Zone"}, {"House", "Zone"}},
      {"nothing", 0, QueryTriggerInteraction::Collide, true, {}, {}},
  };
  const Ray ray(Vector3::zero, Vector3::forward);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The setting is global, so each row sets it rather than inherit the value of the row before.
    // The last row leaves it true.
    Physics::SetQueriesHitTriggers(c.globalTriggers);
    EXPECT_THAT(Names(Physics::RaycastAll(ray, engine::Mathf::Infinity, c.mask, c.triggers)),
                testing::ElementsAreArray(c.rayHits));
    // Overlaps take every layer unless told otherwise; the sphere reaches all five boxes.
    int overlapMask = c.mask == Physics::DefaultRaycastLayers ? Physics::AllLayers : c.mask;
    // The sphere spans z 1.5 to 10.5. The expected names follow the order of making, not the
    // distance from the centre, by which House at z 6 would come first.
    EXPECT_THAT(Names(Physics::OverlapSphere({0.0f, 0.0f, 6.0f}, 4.5f, overlapMask, c.triggers)),
                testing::ElementsAreArray(c.overlaps));
    RaycastHit hit;
    // The single raycast must agree with RaycastAll under the same options: it hits exactly when
    // that list has entries, and names its first one.
    EXPECT_EQ(Physics::Raycast(ray, hit, engine::Mathf::Infinity, c.mask, c.triggers), !c.rayHits.empty());
    if (!c.rayHits.empty()) {
      EXPECT_EQ(hit.collider->gameObject()->name(), c.rayHits.front());
    }
  }
}

TEST_F(PhysicsQueriesTest, OverlapSphereMeetsEachShapeAtItsSurface) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> make;
    // The distance from the query centre to the nearest point of the shape: the smallest radius
    // that meets it.
    float reachingRadius;
  };
  // Every shape at the origin; the query sphere at (3, 0, 0).
  const std::vector<Case> cases = {
      {"sphere", [](GameObject* o) { AddSphere(o, 1.0f, false); }, 2.0f},
      {"box",
       [](GameObject* o) {
         AddBox(o, {2.0f, 2.0f, 2.0f}, false);
       },
       2.0f},
      {"turned box",
       [](GameObject* o) {
         AddBox(o, {2.0f, 2.0f, 2.0f}, false);
         // The turn brings an upright edge onto the x axis at sqrt(2), about 1.414, instead of a
         // face at 1, so the gap shrinks from 2 to about 1.586. A test against the box's unturned
         // extents would miss this.
         o->transform()->SetRotation(Quaternion::Euler(0.0f, 45.0f, 0.0f));
       },
       3.0f - 1.4142136f},
      {"lying capsule",
       [](GameObject* o) {
         auto* capsule = o->AddComponent<engine::CapsuleCollider>();
         capsule->SetDirection(0);
         // The height of 4 lies along x, so the tip is at x 2, one unit from the query centre.
         capsule->SetHeight(4.0f);
       },
       1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    GameObject* target = At("Target", Vector3::zero);
    c.make(target);
    const Vector3 center(3.0f, 0.0f, 0.0f);
    EXPECT_THAT(Names(Physics::OverlapSphere(center, c.reachingRadius + 1e-4f)), ElementsAre("Target"));
    // A radius just short of the surface must find nothing, which pins the boundary from both
    // sides. The small margins leave room for float rounding.
    EXPECT_THAT(Physics::OverlapSphere(center, c.reachingRadius - 1e-3f), IsEmpty());
  }
}

TEST_F(PhysicsQueriesTest, QueriesSeeOnlyEnabledCollidersOnActiveObjectsWhereTheyStandNow) {
  GameObject* moved = At("Moved", Vector3::zero);
  AddSphere(moved, 0.5f, false);
  GameObject* off = At("Off", Vector3::zero);
  // This switches off the component alone; the next object keeps its collider enabled and is
  // itself made inactive. Either must be enough to hide a collider.
  AddSphere(off, 0.5f, false)->SetEnabled(false);
  GameObject* inactive = At("Inactive", Vector3::zero);
  AddSphere(inactive, 0.5f, false);
  inactive->SetActive(false);
  // The move comes after the collider was added, and no step follows. The query at the origin
  // would find this sphere if it used a remembered position.
  moved->transform()->SetPosition({0.0f, 0.0f, 10.0f});
  EXPECT_THAT(Physics::OverlapSphere(Vector3::zero, 1.0f), IsEmpty());
  EXPECT_THAT(Names(Physics::OverlapSphere({0.0f, 0.0f, 10.0f}, 1.0f)), ElementsAre("Moved"));
}

TEST_F(PhysicsQueriesTest, AHitOnABodysChildNamesTheColliderAndTheBodysTransform) {
  GameObject* body = At("Body", {0.0f, 0.0f, 5.0f});
  auto* rigidbody = body->AddComponent<engine::Rigidbody>();
  GameObject* part = At("Part", {0.0f, 0.0f, 5.0f});
  part->transform()->SetParent(body->transform());
  auto* collider = AddSphere(part, 1.0f, false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero, Vector3::forward), hit));
  EXPECT_EQ(hit.collider, collider);
  EXPECT_EQ(hit.rigidbody, rigidbody);
  // With a body above the collider, the transform is the body's and not the part's, while
  // hit.collider still names the part that was struck.
  EXPECT_EQ(hit.transform, body->transform());
}

// Two triangles on the ground from (0, 0, 0) to (2, 0, 2), facing up: 0 (0, 1, 2) above the
// diagonal (z > x), 1 (0, 2, 3) below it.
engine::MeshCollider* AddGroundSquare(GameObject* object) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}});
  // Both triangles are wound so that (b - a) x (c - a) points to +y. For the first, (0, 0, 2) x
  // (2, 0, 2) = (0, 4, 0).
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  auto* collider = object->AddComponent<engine::MeshCollider>();
  collider->SetSharedMesh(mesh);
  return collider;
}

TEST_F(PhysicsQueriesTest, ARayOnAMeshNamesTheTriangleMetAndTheWeightsOfItsCorners) {
  // Stretched twice along x: the square covers x 10 to 14.
  GameObject* ground = At("Ground", {10.0f, 0.0f, 0.0f});
  ground->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
  engine::MeshCollider* collider = AddGroundSquare(ground);
  struct Case {
    Vector3 above;
    int triangle;
    // Given in the order in which the triangle lists its corners, and adding up to 1.
    Vector3 weights;
  };
  // World x is first brought back to mesh space: (11 - 10) / 2 = 0.5, with z 1.5. In triangle 0,
  // corner 2 alone supplies x, so its weight is 0.5 / 2 = 0.25; z needs 2 * (w1 + 0.25) = 1.5, so
  // w1 = 0.5, and 0.25 is left for corner 0. The last row falls exactly on corner 1, which takes
  // the whole weight.
  for (const Case& c : {Case{{11.0f, 5.0f, 1.5f}, 0, {0.25f, 0.5f, 0.25f}},
                        Case{{13.0f, 5.0f, 0.5f}, 1, {0.25f, 0.25f, 0.5f}},
                        Case{{10.0f, 5.0f, 2.0f}, 0, {0.0f, 1.0f, 0.0f}}}) {
    SCOPED_TRACE(c.above.ToString());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(c.above, Vector3::down), hit));
    EXPECT_EQ(hit.collider, collider);
    EXPECT_EQ(hit.triangleIndex, c.triangle);
    EXPECT_NEAR(hit.barycentricCoordinate.x, c.weights.x, 1e-5f);
    EXPECT_NEAR(hit.barycentricCoordinate.y, c.weights.y, 1e-5f);
    EXPECT_NEAR(hit.barycentricCoordinate.z, c.weights.z, 1e-5f);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-5f);
    EXPECT_EQ(hit.normal, Vector3::up);
  }

  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Ray({11.0f, -5.0f, 1.5f}, Vector3::up), hit)) << "the back of a face meets nothing";
  // The face is 5 below the start, just past the reach of 4.9.
  EXPECT_FALSE(Physics::Raycast(Ray({11.0f, 5.0f, 1.5f}, Vector3::down), hit, 4.9f));
  EXPECT_FALSE(Physics::Raycast(Ray({14.1f, 5.0f, 1.0f}, Vector3::down), hit)) << "beyond the stretched square";
  EXPECT_FALSE(Physics::Raycast(Ray({11.0f, 0.0f, -3.0f}, Vector3::forward), hit)) << "along the faces, in their plane";

  // Upside down, the faces look down.
  ground->transform()->SetRotation(Quaternion::Euler(180.0f, 0.0f, 0.0f));
  // Half a turn about x negates y and z, so the square now covers z -2 to 0, and the rays move to
  // z -1.5 to meet the same spot of triangle 0. From above they now come upon the back of the
  // face.
  EXPECT_FALSE(Physics::Raycast(Ray({11.0f, 5.0f, -1.5f}, Vector3::down), hit));
  ASSERT_TRUE(Physics::Raycast(Ray({11.0f, -5.0f, -1.5f}, Vector3::up), hit));
  EXPECT_EQ(hit.triangleIndex, 0);
  EXPECT_EQ(hit.normal, Vector3::down);
}

TEST_F(PhysicsQueriesTest, OtherShapesNameNoTriangle) {
  AddSphere(At("Ball", {0.0f, 0.0f, 5.0f}), 1.0f, false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero, Vector3::forward), hit));
  // Index 0 is a real triangle, so -1 marks that there is none, and the weights stay zero instead
  // of adding up to 1.
  EXPECT_EQ(hit.triangleIndex, -1);
  EXPECT_EQ(hit.barycentricCoordinate, Vector3::zero);
}

}  // namespace
