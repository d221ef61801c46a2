/*
 * Checks the tweens that move, scale, turn, punch and shake transforms. The fixture supplies a box
 * under a shifted and scaled parent, so world and local results differ and a mix-up of the two
 * shows. Most tests start a tween with linear easing, step frames of 0.1 s and compare the pose
 * halfway and at the end. Others follow the tween's life: its place in the frame, its end when the
 * target is destroyed, and the killing or completing of tweens by target.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Vibration.h"
#include "tests/engine/math/Near.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AxisConstraint;
using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Quaternion;
using engine::RotateMode;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using engine::testing::Near;
using engine::testing::SameRotation;
using testing::ElementsAre;

// The raw pointers belong to objects created through the engine. A test that destroys the box must
// not read it after the frame in which it is freed.
class TransformTweensTest : public testing_support::EngineTest {
 protected:
  TransformTweensTest() {
    parent = GameObject::Create("Parent")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 2});
    box = GameObject::Create("Box")->transform();
    // Passing false keeps the local pose, so the box sits at local (0, 0, 0), which is world (10,
    // 0, 0).
    box->SetParent(parent, false);
  }

  Transform* parent;
  Transform* box;
};

// Starts a move in its first Update and asks for a delayed call that pushes the box aside; notes
// the box's x in Update and LateUpdate.
class Mover : public engine::MonoBehaviour {
 public:
  // The registered name is what Invoke looks up later, so the two strings must match. The journal
  // is held by reference and must outlive the component.
  explicit Mover(std::vector<std::string>& journal) : _journal(journal) { RegisterMethod("Push", &Mover::Push); }

 protected:
  void Update() override {
    Note("update");
    // The position is noted before this check, so later frames still write their entry but start
    // no second tween.
    if (_moving) return;
    _moving = true;
    DOLocalMoveX(transform(), 10.0f, 1.0f).SetEase(Ease::Linear);
    // Even with no delay the push waits until after this Update. It moves the box to 100 in the
    // same frame, before the tween writes.
    Invoke("Push", 0.0f);
  }
  void LateUpdate() override { Note("late"); }

 private:
  void Push() { transform()->SetLocalPosition({100, 0, 0}); }
  void Note(const char* phase) {
    // The cast drops the fraction, which keeps the entries short and exact to compare.
    _journal.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(transform()->localPosition().x)));
  }

  std::vector<std::string>& _journal;
  bool _moving = false;
};

TEST_F(TransformTweensTest, TweensMoveAfterUpdateAndDelayedCallsAndBeforeLateUpdate) {
  std::vector<std::string> journal;
  GameObject::Create("Mover")->AddComponent<Mover>(journal);
  Step(2);
  // "late 1" fixes the order. If tweens ran before the push, the entry would read 100; if they ran
  // after LateUpdate, it would not read 1 either. It also shows that the tween starts from the x
  // of 0 it had before the push: starting from 100 would give 91.
  EXPECT_THAT(journal, ElementsAre("update 0", "late 1", "update 1", "late 2"));
}

// One row for the move test: how to start the tween, how to read the result, and what to expect
// after half a second and after a whole one.
struct MoveCase {
  const char* name;
  std::function<Tween(Transform*)> make;
  // Where the box stands halfway and at the end, in world space for world tweens and in the
  // parent's space for local ones.
  std::function<Vector3(Transform*)> read;
  Vector3 half;
  Vector3 end;
};

// The parameter comes through WithParamInterface because the fixture already derives from
// GoogleTest's Test class. TestWithParam would add that base a second time.
class TransformMoves : public TransformTweensTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(TransformMoves, ReachTheirEndInTheirOwnSpace) {
  const MoveCase& c = GetParam();
  box->SetLocalPosition({1, 1, 1});
  // Linear easing is set here for each row, so "half" is the midpoint between start and end, apart
  // from the height of a jump.
  c.make(box).SetEase(Ease::Linear);
  Step(5);
  EXPECT_TRUE(Near(c.read(box), c.half));
  Step(5);
  EXPECT_TRUE(Near(c.read(box), c.end));
}

// These three readers let a row name the space it is checked in. Move rows that mix up the spaces
// would fail, since local (1, 1, 1) is world (12, 2, 2).
Vector3 World(Transform* t) { return t->position(); }
Vector3 Local(Transform* t) { return t->localPosition(); }
Vector3 Scale(Transform* t) { return t->localScale(); }

// The box starts at local (1, 1, 1): world (12, 2, 2) under the parent at x 10, scaled by 2.
INSTANTIATE_TEST_SUITE_P(
    Tween, TransformMoves,
    testing::Values(
        MoveCase{"Move",
                 [](Transform* t) {
                   return DOMove(t, {0, 0, 0}, 1.0f);
                 },
                 World,
                 {6, 1, 1},
                 {0, 0, 0}},
        MoveCase{"MoveY", [](Transform* t) { return DOMoveY(t, 0.0f, 1.0f); }, World, {12, 1, 2}, {12, 0, 2}},
        MoveCase{"LocalMove",
                 [](Transform* t) {
                   return DOLocalMove(t, {3, 3, 3}, 1.0f);
                 },
                 Local,
                 {2, 2, 2},
                 {3, 3, 3}},
        MoveCase{"LocalMoveZ", [](Transform* t) { return DOLocalMoveZ(t, 5.0f, 1.0f); }, Local, {1, 1, 3}, {1, 1, 5}},
        MoveCase{"Scale", [](Transform* t) { return DOScale(t, 3.0f, 1.0f); }, Scale, {2, 2, 2}, {3, 3, 3}},
        MoveCase{"ScaleX", [](Transform* t) { return DOScaleX(t, 0.0f, 1.0f); }, Scale, {0.5f, 1, 1}, {0, 1, 1}},
        MoveCase{"Jump",
                 [](Transform* t) {
                   // One hop is at its top halfway, so the height there is the line's 2 plus the
                   // power of 3.
                   return DOJump(t, {16, 2, 2}, 3.0f, 1, 1.0f);
                 },
                 World,
                 {14, 5, 2},
                 {16, 2, 2}},
        MoveCase{"LocalJumpTwice",
                 [](Transform* t) {
                   // With two hops, halfway is the landing between them, so y is back at 1.
                   return DOLocalJump(t, {5, 1, 1}, 2.0f, 2, 1.0f);
                 },
                 Local,
                 {3, 1, 1},
                 {5, 1, 1}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(TransformTweensTest, AxisTweensOnOneTransformDriveTheirOwnAxisSideBySide) {
  DOLocalMoveY(box, 4.0f, 1.0f).SetEase(Ease::Linear);
  DOLocalMoveX(box, 2.0f, 0.5f).SetEase(Ease::Linear);
  // The delay holds z still for the first five frames. It then needs ten more, which is why the
  // test steps 15 frames in all.
  DOLocalMoveZ(box, -2.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  DOScaleY(box, 3.0f, 1.0f).SetEase(Ease::Linear);
  DOScaleZ(box, 0.0f, 1.0f).SetEase(Ease::Linear);
  Step(5);
  // x has finished at 2 after 0.5 s, y is halfway to 4, and z has not started. If one tween wrote
  // the whole position, it would undo the other axes.
  EXPECT_TRUE(Near(box->localPosition(), {2, 2, 0}));
  EXPECT_TRUE(Near(box->localScale(), {1, 2, 0.5f}));
  Step(10);
  EXPECT_TRUE(Near(box->localPosition(), {2, 4, -2}));
  EXPECT_TRUE(Near(box->localScale(), {1, 3, 0}));
}

TEST_F(TransformTweensTest, JumpsHopThroughTheirPowerOverTheLine) {
  box->SetLocalPosition({1, 1, 1});  // world (12, 2, 2)
  DOJump(box, {16, 2, 2}, 3.0f, 2, 1.0f).SetEase(Ease::Linear);
  std::vector<float> heights;
  for (int i = 0; i < 10; ++i) {
    Step(1);
    // Start and end both have a world height of 2, so taking 2 away leaves the hop alone: 4 * 0.4
    // * 0.6 * 3 = 2.88 at its first check.
    heights.push_back(box->position().y - 2.0f);
  }
  // Each hop is a parabola 4 u (1 - u) times the power, u running 0..1 over half a second.
  EXPECT_NEAR(heights[1], 2.88f, 1e-4f);  // 0.2 s: u = 0.4 in the first hop
  EXPECT_NEAR(heights[4], 0.0f, 1e-4f);   // landing between the hops
  EXPECT_NEAR(heights[6], 2.88f, 1e-4f);  // 0.7 s: u = 0.4 in the second
  EXPECT_NEAR(heights[9], 0.0f, 1e-4f);
  EXPECT_TRUE(Near(box->position(), {16, 2, 2}));
}

// One row for the rotation test. Start and end are Euler angles in degrees, while the expected
// results are quaternions, because angles alone can't tell which way the turn went.
struct RotateCase {
  const char* name;
  RotateMode mode;
  Vector3 start;
  Vector3 end;
  bool relative;
  Quaternion half;
  Quaternion finish;
};

class TransformRotations : public TransformTweensTest, public testing::WithParamInterface<RotateCase> {};

TEST_P(TransformRotations, FollowTheirMode) {
  const RotateCase& c = GetParam();
  box->SetLocalRotation(Quaternion::Euler(c.start));
  // With relative set, the end is added to the start: from 90, a relative 180 passes 180 halfway
  // and finishes at 270.
  DOLocalRotate(box, c.end, 1.0f, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
  Step(5);
  // The halfway check is the one that separates the modes: a whole spin of 720 degrees finishes in
  // the same rotation as no turn at all.
  EXPECT_TRUE(SameRotation(box->localRotation(), c.half, 0.05f));
  Step(5);
  EXPECT_TRUE(SameRotation(box->localRotation(), c.finish, 0.05f));
}

INSTANTIATE_TEST_SUITE_P(Tween, TransformRotations,
                         testing::Values(
                             // The short way from 0 to 270 degrees is back through 315.
                             RotateCase{"FastTakesTheShortWay",
                                        RotateMode::Fast,
                                        {0, 0, 0},
                                        {0, 270, 0},
                                        false,
                                        Quaternion::Euler(0, 315, 0),
                                        Quaternion::Euler(0, 270, 0)},
                             // Two whole turns: halfway is one turn, back where it started.
                             RotateCase{"FastBeyond360Spins",
                                        RotateMode::FastBeyond360,
                                        {0, 0, 0},
                                        {0, 720, 0},
                                        false,
                                        Quaternion::identity,
                                        Quaternion::identity},
                             RotateCase{"FastBeyond360Relative",
                                        RotateMode::FastBeyond360,
                                        {0, 90, 0},
                                        {0, 180, 0},
                                        true,
                                        Quaternion::Euler(0, 180, 0),
                                        Quaternion::Euler(0, 270, 0)},
                             // Pitched down, a turn about the own vertical axis differs from one about the world's.
                             RotateCase{"LocalAxisAdd",
                                        RotateMode::LocalAxisAdd,
                                        {90, 0, 0},
                                        {0, 90, 0},
                                        false,
                                        Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 45, 0),
                                        Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 90, 0)},
                             RotateCase{"WorldAxisAdd",
                                        RotateMode::WorldAxisAdd,
                                        {90, 0, 0},
                                        {0, 90, 0},
                                        false,
                                        Quaternion::Euler(0, 45, 0) * Quaternion::Euler(90, 0, 0),
                                        Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0)}),
                         [](const testing::TestParamInfo<RotateCase>& info) { return std::string(info.param.name); });

TEST_F(TransformTweensTest, IncrementalRotationLoopsKeepTurning) {
  DOLocalRotate(box, {0, 90, 0}, 0.5f, RotateMode::LocalAxisAdd)
      .SetEase(Ease::Linear)
      .SetLoops(3, LoopType::Incremental);
  Step(7);
  // At 0.7 s one loop has added 90 degrees and the second is 0.2 s into its 0.5 s: 90 + 0.4 * 90 =
  // 126.
  EXPECT_TRUE(SameRotation(box->localRotation(), Quaternion::Euler(0, 126, 0), 0.05f));
  Step(8);
  // Three loops of 90 degrees each give 270. Loops that restarted would end at 90.
  EXPECT_TRUE(SameRotation(box->localRotation(), Quaternion::Euler(0, 270, 0), 0.05f));
}

TEST_F(TransformTweensTest, LookAtOnTheVerticalAxisTurnsTheHeadingAndKeepsTheTilt) {
  Transform* free = GameObject::Create("Free")->transform();
  Transform* upright = GameObject::Create("Upright")->transform();
  // Both start with the same tilt of 30 degrees, so the difference at the end comes from the axis
  // constraint alone.
  for (Transform* t : {free, upright}) t->SetRotation(Quaternion::Euler(30, 0, 0));
  Vector3 target{10, 5, 10};
  DOLookAt(free, target, 0.5f);
  DOLookAt(upright, target, 0.5f, AxisConstraint::Y);
  Step(5);
  EXPECT_TRUE(SameRotation(free->rotation(), Quaternion::LookRotation(target)));
  // The target lies equally far along x and z, which makes the heading 45 degrees. The target's
  // height of 5 is ignored and the tilt of 30 stays.
  EXPECT_TRUE(SameRotation(upright->rotation(), Quaternion::Euler(30, 45, 0)));
}

TEST_F(TransformTweensTest, APunchSwingsOutByItsAmountAndSettlesWhereItStarted) {
  box->SetLocalScale({1, 1, 1});
  // 10 swings a second over 0.4 s: four swings, each shorter than the last, the back swings half
  // as far with elasticity 0.5.
  engine::VibrationPath path = engine::VibrationPath::Punch({0, 1, 0}, 0.4f, 10, 0.5f);
  std::vector<float> reach;
  for (const Vector3& point : path.points()) reach.push_back(point.y);
  // The four swings shrink evenly as 1, 0.75, 0.5 and 0.25. The second and fourth go backwards and
  // are halved by the elasticity, giving -0.375 and -0.125. A zero at each end makes the path
  // start and finish at rest.
  EXPECT_THAT(reach, ElementsAre(0.0f, 1.0f, -0.375f, 0.5f, -0.125f, 0.0f));

  DOPunchScale(box, {0, 1, 0}, 0.4f, 10, 0.5f);
  Step(1);
  // Linear by default: 0.1 s is a quarter into the second of five segments, from 1 towards -0.375.
  EXPECT_TRUE(Near(box->localScale(), {1, 1.65625f, 1}));
  Step(3);
  EXPECT_TRUE(Near(box->localScale(), {1, 1, 1}));
}

TEST_F(TransformTweensTest, ShakesRepeatForASeedStayInsideTheirStrengthFadeAndSettle) {
  // Seeds the generator and puts the box back before each shake, so two runs can differ only if
  // the shake itself does not repeat. Ten frames cover the whole second, so a run's shake is over
  // before the next one starts.
  auto run = [this] {
    engine::Random::InitState(7);
    box->SetLocalPosition({1, 1, 1});
    DOShakePosition(box, 1.0f, {2, 1, 0}, 10, 90.0f);
    std::vector<Vector3> positions;
    for (int i = 0; i < 10; ++i) {
      Step(1);
      positions.push_back(box->localPosition());
    }
    return positions;
  };
  std::vector<Vector3> first = run();
  EXPECT_EQ(first, run());
  EXPECT_TRUE(Near(first.back(), {1, 1, 1}));
  // Guards the comparison above, which a box that never moved would pass as well.
  EXPECT_NE(first[0], first[1]);

  engine::Random::InitState(7);
  engine::VibrationPath path = engine::VibrationPath::Shake(1.0f, {2, 1, 0}, 10, 90.0f, true);
  // Ten swings over one second need eleven points, counting the one at the start.
  ASSERT_EQ(path.points().size(), 11u);
  for (std::size_t i = 0; i < path.points().size(); ++i) {
    const Vector3& p = path.points()[i];
    // The allowed reach shrinks evenly to 0 at the last point. At point 5 it is half the strength:
    // 1 on x and 0.5 on y.
    float fade = 1.0f - static_cast<float>(i) / 10.0f;
    EXPECT_LE(std::abs(p.x), 2.0f * fade + 1e-5f);
    EXPECT_LE(std::abs(p.y), 1.0f * fade + 1e-5f);
    // An axis with no strength must stay exactly still, so no tolerance is given.
    EXPECT_EQ(p.z, 0.0f);
  }

  // Without randomness every swing heads straight back.
  engine::VibrationPath line = engine::VibrationPath::Shake(0.5f, {1, 1, 1}, 10, 0.0f, false);
  // Starts at 2 because point 0 is the resting place and point 1 the first swing, which has
  // nothing to reverse. The last point is left out because it returns to rest. Fading is off for
  // this path, or the swings would not be equal in length.
  for (std::size_t i = 2; i + 1 < line.points().size(); ++i) {
    EXPECT_TRUE(Near(line.points()[i], -line.points()[i - 1]));
  }
}

TEST_F(TransformTweensTest, SnappedShakesLandOnWholeNumbers) {
  box->SetLocalPosition({1, 1, 1});
  DOShakePosition(box, 1.0f, 5.0f, 10, 90.0f, true);
  for (int i = 0; i < 5; ++i) {
    Step(1);
    Vector3 p = box->localPosition();
    // Compared exactly, since a snapped coordinate has no fraction to round away. The checks fall
    // in the middle of the shake, where an unsnapped one would show fractions.
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
    EXPECT_EQ(p.z, std::round(p.z));
  }
}

TEST_F(TransformTweensTest, TweensDieQuietlyWithTheirTransform) {
  std::vector<std::string> journal;
  Tween move = DOLocalMoveX(box, 5.0f, 1.0f).OnComplete([&] { journal.push_back("complete"); }).OnKill([&] {
    journal.push_back("kill");
  });
  Tween shake = DOShakeRotation(box, 1.0f).OnKill([&] { journal.push_back("kill"); });
  Step(2);
  // Destroy takes effect at the end of a frame, so the tweens are still active during the next
  // step. This leaves room to try a completing kill on a target that is already on its way out.
  engine::Object::Destroy(box->gameObject());
  Step(1);  // still there for this frame; freed at its end
  EXPECT_TRUE(move.IsActive());
  move.Kill(true);  // the target is gone: nothing completes
  Step(1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(shake.IsActive());
  // Neither OnComplete nor OnKill may run once the target is destroyed, not even through the
  // explicit Kill.
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweensTest, KillingOrCompletingATransformsTweensLeavesOtherTargetsAlone) {
  Transform* other = GameObject::Create("Other")->transform();
  int completes = 0;
  DOLocalMove(box, {5, 5, 5}, 1.0f).OnComplete([&] { ++completes; });
  DOScale(box, 2.0f, 1.0f).OnComplete([&] { ++completes; });
  Tween shake = DOShakePosition(box, 1.0f).SetLoops(-1);
  Tween others = DOMoveX(other, 3.0f, 1.0f);
  Step(1);
  // Returns how many tweens were completed. The two finite ones jump to their ends at once, so the
  // scale reads 2 after a single frame.
  EXPECT_EQ(Tweens::Complete(box), 2);  // the endless shake can't complete
  EXPECT_EQ(completes, 2);
  EXPECT_TRUE(Near(box->localScale(), {2, 2, 2}));
  EXPECT_TRUE(shake.IsActive());
  // The completed tweens are no longer counted, which leaves the endless shake.
  EXPECT_EQ(Tweens::Kill(box), 1);
  EXPECT_TRUE(others.IsActive());
  // Tweens are matched by their own target: those on a child do not count for its parent.
  EXPECT_EQ(Tweens::Kill(parent), 0);
}

TEST_F(TransformTweensTest, KillingOneTargetAmongThousandsLeavesEveryOtherTweenPlaying) {
  constexpr int kTargets = 2000;
  std::vector<Transform*> targets;
  for (int i = 0; i < kTargets; ++i) {
    targets.push_back(GameObject::Create("Cell")->transform());
    DOLocalMoveY(targets.back(), 1.0f, 0.5f).SetEase(Ease::Linear);
    DOScale(targets.back(), 2.0f, 0.5f).SetEase(Ease::Linear);
  }
  // Retied tweens move with their new target in the index.
  Tween retied = DOLocalMoveX(targets[7], 4.0f, 0.5f).SetTarget(targets[8]);
  Step(1);
  // Target 7 has its own move and scale. Target 8 has the same two plus the retied one, hence 3.
  EXPECT_EQ(Tweens::Kill(targets[7]), 2);
  EXPECT_EQ(Tweens::Kill(targets[8]), 3);
  EXPECT_FALSE(retied.IsActive());
  EXPECT_EQ(Tweens::Kill(targets[7]), 0);
  // A killed target's tweens are gone at once, and a new one on it plays alone.
  DOLocalMoveY(targets[7], -1.0f, 0.5f).SetEase(Ease::Linear);
  // 4001 tweens were started and 5 killed, and one new one was added: 3997 remain.
  EXPECT_EQ(Tweens::ActiveCount(), 2 * kTargets - 4 + 1);
  Step(5);
  for (int i = 0; i < kTargets; ++i) {
    if (i == 7 || i == 8) continue;
    // Six frames have passed, one more than these tweens need, so they stand at their ends. ASSERT
    // stops at the first bad target and so avoids thousands of failures.
    ASSERT_NEAR(targets[i]->localPosition().y, 1.0f, 1e-4f) << "target " << i;
    ASSERT_TRUE(Near(targets[i]->localScale(), {2, 2, 2})) << "target " << i;
  }
  EXPECT_NEAR(targets[7]->localPosition().y, -1.0f, 1e-4f);
  // Target 8 keeps what its move reached in the single frame before the kill: 0.1 s of 0.5 s is
  // 0.2.
  EXPECT_NEAR(targets[8]->localPosition().y, 0.2f, 1e-4f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweensTest, AMissingTransformIsReportedAndTweensNothing) {
  // The namespace must be written out here: other calls find DOMove through their Transform
  // argument, which a bare nullptr does not offer. The returned tween still accepts the chained
  // settings although it is not active.
  Tween tween = engine::DOMove(nullptr, {1, 1, 1}, 1.0f).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
  EXPECT_TRUE(logs.ContainsError("DOMove: the target is missing, so nothing is tweened"));
  EXPECT_FALSE(tween.IsActive());
  // Steps past the full second, so a tween that had started after all would call the failing
  // callback.
  Step(11);
}

TEST_F(TransformTweensTest, FromMovesTheTransformAtOnceAndBackToWhereItWas) {
  box->SetLocalPosition({1, 1, 1});
  DOLocalMoveY(box, 5.0f, 0.2f).SetEase(Ease::Linear).From();
  // From swaps the ends: the box jumps to 5 before any frame is stepped, and then heads back to 1,
  // which puts it at 3 after one of two frames.
  EXPECT_TRUE(Near(box->localPosition(), {1, 5, 1}));
  Step(1);
  EXPECT_TRUE(Near(box->localPosition(), {1, 3, 1}));
  box->SetLocalRotation(Quaternion::identity);
  DOLocalRotate(box, {0, 90, 0}, 0.2f).SetEase(Ease::Linear).From();
  EXPECT_TRUE(SameRotation(box->localRotation(), Quaternion::Euler(0, 90, 0)));
  Step(2);
  // After both frames the box is back at the rotation it had before From was called.
  EXPECT_TRUE(SameRotation(box->localRotation(), Quaternion::identity));
}

}  // namespace
