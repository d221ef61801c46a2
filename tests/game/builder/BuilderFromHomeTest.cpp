// The way into the builder from the new variant's home, and the event of leaving it.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/io/JsonRecord.h"
#include "game/app/UIMenu.h"
#include "game/builder/BuilderManager.h"
#include "game/scenes/builder/BuilderScene.h"
#include "tests/game/home/HomeFixture.h"
#include "tests/support/AnalyticsEvents.h"

namespace {

class BuilderFromHomeTest : public home_test::HomeFixture {
 protected:
  BuilderFromHomeTest() {
    engine::SceneManager::RegisterScene("Builder", 5, [] { brelmoss::BuilderScene::Build(false); });
  }

  engine::json::Json LastEvent(const std::string& name) const {
    // Each match overwrites the one before, so the latest event wins. With no match the value
    // stays null, which the test tells apart by is_object().
    engine::json::Json found;
    for (engine::json::Json& json : testing_support::AnalyticsLines(dataDir.Path())) {
      if (json["event"] == name) found = json["properties"];
    }
    return found;
  }
};

TEST_F(BuilderFromHomeTest, TheBuilderTabOpensTheIslandAndLeavingItIsCounted) {
  CreatePlayer(false);
  LoadSheets();
  OpenHome();
  brelmoss::UIMenu::Instance()->LoadBuilder();
  // The scene's name alone is not enough: the manager must exist and report its data as loaded
  // before the saved records are counted.
  ASSERT_TRUE(StepUntil([] {
    brelmoss::BuilderManager* builder = brelmoss::BuilderManager::Instance();
    return ActiveScene() == "Builder" && builder && builder->Loaded();
  }));
  EXPECT_EQ(Hub().CellSaveData.State.Cells.size(), 285u);
  EXPECT_EQ(Hub().BuildingSaveData.State.Buildings.size(), 3u);

  // The time spent here is what the event's Time is checked against below. The bound is a minimum,
  // so extra frames do no harm, but too few would fall under 0.9.
  Step(10);
  engine::SceneManager::LoadScene("HomeNew");
  Step(2);
  const engine::json::Json left = LastEvent("LeaveBuilder");
  ASSERT_TRUE(left.is_object()) << "leaving sends its event";
  EXPECT_EQ(left["World"], Progression().CurrentWorld);
  EXPECT_GE(left["Time"].get<double>(), 0.9);
}

}  // namespace
