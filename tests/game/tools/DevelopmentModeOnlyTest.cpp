/*
 * Builds the home scene, the match panel and a hand-made tool under one build flag and checks that
 * the tools are active in a debug build and inactive in a release build. The flag is set in the
 * constructor, before the test creates the objects that depend on it, and put back in the
 * destructor. The suite runs once for each value of the flag.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/scenes/tools/DevToolPanels.h"
#include "game/tools/DebugManager.h"
#include "game/tools/DebugSpawnBall.h"
#include "game/tools/DevelopmentModeOnly.h"
#include "tests/game/home/HomeFixture.h"

namespace {

using brelmoss::DevelopmentModeOnly;

// The home scene of the new variant and the match's tool panel, in a debug build and in a release
// build.
class DevelopmentModeOnlyTest : public home_test::HomeFixture, public testing::WithParamInterface<bool> {
 protected:
  DevelopmentModeOnlyTest() { engine::Application::SetIsDebugBuild(GetParam()); }
  ~DevelopmentModeOnlyTest() override { engine::Application::SetIsDebugBuild(wasDebugBuild); }

  // Member initialisers run before the constructor's body, so this holds the flag as it was before
  // the test changed it.
  const bool wasDebugBuild = engine::Application::isDebugBuild();
};

TEST_P(DevelopmentModeOnlyTest, OnlyADebugBuildKeepsTheToolsActive) {
  const bool debug = GetParam();
  StartHome(false);
  brelmoss::DevToolPanels::Match();
  // A tool object built by hand, with a child that woke before its parent's marker.
  engine::GameObject* tool = engine::GameObject::Create("Tool");
  engine::GameObject::Create("Child")->transform()->SetParent(tool->transform(), false);
  // The marker is added last, when the child is already attached, so the child must follow its
  // parent's state although it was there first.
  tool->AddComponent<DevelopmentModeOnly>();
  Step(2);

  // The argument includes inactive objects; without it a release build would find no markers and
  // the loop would have nothing to check.
  const auto marked = engine::Object::FindObjectsOfType<DevelopmentModeOnly>(true);
  ASSERT_EQ(marked.size(), 3u) << "the home panel, the match panel and the hand-made tool";
  for (const DevelopmentModeOnly* object : marked)
    EXPECT_EQ(object->gameObject()->activeInHierarchy(), debug) << object->gameObject()->name();
  EXPECT_EQ(tool->transform()->Find("Child")->gameObject()->activeInHierarchy(), debug);
  EXPECT_EQ(brelmoss::DebugManager::Instance() != nullptr, debug);
  // This search leaves inactive objects out, so the spawner counts as 1 in a debug build and 0 in
  // a release build.
  EXPECT_EQ(engine::Object::FindObjectsOfType<brelmoss::DebugSpawnBall>().size(), debug ? 1u : 0u);
  EXPECT_TRUE(Home().gameObject()->activeInHierarchy()) << "the game itself runs in both";
}

INSTANTIATE_TEST_SUITE_P(Builds, DevelopmentModeOnlyTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Debug" : "Release"; });

}  // namespace
