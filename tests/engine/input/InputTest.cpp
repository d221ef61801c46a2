/*
 * Drives Input through InputFeed without an engine, with each test calling EndFrame by hand to
 * move from one frame to the next. Feed calls show up in Input at once, and EndFrame then clears
 * the edges, scroll and typed text and advances the touch phases. The tests cover mouse buttons,
 * keys, touches, and the mouse that follows the first finger. Input is static and shared, so the
 * fixture resets it around every test.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "tests/engine/math/Near.h"
#include "tests/support/CapturedLogs.h"

namespace engine {
namespace {

using testing::Near;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  // Resetting here as well keeps held keys and touches from reaching tests that use other
  // fixtures.
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, EdgeStatesLastExactlyOneFrame) {
  InputFeed::PressMouseButton(0);
  InputFeed::PressKey(KeyCode::Space);
  InputFeed::ScrollMouse({0, 2});
  InputFeed::TypeText("hé");
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Near(Input::mouseScrollDelta(), {0, 2}));
  EXPECT_EQ(Input::inputString(), "hé");

  Input::EndFrame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  // Only the edge expires; the button stays held until it is released.
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Near(Input::mouseScrollDelta(), Vector2::zero));
  EXPECT_EQ(Input::inputString(), "");

  InputFeed::ReleaseMouseButton(0);
  InputFeed::ReleaseKey(KeyCode::Space);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  Input::EndFrame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, APressAndReleaseInOneFrameShowBothEdges) {
  InputFeed::PressMouseButton(1);
  InputFeed::ReleaseMouseButton(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  // The release has already ended the hold, but it does not erase the press edge of the same
  // frame.
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, KeysTypeControlCharactersAndRepeat) {
  InputFeed::TypeText("ab");
  InputFeed::PressKey(KeyCode::Backspace);
  InputFeed::PressKey(KeyCode::Backspace);
  InputFeed::PressKey(KeyCode::Return);
  // Backspace is added to the text as a character and erases nothing; whoever reads the string has
  // to apply it. The second press types again without a release in between.
  EXPECT_EQ(Input::inputString(), "ab\b\b\n");
  Input::EndFrame();
  // Held Backspace repeating: types, but the key is not newly down.
  InputFeed::PressKey(KeyCode::Backspace);
  EXPECT_EQ(Input::inputString(), "\b");
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));
  EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
}

TEST_F(InputTest, TouchesMoveThroughTheirPhasesFrameByFrame) {
  InputFeed::BeginTouch(3, {100, 200});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

  Input::EndFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  InputFeed::MoveTouch(3, {110, 200});
  InputFeed::MoveTouch(3, {130, 190});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Moves within a frame add up from where the frame began: 130 - 100 and 190 - 200. The last move
  // alone would give (20, -10).
  EXPECT_TRUE(Near(Input::GetTouch(0).deltaPosition, {30, -10}));
  EXPECT_TRUE(Near(Input::GetTouch(0).position, {130, 190}));

  Input::EndFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_TRUE(Near(Input::GetTouch(0).deltaPosition, Vector2::zero));
  InputFeed::EndTouch(3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  // A touch stays readable for the frame in which it ended and is removed by the next EndFrame.
  Input::EndFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AFingerLiftedInTheFrameItWentDownEndsTheNextFrame) {
  InputFeed::BeginTouch(0, {5, 5});
  InputFeed::EndTouch(0);
  ASSERT_EQ(Input::touchCount(), 1);
  // The lift is held back so that Began is not lost; a reader polling once per frame sees both
  // phases.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  // This EndFrame brings out the waiting lift instead of removing the touch, and the simulated
  // mouse button goes up along with it.
  Input::EndFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  Input::EndFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TheFirstFingerDrivesTheMouse) {
  InputFeed::BeginTouch(1, {10, 20});
  InputFeed::BeginTouch(2, {300, 400});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Near(Input::mousePosition(), {10, 20, 0}));
  Input::EndFrame();

  InputFeed::MoveTouch(2, {310, 400});
  // The second finger moves its own touch but not the mouse.
  EXPECT_TRUE(Near(Input::mousePosition(), {10, 20, 0}));
  InputFeed::MoveTouch(1, {15, 25});
  EXPECT_TRUE(Near(Input::mousePosition(), {15, 25, 0}));
  InputFeed::EndTouch(2);
  // Lifting the second finger leaves the button held, since the first one is still down.
  EXPECT_TRUE(Input::GetMouseButton(0));
  InputFeed::EndTouch(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  // Clears the lifted touches and the button edge, so that finger 1 can start again below.
  Input::EndFrame();
  Input::SetSimulateMouseWithTouches(false);
  InputFeed::BeginTouch(1, {50, 50});
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  // With simulation off the mouse keeps the last position that finger 1 gave it.
  EXPECT_TRUE(Near(Input::mousePosition(), {15, 25, 0}));
}

TEST_F(InputTest, WithoutMultiTouchOnlyTheFirstFingerCounts) {
  Input::SetMultiTouchEnabled(false);
  InputFeed::BeginTouch(1, {10, 10});
  InputFeed::BeginTouch(2, {20, 20});
  EXPECT_EQ(Input::touchCount(), 1);
  Input::EndFrame();
  // The ignored finger's moves and lift change nothing, and it does not come back on its own.
  InputFeed::MoveTouch(2, {25, 25});
  InputFeed::EndTouch(2);
  InputFeed::EndTouch(1);
  Input::EndFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  // Finger 2 counts only now, with a new touch begun after finger 1 has gone.
  InputFeed::BeginTouch(2, {30, 30});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputTest, ATouchIndexOutOfRangeIsLogged) {
  // Has to exist before the call below so that the error is captured.
  testing_support::CapturedLogs logs;
  Touch touch = Input::GetTouch(0);
  // The touch returned on failure has finger id 0, which a real finger can also have, so callers
  // should check touchCount first.
  EXPECT_EQ(touch.fingerId, 0);
  EXPECT_TRUE(logs.ContainsError("Input.GetTouch: index 0 is out of range (touchCount is 0)"));
}

}  // namespace
}  // namespace engine
