/*
 * Runs coroutines on components and checks in which frame they resume, in what order, and what
 * ends them. A component starts a routine, which runs at once up to its first unmet wait; later
 * steps resume it when the wait allows. Routines report through pointers to counters, frame
 * numbers or a journal in the test, so those variables must outlive the steps. Parameterised
 * suites cover the kinds of wait, the ways to stop a routine from outside, and what a routine may
 * do to itself. Expected frames correspond to 0.1 seconds a step, starting from frame 0 before the
 * first one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Dispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/routines/AsyncOperation.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::MonoBehaviour;
using engine::Routine;
using engine::Time;
using testing::ElementsAre;
using testing_support::Journal;

struct Host : MonoBehaviour {};

// The wait is taken by value so that it lives in the coroutine's frame while the routine is
// suspended. The target keeps its initial -1 if the routine is not resumed.
template <class Wait>
Routine AwaitThen(Wait wait, int* doneFrame) {
  co_await wait;
  *doneFrame = Time::frameCount();
}

Routine YieldNullThen(int* doneFrame) {
  co_yield nullptr;
  *doneFrame = Time::frameCount();
}

// Yields before counting, so the start itself adds nothing, and after n steps the counter holds n.
// It has no end of its own and has to be stopped or lose its owner.
Routine CountFrames(int* frames) {
  for (;;) {
    co_yield nullptr;
    ++*frames;
  }
}

struct WaitCase {
  const char* name;
  // Builds the routine from the address that is to receive the frame number, because that variable
  // exists only once the test runs.
  std::function<Routine(int*)> make;
  float timeScale;
  // -1 means the routine must still be waiting after the ten steps.
  int expectedFrame;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const WaitCase& waitCase, std::ostream* out) { *out << waitCase.name; }

class RoutineWaitTest : public testing_support::EngineTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesOnTheFirstFrameTheWaitAllows) {
  const WaitCase& param = GetParam();
  // Set before the routine starts, so the whole wait runs at the case's speed.
  Time::SetTimeScale(param.timeScale);
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  int doneFrame = -1;
  host->StartCoroutine(param.make(&doneFrame));
  Step(10);
  EXPECT_EQ(doneFrame, param.expectedFrame);
}

// Waits end in the first frame that reaches them: 0.25 seconds is past frame 2 and ends in frame
// 3. At half speed a frame adds 0.05 scaled seconds, so 0.3 takes 6 frames, while the realtime
// wait still takes 3. At scale 0 a scaled wait does not end. A condition that already holds does
// not suspend to a later step, hence frame 0.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    testing::Values(
        WaitCase{"NextFrame", [](int* done) { return AwaitThen(engine::NextFrame{}, done); }, 1.0f, 1},
        WaitCase{"YieldNull", [](int* done) { return YieldNullThen(done); }, 1.0f, 1},
        WaitCase{"ZeroSeconds", [](int* done) { return AwaitThen(engine::WaitForSeconds(0), done); }, 1.0f, 1},
        WaitCase{"ThreeFrames", [](int* done) { return AwaitThen(engine::WaitForSeconds(0.3f), done); }, 1.0f, 3},
        WaitCase{"BetweenFrames", [](int* done) { return AwaitThen(engine::WaitForSeconds(0.25f), done); }, 1.0f, 3},
        WaitCase{"ScaledAtHalfSpeed", [](int* done) { return AwaitThen(engine::WaitForSeconds(0.3f), done); }, 0.5f, 6},
        WaitCase{"FrozenTime", [](int* done) { return AwaitThen(engine::WaitForSeconds(0.1f), done); }, 0.0f, -1},
        WaitCase{"RealtimeAtHalfSpeed", [](int* done) { return AwaitThen(engine::WaitForSecondsRealtime(0.3f), done); },
                 0.5f, 3},
        WaitCase{"UntilAlreadyTrue", [](int* done) { return AwaitThen(engine::WaitUntil([] { return true; }), done); },
                 1.0f, 0},
        WaitCase{"UntilFrameFour",
                 [](int* done) { return AwaitThen(engine::WaitUntil([] { return Time::frameCount() >= 4; }), done); },
                 1.0f, 4},
        WaitCase{"WhileBeforeFrameTwo",
                 [](int* done) { return AwaitThen(engine::WaitWhile([] { return Time::frameCount() < 2; }), done); },
                 1.0f, 2}),
    [](const testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

class RoutineTest : public testing_support::EngineTest {
 protected:
  Host* MakeHost(const char* name = "Host") { return GameObject::Create(name)->AddComponent<Host>(); }
};

// Starts the waits from inside the update of frame 1, where a scheduler pass later in that frame
// could end them too early. They have to last until frame 2.
TEST_F(RoutineTest, NoWaitBegunDuringAFrameEndsInThatFrame) {
  Journal journal;
  auto* starter = GameObject::Create("S")->AddComponent<testing_support::Recorder>(journal, "S");
  bool flag = false;
  int next = -1;
  int zero = -1;
  int until = -1;
  starter->onUpdate = [&] {
    if (Time::frameCount() != 1) return;
    starter->StartCoroutine(AwaitThen(engine::NextFrame{}, &next));
    starter->StartCoroutine(AwaitThen(engine::WaitForSeconds(0), &zero));
    starter->StartCoroutine(AwaitThen(engine::WaitUntil([&flag] { return flag; }), &until));
    // Set after the wait began, so the condition holds before frame 1 is over and still must not
    // resume the routine until frame 2.
    flag = true;
  };
  Step(3);
  EXPECT_EQ(next, 2);
  EXPECT_EQ(zero, 2);
  EXPECT_EQ(until, 2);
}

// The name and the callback are held by value because the routine outlives the call that passed
// them. The callback may be empty.
Routine LogEachFrame(Journal* journal, std::string name, std::function<void()> afterLog) {
  for (;;) {
    co_yield nullptr;
    journal->push_back(name + " " + std::to_string(Time::frameCount()));
    if (afterLog) afterLog();
  }
}

// Enough routines started in one step that the scheduler's records move while it walks them.
TEST_F(RoutineTest, RoutinesStartedInAPassWaitTheirTurnWhileTheRestGoOnInOrder) {
  Journal journal;
  auto* host = GameObject::Create("H")->AddComponent<Host>();
  // Routine a starts the 300 counters during frame 2. They yield first and have their first turn
  // in frame 3, so each ends at 1. A count of 2 would mean they also ran in the pass that started
  // them.
  std::array<int, 300> counts{};
  host->StartCoroutine(LogEachFrame(&journal, "a", [&] {
    if (Time::frameCount() != 2) return;
    for (int& count : counts) host->StartCoroutine(CountFrames(&count));
  }));
  host->StartCoroutine(LogEachFrame(&journal, "b", {}));
  Step(3);
  // Routine b still follows a in frame 2, so the additions neither skip nor reorder the routines
  // already there.
  EXPECT_THAT(journal, ElementsAre("a 1", "b 1", "a 2", "b 2", "a 3", "b 3"));
  for (int count : counts) ASSERT_EQ(count, 1);
}

Routine Inner(Journal* journal) {
  journal->push_back("inner start");
  co_yield nullptr;
  journal->push_back("inner end");
}

Routine Quick(Journal* journal) {
  journal->push_back("quick");
  // The co_return is what makes this a coroutine, as it has no wait. It finishes in the step in
  // which it is awaited.
  co_return;
}

// Awaits in three ways: a nested routine directly, the handle of one started on its own, and one
// that ends without waiting.
Routine Outer(Journal* journal, MonoBehaviour* owner) {
  journal->push_back("outer start");
  co_await Inner(journal);
  journal->push_back("after nested");
  engine::Coroutine started = owner->StartCoroutine(Inner(journal));
  co_await started;
  journal->push_back("after handle");
  co_await Quick(journal);
  journal->push_back("after quick");
}

TEST_F(RoutineTest, AnAwaitingRoutineGoesOnAsSoonAsTheAwaitedOneEnds) {
  Journal journal;
  Host* host = MakeHost();
  engine::Coroutine outer = host->StartCoroutine(Outer(&journal, host));
  // Starting ran Outer as far as the yield in the nested Inner, before any step.
  EXPECT_THAT(journal, ElementsAre("outer start", "inner start"));
  Step();
  // One step ends the first Inner, resumes Outer in the same step and starts the second Inner,
  // which again runs to its yield. The next step carries on from there through Quick to the end,
  // with no frame lost between them.
  EXPECT_THAT(journal, ElementsAre("outer start", "inner start", "inner end", "after nested", "inner start"));
  EXPECT_TRUE(outer.IsRunning());
  Step();
  EXPECT_THAT(journal, ElementsAre("outer start", "inner start", "inner end", "after nested", "inner start",
                                   "inner end", "after handle", "quick", "after quick"));
  EXPECT_FALSE(outer.IsRunning());
}

// The counter has no end, so this routine stays in its await, and stopping it shows what becomes
// of the awaited one.
Routine OuterOfCounter(int* frames) { co_await CountFrames(frames); }

struct StopCase {
  const char* name;
  std::function<void(Host&, engine::Coroutine& outer)> act;
  // Whether the routine started directly, and the counter awaited by the outer one, are expected
  // to go on after the act.
  bool plainRuns;
  bool nestedRuns;
};

void PrintTo(const StopCase& stopCase, std::ostream* out) { *out << stopCase.name; }

class RoutineStopTest : public testing_support::EngineTest, public testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, ARoutineEndsWithItsOwnerOrWhenStopped) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* object = GameObject::Create("Host");
  // The parent is there for the case that deactivates it and not the host's own object.
  object->transform()->SetParent(parent->transform());
  Host* host = object->AddComponent<Host>();
  int plain = 0;
  int nested = 0;
  host->StartCoroutine(CountFrames(&plain));
  engine::Coroutine outer = host->StartCoroutine(OuterOfCounter(&nested));
  Step();
  // Both counters stand at 1 here. Three more steps bring a surviving one to 4, and a stopped one
  // stays at 1.
  GetParam().act(*host, outer);
  Step(3);
  EXPECT_EQ(plain, GetParam().plainRuns ? 4 : 1);
  EXPECT_EQ(nested, GetParam().nestedRuns ? 4 : 1);
}

// Disabling the component lets routines run on, whereas deactivating the object, or destroying it
// or the component, ends them.
INSTANTIATE_TEST_SUITE_P(
    Owners, RoutineStopTest,
    testing::Values(
        StopCase{"DisableComponent", [](Host& host, engine::Coroutine&) { host.SetEnabled(false); }, true, true},
        StopCase{"DestroyObject", [](Host& host, engine::Coroutine&) { engine::Object::Destroy(host.gameObject()); },
                 false, false},
        StopCase{"DestroyComponent", [](Host& host, engine::Coroutine&) { engine::Object::Destroy(&host); }, false,
                 false},
        // Coming back within the frame does not bring the routines back.
        StopCase{"DeactivateAndReactivate",
                 [](Host& host, engine::Coroutine&) {
                   host.gameObject()->SetActive(false);
                   host.gameObject()->SetActive(true);
                 },
                 false, false},
        StopCase{"DeactivateParent",
                 [](Host& host, engine::Coroutine&) {
                   // The host's own active flag is not touched: losing activity through a parent
                   // is enough to end its routines.
                   GameObject* parent = host.transform()->parent()->gameObject();
                   parent->SetActive(false);
                   parent->SetActive(true);
                 },
                 false, false},
        StopCase{"StopAllCoroutines", [](Host& host, engine::Coroutine&) { host.StopAllCoroutines(); }, false, false},
        // Stopping a routine stops the one it awaits directly, and only that.
        StopCase{"StopOuter", [](Host& host, engine::Coroutine& outer) { host.StopCoroutine(outer); }, true, false}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// What a routine does to itself or its owner in the middle of its own step.
struct InsideCase {
  // Also the test's name suffix, so it has to consist of letters, digits or underscores.
  const char* name;
  std::function<void(Host&, const engine::Coroutine& self)> act;
  // Whether the routine is still expected to run after the act.
  bool goesOn;
};

void PrintTo(const InsideCase& insideCase, std::ostream* out) { *out << insideCase.name; }

struct InsideProbe {
  const InsideCase* insideCase = nullptr;
  Host* host = nullptr;
  // Filled from the return value of StartCoroutine, so it is not yet set while the routine runs
  // its first stretch. ActsOnItself yields before using it for that reason.
  engine::Coroutine self;
  int steps = 0;
  // Counted after the act. Equal counts show that a routine which stopped itself or destroyed its
  // owner still ran its current step to the end.
  int stepsFinished = 0;
};

Routine ActsOnItself(InsideProbe* probe) {
  for (;;) {
    co_yield nullptr;
    // Acts in the first step only, later steps just count.
    if (++probe->steps == 1) probe->insideCase->act(*probe->host, probe->self);
    ++probe->stepsFinished;
  }
}

class RoutineInsideTest : public testing_support::EngineTest, public testing::WithParamInterface<InsideCase> {};

TEST_P(RoutineInsideTest, WhatARoutineDoesToItselfTakesEffectOnceItsStepEnds) {
  InsideProbe probe;
  probe.insideCase = &GetParam();
  probe.host = GameObject::Create("Host")->AddComponent<Host>();
  probe.self = probe.host->StartCoroutine(ActsOnItself(&probe));
  Step(4);
  // A routine that goes on takes part in the four steps; one that ended itself did so in the
  // first.
  const int steps = GetParam().goesOn ? 4 : 1;
  EXPECT_EQ(probe.steps, steps);
  EXPECT_EQ(probe.stepsFinished, steps);
  EXPECT_EQ(probe.self.IsRunning(), GetParam().goesOn);
}

INSTANTIATE_TEST_SUITE_P(
    Acts, RoutineInsideTest,
    testing::Values(
        InsideCase{"StopsItself", [](Host& host, const engine::Coroutine& self) { host.StopCoroutine(self); }, false},
        InsideCase{"StopsAllOfItsOwner", [](Host& host, const engine::Coroutine&) { host.StopAllCoroutines(); },
                   false},
        InsideCase{"DestroysItsObject",
                   [](Host& host, const engine::Coroutine&) { engine::Object::Destroy(host.gameObject()); }, false},
        InsideCase{"DeactivatesItsObject",
                   [](Host& host, const engine::Coroutine&) { host.gameObject()->SetActive(false); }, false},
        // Enough new routines to move every routine's record while this one runs.
        InsideCase{"StartsManyRoutines",
                   [](Host& host, const engine::Coroutine&) {
                     // Static because the new routines write to it in later frames, when the
                     // locals of this lambda are gone.
                     static int counted = 0;
                     for (int i = 0; i < 100; ++i) host.StartCoroutine(CountFrames(&counted));
                   },
                   true}),
    [](const testing::TestParamInfo<InsideCase>& info) { return std::string(info.param.name); });

// The start is refused with an error and an empty handle. It is not put off: activating the object
// afterwards must not make the routine run.
TEST_F(RoutineTest, AnInactiveObjectStartsNoRoutine) {
  Host* host = MakeHost("Sleeper");
  host->gameObject()->SetActive(false);
  int frames = 0;
  engine::Coroutine routine = host->StartCoroutine(CountFrames(&frames));
  EXPECT_FALSE(routine);
  EXPECT_TRUE(logs.ContainsError("StartCoroutine: 'Sleeper' is inactive; the routine was not started."));
  host->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(frames, 0);
}

TEST_F(RoutineTest, AnAwaitedOperationResumesTheRoutineInTheFrameItCompletes) {
  Host* host = MakeHost();
  auto operation = std::make_shared<engine::AsyncOperation>();
  auto done = std::make_shared<engine::AsyncOperation>();
  // Completed before it is awaited, so that routine goes straight on in frame 0.
  done->Complete();
  int doneFrame = -1;
  int alreadyDoneFrame = -1;
  int listened = 0;
  operation->OnCompleted([&] { ++listened; });
  host->StartCoroutine(AwaitThen(operation, &doneFrame));
  host->StartCoroutine(AwaitThen(done, &alreadyDoneFrame));
  Step(2);
  // Posting does not run the action at once, hence the -1 below. It runs in the next step, frame
  // 3, and the waiting routine resumes within that same frame.
  engine::Dispatcher::Post([operation] { operation->Complete(); });
  EXPECT_EQ(doneFrame, -1);
  Step(2);
  EXPECT_EQ(doneFrame, 3);
  EXPECT_EQ(alreadyDoneFrame, 0);
  EXPECT_EQ(listened, 1);
  EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
}

// Frames of every size class, and one too large for the pool, keep their locals across waits and
// are freed for reuse as routines end.
template <std::size_t Bytes>
Routine HoldsLocals(int* sum) {
  // The array is used on both sides of the yield, so it has to live in the coroutine's frame, and
  // Bytes sets how large that frame gets.
  std::array<unsigned char, Bytes> locals{};
  for (std::size_t i = 0; i < Bytes; ++i) locals[i] = static_cast<unsigned char>(i);
  co_yield nullptr;
  int total = 0;
  for (unsigned char value : locals) total += value;
  *sum = total;
}

// Repeats the fill without a coroutine. Values wrap at 256 as they do there; for 8 bytes the sum
// is 0 + 1 + ... + 7 = 28.
template <std::size_t Bytes>
int ExpectedSum() {
  int total = 0;
  for (std::size_t i = 0; i < Bytes; ++i) total += static_cast<unsigned char>(i);
  return total;
}

TEST_F(RoutineTest, LocalsOfSmallAndLargeFramesLastAcrossWaits) {
  Host* host = MakeHost();
  // The second round starts after the first one's routines have ended, so it can be given their
  // freed frames, and leftovers must not show in the sums.
  for (int round = 0; round < 2; ++round) {
    int sums[4] = {-1, -1, -1, -1};
    host->StartCoroutine(HoldsLocals<8>(&sums[0]));
    host->StartCoroutine(HoldsLocals<200>(&sums[1]));
    host->StartCoroutine(HoldsLocals<900>(&sums[2]));
    host->StartCoroutine(HoldsLocals<5000>(&sums[3]));
    // One step is enough, as each routine yields once. They must finish here because sums goes out
    // of scope with the round.
    Step();
    EXPECT_EQ(sums[0], ExpectedSum<8>());
    EXPECT_EQ(sums[1], ExpectedSum<200>());
    EXPECT_EQ(sums[2], ExpectedSum<900>());
    EXPECT_EQ(sums[3], ExpectedSum<5000>());
  }
  // No routine may stay registered once it has ended.
  EXPECT_EQ(engine::RoutineScheduler::ComponentRoutines().count(), 0u);
}

// Yields first so that the exception is thrown while the scheduler resumes the routine, not inside
// StartCoroutine.
Routine Throws(int* reached) {
  co_yield nullptr;
  ++*reached;
  throw std::runtime_error("board missing");
}

TEST_F(RoutineTest, AnErrorInARoutineIsLoggedAndEndsIt) {
  Host* host = MakeHost();
  int reached = 0;
  engine::Coroutine routine = host->StartCoroutine(Throws(&reached));
  // The exception must not leave Step. The further frames show that the routine is not resumed:
  // reached stays at 1.
  Step(3);
  EXPECT_EQ(reached, 1);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_TRUE(logs.ContainsError("A routine stopped on an error: board missing"));
}

}  // namespace
