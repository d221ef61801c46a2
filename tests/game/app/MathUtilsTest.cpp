/*
 * Pins down a set of math helpers with hand-computed results: angles, expression text, polygons,
 * weighted draws, curves, volumes and surface normals. The plain tests call functions with values
 * and need no scene. The tests on normals use the engine fixture, because they build colliders,
 * cast rays at them and read the captured log. Floating-point results are compared through the
 * ExpectNear overloads or explicit tolerances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "game/app/MathUtils.h"
#include "tests/support/EngineTest.h"

namespace {

namespace MathUtils = brelmoss::MathUtils;
using engine::Vector2;
using engine::Vector3;

// Absolute tolerance per component. It suits the small coordinates used here and would be too
// strict for large ones, where float spacing alone exceeds it.
constexpr float kNear = 1e-4f;

void ExpectNear(const Vector2& actual, const Vector2& expected) {
  EXPECT_NEAR(actual.x, expected.x, kNear);
  EXPECT_NEAR(actual.y, expected.y, kNear);
}

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, kNear);
  EXPECT_NEAR(actual.y, expected.y, kNear);
  EXPECT_NEAR(actual.z, expected.z, kNear);
}

// Angle 0 points along +y and angles grow counter-clockwise, so the direction is (-sin, cos): 90
// gives (-1, 0).
TEST(MathUtilsTest, AnglesAndDirectionsConvertBothWays) {
  struct Case {
    float angle;
    Vector2 direction;
  };
  for (const Case& c : {Case{0, {0, 1}}, Case{90, {-1, 0}}, Case{180, {0, -1}}, Case{270, {1, 0}},
                        Case{45, {-0.70710678f, 0.70710678f}}, Case{-90, {1, 0}}}) {
    SCOPED_TRACE(c.angle);
    ExpectNear(MathUtils::FloatToVector2(c.angle), c.direction);
    float back = MathUtils::Vector2ToAngle(c.direction);
    // The way back yields angles from 0 up to 360, so -90 goes out as (1, 0) and returns as 270.
    EXPECT_NEAR(back, c.angle < 0 ? c.angle + 360 : c.angle, 1e-3f);
    EXPECT_FLOAT_EQ(MathUtils::Vector2ToAngle(c.direction.x, c.direction.y), back);
  }
}

TEST(MathUtilsTest, TurningAVectorAppliesZThenXThenY) {
  ExpectNear(MathUtils::TurnVector3({1, 0, 0}, {0, 0, 90}), {0, 1, 0});
  ExpectNear(MathUtils::TurnVector3({0, 1, 0}, {90, 0, 0}), {0, 0, 1});
  ExpectNear(MathUtils::TurnVector3({0, 0, 1}, {0, 90, 0}), {1, 0, 0});
  // z first: (1, 0, 0) goes up, then x turns up into forward, then y turns forward into right.
  ExpectNear(MathUtils::TurnVector3({1, 0, 0}, {90, 90, 90}), {1, 0, 0});
}

TEST(MathUtilsTest, EvaluateReadsArithmeticAndNothingElse) {
  struct Case {
    const char* text;
    double value;
  };
  // These cases fix precedence, left-to-right grouping and signs. 8-3-2 is (8-3)-2 = 3, and 12/3/2
  // is (12/3)/2 = 2. The remainder takes the sign of the left operand, so -7 % 3 is -1. A minus
  // may be repeated or follow an operator.
  for (const Case& c : {Case{"1+2*3", 7}, Case{"(1+2)*3", 9}, Case{" 10 / 4 ", 2.5}, Case{"7 % 3", 1},
                        Case{"-7 % 3", -1}, Case{"2*-3", -6}, Case{"--2", 2}, Case{".5+5.", 5.5}, Case{"8-3-2", 3},
                        Case{"12/3/2", 2}, Case{"0.1+0.2", 0.1 + 0.2}}) {
    EXPECT_DOUBLE_EQ(MathUtils::Evaluate(c.text), c.value) << c.text;
  }
  // Division by zero follows floating-point rules and gives infinity, which keeps it apart from
  // the NaN that marks unreadable text.
  EXPECT_TRUE(std::isinf(MathUtils::Evaluate("1/0")));

  // A thousand nested parentheses are well formed, yet the expected answer is NaN: nesting has a
  // limit, and text beyond it is rejected like any other unreadable input.
  std::string deep = std::string(1000, '(') + "1" + std::string(1000, ')');
  // The whole text must be an expression, so leftovers such as the second number in "1 2" reject
  // it. A leading plus, exponents and names are rejected too, although a leading minus is
  // accepted.
  for (const std::string& text :
       {std::string(""), std::string("abc"), std::string("1+"), std::string("2^3"), std::string("1e3"),
        std::string("+3"), std::string("(1"), std::string("1)"), std::string("3 div 2"), std::string("count(//x)"),
        std::string("1 2"), std::string("1..2"), std::string("."), deep}) {
    EXPECT_TRUE(std::isnan(MathUtils::Evaluate(text))) << text.substr(0, 20);
  }
}

TEST(MathUtilsTest, AngleHelpers) {
  struct Negative {
    float angle;
    float result;
  };
  // Angles above zero lose a single turn: 10 - 360 = -350, while 370 - 360 = 10 stays positive.
  // Angles at or below zero come back unchanged.
  for (const Negative& c : {Negative{-10, -10}, Negative{10, -350}, Negative{0, -0.0f}, Negative{370, 10}}) {
    EXPECT_FLOAT_EQ(MathUtils::GetNegativeAngle(c.angle), c.result) << c.angle;
  }
  struct Clamp {
    float angle, min, max, result;
  };
  // Limits may be negative, but results are given within 0 to 360. So -50 is held at -30 and
  // returned as 330, and -20, which lies inside the limits, returns as 340. An input beyond a full
  // turn is wrapped first: 400 becomes 40, which lies within 20..90.
  for (const Clamp& c :
       {Clamp{10, -30, 30, 10}, Clamp{50, -30, 30, 30}, Clamp{-50, -30, 30, 330}, Clamp{-20, -30, 30, 340},
        Clamp{100, 20, 90, 90}, Clamp{10, 20, 90, 20}, Clamp{400, 20, 90, 40}}) {
    EXPECT_FLOAT_EQ(MathUtils::ClampAngle(c.angle, c.min, c.max), c.result)
        << c.angle << " in " << c.min << ".." << c.max;
  }
}

TEST(MathUtilsTest, PolygonsAndSegments) {
  const std::vector<Vector2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const std::vector<Vector2> triangle = {{0, 0}, {4, 0}, {0, 3}};
  EXPECT_FLOAT_EQ(MathUtils::GetPolygonSurface(square), 1);
  EXPECT_FLOAT_EQ(MathUtils::GetPolygonSurface(triangle), 6);
  EXPECT_TRUE(MathUtils::IsPointInside({0.5f, 0.5f}, square));
  EXPECT_FALSE(MathUtils::IsPointInside({2, 0.5f}, square));
  // The slanted side runs from (4, 0) to (0, 3), and 1/4 + 1/3 is below 1, so the point lies on
  // the inner side. A test against the bounding box alone would not tell the two sides apart.
  EXPECT_TRUE(MathUtils::IsPointInside({1, 1}, triangle));

  Vector2 hit;
  EXPECT_TRUE(MathUtils::SegmentIntersects({0, 0}, {2, 2}, {0, 2}, {2, 0}));
  EXPECT_TRUE(MathUtils::SegmentIntersects({0, 0}, {2, 2}, {0, 2}, {2, 0}, hit));
  ExpectNear(hit, {1, 1});
  // Touching at an end counts only for the form with the ends included.
  EXPECT_FALSE(MathUtils::SegmentIntersects({0, 0}, {1, 1}, {1, 1}, {2, 0}));
  EXPECT_TRUE(MathUtils::SegmentIntersects({0, 0}, {1, 1}, {1, 1}, {2, 0}, hit));
  ExpectNear(hit, {1, 1});
  // Parallel segments never cross, and both forms must report that without a division by the zero
  // determinant leading to a false hit.
  EXPECT_FALSE(MathUtils::SegmentIntersects({0, 0}, {1, 0}, {0, 1}, {1, 1}));
  EXPECT_FALSE(MathUtils::SegmentIntersects({0, 0}, {1, 0}, {0, 1}, {1, 1}, hit));
}

TEST(MathUtilsTest, WeightedDrawFollowsTheWeights) {
  // A fixed seed makes the draws repeat from run to run, so the statistical check below cannot
  // fail now and then.
  engine::Random::InitState(7);
  const int items[] = {10, 20};
  const int weights[] = {1, 3};
  int first = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) first += MathUtils::BalancingRandom(items, weights) == 10;
  // Weight 1 out of a total of 4 gives a share of 0.25. The tolerance of 0.03 is 120 draws of
  // 4000, over four standard deviations.
  EXPECT_NEAR(first / static_cast<double>(draws), 0.25, 0.03);

  const int only[] = {5};
  const int one[] = {1};
  EXPECT_EQ(MathUtils::BalancingRandom(only, one), 5);
}

TEST(MathUtilsTest, CurvesAndVolumes) {
  // Halfway, the straight line is at (1, 0, 1) and the arch adds its full height of 1. At the ends
  // the arch adds nothing, so the next two cases return the exact start and end although these
  // differ in height.
  ExpectNear(MathUtils::Parabola({0, 0, 0}, {2, 0, 2}, 1, 0.5f), {1, 1, 1});
  ExpectNear(MathUtils::Parabola({0, 1, 0}, {2, 3, 2}, 1, 0), {0, 1, 0});
  ExpectNear(MathUtils::Parabola({0, 1, 0}, {2, 3, 2}, 1, 1), {2, 3, 2});

  const std::vector<Vector3> controls = {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
  std::vector<Vector3> curve = MathUtils::MakeSmoothCurve(controls, 1);
  ASSERT_EQ(curve.size(), 3u);
  ExpectNear(curve[0], controls[0]);
  // This is the Bezier point at the middle: weights 0.25, 0.5 and 0.25 on the controls give y =
  // 0.5 * 2 = 1. The curve passes through the end controls but is merely pulled towards the middle
  // one.
  ExpectNear(curve[1], {1, 1, 0});
  ExpectNear(curve[2], controls[2]);
  // The number of points is the number of controls times the smoothness, and a smoothness below 1
  // counts as 1, so 0.2 still gives 3 points.
  EXPECT_EQ(MathUtils::MakeSmoothCurve(controls, 0.2f).size(), 3u);
  EXPECT_EQ(MathUtils::MakeSmoothCurve(controls, 2.5f).size(), 6u) << "2.5 rounds to the even 2";
  EXPECT_TRUE(MathUtils::MakeSmoothCurve({}, 3).empty());
  const std::vector<Vector3> single = {{4, 5, 6}};
  curve = MathUtils::MakeSmoothCurve(single, 1);
  ASSERT_EQ(curve.size(), 1u);
  ExpectNear(curve[0], single[0]);

  // A unit square in the ground plane at height 2 holds a third of its prism.
  engine::Mesh square;
  square.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
  square.SetTriangles({0, 2, 1, 0, 3, 2});
  EXPECT_NEAR(MathUtils::VolumeOfMesh(square, 2, 1), 2.0f / 3.0f, kNear);
  // Scaling by 2 stretches all three dimensions, so the volume grows eightfold: 8 * 2/3 = 16/3.
  EXPECT_NEAR(MathUtils::VolumeOfMesh(square, 2, 2), 16.0f / 3.0f, kNear);
  // Swapping two corners reverses the winding and must flip the sign; this is what lets the signed
  // parts of a mesh add up.
  EXPECT_NEAR(MathUtils::SignedVolumeOfTriangle({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 6),
              -MathUtils::SignedVolumeOfTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 6), kNear);
}

class MeshColliderNormalTest : public testing_support::EngineTest {};

// Position and rotation are both changed from their defaults, so a normal left in local space, or
// a hit point used without conversion, would show up as a wrong result.
TEST_F(MeshColliderNormalTest, TheCornerNormalsOfTheTriangleMetAreBlendedAndTurnedWithTheObject) {
  // Two triangles on the ground from (0, 0, 0) to (2, 0, 2); the far corner's normal leans to +x.
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->SetNormals({Vector3::up, Vector3::up, Vector3::right, Vector3::up});
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  ground->transform()->SetPosition({10, 0, 0});
  const engine::Quaternion turn = engine::Quaternion::Euler(0, 90, 0);
  ground->transform()->SetRotation(turn);
  ground->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);

  // Local (0.5, 0, 1.5): triangle 0 with weights (0.25, 0.5, 0.25).
  const Vector3 above = ground->transform()->TransformPoint({0.5f, 0, 1.5f}) + Vector3::up * 5;
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(engine::Ray(above, Vector3::down), hit));
  // The expected blend holds for triangle 0 alone, so the test stops here if the ray met the other
  // one.
  ASSERT_EQ(hit.triangleIndex, 0);
  // Two corners point up with weights 0.25 + 0.5 = 0.75 and one points right with 0.25. The sum is
  // shorter than 1 and has to be normalized.
  ExpectNear(MathUtils::GetMeshColliderNormal(hit), turn * Vector3(0.25f, 0.75f, 0).normalized());
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

TEST_F(MeshColliderNormalTest, AHitWithoutVertexNormalsIsAnErrorAndGivesTheFaceNormal) {
  engine::GameObject* ball = engine::GameObject::Create("Ball");
  ball->transform()->SetPosition({0, 0, 5});
  ball->AddComponent<engine::SphereCollider>();
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices({{-1, -1, 9}, {-1, 1, 9}, {1, -1, 9}});
  mesh->SetTriangles({0, 1, 2});
  // The wall stands behind the ball and gets no normals. The first ray meets the ball, which is no
  // mesh collider; the second runs about 0.71 off the axis, passes the ball and reaches the wall.
  engine::GameObject::Create("Wall")->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);

  for (const engine::Ray& ray : {engine::Ray(Vector3::zero, Vector3::forward),
                                 engine::Ray({-0.5f, -0.5f, 0}, Vector3::forward)}) {
    // Clearing per ray makes the count of one hold for each hit. It also means that the message
    // checked after the loop comes from the second ray, the one that meets the wall.
    logs.Clear();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(ray, hit));
    EXPECT_EQ(MathUtils::GetMeshColliderNormal(hit), hit.normal);
    EXPECT_EQ(logs.Count(engine::LogType::Error), 1);
  }
  EXPECT_TRUE(logs.ContainsError("GetMeshColliderNormal: the mesh of Wall has no vertex normals for the triangle hit"));
}

}  // namespace
