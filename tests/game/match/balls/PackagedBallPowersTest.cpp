/*
 * Checks the ball powers that ship with the game against the registered ball templates, without a
 * match or a board. One test walks through the powers and inspects their template, price and
 * description under both variants; the other builds a fragment bomb and follows its settings to
 * the small bomb. Faults in settings show up in the captured log, so the first test ends by
 * reading it.
 */
#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "game/app/GameParameters.h"
#include "game/config/ABTestManager.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/balls/FragmentBombBall.h"
#include "game/scenes/prefabs/BallPrefabs.h"
#include "tests/support/EngineTest.h"

namespace {

class PackagedBallPowersTest : public testing_support::EngineTest {
 protected:
  PackagedBallPowersTest() { brelmoss::BallPrefabs::Register(); }

  static const brelmoss::GameParameters& Packaged() {
    // Loaded on the first call, inside a running test, then shared by later calls, so a test must
    // not alter what it gets from here.
    static std::shared_ptr<brelmoss::GameParameters> parameters = brelmoss::GameParameters::LoadPackaged();
    return *parameters;
  }
};

// Each packaged ball power makes a ball of its own kind, reads both variants' values without a
// fault, and shows a number wherever its description asks for one.
TEST_F(PackagedBallPowersTest, EveryBallPowerMakesItsKindAndReadsBothVariantsCleanly) {
  auto* abTests = engine::GameObject::Create("ABTestManager")->AddComponent<brelmoss::ABTestManager>();
  std::set<std::string> templates;
  for (const auto& power : Packaged().BallParameters) {
    SCOPED_TRACE(power->Id);
    ASSERT_TRUE(power->Prefab.valid());
    // insert reports false in second when the name is already present, so two powers sharing a
    // template fail here.
    EXPECT_TRUE(templates.insert(power->Prefab.name()).second) << "each power its own kind";
    EXPECT_GT(power->Price, 0);
    for (bool old : {true, false}) {
      abTests->SetOldVersion(old);
      // A description without the placeholder has no number to show, so the level checks do not
      // apply.
      if (power->Description.find("{X}") == std::string::npos) continue;
      for (int level = 1; level <= 3; ++level) {
        const std::string description = power->GetDescription(level);
        // Matches a highlighted value of exactly 0. A value such as 10 passes, because its first
        // digit after the tag is 1.
        EXPECT_EQ(description.find("<color=#FED000>0</color>"), std::string::npos) << description;
      }
    }
  }
  EXPECT_FALSE(logs.ContainsError("bad settings"));
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

TEST_F(PackagedBallPowersTest, TheFragmentBombScattersThePackagedSmallBomb) {
  const auto power = Packaged().GetBallParameters("P_FRAGMENT");
  ASSERT_TRUE(power);
  engine::GameObject* sample = power->Prefab.Instantiate();
  auto* bomb = sample->GetComponent<brelmoss::FragmentBombBall>();
  ASSERT_TRUE(bomb);
  // Called by hand because the sample is built straight from its template and not launched by a
  // player.
  bomb->ReadSettings(power->Settings, power->Id);
  ASSERT_TRUE(bomb->settings.SmallBombParameter);
  EXPECT_EQ(bomb->settings.SmallBombParameter->Id, "P_SMALL_BOMB");
  EXPECT_EQ(bomb->settings.SmallBombParameter->Prefab.name(), brelmoss::BallPrefabs::SmallBomb);
}

}  // namespace
