/*
 * Checks how sequences place tweens, intervals and callbacks on one timeline, and how looping,
 * killing and lost targets affect them. The tests build a sequence, step frames of 0.1 s, then
 * compare the driven floats and a journal of callbacks. Journal entries carry the frame number, so
 * they prove both the order of the callbacks and the frame in which they ran.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using testing::ElementsAre;

class SequenceTest : public testing_support::EngineTest {
 protected:
  // Tweens a plain float at constant speed, so expected values follow from elapsed time alone. The
  // target is captured by reference and must stay alive as long as the tween can read or write it.
  Tween Linear(float& target, float end, float duration) {
    return Tweens::To<float>([&target] { return target; }, [&target](const float& v) { target = v; }, end, duration)
        .SetEase(Ease::Linear);
  }

  // A callback that writes "frame:name" into the journal.
  std::function<void()> Note(std::string name) {
    // The frame number is read when the callback runs, not when Note is called. The name is copied
    // into the callback, while the journal is reached through the fixture.
    return [this, name] { journal.push_back(std::to_string(engine::Time::frameCount()) + ":" + name); };
  }

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  std::vector<std::string> journal;
};

TEST_F(SequenceTest, ItemsPlayAtTheirPlaceOnTheTimeline) {
  Sequence sequence = Tweens::CreateSequence();
  sequence
      .Append(Linear(x, 1.0f, 0.3f).OnComplete(Note("a")))        // 0.1 .. 0.4 once prepended
      .Join(Linear(y, 1.0f, 0.2f).OnComplete(Note("b")))          // 0.1 .. 0.3
      .AppendInterval(0.2f)                                       // the timeline runs to 0.6
      .AppendCallback(Note("end"))                                // 0.6
      .Insert(0.1f, Linear(z, 1.0f, 0.1f).OnComplete(Note("c")))  // 0.2 .. 0.3
      .InsertCallback(0.25f, Note("mid"))                         // 0.35
      .PrependInterval(0.1f)
      .OnComplete(Note("sequence"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.6f);
  // The prepended interval fills the whole first frame, so x has not moved yet.
  Step(1);
  EXPECT_NEAR(x, 0.0f, 1e-5f);
  Step(9);
  // An item that ends or falls inside a frame is reported in that frame: the callback at 0.35 runs
  // in frame 4. Within frame 4, "a" at 0.4 still comes before "mid", so the order there does not
  // follow the timeline.
  EXPECT_THAT(journal, ElementsAre("3:b", "3:c", "4:a", "4:mid", "6:end", "6:sequence"));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AFinishedStepHandsTheRestOfTheFrameToTheNextSoNothingDrifts) {
  Sequence sequence = Tweens::CreateSequence();
  sequence.Append(Linear(x, 1.0f, 0.3f))
      .Append(Linear(x, 2.0f, 0.3f))
      .Append(Linear(x, 3.0f, 0.25f))
      .OnComplete(Note("done"));
  Step(4);
  // At 0.4 s the second tween is 0.1 s into its 0.3 s, a third of the way from 1 to 2.
  EXPECT_NEAR(x, 1.0f + 1.0f / 3.0f, 1e-5f);
  Step(3);
  // At 0.7 s the third tween is 0.1 s into its 0.25 s: 2 + 0.4.
  EXPECT_NEAR(x, 2.4f, 1e-5f);
  Step(2);
  // The whole takes 0.85 s, so it ends within frame 9.
  EXPECT_THAT(journal, ElementsAre("9:done"));
  EXPECT_FLOAT_EQ(x, 3.0f);
}

TEST_F(SequenceTest, ATweensDelayCountsAsPartOfItsPlace) {
  Tweens::CreateSequence().Append(Linear(x, 1.0f, 0.2f).SetDelay(0.2f)).AppendCallback(Note("after"));
  Step(5);
  // The delay of 0.2 s and the tween's own 0.2 s put the callback at 0.4 s.
  EXPECT_THAT(journal, ElementsAre("4:after"));
}

TEST_F(SequenceTest, RestartLoopsRewindEveryItemAndCallCallbacksEachRun) {
  Tweens::CreateSequence()
      .Append(Linear(x, 10.0f, 0.2f))
      .Append(Linear(y, 10.0f, 0.2f))
      .AppendCallback(Note("run"))
      .SetLoops(2, LoopType::Restart);
  Step(5);
  // At 0.5 s the second run is 0.1 s old: x is halfway again, and y is back at 0 although the
  // first run left it at 10.
  EXPECT_FLOAT_EQ(x, 5.0f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  Step(3);
  EXPECT_FLOAT_EQ(y, 10.0f);
  EXPECT_THAT(journal, ElementsAre("4:run", "8:run"));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwardsWithoutCallbacks) {
  Sequence sequence = Tweens::CreateSequence()
                          .Append(Linear(x, 10.0f, 0.2f))
                          .Append(Linear(y, 10.0f, 0.2f))
                          .AppendCallback(Note("run"))
                          .SetLoops(3, LoopType::Yoyo);
  Step(6);  // back at 0.2: the second tween undone, the first at its end
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  Step(1);
  // At 0.7 s the backward run has 0.1 s of timeline left, so x is halfway down.
  EXPECT_FLOAT_EQ(x, 5.0f);
  Step(5);  // the third run goes forward again
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_FLOAT_EQ(y, 10.0f);
  // The backward run ends at 0.8 s and adds no "8:run" entry.
  EXPECT_THAT(journal, ElementsAre("4:run", "12:run"));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillingASequenceKillsItsTweensAndKillCompletingFinishesThemAll) {
  Tween first = Linear(x, 10.0f, 0.5f).OnKill(Note("first killed"));
  Sequence killed = Tweens::CreateSequence().Append(first);
  Tween second = Linear(y, 10.0f, 0.5f).OnComplete(Note("second"));
  Sequence completed = Tweens::CreateSequence().Append(Linear(z, 10.0f, 0.5f)).Append(second);
  completed.OnComplete(Note("sequence"));
  Step(2);

  first.Kill();  // a nested tween goes only with its sequence
  EXPECT_TRUE(logs.ContainsWarning("A tween in a sequence can't be killed alone"));
  EXPECT_TRUE(first.IsActive());
  killed.Kill();
  EXPECT_FALSE(first.IsActive());

  // Completing the sequence brings both tweens to their ends, although only two of their five
  // frames have passed, and calls OnComplete on the nested tween before the sequence's own.
  completed.Kill(true);
  EXPECT_FALSE(second.IsActive());
  EXPECT_FLOAT_EQ(z, 10.0f);
  EXPECT_FLOAT_EQ(y, 10.0f);
  EXPECT_THAT(journal, ElementsAre("2:first killed", "2:second", "2:sequence"));
}

TEST_F(SequenceTest, ASequenceTakesNothingOnceStartedAndEachTweenJoinsOnlyOneSequence) {
  Sequence sequence = Tweens::CreateSequence();
  Tween shared = Linear(x, 10.0f, 0.2f);
  sequence.Append(shared);
  // The tween keeps its place in the first sequence, and the second one gets nothing.
  Tweens::CreateSequence().Append(shared);
  EXPECT_TRUE(logs.ContainsError("Sequence: the tween is already in a sequence"));
  sequence.Append(sequence);
  EXPECT_TRUE(logs.ContainsError("Sequence: a sequence can't contain itself"));
  Tween playing = Linear(y, 10.0f, 0.2f);
  // One frame is enough to start both the sequence and the loose tween, which the next two
  // refusals depend on.
  Step(1);
  sequence.AppendCallback(Note("late"));
  EXPECT_TRUE(logs.ContainsError("Sequence: can't append a callback once the sequence has started"));
  Tweens::CreateSequence().Append(playing);
  EXPECT_TRUE(logs.ContainsError("Sequence: the tween is already playing"));
  Step(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_FLOAT_EQ(y, 10.0f);  // refused, it played on by itself
}

TEST_F(SequenceTest, EndlessLoopsInsideASequencePlayOnce) {
  Tweens::CreateSequence().Append(Linear(x, 10.0f, 0.2f).SetLoops(-1)).AppendCallback(Note("after"));
  EXPECT_TRUE(logs.ContainsWarning("Sequence: endless loops play once inside a sequence"));
  Step(3);
  // A single pass of 0.2 s lets the callback run in frame 2; an endless tween would never let the
  // timeline reach it.
  EXPECT_THAT(journal, ElementsAre("2:after"));
}

TEST_F(SequenceTest, ADelayedCallRunsOnceItsTimeHasPassed) {
  Tweens::DelayedCall(0.3f, Note("call"));
  Tweens::DelayedCall(0.3f, Note("unscaled"), true);
  engine::Time::SetTimeScale(0.5f);
  Step(6);
  // At half speed a frame adds 0.05 s of scaled time, so 0.3 s takes six frames. The call that
  // ignores the time scale needs three.
  EXPECT_THAT(journal, ElementsAre("3:unscaled", "6:call"));
}

TEST_F(SequenceTest, ATargetedSequenceEndsQuietlyWithItsTargetWhileANestedTweenOnlyStopsItself) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  engine::GameObject* nestedTarget = engine::GameObject::Create("Nested");
  Tweens::CreateSequence()
      .Append(Linear(x, 10.0f, 0.2f).SetTarget(nestedTarget).OnComplete(Note("nested")))
      .Append(Linear(y, 10.0f, 0.2f))
      .OnComplete(Note("carried on"));
  Tweens::CreateSequence()
      .Append(Linear(z, 10.0f, 0.4f))
      .SetTarget(holder)
      .OnComplete(Note("holder complete"))
      .OnKill(Note("holder killed"));
  Step(1);
  // Both targets go after one frame. x stops at 5 and z at 10 * 0.1 / 0.4 = 2.5.
  engine::Object::DestroyImmediate(nestedTarget);
  engine::Object::DestroyImmediate(holder);
  Step(5);
  EXPECT_FLOAT_EQ(x, 5.0f);
  EXPECT_FLOAT_EQ(y, 10.0f);
  EXPECT_FLOAT_EQ(z, 2.5f);
  // The stopped tween still takes up its 0.2 s, so y runs from 0.2 to 0.4 and the sequence
  // completes in frame 4. The sequence tied to the holder reports neither completion nor kill.
  EXPECT_THAT(journal, ElementsAre("4:carried on"));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, KillingASequenceWhoseTargetIsGoneCallsNoOnKillOfItsOwnOrOfItsTweens) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  Sequence quiet =
      Tweens::CreateSequence().Append(Linear(x, 10.0f, 0.4f).OnKill(Note("nested killed"))).SetTarget(holder);
  Sequence loud = Tweens::CreateSequence()
                      .Append(Linear(y, 10.0f, 0.4f).OnKill(Note("other nested killed")))
                      .OnKill(Note("other killed"));
  Step(1);
  engine::Object::DestroyImmediate(holder);
  quiet.Kill();
  loud.Kill();
  // The sequence with a living owner calls its own OnKill before that of its tween. The quiet one
  // adds no entry, not even for its nested tween, which has no target of its own.
  EXPECT_THAT(journal, ElementsAre("1:other killed", "1:other nested killed"));
  EXPECT_FALSE(quiet.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
