#pragma once

#include <string>
#include <vector>

#include "game/match/GameManager.h"
#include "tests/game/match/MatchFixture.h"

namespace match_test {

// Tests of the match driver: the participants' fixture without its recording driver, a level drawn
// as text ('R' spawns, 'N' neutral towers) as the current level of the first world, the player
// template; the test moves the backend's clock with the frames.
class GameTest : public MatchTest {
 protected:
  GameTest();

  // Makes the drawn map level `id` of a world "WT" (followed by `nextIds` as its further maps and
  // a world "WU" with one map "WU_L1") and the current level.
  void UseMap(const std::vector<std::string>& rows, int maxPlayerCount, const std::string& id = "T_1",
              const std::vector<std::string>& nextIds = {});
  // The driver object; the set-up runs on the next frame.
  brelmoss::GameManager* CreateGame();
  // Steps until the match has started (1 s after the set-up).
  brelmoss::GameManager* StartGame();
  // Whole seconds of play: the game clock and the engine move together.
  void PlaySeconds(int seconds);
  // The packaged currency item, lootboxes and reward tables, 100 gems a victory and two free
  // lootbox slots.
  void UsePackagedRewards();
  // The events written to the analytics file so far, as "name {properties}".
  std::vector<std::string> AnalyticsEvents() const;

  brelmoss::GameManager* game = nullptr;
};

}  // namespace match_test
