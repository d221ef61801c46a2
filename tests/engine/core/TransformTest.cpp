/*
 * Builds small hierarchies of named objects and checks how a local pose and the parents above it
 * combine into a world pose, and how a world pose is turned back into a local one. The tests
 * change positions, rotations, scales or parents through the setters, then read the result from
 * the same transform or from one below it. Sibling order, lookup by path, and refused or
 * out-of-range requests are covered too; those last are checked through the captured logs.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

class TransformTest : public testing_support::EngineTest {
 protected:
  static Transform* Make(const char* name, Transform* parent = nullptr) {
    Transform* transform = GameObject::Create(name)->transform();
    // Passing false keeps the local pose, so a scaled or moved parent is not cancelled out in the
    // new child.
    if (parent) transform->SetParent(parent, false);
    return transform;
  }
};

TEST_F(TransformTest, WorldPoseComposesParentScaleRotationAndPosition) {
  Transform* parent = Make("Parent");
  parent->SetPosition({10, 0, 0});
  parent->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->SetLocalScale({2, 2, 2});
  Transform* child = Make("Child", parent);
  child->SetLocalPosition({0, 0, 1});

  // Turning 90 degrees about up takes forward to right; the parent's scale doubles the offset.
  EXPECT_EQ(child->position(), Vector3(12, 0, 0));
  EXPECT_EQ(child->forward(), Vector3::right);
  EXPECT_EQ(child->lossyScale(), Vector3(2, 2, 2));
  EXPECT_EQ(parent->InverseTransformPoint(parent->TransformPoint({1, 2, 3})), Vector3(1, 2, 3));
  EXPECT_EQ(parent->TransformDirection(Vector3::forward), Vector3::right);
  // Unlike TransformDirection above, TransformVector applies the scale, so the length becomes 2.
  EXPECT_EQ(parent->TransformVector(Vector3::forward), Vector3(2, 0, 0));

  child->SetPosition({10, 5, 0});
  // The offset from the parent is (0, 5, 0); turning about up leaves it alone, and the parent's
  // scale of 2 halves it to 2.5.
  EXPECT_EQ(child->localPosition(), Vector3(0, 2.5f, 0));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  Transform* parent = Make("Parent");
  parent->SetPosition({5, 0, 0});
  parent->SetLocalScale({2, 2, 2});

  Transform* staying = Make("Staying");
  staying->SetPosition({6, 0, 0});
  staying->SetParent(parent, true);
  EXPECT_EQ(staying->position(), Vector3(6, 0, 0));
  // World 6 less the parent's 5 leaves 1, divided by scale 2 gives 0.5. The local scale halves as
  // well, so the world size stays 1.
  EXPECT_EQ(staying->localPosition(), Vector3(0.5f, 0, 0));
  EXPECT_EQ(staying->localScale(), Vector3(0.5f, 0.5f, 0.5f));

  Transform* local = Make("Local");
  local->SetPosition({6, 0, 0});
  local->SetParent(parent, false);
  EXPECT_EQ(local->localPosition(), Vector3(6, 0, 0));
  // The local 6 is now read in the parent's space: 5 + 2 * 6 = 17.
  EXPECT_EQ(local->position(), Vector3(17, 0, 0));

  // Detaching keeps world poses, so the child stays at 17 instead of falling back to its local 6.
  parent->DetachChildren();
  EXPECT_EQ(parent->childCount(), 0);
  EXPECT_EQ(staying->parent(), nullptr);
  EXPECT_EQ(local->position(), Vector3(17, 0, 0));
}

TEST_F(TransformTest, AGrandchildReadBetweenChangesFollowsEveryChangeAboveIt) {
  Transform* top = Make("Top");
  Transform* middle = Make("Middle", top);
  Transform* leaf = Make("Leaf", middle);
  leaf->SetLocalPosition({1, 0, 0});
  Transform* other = Make("Other");
  other->SetPosition({0, 0, 100});

  struct Change {
    const char* what;
    void (*apply)(Transform& top, Transform& middle, Transform& other);
    // World position of the leaf after the change. For the turn, the leaf lies 3 to the right of
    // the top, and 90 degrees about up swings that to -3 on z, giving (10, 0, -3). Later, middle
    // keeps its local zero and scale 3 under each new parent, so the leaf stays 3 to the right of
    // that parent.
    Vector3 expected;
  };
  // Each change builds on the ones before it; the leaf is read after each.
  const Change changes[] = {
      {"top moves", [](Transform& t, Transform&, Transform&) { t.SetLocalPosition({10, 0, 0}); }, {11, 0, 0}},
      {"middle scales", [](Transform&, Transform& m, Transform&) { m.SetLocalScale({3, 3, 3}); }, {13, 0, 0}},
      {"top turns", [](Transform& t, Transform&, Transform&) { t.Rotate(0, 90, 0); }, {10, 0, -3}},
      {"middle moves to another parent", [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, false); },
       {3, 0, 100}},
      {"the new parent moves", [](Transform&, Transform&, Transform& o) { o.SetPosition({0, 0, 50}); }, {3, 0, 50}},
      {"middle goes to the root", [](Transform&, Transform& m, Transform&) { m.SetParent(nullptr, false); },
       {3, 0, 0}},
  };
  // Reading before the first change matters: a world position remembered from here and not
  // refreshed would fail in the loop.
  EXPECT_EQ(leaf->position(), Vector3(1, 0, 0));
  for (const Change& change : changes) {
    change.apply(*top, *middle, *other);
    const Vector3 position = leaf->position();
    EXPECT_NEAR(position.x, change.expected.x, 1e-4f) << change.what;
    EXPECT_NEAR(position.y, change.expected.y, 1e-4f) << change.what;
    EXPECT_NEAR(position.z, change.expected.z, 1e-4f) << change.what;
  }
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndAreFoundByPath) {
  Transform* root = Make("Root");
  Transform* panel = Make("Panel", root);
  Transform* first = Make("First", panel);
  Transform* second = Make("Second", panel);
  Transform* third = Make("Third", panel);

  EXPECT_EQ(root->Find("Panel/Second"), second);
  EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
  // A bare name matches direct children only; Second is a grandchild and needs its path.
  EXPECT_EQ(root->Find("Second"), nullptr);
  EXPECT_EQ(third->root(), root);
  EXPECT_TRUE(third->IsChildOf(root));

  third->SetAsFirstSibling();
  EXPECT_EQ(panel->GetChild(0), third);
  // The order is now Third, First, Second.
  EXPECT_EQ(first->GetSiblingIndex(), 1);
  // An index past the end is clamped to the last place, giving Third, Second, First.
  first->SetSiblingIndex(99);
  EXPECT_EQ(panel->GetChild(2), first);
  EXPECT_EQ(panel->GetChild(3), nullptr);
  EXPECT_TRUE(logs.ContainsError("Transform child out of bounds"));
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnDescendant) {
  Transform* root = Make("Root");
  Transform* child = Make("Child", root);
  // The request would close a loop, so it is refused with an error and both parent links stay as
  // they were.
  root->SetParent(child);
  EXPECT_TRUE(logs.ContainsError("Can't parent 'Root' under 'Child'"));
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(child->parent(), root);
}

TEST_F(TransformTest, LookAtAndRotateTurnTheForwardAxis) {
  Transform* transform = Make("Eye");
  transform->SetPosition({1, 0, 0});
  transform->LookAt(Vector3(1, 0, 5));
  EXPECT_EQ(transform->forward(), Vector3::forward);
  // The target is a point, not a direction: (-4, 0, 0) less the eye's (1, 0, 0) points left.
  transform->LookAt(Vector3(-4, 0, 0));
  EXPECT_EQ(transform->forward(), Vector3::left);

  Transform* tilted = Make("Tilted");
  tilted->SetRotation(Quaternion::Euler(0, 0, 90));
  tilted->Rotate(Vector3(0, 90, 0), engine::Space::World);
  EXPECT_EQ(tilted->forward(), Vector3::right);
  // Puts the roll back so that the turn in Self space starts from the same pose as the World one.
  tilted->SetRotation(Quaternion::Euler(0, 0, 90));
  // About its own up, which points left after the roll: forward swings up.
  tilted->Rotate(Vector3::up, 90, engine::Space::Self);
  EXPECT_EQ(tilted->up(), Vector3::left);
  EXPECT_EQ(tilted->forward(), Vector3::up);
  EXPECT_EQ(tilted->eulerAngles(), tilted->rotation().eulerAngles());
}

}  // namespace
