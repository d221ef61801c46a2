/*
 * Covers the two ways to make objects from a template: running a prefab's builder and cloning a
 * live object. Both must deliver field values and placement before the new components wake. A
 * clone also has to point its references at its own copies of inner objects while it keeps
 * references to outside ones. The test behaviours record what they saw or hold data that is hard
 * to copy, and the tests compare the result with the original.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ReferenceMap.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using testing::ElementsAre;

// Remembers what it saw when it woke, to show the builder's values arrive first.
struct Ball : engine::MonoBehaviour {
  int speed = 1;
  // Differs from the default speed, so a value left at 0 shows that Awake has not run.
  int speedAtAwake = 0;
  Ref<GameObject> trail;  // inside the hierarchy
  Ref<GameObject> board;  // outside it
  std::vector<Ref<Transform>> path;

  // Each reference has to be handed to the map, lists included; one left out would still name the
  // original's object in a clone.
  void RemapReferences(engine::ReferenceMap& map) override {
    map.Remap(trail);
    map.Remap(board);
    map.Remap(path);
  }

 protected:
  void Awake() override { speedAtAwake = speed; }
};

// Copying it would share its buffer, so it can't be copied.
struct Uncopyable : engine::MonoBehaviour {
  // The unique_ptr removes the copy constructor, which is what the engine has to cope with when it
  // clones this component.
  std::unique_ptr<int> buffer = std::make_unique<int>(3);
};

// Stands for a transform subclass such as the UI's rectangle transform.
struct WideTransform : Transform {
  // Lets a test see that the subclass's own data is copied along with its type.
  float width = 0.0f;
};

class InstantiateTest : public testing_support::EngineTest {};

TEST_F(InstantiateTest, APrefabSetsItsFieldsBeforeAwakeAndIsPlacedBeforeItWakes) {
  Transform* parent = GameObject::Create("Parent")->transform();
  parent->SetPosition({0, 10, 0});
  engine::Prefab prefab = [] {
    GameObject* root = GameObject::Create("Ball");
    // The speed is set after AddComponent, yet Awake must see 4, so waking has to wait until the
    // builder has returned.
    root->AddComponent<Ball>()->speed = 4;
    return root;
  };

  // The given position is in world space: the object ends at (1, 2, 3) although its parent is at y
  // = 10. The second call gives no position, so the object sits at local zero and thus at (0, 10,
  // 0).
  GameObject* placed = Object::Instantiate(prefab, Vector3(1, 2, 3), engine::Quaternion::identity, parent);
  GameObject* child = Object::Instantiate(prefab, parent);
  EXPECT_EQ(placed->GetComponent<Ball>()->speedAtAwake, 4);
  EXPECT_EQ(placed->transform()->parent(), parent);
  EXPECT_EQ(placed->transform()->position(), Vector3(1, 2, 3));
  EXPECT_EQ(child->transform()->localPosition(), Vector3::zero);
  EXPECT_EQ(child->transform()->position(), Vector3(0, 10, 0));

  // A prefab without a builder and a builder that returns null both give null, each with its own
  // error.
  EXPECT_EQ(Object::Instantiate(engine::Prefab{}), nullptr);
  EXPECT_EQ(Object::Instantiate(engine::Prefab([] { return static_cast<GameObject*>(nullptr); })), nullptr);
  EXPECT_TRUE(logs.ContainsError("Instantiate: the prefab is missing."));
  EXPECT_TRUE(logs.ContainsError("Instantiate: the prefab built nothing."));
}

TEST_F(InstantiateTest, ACloneCopiesTheHierarchyAndRemapsReferencesIntoIt) {
  GameObject* board = GameObject::Create("Board");
  GameObject* original = GameObject::Create("Ball");
  original->SetTag("Ball");
  original->SetLayer(3);
  original->transform()->SetLocalScale({2, 2, 2});
  GameObject* trail = GameObject::Create("Trail");
  trail->transform()->SetParent(original->transform(), false);
  trail->transform()->SetLocalPosition({0, 0, -1});
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->transform()->SetParent(original->transform(), false);
  hidden->SetActive(false);
  Ball* ball = original->AddComponent<Ball>();
  ball->speed = 9;
  ball->trail = trail;
  ball->board = board;
  ball->path = {trail->transform(), board->transform()};

  // Instantiating a component clones its whole game object and returns the matching component of
  // the copy.
  Ball* copy = Object::Instantiate(ball, Vector3(5, 0, 0), engine::Quaternion::identity);
  GameObject* clone = copy->gameObject();
  EXPECT_NE(clone, original);
  EXPECT_EQ(clone->name(), "Ball(Clone)");
  EXPECT_EQ(clone->tag(), "Ball");
  EXPECT_EQ(clone->layer(), 3);
  EXPECT_EQ(clone->transform()->position(), Vector3(5, 0, 0));
  EXPECT_EQ(clone->transform()->localScale(), Vector3(2, 2, 2));
  // Stops the test here if children are missing, because the next lines read them by index.
  ASSERT_EQ(clone->transform()->childCount(), 2);
  GameObject* trailCopy = clone->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(trailCopy->name(), "Trail");
  // The local offset of -1 is doubled by the copied scale of 2 and added to the clone's place,
  // which gives z = -2.
  EXPECT_EQ(trailCopy->transform()->position(), Vector3(5, 0, -2));
  EXPECT_FALSE(clone->transform()->GetChild(1)->gameObject()->activeSelf());

  EXPECT_EQ(copy->speed, 9);
  EXPECT_EQ(copy->speedAtAwake, 9);
  EXPECT_EQ(copy->trail.get(), trailCopy);
  EXPECT_EQ(copy->board.get(), board);
  // The first entry lies inside the hierarchy and moves to the copy; the second lies outside and
  // stays the same board.
  EXPECT_EQ(copy->path[0].get(), trailCopy->transform());
  EXPECT_EQ(copy->path[1].get(), board->transform());
  EXPECT_EQ(ball->trail.get(), trail);

  // Cloning an inactive object does not wake its copy either.
  hidden->AddComponent<Ball>();
  GameObject* hiddenCopy = Object::Instantiate(hidden);
  EXPECT_FALSE(hiddenCopy->GetComponent<Ball>()->isAwake());
}

TEST_F(InstantiateTest, AComponentThatCannotBeCopiedIsLeftOutWithAnError) {
  GameObject* original = GameObject::Create<WideTransform>("Panel");
  static_cast<WideTransform*>(original->transform())->width = 40;
  original->AddComponent<Uncopyable>();
  original->AddComponent<Ball>();

  // The clone is placed under the very object it is made from.
  GameObject* clone = Object::Instantiate(original, original->transform());
  // A plain Transform would make this cast null, so it proves that the subclass survived.
  auto* wide = dynamic_cast<WideTransform*>(clone->transform());
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->width, 40);
  EXPECT_EQ(clone->transform()->parent(), original->transform());
  // Only the component that can't be copied is missing; the rest of the clone is complete.
  EXPECT_EQ(clone->GetComponent<Uncopyable>(), nullptr);
  EXPECT_NE(clone->GetComponent<Ball>(), nullptr);
  EXPECT_TRUE(logs.ContainsError("Instantiate: a component of 'Panel' can't be copied"));
}

// The clone copies the recorder's label and journal, so both objects write as "A". The second
// frame therefore has two updates and two late updates but one Start, because the original had
// already started.
TEST_F(InstantiateTest, ACloneWakesLikeANewObjectAndStartsNextFrame) {
  testing_support::Journal journal;
  Ref<GameObject> original = GameObject::Create("A");
  original->AddComponent<testing_support::Recorder>(journal, "A");
  Step();
  journal.clear();
  Object::Instantiate(original);
  EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable"));
  Step();
  EXPECT_THAT(journal,
              ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update", "A.LateUpdate", "A.LateUpdate"));
}

}  // namespace
