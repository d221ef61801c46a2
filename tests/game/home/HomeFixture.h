#pragma once

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "tests/game/data/PlayerDataFixture.h"

namespace home_test {

// A home scene over the packaged content: the App in the chosen variant, the hub on a new account
// with its defaults filled in, the game's templates, and the scenes "Home", "HomeNew" (without
// the login check) and empty "Game" and "GameNew" scenes to hand the match over to.
class HomeFixture : public testing_support::PlayerDataFixture {
 protected:
  HomeFixture();
  ~HomeFixture() override;

  // The packaged sheets and the reward tables, loaded by a DataManager (needs the App).
  void LoadSheets();

  // The player's account, ready before the home scene loads.
  void CreatePlayer(bool oldVersion);
  // Loads the variant's home scene and steps it through its start.
  void OpenHome();
  // CreatePlayer then OpenHome.
  void StartHome(bool oldVersion) {
    CreatePlayer(oldVersion);
    OpenHome();
  }

  brelmoss::NakamaPlayerData& Hub() const { return *brelmoss::NakamaPlayerData::Instance(); }
  brelmoss::ProgressionSaveData& Progression() const { return Hub().ProgressionSaveState.State; }
  static brelmoss::HomeManager& Home() { return *brelmoss::HomeManager::Instance(); }
  static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
  // Records a try, and `clears` wins, of a level.
  void Played(const std::string& levelId, int clears);
  int Lines(const std::string& text) const {
    return static_cast<int>(std::count_if(logs.Lines().begin(), logs.Lines().end(),
                                          [&](const auto& line) { return line.text == text; }));
  }
  bool Logged(const std::string& start) const {
    return std::any_of(logs.Lines().begin(), logs.Lines().end(),
                       [&](const auto& line) { return line.text.rfind(start, 0) == 0; });
  }

  bool oldVersion = false;
};

}  // namespace home_test
