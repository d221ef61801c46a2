#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using testing::ElementsAre;

// Frames are 0.1 s (EngineTest::kFrameTime); a tween made before a frame moves in it.
class TweenTest : public testing_support::EngineTest {
 protected:
  // A linear tween of `value` to `end`.
  Tween Linear(float end, float duration) {
    return Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }

  // Records each callback as "frame:name".
  Tween Recorded(Tween tween) {
    auto note = [this](const char* name) {
      return [this, name] { journal.push_back(std::to_string(engine::Time::frameCount()) + ":" + name); };
    };
    return tween.OnStart(note("start")).OnStepComplete(note("step")).OnComplete(note("complete")).OnKill(note("kill"));
  }

  float value = 0.0f;
  std::vector<std::string> journal;
};

TEST_F(TweenTest, ValueTweensOfEachTypeHandEveryStepToTheirCallback) {
  float f = 0.0f;
  int i = 0;
  engine::Vector2 v2;
  engine::Vector3 v3;
  engine::Color c;
  Tweens::Value(0.0f, 10.0f, 1.0f, [&](const float& v) { f = v; }).SetEase(Ease::Linear);
  Tweens::Value(0, 5, 1.0f, [&](const int& v) { i = v; }).SetEase(Ease::Linear);
  Tweens::Value(engine::Vector2(0, 0), engine::Vector2(2, 4), 1.0f, [&](const engine::Vector2& v) {
    v2 = v;
  }).SetEase(Ease::Linear);
  Tweens::Value(engine::Vector3::zero, engine::Vector3(2, 4, 6), 1.0f, [&](const engine::Vector3& v) {
    v3 = v;
  }).SetEase(Ease::Linear);
  Tweens::Value(engine::Color::black, engine::Color::white, 1.0f, [&](const engine::Color& v) {
    c = v;
  }).SetEase(Ease::Linear);

  Step(5);
  EXPECT_FLOAT_EQ(f, 5.0f);
  EXPECT_EQ(i, 2);  // 2.5 rounds to the even neighbour
  EXPECT_EQ(v2, engine::Vector2(1, 2));
  EXPECT_EQ(v3, engine::Vector3(1, 2, 3));
  EXPECT_EQ(c, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
  Step(5);
  EXPECT_FLOAT_EQ(f, 10.0f);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(v3, engine::Vector3(2, 4, 6));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
  Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, 10.0f, 1.0f);
  Step(3);
  EXPECT_NEAR(value, 5.1f, 1e-4f);
}

TEST_F(TweenTest, ADesignerCurveIsStretchedOverTheRun) {
  // Keys from 0 to 2 s of curve time, a straight ramp that overshoots to 2 at its end.
  Linear(10.0f, 1.0f).SetEase(engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 2.0f));
  Step(5);
  EXPECT_NEAR(value, 10.0f, 1e-4f);
  Step(5);
  EXPECT_NEAR(value, 20.0f, 1e-4f);
}

TEST_F(TweenTest, TextCounterWritesEachNumberAsTextOrInTheGivenFormat) {
  std::string plain, formatted;
  Tweens::TextCounter(0, 100, 1.0f, [&](const std::string& text) { plain = text; }).SetEase(Ease::Linear);
  Tweens::TextCounter(
      0, 100, 1.0f, [&](const std::string& text) { formatted = text; },
      [](int n) { return "+" + std::to_string(n) + " gems"; })
      .SetEase(Ease::Linear);
  Step(3);
  EXPECT_EQ(plain, "30");
  EXPECT_EQ(formatted, "+30 gems");
  Step(7);
  EXPECT_EQ(plain, "100");
}

TEST_F(TweenTest, CallbacksComeInOrderOnTheFrameTheirTimeIsReached) {
  // 0.1 s delay, then two runs of 0.3 s: float frame times add up to each boundary exactly.
  int updates = 0;
  Recorded(Linear(10.0f, 0.3f).SetDelay(0.1f).SetLoops(2)).OnUpdate([&] { ++updates; });
  Step(8);
  EXPECT_THAT(journal, ElementsAre("1:start", "4:step", "7:step", "7:complete", "7:kill"));
  EXPECT_EQ(updates, 7);
  EXPECT_FLOAT_EQ(value, 10.0f);
}

struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  float duration;
  int frames;
  float expected;
  bool active;
};

class TweenLoops : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, CarryTheRestOfAFrameIntoTheNextRun) {
  const LoopCase& c = GetParam();
  value = 0.0f;
  Linear(10.0f, c.duration).SetLoops(c.loops, c.type);
  Step(c.frames);
  EXPECT_NEAR(value, c.expected, 1e-4f);
  EXPECT_EQ(Tweens::ActiveCount(), c.active ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenLoops,
    testing::Values(LoopCase{"RestartMidSecondRun", LoopType::Restart, 3, 0.5f, 7, 4.0f, true},
                    LoopCase{"RestartCarriesRemainder", LoopType::Restart, 3, 0.25f, 3, 2.0f, true},
                    LoopCase{"RestartEndsAtTheEnd", LoopType::Restart, 3, 0.5f, 15, 10.0f, false},
                    LoopCase{"YoyoRunsBack", LoopType::Yoyo, 3, 0.5f, 7, 6.0f, true},
                    LoopCase{"YoyoEvenLoopsEndAtTheStart", LoopType::Yoyo, 2, 0.5f, 10, 0.0f, false},
                    LoopCase{"IncrementalCarriesOn", LoopType::Incremental, 3, 0.5f, 7, 14.0f, true},
                    LoopCase{"IncrementalEndsThreeRunsOut", LoopType::Incremental, 3, 0.5f, 15, 30.0f, false},
                    LoopCase{"EndlessKeepsGoing", LoopType::Restart, -1, 0.5f, 103, 6.0f, true},
                    LoopCase{"ZeroLengthLandsAtOnce", LoopType::Restart, 1, 0.0f, 1, 10.0f, false},
                    LoopCase{"ZeroLengthYoyoPlaysEveryRun", LoopType::Yoyo, 2, 0.0f, 1, 0.0f, false}),
    [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, TheStartIsReadAfterTheDelayAndRelativeEndsAreOffsetsFromIt) {
  Linear(10.0f, 0.2f).SetDelay(0.2f).SetRelative();
  Step(1);
  value = 5.0f;  // changed during the delay: the tween starts from here
  Step(1);
  EXPECT_FLOAT_EQ(value, 5.0f);
  Step(2);
  EXPECT_FLOAT_EQ(value, 15.0f);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAtOnceAndReturnsToTheCurrentOne) {
  value = 3.0f;
  Linear(10.0f, 0.2f).From();
  EXPECT_FLOAT_EQ(value, 10.0f);
  Step(1);
  EXPECT_FLOAT_EQ(value, 6.5f);
  Step(1);
  EXPECT_FLOAT_EQ(value, 3.0f);

  value = 3.0f;
  Linear(10.0f, 0.2f).SetDelay(0.5f).From(true);
  EXPECT_FLOAT_EQ(value, 13.0f);
  Step(7);
  EXPECT_FLOAT_EQ(value, 3.0f);
}

struct EndCase {
  const char* name;
  std::function<void(Tween&)> act;
  float value;
  std::vector<std::string> journal;
};

class TweenEnds : public TweenTest, public testing::WithParamInterface<EndCase> {};

TEST_P(TweenEnds, CompleteOnceAndKillOnce) {
  const EndCase& c = GetParam();
  Tween tween = Recorded(Linear(10.0f, 1.0f).SetLoops(2));
  Step(2);
  c.act(tween);
  Step(30);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FLOAT_EQ(value, c.value);
  EXPECT_EQ(journal, c.journal);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenEnds,
    testing::Values(
        EndCase{"KillStopsWhereItIs", [](Tween& t) { t.Kill(); }, 2.0f, {"1:start", "2:kill"}},
        EndCase{"KillCompletingPlaysToTheEnd",
                [](Tween& t) { t.Kill(true); },
                10.0f,
                {"1:start", "2:step", "2:step", "2:complete", "2:kill"}},
        EndCase{"CompleteEndsIt",
                [](Tween& t) { t.Complete(); },
                10.0f,
                {"1:start", "2:step", "2:step", "2:complete", "2:kill"}},
        EndCase{"CompletingTwiceCompletesOnce",
                [](Tween& t) { t.Complete(), t.Complete(), t.Kill(true); },
                10.0f,
                {"1:start", "2:step", "2:step", "2:complete", "2:kill"}},
        EndCase{"KillFromItsOwnCallback", [](Tween& t) { t.OnUpdate([t] { t.Kill(); }); }, 3.0f, {"1:start", "3:kill"}},
        EndCase{"CompleteFromItsOwnStepComplete",
                [](Tween& t) { t.OnStepComplete([t] { t.Complete(); }); },
                10.0f,
                {"1:start", "10:complete", "10:kill"}},
        EndCase{"KillInsideOnComplete",
                [](Tween& t) { t.OnComplete([t] { t.Kill(); }); },
                10.0f,
                {"1:start", "10:step", "20:step", "20:kill"}},
        EndCase{
            "PlaysOutUntouched", [](Tween&) {}, 10.0f, {"1:start", "10:step", "20:step", "20:complete", "20:kill"}}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EndlessLoopsCannotBeCompletedOnlyKilled) {
  Tween tween = Recorded(Linear(10.0f, 0.5f).SetLoops(-1));
  Step(2);
  tween.Complete();
  EXPECT_TRUE(tween.IsActive());
  tween.Kill(true);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_THAT(journal, ElementsAre("1:start", "2:kill"));
}

TEST_F(TweenTest, UnscaledTweensKeepMovingWhileTimeIsFrozen) {
  float scaled = 0.0f;
  Tweens::Value(0.0f, 10.0f, 1.0f, [&](const float& v) { scaled = v; }).SetEase(Ease::Linear);
  Linear(10.0f, 1.0f).SetUpdate(true);
  engine::Time::SetTimeScale(0.0f);
  Step(4);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, DelayedTweensAreActiveButNotPlayingUntilTheirDelayIsOver) {
  Tween tween = Linear(10.0f, 1.0f).SetDelay(0.3f);
  EXPECT_TRUE(tween.IsActive());
  Step(2);
  EXPECT_FALSE(tween.IsPlaying());
  Step(1);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, KillByIdReachesOnlyThatIdAndFinishedTweensLeaveTheLiveList) {
  float other = 0.0f;
  Linear(10.0f, 1.0f).SetId("gauge");
  Tween short_ = Tweens::Value(0.0f, 1.0f, 0.2f, [&](const float& v) { other = v; }).SetId("bump");
  Tweens::Value(0.0f, 1.0f, 5.0f, [](const float&) {});
  EXPECT_EQ(Tweens::ActiveCount(), 3);
  Step(2);
  EXPECT_FALSE(short_.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 2);
  EXPECT_EQ(Tweens::Complete("gauge"), 1);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(Tweens::Kill("gauge"), 0);
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ATweenMadeByATweenCallbackStartsOnTheNextFrame) {
  float second = 0.0f;
  Linear(1.0f, 0.1f).OnComplete([&] {
    Tweens::Value(0.0f, 10.0f, 1.0f, [&](const float& v) { second = v; }).SetEase(Ease::Linear);
  });
  Step(1);
  EXPECT_FLOAT_EQ(second, 0.0f);
  Step(1);
  EXPECT_FLOAT_EQ(second, 1.0f);
}

TEST_F(TweenTest, SettingsThatShapeTheTimelineAreRefusedOnceItHasStarted) {
  Tween tween = Linear(10.0f, 1.0f);
  Step(1);
  tween.SetDelay(1.0f).SetLoops(3);
  EXPECT_TRUE(logs.ContainsWarning("SetDelay has no effect on a tween that has started"));
  EXPECT_TRUE(logs.ContainsWarning("SetLoops has no effect on a tween that has started"));
  Step(9);
  EXPECT_FALSE(tween.IsActive());
}

}  // namespace
