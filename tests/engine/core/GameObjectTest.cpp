/*
 * Covers what a game object offers to code that holds it: its defaults, component lookups up and
 * down the hierarchy, global searches, typed references and messages sent by name. Small
 * behaviours carry a number or a list of heard messages, so a test can tell which component was
 * found or reached. The lookup tests share one tree with an inactive branch. They compare results
 * with and without the flag that includes inactive objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

struct Marker : engine::MonoBehaviour {
  explicit Marker(int id_ = 0) : id(id_) {}
  int id;
};

struct OtherMarker : engine::MonoBehaviour {};

// Offers one handler for each kind of argument: none, an int and a string. Registration in the
// constructor ties each name to its method, and heard keeps the messages in the order they came.
class Listener : public engine::MonoBehaviour {
 public:
  Listener() {
    RegisterMethod("Ping", &Listener::Ping);
    RegisterMethod("Score", &Listener::Score);
    RegisterMethod("Named", &Listener::Named);
  }
  std::vector<std::string> heard;

 private:
  void Ping() { heard.push_back("Ping"); }
  void Score(int points) { heard.push_back("Score " + std::to_string(points)); }
  void Named(const std::string& text) { heard.push_back("Named " + text); }
};

class GameObjectTest : public testing_support::EngineTest {};

TEST_F(GameObjectTest, StartsUntaggedOnLayerZeroWithATransform) {
  GameObject* object = GameObject::Create("Ball");
  EXPECT_EQ(object->name(), "Ball");
  EXPECT_EQ(object->tag(), "Untagged");
  EXPECT_TRUE(object->CompareTag("Untagged"));
  EXPECT_EQ(object->layer(), 0);
  ASSERT_NE(object->transform(), nullptr);
  EXPECT_EQ(object->GetComponent<engine::Transform>(), object->transform());
  object->SetTag("Player");
  Marker* marker = object->AddComponent<Marker>(7);
  // A component has no tag or name of its own to set here; it answers with those of its game
  // object, even for a tag set before it was added.
  EXPECT_TRUE(marker->CompareTag("Player"));
  EXPECT_EQ(marker->name(), "Ball");
  EXPECT_EQ(marker->gameObject(), object);
  EXPECT_EQ(marker->transform(), object->transform());
}

// root (active)
//   a (inactive) -- Marker 1
//     a1         -- Marker 2
//   b            -- Marker 3, OtherMarker
//     b1         -- Marker 4
struct Tree {
  GameObject* root;
  GameObject* a;
  GameObject* a1;
  GameObject* b;
  GameObject* b1;
};

// Objects and markers are made in the order of their numbers, which the creation order test relies
// on. Deactivating a comes last and also makes a1 inactive in the hierarchy, though a1 itself is
// never switched off.
Tree BuildTree() {
  Tree tree{GameObject::Create("root"), GameObject::Create("a"), GameObject::Create("a1"), GameObject::Create("b"),
            GameObject::Create("b1")};
  tree.a->transform()->SetParent(tree.root->transform());
  tree.a1->transform()->SetParent(tree.a->transform());
  tree.b->transform()->SetParent(tree.root->transform());
  tree.b1->transform()->SetParent(tree.b->transform());
  tree.a->AddComponent<Marker>(1);
  tree.a1->AddComponent<Marker>(2);
  tree.b->AddComponent<Marker>(3);
  tree.b->AddComponent<OtherMarker>();
  tree.b1->AddComponent<Marker>(4);
  tree.a->SetActive(false);
  return tree;
}

std::vector<int> Ids(const std::vector<Marker*>& markers) {
  std::vector<int> ids;
  for (Marker* marker : markers) ids.push_back(marker->id);
  return ids;
}

TEST_F(GameObjectTest, ComponentLookupsWalkTheHierarchyAndSkipInactiveObjectsUnlessAsked) {
  Tree tree = BuildTree();
  EXPECT_EQ(tree.root->GetComponent<Marker>(), nullptr);
  // The root has no marker and a's branch is inactive, so the first match is 3 on b. With the flag
  // the search enters a first and finds 1.
  EXPECT_EQ(tree.root->GetComponentInChildren<Marker>()->id, 3);
  EXPECT_EQ(tree.root->GetComponentInChildren<Marker>(true)->id, 1);
  EXPECT_EQ(Ids(tree.root->GetComponentsInChildren<Marker>()), (std::vector<int>{3, 4}));
  // The walk finishes one branch before the next: a, a1, b, b1. Going level by level would give 1,
  // 3, 2, 4.
  EXPECT_EQ(Ids(tree.root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(tree.b1->GetComponentInParent<OtherMarker>(), tree.b->GetComponent<OtherMarker>());
  // Both a1 and a are skipped as inactive and the root has no marker. With the flag the search
  // begins at a1 itself, so it finds 2 and not the parent's 1.
  EXPECT_EQ(tree.a1->GetComponentInParent<Marker>(), nullptr);
  EXPECT_EQ(tree.a1->GetComponentInParent<Marker>(true)->id, 2);
  // Counts the marker and the other marker; the transform is not a behaviour.
  EXPECT_EQ(tree.b->GetComponents<engine::MonoBehaviour>().size(), 2u);
  EXPECT_EQ(tree.b1->GetComponent<Marker>()->GetComponentInParent<OtherMarker>(), tree.b->GetComponent<OtherMarker>());
}

TEST_F(GameObjectTest, FindObjectsOfTypeListsActiveObjectsInCreationOrder) {
  Tree tree = BuildTree();
  EXPECT_EQ(Ids(engine::Object::FindObjectsOfType<Marker>()), (std::vector<int>{3, 4}));
  EXPECT_EQ(Ids(engine::Object::FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(engine::Object::FindObjectOfType<Marker>()->id, 3);
  EXPECT_EQ(engine::Object::FindObjectOfType<Listener>(), nullptr);
  // These are root, b and b1.
  EXPECT_EQ(engine::Object::FindObjectsOfType<GameObject>().size(), 3u);
  EXPECT_EQ(GameObject::Find("b"), tree.b);
  EXPECT_EQ(GameObject::Find("a"), nullptr);  // inactive
  // A component added later to an early object comes later.
  tree.root->AddComponent<Marker>(5);
  // Hierarchy order would put 5 first, since it sits on the root.
  EXPECT_EQ(Ids(engine::Object::FindObjectsOfType<Marker>()), (std::vector<int>{3, 4, 5}));
}

TEST_F(GameObjectTest, ARefToABaseTypeFollowsTheSameObject) {
  GameObject* object = GameObject::Create("A");
  engine::Ref<Marker> marker = object->AddComponent<Marker>(1);
  engine::Ref<engine::Component> component = marker;
  engine::Ref<engine::Object> any = marker;
  EXPECT_EQ(component.get(), marker.get());
  EXPECT_EQ(any.get(), static_cast<engine::Object*>(marker.get()));
  // Takes effect without a frame step, and the references of both base types empty together with
  // the object. Only the component goes; its game object keeps working.
  engine::Object::DestroyImmediate(marker);
  EXPECT_FALSE(component);
  EXPECT_FALSE(any);
  EXPECT_NE(object->transform(), nullptr);
}

// Of the seven messages, the float score and the unknown name reach nobody and raise no failure,
// which leaves five lines. A message sent through one component goes to the whole object, so the
// first listener also hears the last "Ping".
TEST_F(GameObjectTest, SendMessageReachesHandlersByNameAndArgumentType) {
  GameObject* object = GameObject::Create("A");
  Listener* first = object->AddComponent<Listener>();
  Listener* second = object->AddComponent<Listener>();
  object->AddComponent<Marker>();

  object->SendMessage("Ping");
  object->SendMessage("Score", 3);
  object->SendMessage("Named", "Ada");
  object->SendMessage("Score", 2.5f);  // no handler takes a float
  object->SendMessage("Ping", 9);      // a handler without argument takes any message
  object->SendMessage("Unknown");
  second->SendMessage("Ping");

  std::vector<std::string> expected{"Ping", "Score 3", "Named Ada", "Ping", "Ping"};
  EXPECT_EQ(first->heard, expected);
  EXPECT_EQ(second->heard, expected);
  EXPECT_TRUE(first->HasMethod("Ping"));
  EXPECT_FALSE(first->HasMethod("Score"));  // it takes an argument, so Invoke can't call it
}

}  // namespace
