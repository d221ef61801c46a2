// The stars earned while away, over the backend's clock.

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/home/HomeUIOfflineReward.h"
#include "game/home/OfflineManager.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

using brelmoss::OfflineManager;

// Payment depends on the gap between LastEventTime and the backend's clock, so the tests move one
// or the other and then let a few steps pass for the delayed reward.
class OfflineStarsTest : public HomeFixture {
 protected:
  int Stars() const { return Hub().CurrencySaveState.State.Currency; }
  // The player was last seen `seconds` ago.
  void Away(std::int64_t seconds) { Hub().PlayerSaveData.State.LastEventTime = backend.serverTime - seconds; }
  static bool PopupShown() { return Home().references.offlineReward->gameObject()->activeSelf(); }
};

TEST_F(OfflineStarsTest, TheHomeStartPaysForTheTimeAwayInBothVariants) {
  struct Case {
    std::int64_t seconds;
    int stars;
  };
  // 0.04 stars a second, at most 40 at once; a clock moved back counts as no time.
  const Case cases[] = {{100, 4}, {24, 0}, {3600, 40}, {-500, 0}};
  // Worked through at 0.04 a second: 100 s give 4, 24 s give 0.96 and so nothing, 3600 s would
  // give 144 but stop at 40.
  for (bool old : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.seconds) + (old ? " old" : " new"));
      // The player is made in the first pass and reused if still there, so later passes switch the
      // variant through the manager instead.
      if (!brelmoss::NakamaPlayerData::Instance()) CreatePlayer(old);
      brelmoss::ABTestManager::Instance()->SetOldVersion(old);
      oldVersion = old;
      // The balance carries over from case to case, so the gain is measured against the value just
      // before.
      const int before = Stars();
      Away(c.seconds);
      OpenHome();
      Step(3);
      EXPECT_EQ(Stars() - before, c.stars);
      EXPECT_EQ(PopupShown(), c.stars > 0);
      if (c.stars > 0) {
        EXPECT_EQ(Home().references.offlineReward->references.offlineRewardText->text(), std::to_string(c.stars));
      }
      // The check itself is the new last event.
      EXPECT_EQ(Hub().PlayerSaveData.State.LastEventTime, backend.serverTime);
    }
  }
}

TEST_F(OfflineStarsTest, ResumingOutsideTheHomeSceneChangesNothing) {
  StartHome(false);
  Step(3);
  engine::SceneManager::LoadScene("GameNew");
  Step(2);
  Away(1000);
  // This is the value Away wrote, 1000 s behind the server. Were the check to run during a match,
  // it would replace it with the server's time and the absence would go unpaid.
  const std::int64_t last = Hub().PlayerSaveData.State.LastEventTime;
  OfflineManager::Instance()->LoadLastEventTime();
  Step(3);
  EXPECT_EQ(Hub().PlayerSaveData.State.LastEventTime, last);

  // Back home, the time spent in the match is paid.
  OpenHome();
  Step(3);
  EXPECT_TRUE(PopupShown());
}

TEST_F(OfflineStarsTest, StarsArePaidEvenWhenTheHomeIsLeftDuringTheDelay) {
  StartHome(false);
  Step(3);
  const int before = Stars();
  Away(500);
  OfflineManager::Instance()->LoadLastEventTime();
  engine::SceneManager::LoadScene("GameNew");
  Step(4);
  // 500 s at 0.04 make 20 stars, credited although the scene changed before the delay was over.
  EXPECT_EQ(Stars() - before, 20);
  // The log line of the popup must be missing, since no home is left to show it.
  EXPECT_EQ(Lines("Show offline reward"), 0);
}

TEST_F(OfflineStarsTest, ThePopupsOkRefreshesTheCountersAndCloses) {
  CreatePlayer(false);
  Away(3600);
  OpenHome();
  Step(3);
  ASSERT_TRUE(PopupShown());
  // The counter still shows the old balance while the popup is open; the OK button brings it up to
  // date.
  EXPECT_EQ(Home().references.Stars->text(), "0");
  Home().references.offlineReward->CALLBACK_BUTTON_OK();
  EXPECT_EQ(Home().references.Stars->text(), "40");
  Step(5);
  EXPECT_FALSE(PopupShown());
}

TEST_F(OfflineStarsTest, PausingStampsTheTimeAndResumingPays) {
  StartHome(false);
  Step(3);
  backend.serverTime += 50;
  engine::Application::NotifyPause(true);
  // Pausing moves the last event to now, so the 50 s of play before it are not counted as absence.
  EXPECT_EQ(Hub().PlayerSaveData.State.LastEventTime, backend.serverTime);
  backend.serverTime += 200;
  const int before = Stars();
  engine::Application::NotifyPause(false);
  Step(3);
  // 200 s at 0.04 give 8; counting from before the pause would give 10 for 250 s.
  EXPECT_EQ(Stars() - before, 8);
}

}  // namespace
}  // namespace home_test
