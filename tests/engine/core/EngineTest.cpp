/*
 * Checks the order in which one engine frame runs its parts, the hooks that outside code adds to a
 * frame, and what a reset leaves behind. Coroutines, hooks, a delayed call and a recorder write
 * lines into one shared journal, so the order of those lines is the order of the work. The tests
 * set everything up first, advance frames with Step and then compare the whole journal.
 */
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Dispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Timing.h"
#include "tests/engine/core/Recorder.h"

namespace {

using engine::Engine;
using engine::EngineHook;
using engine::GameObject;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Recorder;

// It yields before it writes, so starting it adds no line. The line is taken by value because the
// coroutine outlives the call that made it, and the journal must outlive the coroutine.
engine::Routine EveryFrame(Journal* journal, std::string line) {
  for (;;) {
    co_yield nullptr;
    journal->push_back(line);
  }
}

engine::Routine EveryEndOfFrame(Journal* journal) {
  for (;;) {
    co_await engine::WaitForEndOfFrame{};
    journal->push_back("end of frame");
  }
}

class Ticker : public Recorder {
 public:
  Ticker(Journal& journal, std::string label) : Recorder(journal, std::move(label)) {
    RegisterMethod("Tick", &Ticker::Tick);
  }

 private:
  // An empty onTick would throw here, so a test has to set it before the call comes due.
  void Tick() { onTick(); }

 public:
  std::function<void()> onTick;
};

class EngineRunnerTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    // The hooks capture the fixture, so they must be gone before it is.
    for (int hook : hooks) Engine::RemoveHook(hook);
  }
  void Hook(EngineHook point, std::string line, int order = 0) {
    hooks.push_back(Engine::AddHook(
        point, [this, line] { journal.push_back(line); }, order));
  }

  Journal journal;
  std::vector<int> hooks;
};

TEST_F(EngineRunnerTest, AFrameRunsItsPhasesInOrder) {
  Ticker* ticker = GameObject::Create("R")->AddComponent<Ticker>(journal, "R");
  // Invoke finds the method by its registered name, and onTick supplies what it writes.
  ticker->onTick = [this] { journal.push_back("delayed call"); };
  ticker->StartCoroutine(EveryFrame(&journal, "routine"));
  engine::Timing::RunCoroutine(EveryEndOfFrame(&journal));
  ticker->Invoke("Tick", 0.0f);
  engine::Timing::RunCoroutine(EveryFrame(&journal, "timing"));
  engine::Timing::RunCoroutine(EveryFrame(&journal, "timing late"), engine::Segment::LateUpdate);
  engine::Dispatcher::Post([this] { journal.push_back("completion"); });
  Hook(EngineHook::Physics, "physics");
  Hook(EngineHook::Tweens, "tweens");
  hooks.push_back(Engine::AddHook(EngineHook::Draw, [this, ticker] {
    journal.push_back("draw");
    engine::Object::Destroy(ticker->gameObject());
  }));
  // Drops the Awake and OnEnable lines that AddComponent already wrote.
  journal.clear();

  Step();
  EXPECT_THAT(journal,
              ElementsAre("completion", "R.Start", "physics", "R.Update", "routine", "timing", "delayed call", "tweens",
                          "R.LateUpdate", "timing late", "draw", "end of frame", "R.OnDisable", "R.OnDestroy"));
}

TEST_F(EngineRunnerTest, HooksRunByOrderThenByAgeAndCanBeRemoved) {
  Hook(EngineHook::Physics, "late", 5);
  Hook(EngineHook::Physics, "first", -1);
  Hook(EngineHook::Physics, "late too", 5);
  Hook(EngineHook::Physics, "middle");
  Step();
  // The handles are in order of adding, so index 1 is "first" with order -1. The second frame then
  // gives "middle" (0), "late" (5) and "late too" (5).
  Engine::RemoveHook(hooks[1]);
  Step();
  EXPECT_THAT(journal, ElementsAre("first", "middle", "late", "late too", "middle", "late", "late too"));
}

TEST_F(EngineRunnerTest, ResetLeavesAFreshEngineAndTellsTheResetHooks) {
  // Kept apart from the hook journal, so that a lifecycle callback during the reset would show up
  // by itself.
  Journal lifecycle;
  engine::Ref<Recorder> recorder = GameObject::Create("A")->AddComponent<Recorder>(lifecycle, "A");
  engine::Timing::RunCoroutine(EveryFrame(&journal, "timing"));
  Hook(EngineHook::Reset, "reset");
  Step(3);
  lifecycle.clear();
  journal.clear();

  Engine::Reset();
  EXPECT_FALSE(recorder);
  EXPECT_EQ(engine::Time::frameCount(), 0);
  EXPECT_EQ(engine::Timing::scheduler().count(), 0u);
  Step();
  EXPECT_THAT(journal, ElementsAre("reset"));
  EXPECT_TRUE(lifecycle.empty());  // freed without callbacks
}

}  // namespace
