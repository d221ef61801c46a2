#pragma once

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/ui/UIManager.h"
#include "tests/game/match/GameFixture.h"

namespace hud_test {

// A match on a drawn level with the match scenes' screens over it, read and tapped through the
// event system: the variant's HUD, end screens and refill popup, a main camera over the board,
// the game's templates for balls, towers, coins and characters, and bots in colours of their own.
// The main ball costs 10 coins.
class HudTest : public match_test::GameTest {
 protected:
  // Two spawns on a 10 × 4 island.
  static const std::vector<std::string> kTwoSpawns;

  HudTest();
  ~HudTest() override;

  // The loadout T_CLASSIC (40 coins, 15 s), P_CONVERT (30) and P_BIG (20), named, on the game's
  // ball and ability templates.
  void UseLoadout();

  // The screens of the variant, then the match on `rows` set up and started (1 s later).
  void OpenMatch(bool oldVersion, const std::vector<std::string>& rows = kTwoSpawns, int players = 2);

  // A press and a release at the middle of `rect` on the screen, a frame apart.
  static void Tap(const engine::RectTransform* rect);
  template <class T>
  static void Tap(const T* component) {
    Tap(static_cast<const engine::RectTransform*>(component->transform()));
  }

  // The match's economy stands still: balls stop rolling, bots stop buying and towers stop
  // earning, so coins change only by what a test does. Towers added later earn again.
  void Quiet();

  brelmoss::Player* Local() const;
  brelmoss::Player* Bot(int id) const;
  // The texts drawn now (on active objects), in hierarchy order.
  static std::vector<std::string> ShownStrings();
  static bool Shows(const std::string& text);
  // What a text draws: its runs' letters, without the tags.
  static std::string Drawn(const engine::Text& text);

  brelmoss::UIManager* ui = nullptr;
  brelmoss::UIGame* hud = nullptr;
};

}  // namespace hud_test
