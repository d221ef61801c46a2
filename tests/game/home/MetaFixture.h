#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/Achievement.h"
#include "game/home/AchievementManager.h"
#include "game/home/AchievementNakamaStorage.h"
#include "game/home/SkinManager.h"
#include "tests/game/data/PlayerDataFixture.h"

namespace meta_test {

// The skins of the fixture's catalogue: the default ball skins B_DEFAULT_YELLOW and B_DEFAULT_RED,
// the ball skin B_DICE and the character C_KNIGHT, both unlocked by the achievement A_WIN_3
// ("Win 3 games", WonGame reaching 3), and the default character C_DEFAULT. The default ball skin's
// model is "Plain Ball"; the tower T_SPEED has a colour of its own and the figure "Speed Character".
class MetaFixture : public testing_support::PlayerDataFixture {
 protected:
  MetaFixture();

  // The App in the given variant, the hub on a new account, the achievement manager on the backend
  // store, and the skin manager, all started.
  void StartScene(bool oldVersion);

  static brelmoss::AchievementManager& Achievements() { return *brelmoss::AchievementManager::Instance(); }
  brelmoss::NakamaPlayerData& Hub() { return *hub; }
  // The achievement record as the backend holds it.
  std::string StoredAchievements() const { return StoredRecord(Storage().AchievementStorage); }
  std::string StoredInventory() const { return StoredRecord(Storage().InventoryStorage); }
  // How many lines of that type read exactly `text`.
  int Lines(engine::LogType type, const std::string& text) const {
    return static_cast<int>(std::count_if(logs.Lines().begin(), logs.Lines().end(),
                                          [&](const auto& line) { return line.type == type && line.text == text; }));
  }
  int Errors(const std::string& text) const { return Lines(engine::LogType::Error, text); }

  std::shared_ptr<brelmoss::AchievementPixel> winThree;
  brelmoss::NakamaPlayerData* hub = nullptr;
  brelmoss::SkinManager* skins = nullptr;
};

}  // namespace meta_test
