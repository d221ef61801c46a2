#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TriggerMessage.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::TriggerMessage;
using engine::Vector3;
using testing::ElementsAreArray;
using testing_support::Journal;
using testing_support::TriggerLog;

// Messages handed to an object directly, without the contact search: which of its components
// hear them as the components around the listeners come and go.
class TriggerDeliveryTest : public testing_support::PhysicsTest {
 protected:
  // The ball holds, after its transform: a quiet component, logs a and b, another quiet one, log c.
  void Build() {
    ball = At("Ball", Vector3::zero);
    quiet = ball->AddComponent<engine::MonoBehaviour>();
    a = Log(ball, "a");
    b = Log(ball, "b");
    ball->AddComponent<engine::MonoBehaviour>();
    c = Log(ball, "c");
    zone = AddSphere(At("Zone", Vector3::zero), 1.0f, true);
  }

  Journal Deliver(TriggerMessage message = TriggerMessage::Enter) {
    journal.clear();
    engine::SendTriggerMessage(*ball, message, *zone);
    return std::exchange(journal, {});
  }

  GameObject* ball = nullptr;
  engine::MonoBehaviour* quiet = nullptr;
  TriggerLog *a = nullptr, *b = nullptr, *c = nullptr;
  engine::SphereCollider* zone = nullptr;
};

TEST_F(TriggerDeliveryTest, ChangesInsideTheFirstListenersCallback) {
  struct Case {
    const char* name;
    std::function<void()> inAsEnter;
    std::vector<std::string> first;
    std::vector<std::string> second;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, {"a.Enter(Zone)", "b.Enter(Zone)", "c.Enter(Zone)"},
       {"a.Enter(Zone)", "b.Enter(Zone)", "c.Enter(Zone)"}},
      // The listeners behind it move up a place; each is still found.
      {"destroy the quiet component before it",
       [&] { Object::DestroyImmediate(quiet); },
       {"a.Enter(Zone)", "b.Enter(Zone)", "c.Enter(Zone)"},
       {"a.Enter(Zone)", "b.Enter(Zone)", "c.Enter(Zone)"}},
      {"destroy a later listener", [&] { Object::DestroyImmediate(b); }, {"a.Enter(Zone)", "c.Enter(Zone)"},
       {"a.Enter(Zone)", "c.Enter(Zone)"}},
      // c is left the only listener, at a new place.
      {"destroy itself and b",
       [&] {
         Object::DestroyImmediate(b);
         Object::DestroyImmediate(a);
       },
       {"a.Enter(Zone)", "c.Enter(Zone)"},
       {"c.Enter(Zone)"}},
      // A component added now hears from the next message on.
      {"add a listener", [&] { Log(ball, "d"); }, {"a.Enter(Zone)", "b.Enter(Zone)", "c.Enter(Zone)"},
       {"a.Enter(Zone)", "b.Enter(Zone)", "c.Enter(Zone)", "d.Enter(Zone)"}},
      {"destroy its object at the frame's end", [&] { Object::Destroy(ball); }, {"a.Enter(Zone)"}, {}},
      {"destroy its object now", [&] { Object::DestroyImmediate(ball); }, {"a.Enter(Zone)"}, {}},
      {"destroy the other side now", [&] { Object::DestroyImmediate(zone->gameObject()); }, {"a.Enter(Zone)"}, {}},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    engine::Engine::Reset();
    Build();
    a->onEnter = [&, done = false](engine::Collider&) mutable {
      if (!std::exchange(done, true)) item.inAsEnter();
    };
    EXPECT_THAT(Deliver(), ElementsAreArray(item.first));
    // A side destroyed at once is still readable until the frame ends.
    if (ball->isAlive() && zone->isAlive()) {
      EXPECT_THAT(Deliver(), ElementsAreArray(item.second));
    }
    EXPECT_TRUE(engine::Engine::Validate());
  }
}

TEST_F(TriggerDeliveryTest, ALoneListenerAmongQuietComponents) {
  GameObject* tower = At("Tower", Vector3::zero);
  tower->AddComponent<engine::MonoBehaviour>();
  TriggerLog* log = Log(tower, "Tower");
  tower->AddComponent<engine::MonoBehaviour>();
  zone = AddSphere(At("Zone", Vector3::zero), 1.0f, true);
  ball = tower;
  for (int i = 0; i < 2; ++i) EXPECT_THAT(Deliver(TriggerMessage::Exit), ElementsAreArray({"Tower.Exit(Zone)"}));

  // Disabled, it still hears; going away, it does not.
  log->SetEnabled(false);
  EXPECT_TRUE(engine::HearsTriggerMessage(*tower, TriggerMessage::Stay));
  EXPECT_THAT(Deliver(TriggerMessage::Stay), ElementsAreArray({"Tower.Stay(Zone)"}));
  Object::Destroy(log);
  EXPECT_FALSE(engine::HearsTriggerMessage(*tower, TriggerMessage::Stay));
  EXPECT_THAT(Deliver(TriggerMessage::Stay), ElementsAreArray(std::vector<std::string>{}));
  Step();
  EXPECT_FALSE(engine::HearsTriggerMessage(*tower, TriggerMessage::Exit));
}

// Takes Enter only; every other message reaches the base callback, which takes it off that list.
class EnterOnly : public engine::MonoBehaviour {
 public:
  explicit EnterOnly(testing_support::Journal& journal) : _journal(&journal) {}

 protected:
  void OnTriggerEnter(engine::Collider&) override { _journal->push_back("first.Enter"); }

 private:
  testing_support::Journal* _journal;
};

TEST_F(TriggerDeliveryTest, EachMessageFindsItsListenersBehindAFirstOneThatTakesOthers) {
  GameObject* tower = At("Tower", Vector3::zero);
  tower->AddComponent<EnterOnly>(journal);
  tower->AddComponent<engine::MonoBehaviour>();
  TriggerLog* later = Log(tower, "later");
  zone = AddSphere(At("Zone", Vector3::zero), 1.0f, true);
  ball = tower;
  struct Case {
    TriggerMessage message;
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases = {
      {TriggerMessage::Enter, {"first.Enter", "later.Enter(Zone)"}},
      {TriggerMessage::Stay, {"later.Stay(Zone)"}},
      {TriggerMessage::Exit, {"later.Exit(Zone)"}},
  };
  // The second round runs with the quiet components off every list.
  for (int round = 0; round < 2; ++round) {
    for (const Case& item : cases) {
      SCOPED_TRACE(testing::Message() << "round " << round << ", message " << static_cast<int>(item.message));
      EXPECT_THAT(Deliver(item.message), ElementsAreArray(item.heard));
      EXPECT_TRUE(engine::HearsTriggerMessage(*tower, item.message));
    }
  }
  EXPECT_TRUE(engine::Engine::Validate());

  // With the later listener gone, the first one is left with Enter alone.
  Object::DestroyImmediate(later);
  EXPECT_THAT(Deliver(TriggerMessage::Enter), ElementsAreArray({"first.Enter"}));
  EXPECT_FALSE(engine::HearsTriggerMessage(*tower, TriggerMessage::Stay));
  EXPECT_THAT(Deliver(TriggerMessage::Stay), ElementsAreArray(std::vector<std::string>{}));
  EXPECT_TRUE(engine::Engine::Validate());
}

}  // namespace
