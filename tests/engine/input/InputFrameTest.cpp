/*
 * Feeds input between whole engine frames and checks what components and later readers see.
 * EdgeWatcher writes one line per phase from Update and LateUpdate, so the order of lines shows
 * how long an edge lasts. The other tests read Input directly after a step or an engine reset.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Writes what its Update and LateUpdate see of the left button and the Space key.
class EdgeWatcher : public Behaviour {
 public:
  explicit EdgeWatcher(std::vector<std::string>& seen) : _seen(&seen) {}
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }

 private:
  void Note(const char* phase) {
    std::string line = phase;
    if (Input::GetMouseButtonDown(0)) line += " down";
    if (Input::GetMouseButton(0)) line += " held";
    if (Input::GetMouseButtonUp(0)) line += " up";
    if (Input::GetKeyDown(KeyCode::Space)) line += " space";
    _seen->push_back(line);
  }
  // Not owned; the vector has to outlive the frames in which the watcher updates.
  std::vector<std::string>* _seen;
};

class InputFrameTest : public testing_support::EngineTest {};

TEST_F(InputFrameTest, EdgesLastForTheWholeFrameThatSawThemAndNoLonger) {
  std::vector<std::string> seen;
  GameObject::Create("Watcher")->AddComponent<EdgeWatcher>(seen);
  Step();
  // Drops the lines from the frame without input, leaving exactly two lines for each of the four
  // steps below.
  seen.clear();

  InputFeed::PressMouseButton(0);
  InputFeed::PressKey(KeyCode::Space);
  Step();
  Step();
  InputFeed::ReleaseMouseButton(0);
  Step();
  Step();
  EXPECT_THAT(seen, ElementsAre("Update down held space", "LateUpdate down held space", "Update held",
                                "LateUpdate held", "Update up", "LateUpdate up", "Update", "LateUpdate"));
}

TEST_F(InputFrameTest, AFingerLiftedWithinOneFrameIsSeenEndingEvenIfTheLoopEndsTheFrameAgain) {
  InputFeed::BeginTouch(2, {10, 10});
  InputFeed::EndTouch(2);
  Step();
  // If this call counted as another frame on top of the step, the ended touch would already be
  // gone.
  Input::EndFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFrameTest, AFreshEngineForgetsHeldInput) {
  InputFeed::PressKey(KeyCode::A);
  InputFeed::BeginTouch(1, {1, 1});
  Step();
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::touchCount(), 1);
  // Neither input was released, so only the reset can clear them.
  Engine::Reset();
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace engine
