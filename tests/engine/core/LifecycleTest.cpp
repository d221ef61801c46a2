/*
 * Pins down when each lifecycle callback runs and when objects really disappear. Recorders write
 * their callbacks into the fixture's journal, and actions set on them create or destroy objects in
 * the middle of a frame. The first tests follow waking, enabling and starting; the later ones
 * follow deferred, delayed and immediate destruction. Step advances the engine, so lines written
 * before the first Step come straight from creation or activation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Recorder;

class LifecycleTest : public testing_support::EngineTest {
 protected:
  // On an active object this already writes Awake and OnEnable before it returns, so actions for
  // those two can't be set on its result in time.
  Recorder* Add(GameObject* object, const std::string& label) { return object->AddComponent<Recorder>(journal, label); }

  Journal journal;
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunAtCreationStartWaitsForTheNextFrame) {
  GameObject* object = GameObject::Create("A");
  Add(object, "A");
  EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable"));

  Step();
  Step();
  EXPECT_THAT(journal,
              ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
  Recorder* spawner = Add(GameObject::Create("S"), "S");
  int updates = 0;
  // Spawns in the second update only, when S has already started and its own Start can't blur the
  // order.
  spawner->onUpdate = [&] {
    if (++updates == 2) Add(GameObject::Create("N"), "N");
  };
  Step();
  journal.clear();
  Step();  // S spawns N: N wakes at once
  // N gets neither Update nor LateUpdate in the frame that made it, although S's LateUpdate still
  // follows.
  EXPECT_THAT(journal, ElementsAre("S.Update", "N.Awake", "N.OnEnable", "S.LateUpdate"));
  journal.clear();
  Step();
  EXPECT_THAT(journal, ElementsAre("N.Start", "S.Update", "N.Update", "S.LateUpdate", "N.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndFollowsItsParent) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C");
  child->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  // The child is active itself but its parent is not, so adding the component must not wake it.
  Add(child, "C");
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());

  Step();
  EXPECT_TRUE(journal.empty());

  parent->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("C.Awake", "C.OnEnable"));
  // Switching off and on again before any frame repeats OnDisable and OnEnable but not Awake, and
  // Start still comes just once.
  parent->SetActive(false);
  parent->SetActive(true);
  Step();
  EXPECT_THAT(journal,
              ElementsAre("C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable", "C.Start", "C.Update", "C.LateUpdate"));
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButWaitsToStartAndUpdate) {
  GameObject* object = GameObject::Create("A");
  // Inactive first, so that the recorder can be disabled before it wakes. On an active object,
  // OnEnable would already have run.
  object->SetActive(false);
  Recorder* recorder = Add(object, "A");
  recorder->SetEnabled(false);
  object->SetActive(true);
  Step();
  // Awake depends on the object being active, not on the behaviour being enabled; OnEnable and
  // Start wait for both.
  EXPECT_THAT(journal, ElementsAre("A.Awake"));
  EXPECT_FALSE(recorder->isActiveAndEnabled());

  recorder->SetEnabled(true);
  Step();
  recorder->SetEnabled(false);
  Step();
  EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable"));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndEveryRefReadsEmptyAfterTheFlush) {
  GameObject* object = GameObject::Create("A");
  GameObject* child = GameObject::Create("Child");
  child->transform()->SetParent(object->transform());
  Recorder* recorder = Add(object, "A");
  Add(child, "Child");
  engine::Ref<GameObject> objectRef = object;
  engine::Ref<Recorder> recorderRef = recorder;
  engine::Ref<GameObject> childRef = child;
  // Gets Start out of the way, so the journal below holds one ordinary frame with the destroy in
  // it.
  Step();
  journal.clear();

  recorder->onUpdate = [&] {
    engine::Object::Destroy(recorder->gameObject());
    EXPECT_TRUE(objectRef);  // still there for the rest of the frame
  };
  // The flush disables the whole hierarchy first, parent before child, and only then calls
  // OnDestroy in the same order.
  Step();
  // Update of the doomed child and both LateUpdates are skipped.
  EXPECT_THAT(journal, ElementsAre("A.Update", "A.OnDisable", "Child.OnDisable", "A.OnDestroy", "Child.OnDestroy"));
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_FALSE(childRef);

  // New objects reuse the freed slots; the old handles stay empty.
  for (int i = 0; i < 8; ++i) GameObject::Create("Filler");
  // Eight fillers are more than the two game objects that were freed. A handle that looked only at
  // the slot could now name a filler.
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(objectRef.get(), nullptr);
}

// One callback to destroy from, and the full journal expected over the object's life.
struct DestroyCase {
  // Selects the action in the test and also ends the test's name, so it may hold only characters
  // that GoogleTest allows in names.
  const char* from;
  std::vector<std::string> expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of the type. Failures
// then show the callback's name instead of raw bytes.
void PrintTo(const DestroyCase& destroyCase, std::ostream* out) { *out << destroyCase.from; }

class DestroyFromCallbackTest : public LifecycleTest, public testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyFromCallbackTest, TheTargetGetsNoFurtherCallbacksAndGoesAtTheEndOfTheFrame) {
  const DestroyCase& param = GetParam();
  // Built inside a prefab, so callbacks can be set before Awake.
  engine::Ref<Recorder> recorder;
  engine::Object::Instantiate([&] {
    GameObject* object = GameObject::Create("A");
    Recorder* added = Add(object, "A");
    // Captures the pointer by value, because the action runs after the builder and its locals are
    // gone.
    auto destroy = [added] {
      engine::Object::Destroy(added->gameObject());
      engine::Object::Destroy(added->gameObject());  // a second request changes nothing
    };
    std::string from = param.from;
    if (from == "Awake") added->onAwake = destroy;
    if (from == "OnEnable") added->onEnable = destroy;
    if (from == "Start") added->onStart = destroy;
    if (from == "Update") added->onUpdate = destroy;
    if (from == "LateUpdate") added->onLateUpdate = destroy;
    if (from == "OnDisable") added->onDisable = destroy;
    if (from == "OnDestroy") added->onDestroy = destroy;
    recorder = added;
    return object;
  });
  Step(3);
  // Needed for the OnDisable and OnDestroy cases, where nothing has asked for destruction yet. In
  // the other cases the reference is already empty after three frames.
  if (recorder) engine::Object::Destroy(recorder->gameObject());
  Step();
  EXPECT_EQ(journal, param.expected);
  EXPECT_FALSE(recorder);
}

// Destroying in Awake still lets OnEnable follow, but Start never comes. In the last two cases the
// object lives through three full frames and is destroyed from outside before the fourth, which
// therefore adds no update. Their action asks for destruction again during the flush, and each
// closing callback must still appear once.
INSTANTIATE_TEST_SUITE_P(
    Callbacks, DestroyFromCallbackTest,
    testing::Values(
        DestroyCase{"Awake", {"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}},
        DestroyCase{"OnEnable", {"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}},
        DestroyCase{"Start", {"A.Awake", "A.OnEnable", "A.Start", "A.OnDisable", "A.OnDestroy"}},
        DestroyCase{"Update", {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.OnDisable", "A.OnDestroy"}},
        DestroyCase{"LateUpdate",
                    {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}},
        DestroyCase{"OnDisable",
                    {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate",
                     "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}},
        DestroyCase{"OnDestroy",
                    {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate",
                     "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}}),
    [](const testing::TestParamInfo<DestroyCase>& info) { return std::string(info.param.from); });

TEST_F(LifecycleTest, OnDestroyMayDestroyOthersInTheSameFlush) {
  Recorder* first = Add(GameObject::Create("A"), "A");
  engine::Ref<GameObject> second = GameObject::Create("B");
  Add(second, "B");
  // The request arrives while the flush is running, and B must go in that same flush and not a
  // frame later.
  first->onDestroy = [&] { engine::Object::Destroy(second); };
  Step();
  journal.clear();
  engine::Object::Destroy(first->gameObject());
  Step();
  // A was marked before the frame began and gets no update, while B still has a normal frame until
  // A's OnDestroy.
  EXPECT_THAT(journal,
              ElementsAre("B.Update", "B.LateUpdate", "A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"));
  EXPECT_FALSE(second);
}

TEST_F(LifecycleTest, DestroyingAComponentRemovesOnlyIt) {
  GameObject* object = GameObject::Create("A");
  Recorder* doomed = Add(object, "Doomed");
  Add(object, "Kept");
  engine::Ref<Recorder> doomedRef = doomed;
  // Marked before its first frame, so the component never starts. The other recorder has the same
  // type, which shows that removal goes by instance.
  engine::Object::Destroy(doomed);
  Step();
  EXPECT_FALSE(doomedRef);
  ASSERT_NE(object->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(object->GetComponent<Recorder>()->label(), "Kept");
  EXPECT_EQ(testing_support::LinesOf(journal, "Doomed"),
            (Journal{"Doomed.Awake", "Doomed.OnEnable", "Doomed.OnDisable", "Doomed.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForItsTimeAndAShorterDelayBringsItForward) {
  engine::Ref<GameObject> late = GameObject::Create("Late");
  engine::Ref<GameObject> hurried = GameObject::Create("Hurried");
  engine::Object::Destroy(late, 0.25f);
  engine::Object::Destroy(hurried, 5.0f);
  // The earlier time wins over the pending 5 seconds, so this object is gone within two frames.
  // The 0.25 second delay outlasts two frames and ends by the third.
  engine::Object::Destroy(hurried, 0.0f);
  Step(2);
  EXPECT_TRUE(late);
  EXPECT_FALSE(hurried);
  Step();
  EXPECT_FALSE(late);
}

TEST_F(LifecycleTest, DestroyImmediateInsideUpdateSkipsTheVictimsLaterCallbacks) {
  Recorder* killer = Add(GameObject::Create("K"), "K");
  engine::Ref<GameObject> victim = GameObject::Create("V");
  Add(victim, "V");
  Step();
  journal.clear();
  // V's closing callbacks run inside K's update, before DestroyImmediate returns. V was added
  // after K, so its own update was still to come in this frame and must be dropped.
  killer->onUpdate = [&] { engine::Object::DestroyImmediate(victim); };
  Step();
  EXPECT_THAT(journal, ElementsAre("K.Update", "V.OnDisable", "V.OnDestroy", "K.LateUpdate"));
  EXPECT_FALSE(victim);
}

TEST_F(LifecycleTest, CodeAfterDestroyImmediateOfItsOwnObjectStillRunsSafely) {
  Recorder* recorder = Add(GameObject::Create("A"), "A");
  // Starts as true, so the test also fails if the update never runs.
  bool aliveAfter = true;
  recorder->onUpdate = [&] {
    engine::Object::DestroyImmediate(recorder->gameObject());
    // The object is gone for every handle, but this call may finish.
    aliveAfter = recorder->isAlive() || recorder->gameObject()->isAlive();
    // Calls on the destroyed object must do nothing: no second OnDisable is written and no "Late"
    // recorder appears, not even in the next frame.
    recorder->gameObject()->SetActive(false);
    recorder->gameObject()->AddComponent<Recorder>(journal, "Late");
  };
  Step(2);
  EXPECT_FALSE(aliveAfter);
  EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.OnDisable", "A.OnDestroy"));
  // The flag includes inactive objects, so a leftover recorder could not hide that way.
  EXPECT_EQ(engine::Object::FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, TheTransformCannotBeDestroyedAlone) {
  GameObject* object = GameObject::Create("A");
  // A game object must keep its transform, so the request is refused with an error and the object
  // lives on.
  engine::Object::Destroy(object->transform());
  Step();
  EXPECT_TRUE(logs.ContainsError("Destroying the transform of 'A' is not allowed"));
  EXPECT_NE(object->transform(), nullptr);
}

}  // namespace
