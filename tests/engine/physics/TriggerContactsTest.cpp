/*
 * Checks when trigger messages are sent, to whom and in what order. Each test places overlapping
 * colliders, lets TriggerLog components write what they hear into the fixture's journal, and
 * compares the lines of one or more frames. A step ends the pairs that have parted, then goes
 * through the touching ones in the order their colliders joined, with Enter for a new pair and
 * Stay for an old one. Changes made between steps, in Update or inside a callback must show up in
 * the right step, so the order of Step, change and journal clearing matters throughout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TriggerMessage.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Object;
using engine::Vector3;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing_support::Journal;
using testing_support::LinesOf;
using testing_support::TriggerLog;

class TriggerContactsTest : public testing_support::PhysicsTest {};

TEST_F(TriggerContactsTest, EnterStayAndExitFollowTheTransformFrameByFrame) {
  // A unit box at the origin; a trigger ball of radius 0.5 moved along x before each frame. A
  // second plain collider overlaps the box throughout: two plain colliders raise nothing.
  GameObject* box = At("Box", Vector3::zero);
  AddBox(box, Vector3::one, false);
  Log(box, "Box");
  // This ball reaches down to y = 0.3, into the box whose top is at 0.5. The trigger ball, at y =
  // 0, touches it while x is within 0.6, since 0.6 and 0.8 make a distance of 1, the two radii
  // together.
  GameObject* plain = At("Plain", {0.0f, 0.8f, 0.0f});
  AddSphere(plain, 0.5f, false);
  Log(plain, "Plain");
  GameObject* ball = At("Ball", {3.0f, 0.0f, 0.0f});
  AddSphere(ball, 0.5f, true);
  Log(ball, "Ball");

  struct Frame {
    float x;
    std::vector<std::string> expected;
  };
  // At x = 1 the ball just meets the box's face at 0.5. At 0.95 it has left the plain ball (limit
  // 0.6) but not the box, and the Exit lines come before the Stay lines. Within a pair, the object
  // whose collider joined first hears first.
  const std::vector<Frame> frames = {
      {3.0f, {}},
      {1.0f, {"Box.Enter(Ball)", "Ball.Enter(Box)"}},  // touching counts
      {0.2f, {"Box.Stay(Ball)", "Ball.Stay(Box)", "Plain.Enter(Ball)", "Ball.Enter(Plain)"}},
      {0.2f, {"Box.Stay(Ball)", "Ball.Stay(Box)", "Plain.Stay(Ball)", "Ball.Stay(Plain)"}},
      {0.95f, {"Plain.Exit(Ball)", "Ball.Exit(Plain)", "Box.Stay(Ball)", "Ball.Stay(Box)"}},
      {2.0f, {"Box.Exit(Ball)", "Ball.Exit(Box)"}},
      {2.0f, {}},
      {-0.9f, {"Box.Enter(Ball)", "Ball.Enter(Box)"}},
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i) + " at x = " + std::to_string(frames[i].x));
    // The transform is set directly, without a rigid body; the step must pick up the new place by
    // itself.
    ball->transform()->SetPosition({frames[i].x, 0.0f, 0.0f});
    EXPECT_THAT(StepAndTake(), ElementsAreArray(frames[i].expected));
  }
}

TEST_F(TriggerContactsTest, WhichPairsTouch) {
  struct Case {
    const char* name;
    std::function<void(GameObject* a, GameObject* b)> setUp;
    bool touches;
  };
  auto trigger = [](GameObject* object) { AddSphere(object, 0.5f, true); };
  auto plain = [](GameObject* object) { AddSphere(object, 0.5f, false); };
  const std::vector<Case> cases = {
      {"trigger and trigger", [&](GameObject* a, GameObject* b) { trigger(a), trigger(b); }, true},
      {"trigger and plain collider", [&](GameObject* a, GameObject* b) { trigger(a), plain(b); }, true},
      {"plain and plain", [&](GameObject* a, GameObject* b) { plain(a), plain(b); }, false},
      {"disabled trigger",
       [&](GameObject* a, GameObject* b) {
         // The trigger is switched off before any step has run, so the pair never starts and there
         // is no Exit either.
         AddSphere(a, 0.5f, true)->SetEnabled(false);
         plain(b);
       },
       false},
      {"trigger on an inactive object",
       [&](GameObject* a, GameObject* b) {
         trigger(a), plain(b);
         a->SetActive(false);
       },
       false},
      {"two colliders of one rigid body",
       [&](GameObject* a, GameObject* b) {
         // Both objects hang under one rigid body, which makes their colliders parts of the same
         // thing: they overlap and one is a trigger, yet they raise nothing.
         GameObject* body = GameObject::Create("Body");
         body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
         a->transform()->SetParent(body->transform());
         b->transform()->SetParent(body->transform());
         trigger(a), plain(b);
       },
       false},
      {"colliders of two rigid bodies",
       [&](GameObject* a, GameObject* b) {
         // Kinematic bodies do not fall, so the two stay where they were placed while the pair is
         // looked for.
         a->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
         b->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
         trigger(a), plain(b);
       },
       true},
      {"apart",
       [&](GameObject* a, GameObject* b) {
         trigger(a), trigger(b);
         // The radii add up to 1, so a distance of 1.01 leaves a gap of 0.01.
         b->transform()->SetPosition({1.01f, 0.0f, 0.0f});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    GameObject* a = At("A", Vector3::zero);
    // At 0.5 apart, two balls of radius 0.5 overlap clearly; the cases that expect silence are
    // silent for their own reason, not for distance.
    GameObject* b = At("B", {0.5f, 0.0f, 0.0f});
    Log(a, "A");
    Log(b, "B");
    c.setUp(a, b);
    Journal lines = StepAndTake();
    if (c.touches) {
      EXPECT_THAT(lines, ElementsAre("A.Enter(B)", "B.Enter(A)"));
    } else {
      EXPECT_THAT(lines, IsEmpty());
    }
  }
}

TEST_F(TriggerContactsTest, ASettingChangedInPlayTakesEffectAtTheNextStep) {
  // A trigger ball of radius 0.5 at the origin, and B's collider 2 along x, apart until the
  // change (or touching until it, for the trigger setting).
  struct Case {
    const char* name;
    // Returns the collider under its base type. Each change casts it back to the type its own
    // setUp made, so the two functions of a case must be kept in step.
    std::function<Collider*(GameObject* b)> setUp;
    std::function<void(GameObject* a, Collider* b)> change;
    // What the step before the change and the one after it deliver.
    Journal before;
    Journal after;
  };
  const Journal none;
  const Journal enter = {"A.Enter(B)", "B.Enter(A)"};
  const Journal stay = {"A.Stay(B)", "B.Stay(A)"};
  const Journal exit = {"A.Exit(B)", "B.Exit(A)"};
  // Direction 0 lays the capsule along x, towards A, and 1 stands it upright along y.
  auto capsule = [](GameObject* object, int direction, float height) {
    auto* collider = object->AddComponent<engine::CapsuleCollider>();
    collider->SetDirection(direction);
    collider->SetHeight(height);
    return collider;
  };
  auto sphere = [](GameObject* b) -> Collider* { return AddSphere(b, 0.5f, false); };
  auto box = [](GameObject* b) -> Collider* { return AddBox(b, Vector3::one, false); };
  // A reaches to x = 0.5 and B stands at 2. A radius of 1.6, a box 3.2 wide or a lying capsule 3.2
  // long brings B's near side to 2 - 1.6 = 0.4, which touches. A centre moved by -1.2 puts B's
  // shape at 0.8, closer than the two radii of 0.5 together.
  const std::vector<Case> cases = {
      {"sphere radius", sphere,
       [](GameObject*, Collider* b) { static_cast<engine::SphereCollider*>(b)->SetRadius(1.6f); }, none, enter},
      {"sphere centre", sphere,
       [](GameObject*, Collider* b) {
         static_cast<engine::SphereCollider*>(b)->SetCenter({-1.2f, 0.0f, 0.0f});
       },
       none, enter},
      {"box size", box,
       [](GameObject*, Collider* b) {
         static_cast<engine::BoxCollider*>(b)->SetSize({3.2f, 1.0f, 1.0f});
       },
       none, enter},
      {"box centre", box,
       [](GameObject*, Collider* b) {
         static_cast<engine::BoxCollider*>(b)->SetCenter({-1.2f, 0.0f, 0.0f});
       },
       none, enter},
      {"capsule axis", [&](GameObject* b) -> Collider* { return capsule(b, 1, 3.2f); },
       [](GameObject*, Collider* b) { static_cast<engine::CapsuleCollider*>(b)->SetDirection(0); }, none, enter},
      {"capsule height", [&](GameObject* b) -> Collider* { return capsule(b, 0, 1.0f); },
       [](GameObject*, Collider* b) { static_cast<engine::CapsuleCollider*>(b)->SetHeight(3.2f); }, none, enter},
      {"capsule radius", [&](GameObject* b) -> Collider* { return capsule(b, 1, 2.0f); },
       [](GameObject*, Collider* b) { static_cast<engine::CapsuleCollider*>(b)->SetRadius(1.6f); }, none, enter},
      {"capsule centre", [&](GameObject* b) -> Collider* { return capsule(b, 1, 2.0f); },
       [](GameObject*, Collider* b) {
         static_cast<engine::CapsuleCollider*>(b)->SetCenter({-1.2f, 0.0f, 0.0f});
       },
       none, enter},
      {"radius changed while out of the world",
       [](GameObject* b) -> Collider* {
         Collider* collider = AddSphere(b, 0.5f, false);
         // Disabled, the collider takes part in no step, so the new radius is set while it is out
         // and must count once it is back.
         collider->SetEnabled(false);
         return collider;
       },
       [](GameObject*, Collider* b) {
         static_cast<engine::SphereCollider*>(b)->SetRadius(1.6f);
         b->SetEnabled(true);
       },
       none, enter},
      {"the trigger turned plain",
       [](GameObject* b) -> Collider* {
         // At 0.8 the balls touch from the start, so the first step delivers Enter and the change
         // acts on a running pair.
         b->transform()->SetPosition({0.8f, 0.0f, 0.0f});
         return AddSphere(b, 0.5f, false);
       },
       [](GameObject* a, Collider*) { a->GetComponent<Collider>()->SetIsTrigger(false); }, enter, exit},
      {"a plain collider turned trigger",
       [](GameObject* b) -> Collider* {
         b->transform()->SetPosition({0.8f, 0.0f, 0.0f});
         return AddSphere(b, 0.5f, false);
       },
       [](GameObject* a, Collider* b) {
         // The trigger role passes from A to B between two steps. The pair has a trigger at both
         // steps, so it goes on with Stay instead of ending and starting anew.
         a->GetComponent<Collider>()->SetIsTrigger(false);
         b->SetIsTrigger(true);
       },
       enter, stay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    GameObject* a = At("A", Vector3::zero);
    AddSphere(a, 0.5f, true);
    GameObject* b = At("B", {2.0f, 0.0f, 0.0f});
    Collider* collider = c.setUp(b);
    Log(a, "A");
    Log(b, "B");
    // This step must run before the change: it lets the engine take in the old setting, so that
    // the next one shows whether the change is noticed.
    EXPECT_THAT(StepAndTake(), ElementsAreArray(c.before));
    c.change(a, collider);
    EXPECT_THAT(StepAndTake(), ElementsAreArray(c.after));
  }
}

TEST_F(TriggerContactsTest, TheTriggerOnTheSameObjectAsAColliderIgnoresIt) {
  GameObject* object = At("Ball", Vector3::zero);
  AddSphere(object, 0.5f, true);
  AddBox(object, Vector3::one, false);
  Log(object, "Ball");
  // Neither collider has a rigid body; sharing one object is enough to keep them from pairing. Two
  // frames cover both Enter and Stay.
  EXPECT_THAT(StepAndTake(2), IsEmpty());
}

TEST_F(TriggerContactsTest, EveryComponentOfBothObjectsAndOfTheRigidBodyObjectHears) {
  GameObject* zone = At("Zone", Vector3::zero);
  AddBox(zone, {4.0f, 1.0f, 4.0f}, true);
  Log(zone, "Zone1");
  Log(zone, "Zone2");
  GameObject* ball = At("Ball", Vector3::zero);
  // Without gravity the ball stays inside the zone until the test moves it.
  ball->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
  Log(ball, "Body");
  GameObject* child = At("Child", Vector3::zero);
  // The capsule sits on the child but belongs to the parent's rigid body. The zone therefore hears
  // of Child, the object with the collider, while the log on the parent hears the messages too,
  // after the child's own.
  child->transform()->SetParent(ball->transform());
  auto* capsule = child->AddComponent<engine::CapsuleCollider>();
  capsule->SetIsTrigger(true);
  Log(child, "Child1");
  Log(child, "Child2");

  EXPECT_THAT(StepAndTake(), ElementsAre("Zone1.Enter(Child)", "Zone2.Enter(Child)", "Child1.Enter(Zone)",
                                         "Child2.Enter(Zone)", "Body.Enter(Zone)"));
  EXPECT_THAT(StepAndTake(), ElementsAre("Zone1.Stay(Child)", "Zone2.Stay(Child)", "Child1.Stay(Zone)",
                                         "Child2.Stay(Zone)", "Body.Stay(Zone)"));
  // Moving the parent carries the child's collider out of the zone, and the pair ends for all five
  // logs.
  ball->transform()->SetPosition({10.0f, 0.0f, 0.0f});
  EXPECT_THAT(StepAndTake(), ElementsAre("Zone1.Exit(Child)", "Zone2.Exit(Child)", "Child1.Exit(Zone)",
                                         "Child2.Exit(Zone)", "Body.Exit(Zone)"));
}

// A (a trigger, logs a1 and a2) and B (a plain collider, logs b1 and b2) touch from the start.
class TriggerEndingsTest : public TriggerContactsTest {
 protected:
  // Builds the pair and renews every pointer below. The case loops call it again after
  // Engine::Reset, because the objects of the case before are gone by then. A's ball reaches to
  // 0.5 and B's box begins at 0, so they overlap; A's collider joins first, which puts a1 and a2
  // ahead of b1 and b2.
  void SetUp() override {
    a = At("A", Vector3::zero);
    aCollider = AddSphere(a, 0.5f, true);
    a1 = Log(a, "a1");
    a2 = Log(a, "a2");
    b = At("B", {0.5f, 0.0f, 0.0f});
    bCollider = AddBox(b, Vector3::one, false);
    b1 = Log(b, "b1");
    b2 = Log(b, "b2");
  }

  // Every journal line of three frames.
  Journal ThreeFrames() {
    // Lines from before the call are dropped. The journal keeps the new ones, since a copy is
    // returned.
    journal.clear();
    Step(3);
    return journal;
  }

  GameObject* a = nullptr;
  GameObject* b = nullptr;
  engine::SphereCollider* aCollider = nullptr;
  engine::BoxCollider* bCollider = nullptr;
  TriggerLog *a1 = nullptr, *a2 = nullptr, *b1 = nullptr, *b2 = nullptr;
};

TEST_F(TriggerEndingsTest, ChangesInsideTheFirstEnter) {
  struct Case {
    const char* name;
    // Captures the fixture, not the pointers: a, b and the colliders are read when the action
    // runs, so it acts on the objects that the latest SetUp made.
    std::function<void()> inA1sEnter;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      // The doomed object's components hear nothing more; nobody hears the pair end.
      {"destroy the other object", [&] { Object::Destroy(b); }, {"a1.Enter(B)", "a2.Enter(B)"}},
      {"destroy its own object", [&] { Object::Destroy(a); }, {"a1.Enter(B)", "b1.Enter(A)", "b2.Enter(A)"}},
      // The other object stays and hears the end; a hears nothing of a collider that is gone.
      {"destroy the other collider",
       [&] { Object::Destroy(bCollider); },
       {"a1.Enter(B)", "a2.Enter(B)", "b1.Enter(A)", "b2.Enter(A)", "b1.Exit(A)", "b2.Exit(A)"}},
      {"disable its own collider",
       [&] { aCollider->SetEnabled(false); },
       {"a1.Enter(B)", "a2.Enter(B)", "b1.Enter(A)", "b2.Enter(A)", "a1.Exit(B)", "a2.Exit(B)", "b1.Exit(A)",
        "b2.Exit(A)"}},
      // An inactive object hears nothing; the active side hears the end.
      {"deactivate the other object",
       [&] { b->SetActive(false); },
       {"a1.Enter(B)", "a2.Enter(B)", "a1.Exit(B)", "a2.Exit(B)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    SetUp();
    // Set after SetUp, on the new a1. It is the first to hear the Enter, so the change falls in
    // the middle of the delivery and the other three logs show what still goes out.
    a1->onEnter = [&](Collider&) { c.inA1sEnter(); };
    // Three frames show the Enter, the end of the pair in the next step, and silence after it.
    EXPECT_THAT(ThreeFrames(), ElementsAreArray(c.expected));
  }
}

TEST_F(TriggerEndingsTest, ChangesDuringUpdate) {
  struct Case {
    const char* name;
    std::function<void()> change;
    std::vector<std::string> expected;
    // What the step after that delivers; left empty, it means the pair has ended for good.
    std::vector<std::string> after = {};
  };
  // Exit hands over the other collider, so it is heard only where that collider still exists. With
  // aCollider destroyed, A hears the end about B but B hears nothing; with the whole of A
  // destroyed, nobody does.
  const std::vector<Case> cases = {
      {"destroy an object", [&] { Object::Destroy(a); }, {}},
      {"destroy a collider", [&] { Object::Destroy(aCollider); }, {"a1.Exit(B)", "a2.Exit(B)"}},
      {"disable a collider",
       [&] { bCollider->SetEnabled(false); },
       {"a1.Exit(B)", "a2.Exit(B)", "b1.Exit(A)", "b2.Exit(A)"}},
      // Rejoining makes a new pair: the old one ends first.
      {"disable and enable a collider again",
       [&] {
         bCollider->SetEnabled(false);
         bCollider->SetEnabled(true);
       },
       {"a1.Exit(B)", "a2.Exit(B)", "b1.Exit(A)", "b2.Exit(A)", "a1.Enter(B)", "a2.Enter(B)", "b1.Enter(A)",
        "b2.Enter(A)"},
       {"a1.Stay(B)", "a2.Stay(B)", "b1.Stay(A)", "b2.Stay(A)"}},
      {"make the collider plain",
       [&] { aCollider->SetIsTrigger(false); },
       {"a1.Exit(B)", "a2.Exit(B)", "b1.Exit(A)", "b2.Exit(A)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    SetUp();
    // Delivers the Enter, so that the change meets a pair already running.
    Step();
    GameObject::Create("Driver")->AddComponent<testing_support::UpdateAction>()->action = c.change;
    // The driver's Update makes the change after this frame's physics step, so its effect belongs
    // to the next frame. StepAndTake clears the Stay lines written here.
    Step();
    EXPECT_THAT(StepAndTake(), ElementsAreArray(c.expected));
    EXPECT_THAT(StepAndTake(), ElementsAreArray(c.after));
  }
}

TEST_F(TriggerContactsTest, AColliderCreatedInsideAnotherEntersAtTheNextStep) {
  GameObject* zone = At("Zone", Vector3::zero);
  AddBox(zone, {4.0f, 4.0f, 4.0f}, true);
  TriggerLog* zoneLog = Log(zone, "Zone");
  auto* spawner = zone->AddComponent<testing_support::Recorder>(journal, "Spawner");
  int updates = 0;
  spawner->onUpdate = [&] {
    // The first Step below is update 1, so Mine is made in the second frame.
    if (++updates == 2) {
      GameObject* mine = At("Mine", Vector3::one);
      AddSphere(mine, 0.5f, false);
      Log(mine, "Mine");
    }
  };
  // Made inside the zone's own Enter: it touches next step too.
  zoneLog->onEnter = [&](Collider& other) {
    // Only Mine's Enter makes a shard. Without this check the shard's own Enter would make
    // another, and so on with every step.
    if (other.gameObject()->name() != "Mine") return;
    GameObject* shard = At("Shard", Vector3::zero);
    AddSphere(shard, 0.1f, false);
    Log(shard, "Shard");
  };
  Step();
  journal.clear();

  Step();
  // Mine appeared in this frame's Update, after the physics step, so the zone has not met it yet.
  // The spawner writes to the same journal, which is why the lines are picked out by label.
  EXPECT_THAT(LinesOf(journal, "Zone"), IsEmpty());
  journal.clear();
  Step();
  EXPECT_THAT(LinesOf(journal, "Zone"), ElementsAre("Zone.Enter(Mine)"));
  EXPECT_THAT(LinesOf(journal, "Mine"), ElementsAre("Mine.Enter(Zone)"));
  journal.clear();
  Step();
  // The shard was made while the previous step was handing out messages. That step did not take it
  // in, so its Enter comes now, behind the Stay of the older pair.
  EXPECT_THAT(LinesOf(journal, "Zone"), ElementsAre("Zone.Stay(Mine)", "Zone.Enter(Shard)"));
}

TEST_F(TriggerContactsTest, PairsGoInTheOrderTheCollidersJoined) {
  // Slots freed early are reused by later objects, so handle order differs from joining order.
  for (int i = 0; i < 3; ++i) Object::Destroy(At("Scrap", Vector3::zero));
  // Lets the destroyed objects go before the next ones are created, so that their slots are free
  // for reuse.
  Step();
  GameObject* ball = At("Ball", Vector3::zero);
  AddSphere(ball, 0.5f, false);
  Log(ball, "Ball");
  std::vector<engine::SphereCollider*> zones;
  for (const char* name : {"Z1", "Z2", "Z3"}) zones.push_back(AddSphere(At(name, Vector3::zero), 1.0f, true));
  // Rejoining puts Z1 last.
  zones[0]->SetEnabled(false);
  zones[0]->SetEnabled(true);
  // Only the ball has a log, so each pair gives one line and the lines show the order of the pairs
  // alone.
  EXPECT_THAT(StepAndTake(), ElementsAre("Ball.Enter(Z2)", "Ball.Enter(Z3)", "Ball.Enter(Z1)"));
  zones[2]->transform()->SetPosition({5.0f, 0.0f, 0.0f});
  // Z3 at 5 is out of reach (0.5 + 1 = 1.5). Its Exit comes first, and the Stay lines keep the
  // joining order.
  EXPECT_THAT(StepAndTake(), ElementsAre("Ball.Exit(Z3)", "Ball.Stay(Z2)", "Ball.Stay(Z1)"));
}

TEST_F(TriggerContactsTest, AListenerJoiningAQuietContactHearsItFromTheNextStep) {
  // No component on either object takes Stay, so the contact goes quiet; a log added later hears
  // every Stay from the next step, and once it is destroyed the contact is quiet again.
  GameObject* ball = At("Ball", Vector3::zero);
  AddSphere(ball, 0.5f, true);
  // A component that overrides no trigger message: the object has a possible listener, but none
  // that takes Stay.
  ball->AddComponent<engine::MonoBehaviour>();
  GameObject* tower = At("Tower", {0.2f, 0.0f, 0.0f});
  AddSphere(tower, 0.5f, false);
  EXPECT_THAT(StepAndTake(3), IsEmpty());
  testing_support::TriggerLog* log = Log(tower, "Tower");
  // The new log gets no Enter, since the pair began three frames ago. It hears only what is still
  // to come.
  EXPECT_THAT(StepAndTake(2), ElementsAre("Tower.Stay(Ball)", "Tower.Stay(Ball)"));
  Object::Destroy(log);
  EXPECT_THAT(StepAndTake(2), IsEmpty());
  Log(ball, "Ball");
  // The log on the ball has heard nothing of this contact so far, and still must be told when it
  // ends.
  ball->transform()->SetPosition({5.0f, 0.0f, 0.0f});
  EXPECT_THAT(StepAndTake(), ElementsAre("Ball.Exit(Tower)"));
}

TEST_F(TriggerContactsTest, AListenerAddedByACallbackHearsWhatIsLeftOfTheStep) {
  // The trigger A touches B and C, on which no component takes any message (each has been
  // handed one of every kind); A's log adds a log to one of them from inside its callback on B.
  // The new log hears the rest of that step, and the pair's end in the next, as one there from
  // the start would.
  struct Case {
    const char* name;
    // Whether A adds the log from its Stay, in the second frame, or from its Enter, in the first.
    bool inStay;
    bool ontoC;
    // Moves C out of reach in the same callback. The pair with C was already found, so its Enter
    // still goes out, and the next step delivers its Exit ahead of the Stay for B.
    bool moveCAway;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"in Enter, onto the other side of the same pair", false, false, false,
       {"A.Enter(B)", "B.Enter(A)", "A.Enter(C)", "A.Stay(B)", "B.Stay(A)", "A.Stay(C)"}},
      {"in Enter, onto a side of a later pair", false, true, false,
       {"A.Enter(B)", "A.Enter(C)", "C.Enter(A)", "A.Stay(B)", "A.Stay(C)", "C.Stay(A)"}},
      {"in Enter, onto a side whose pair ends at the next step", false, true, true,
       {"A.Enter(B)", "A.Enter(C)", "C.Enter(A)", "A.Exit(C)", "C.Exit(A)", "A.Stay(B)"}},
      {"in Stay, onto a side of a later pair", true, true, false,
       {"A.Enter(B)", "A.Enter(C)", "A.Stay(B)", "A.Stay(C)", "C.Stay(A)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    GameObject* a = At("A", Vector3::zero);
    auto* aCollider = AddSphere(a, 0.5f, true);
    TriggerLog* aLog = Log(a, "A");
    GameObject* b = At("B", {0.3f, 0.0f, 0.0f});
    AddSphere(b, 0.5f, false);
    // B and C lie on either side of A, each 0.3 away, so both touch it. They overlap each other
    // too, but both are plain and make no pair.
    GameObject* other = At("C", {-0.3f, 0.0f, 0.0f});
    AddSphere(other, 0.5f, false);
    for (GameObject* quiet : {b, other}) {
      // Offers each object every kind of message before the first step, when it has no listener at
      // all. A log added later must be found all the same, whatever has been noted about the
      // object from these calls.
      for (auto message : {engine::TriggerMessage::Enter, engine::TriggerMessage::Stay, engine::TriggerMessage::Exit}) {
        engine::SendTriggerMessage(*quiet, message, *aCollider);
      }
    }
    std::function<void(Collider&)> addLog = [&](Collider& touched) {
      // Acts only on the callback about B, the earlier pair, so that the messages about C are
      // still to be delivered when the log is added.
      if (touched.gameObject() != b) return;
      GameObject* target = c.ontoC ? other : b;
      Log(target, target->name());
      if (c.moveCAway) other->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    };
    (c.inStay ? aLog->onStay : aLog->onEnter) = addLog;
    EXPECT_THAT(StepAndTake(2), ElementsAreArray(c.expected));
  }
}

TEST_F(TriggerContactsTest, NothingHappensWhileScaledTimeStandsStill) {
  GameObject* zone = At("Zone", Vector3::zero);
  AddSphere(zone, 1.0f, true);
  Log(zone, "Zone");
  GameObject* ball = At("Ball", Vector3::zero);
  AddSphere(ball, 0.5f, false);
  engine::Time::SetTimeScale(0.0f);
  EXPECT_THAT(StepAndTake(2), IsEmpty());
  engine::Time::SetTimeScale(1.0f);
  // The overlap was there all along, but no step ran while time stood still. The Enter is put off,
  // not lost.
  EXPECT_THAT(StepAndTake(), ElementsAre("Zone.Enter(Ball)"));
}

TEST_F(TriggerContactsTest, AStepAskedForInsideACallbackIsRefused) {
  GameObject* zone = At("Zone", Vector3::zero);
  AddSphere(zone, 1.0f, true);
  // Asks for a step while one is still handing out its messages; the call must return without
  // running anything.
  Log(zone, "Zone")->onEnter = [](Collider&) { engine::Physics::Simulate(0.1f); };
  AddSphere(At("Ball", Vector3::zero), 0.5f, false);
  // One line per frame: had the inner call run a step, there would be an extra Stay.
  EXPECT_THAT(StepAndTake(2), ElementsAre("Zone.Enter(Ball)", "Zone.Stay(Ball)"));
  EXPECT_TRUE(logs.ContainsError("Physics.Simulate: called from inside a physics step"));
}

}  // namespace

namespace {

// Covers what keeps a message from being sent although colliders overlap: layers set to ignore
// each other, and components that do not take the message.
class LayerFilterTest : public testing_support::PhysicsTest {};

TEST_F(LayerFilterTest, LayersKeptApartNeverTouchButQueriesStillSeeThem) {
  constexpr int kBalls = 8;
  constexpr int kCells = 9;
  GameObject* ball = At("Ball", Vector3::zero);
  ball->SetLayer(kBalls);
  AddSphere(ball, 0.5f, true);
  Log(ball, "Ball");
  GameObject* cell = At("Cell", {0.2f, 0.0f, 0.0f});
  cell->SetLayer(kCells);
  AddBox(cell, Vector3::one, false);
  GameObject* tower = At("Tower", {-0.2f, 0.0f, 0.0f});
  AddSphere(tower, 0.5f, false);

  engine::Physics::IgnoreLayerCollision(kCells, kBalls);
  // Asked with the layers the other way round from the call that set them: the setting holds for
  // the pair, whichever is named first.
  EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(kBalls, kCells));
  EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(kBalls, 0));
  EXPECT_THAT(StepAndTake(), ElementsAre("Ball.Enter(Tower)"));
  // The query finds ball, cell and tower. Ignoring a pair of layers only stops contacts between
  // them and hides nothing from queries.
  EXPECT_EQ(engine::Physics::OverlapSphere(Vector3::zero, 0.1f).size(), 3u);

  // Let back together, the pair starts at the next step.
  engine::Physics::IgnoreLayerCollision(kBalls, kCells, false);
  // The cell's collider joined before the tower's, so its Enter comes ahead of the tower's Stay:
  // pairs that touch go by joining order, not by kind of message.
  EXPECT_THAT(StepAndTake(), ElementsAre("Ball.Enter(Cell)", "Ball.Stay(Tower)"));
  // Kept apart again while touching: the pair ends as if they had parted.
  engine::Physics::IgnoreLayerCollision(kBalls, kCells);
  EXPECT_THAT(StepAndTake(), ElementsAre("Ball.Exit(Cell)", "Ball.Stay(Tower)"));

  // 32 is one past the last layer. The call changes nothing and logs an error naming both numbers.
  engine::Physics::IgnoreLayerCollision(kBalls, 32);
  EXPECT_TRUE(
      logs.ContainsError("Physics.IgnoreLayerCollision: layers are numbered 0 to 31, not 8 and 32; nothing changed."));
  // The layer settings belong to the engine's state, so a reset must clear them or they would leak
  // into whatever runs next.
  engine::Engine::Reset();
  EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(kBalls, kCells));
}

TEST_F(LayerFilterTest, TriggerMessagesGoOnlyToComponentsThatTakeThem) {
  // The ball's object holds a plain component besides its log; the tower's only a log of enters.
  struct EnterCount : engine::MonoBehaviour {
    // Counts instead of writing to the journal, so the journal holds the ball's lines alone.
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
  };
  GameObject* ball = At("Ball", Vector3::zero);
  AddSphere(ball, 0.5f, true);
  ball->AddComponent<engine::MonoBehaviour>();
  Log(ball, "Ball");
  GameObject* tower = At("Tower", {0.2f, 0.0f, 0.0f});
  AddSphere(tower, 0.5f, false);
  auto* count = tower->AddComponent<EnterCount>();
  EXPECT_THAT(StepAndTake(), ElementsAre("Ball.Enter(Tower)"));
  EXPECT_THAT(StepAndTake(3), ElementsAre("Ball.Stay(Tower)", "Ball.Stay(Tower)", "Ball.Stay(Tower)"));
  // The tower's component takes no Exit, so the end of the contact is heard by the ball's log only
  // and the count stays at 1.
  tower->transform()->SetPosition({5.0f, 0.0f, 0.0f});
  EXPECT_THAT(StepAndTake(), ElementsAre("Ball.Exit(Tower)"));
  tower->transform()->SetPosition(Vector3::zero);
  EXPECT_THAT(StepAndTake(), ElementsAre("Ball.Enter(Tower)"));
  // One for each time the pair began. The Stay and Exit messages in between did not reach this
  // counter.
  EXPECT_EQ(count->enters, 2);
}

}  // namespace
