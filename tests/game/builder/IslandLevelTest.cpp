// The island's level and XP and the gauge that shows them.

#include "game/builder/IslandLevel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/builder/BuilderUIManager.h"
#include "tests/game/builder/BuilderRecordsFixture.h"

namespace builder_test {
namespace {

using brelmoss::BuilderUIManager;
using brelmoss::IslandLevel;

class IslandLevelTest : public BuilderRecordsFixture {
 protected:
  // Only the three parts of the gauge are connected, since the tests read nothing else from the
  // screen.
  IslandLevelTest() {
    screen = engine::GameObject::Create("Builder UI")->AddComponent<BuilderUIManager>();
    screen->references.GaujeFiller = engine::GameObject::Create("Gauge")->AddComponent<engine::Image>();
    screen->references.XPText = engine::GameObject::Create("XP")->AddComponent<engine::Text>();
    screen->references.LvlText = engine::GameObject::Create("Level")->AddComponent<engine::Text>();
  }
  float Fill() const { return screen->references.GaujeFiller->fillAmount(); }
  std::string LevelText() const { return screen->references.LvlText->text(); }

  BuilderUIManager* screen = nullptr;
};

TEST_F(IslandLevelTest, EachLevelReadsItsRowAndAMissingRowIsLogged) {
  struct Case {
    int level;
    int max;
  };
  // Level 0 gives the same 100 as level 1. Level 3 has no row and gets 1000000, a limit so high
  // that the level is in practice not passed.
  for (const Case& c : {Case{0, 100}, Case{1, 100}, Case{2, 250}, Case{3, 1000000}}) {
    EXPECT_EQ(IslandLevel::GetXpMaxForLevel(c.level), c.max) << c.level;
  }
  EXPECT_TRUE(logs.ContainsError("RCM_IslandXP => 3"));
}

TEST_F(IslandLevelTest, TheGaugeShowsTheSavedXpAtOnce) {
  Island().IslandXP = 80;
  screen->Island.UpdateXP(false);
  EXPECT_FLOAT_EQ(Fill(), 0.8f);
  EXPECT_EQ(screen->references.XPText->text(), "80/100XP");
  EXPECT_EQ(LevelText(), "Level 1");
}

TEST_F(IslandLevelTest, ReachingTheLevelsXpRaisesTheLevelAndTheGaugeStartsAgain) {
  Island().IslandXP = 80;
  screen->Island.UpdateXP(false);
  // XP is a running total and does not start again at a new level: 80 + 45 = 125 passes 100, and
  // level 2 then shows 125/250. The record changes at once, while the gauge and its text follow
  // over the next frames.
  screen->Island.AddXP(45);
  EXPECT_EQ(Island().IslandLevel, 2);
  EXPECT_EQ(Island().IslandXP, 125);
  EXPECT_EQ(screen->Island.Level(), 2);
  // The gauge fills the old level first; the new level shows once it has come to 125/250.
  Step(1, 0.125f);
  EXPECT_GT(Fill(), 0.8f);
  EXPECT_EQ(LevelText(), "Level 1");
  // After 0.375 seconds the gauge has been filled and restarted, so it is below its goal of 0.5
  // and the old level is still shown.
  Step(2, 0.125f);
  EXPECT_LT(Fill(), 0.5f);
  EXPECT_EQ(LevelText(), "Level 1");
  Step(2, 0.125f);
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
  EXPECT_EQ(LevelText(), "Level 2");
  EXPECT_NE(Saved(Storage().BuildingStorage).find(R"("IslandLevel":2,"IslandXP":125)"), std::string::npos);
}

TEST_F(IslandLevelTest, XpBelowTheLevelsMoveTheGaugeForward) {
  // Puts the gauge at 0/100 first, so that the 30 XP move it from a known start to 0.3.
  screen->Island.UpdateXP(false);
  screen->Island.AddXP(30);
  EXPECT_EQ(Island().IslandLevel, 1);
  EXPECT_EQ(LevelText(), "Level 1");
  Step(6);
  EXPECT_FLOAT_EQ(Fill(), 0.3f);
}

}  // namespace
}  // namespace builder_test
