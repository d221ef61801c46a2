// The stars the island's buildings earn while the app is away, over the backend's clock.

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/builder/BuilderOfflineManager.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUIOfflineReward.h"
#include "tests/game/builder/BuilderFixture.h"

namespace builder_test {
namespace {

using brelmoss::BuilderOfflineManager;

class BuilderOfflineIncomeTest : public BuilderFixture {
 protected:
  void SetUp() override { StartBuilder(); }

  int Stars() const { return Hub().CurrencySaveState.State.Currency; }
  std::int64_t LastEvent() const { return Hub().PlayerSaveData.State.LastEventTime; }
  // Stars an hour of the island as it stands: each covered cell earns its building's rate.
  static float PerHour() {
    float perHour = 0.0f;
    for (brelmoss::Building* building : Builder().GetBuildings()) perHour += static_cast<float>(building->Datas().Coins_generated());
    return perHour;
  }
  // The app goes to the background, the clock moves on, and the app comes back.
  void Away(std::int64_t seconds) {
    engine::Application::NotifyPause(true);
    backend.serverTime += seconds;
    engine::Application::NotifyPause(false);
    Step(3);
  }
  // A home driver with its offline-reward popup in the builder scene, which the income needs.
  brelmoss::HomeUIOfflineReward* AddHomeDriver() {
    auto* home = engine::GameObject::Create("HomeManager")->AddComponent<brelmoss::HomeManager>();
    engine::GameObject* popupObject = engine::GameObject::Create("HomeUIOfflineReward");
    auto* popup = popupObject->AddComponent<brelmoss::HomeUIOfflineReward>();
    popup->references.offlineRewardText = engine::GameObject::Create("Stars")->AddComponent<engine::Text>();
    popupObject->SetActive(false);
    home->references.offlineReward = popup;
    Step();
    return popup;
  }
};

TEST_F(BuilderOfflineIncomeTest, EveryCoveredCellEarnsItsRateForTheTimeAway) {
  ASSERT_GT(PerHour(), 0.0f);
  struct Case {
    std::int64_t seconds;
    float hours;
  };
  for (const Case& c : {Case{3600, 1.0f}, Case{3540, 59.0f / 60.0f}, Case{7200, 2.0f}, Case{30, 30.0f / 3600.0f}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(BuilderOfflineManager::GetReward(c.seconds), static_cast<int>(c.hours * PerHour()));
  }
  EXPECT_EQ(BuilderOfflineManager::GetReward(0), 0);
}

TEST_F(BuilderOfflineIncomeTest, BackInTheBuilderTheIncomeGoesToTheHomeDriversPopup) {
  brelmoss::HomeUIOfflineReward* popup = AddHomeDriver();
  const int before = Stars();
  const int income = BuilderOfflineManager::GetReward(3600);
  ASSERT_GT(income, 0);
  Away(3600);
  EXPECT_EQ(Stars() - before, income);
  EXPECT_TRUE(logs.ContainsLog("Show offline reward"));
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(popup->references.offlineRewardText->text(), std::to_string(income));
  EXPECT_EQ(LastEvent(), backend.serverTime) << "the return is the new last event";

  // A short absence earns less than a star: nothing is paid and no popup opens.
  popup->gameObject()->SetActive(false);
  Away(10);
  EXPECT_EQ(Stars() - before, income);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(BuilderOfflineIncomeTest, WithoutAHomeDriverTheIncomeIsDroppedButTheTimeIsSeen) {
  const int before = Stars();
  Away(3600);
  EXPECT_EQ(Stars(), before);
  EXPECT_FALSE(logs.ContainsLog("Show offline reward"));
  EXPECT_EQ(LastEvent(), backend.serverTime);
}

TEST_F(BuilderOfflineIncomeTest, AReturnInAnotherSceneLeavesTheLastEventAlone) {
  engine::SceneManager::LoadScene("Other");
  Step(2);
  Hub().PlayerSaveData.State.LastEventTime = backend.serverTime - 500;
  engine::GameObject::Create("BuilderOfflineManager")->AddComponent<BuilderOfflineManager>()->LoadLastEventTime();
  EXPECT_EQ(LastEvent(), backend.serverTime - 500);
}

}  // namespace
}  // namespace builder_test
