/*
 * Runs two endless routines under Timing and checks when they tick, pause and end. Step advances
 * the engine by whole frames, and the expected counts fit a frame of 0.1 s. The routines write
 * through pointers into locals of the test, so those locals must outlive the last resume.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Timing.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Routine;
using engine::Timing;

// Yields before it counts, so starting the routine leaves the count at 0 and each later resume
// adds one.
Routine CountFrames(int* frames) {
  for (;;) {
    co_yield nullptr;
    ++*frames;
  }
}

Routine Every(float seconds, std::vector<int>* frames) {
  for (;;) {
    co_await engine::WaitForSeconds(seconds);
    frames->push_back(engine::Time::frameCount());
  }
}

class TimingTest : public testing_support::EngineTest {};

TEST_F(TimingTest, AnUnboundRoutineRunsUntilItIsKilled) {
  std::vector<int> ticks;
  engine::CoroutineHandle handle = Timing::RunCoroutine(Every(0.2f, &ticks));
  Step(6);
  // A wait of 0.2 s spans two frames, so the ticks fall on frames 2, 4 and 6.
  EXPECT_EQ(ticks, (std::vector<int>{2, 4, 6}));
  EXPECT_TRUE(Timing::IsRunning(handle));
  Timing::KillCoroutines(handle);
  Step(4);
  EXPECT_EQ(ticks.size(), 3u);
  EXPECT_FALSE(Timing::IsRunning(handle));
}

TEST_F(TimingTest, ABoundRoutineWaitsWhileItsObjectIsInactiveAndEndsWithIt) {
  engine::Ref<GameObject> object = GameObject::Create("Tower");
  int paused = 0;
  int running = 0;
  Timing::RunCoroutine(CountFrames(&paused), object);
  // The last argument keeps this routine going while the object is inactive: it counts 2 + 3 = 5
  // frames, while the other stays at 2.
  Timing::RunCoroutine(CountFrames(&running), object, engine::Segment::Update, true);
  Step(2);
  object->SetActive(false);
  Step(3);
  EXPECT_EQ(paused, 2);
  EXPECT_EQ(running, 5);
  object->SetActive(true);
  Step();
  EXPECT_EQ(paused, 3);
  engine::Object::Destroy(object);
  Step(3);
  EXPECT_EQ(paused, 3);
  EXPECT_EQ(running, 6);
  EXPECT_EQ(Timing::scheduler().count(), 0u);
}

TEST_F(TimingTest, KillingByObjectEndsOnlyItsRoutines) {
  GameObject* first = GameObject::Create("First");
  GameObject* second = GameObject::Create("Second");
  int firstFrames = 0;
  int secondFrames = 0;
  Timing::RunCoroutine(CountFrames(&firstFrames), first);
  Timing::RunCoroutine(CountFrames(&firstFrames), first, engine::Segment::LateUpdate);
  Timing::RunCoroutine(CountFrames(&secondFrames), second);
  // Both segments count: the Update and the LateUpdate routine of the first object make 2.
  EXPECT_EQ(Timing::KillCoroutines(first), 2);
  Step(2);
  EXPECT_EQ(firstFrames, 0);
  EXPECT_EQ(secondFrames, 2);
  EXPECT_EQ(Timing::KillCoroutines(nullptr), 0);
}

TEST_F(TimingTest, BindingToAMissingObjectStartsNothing) {
  int frames = 0;
  engine::CoroutineHandle handle = Timing::RunCoroutine(CountFrames(&frames), static_cast<GameObject*>(nullptr));
  Step();
  EXPECT_FALSE(handle);
  EXPECT_EQ(frames, 0);
  EXPECT_TRUE(logs.ContainsError("Timing.RunCoroutine: the object to bind the routine to is missing"));
}

}  // namespace
