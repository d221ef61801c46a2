#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace brelmoss {

// The local player data of a new game made from this one's skeleton: a nickname and a best score
// in the device's preferences. The game itself keeps its player in NakamaPlayerData.
class PlayerDataTemplate : public engine::MonoBehaviour {
 public:
  // The preference keys.
  static constexpr const char* PLAYER_PREFS_NICKNAME = "0";
  static constexpr const char* PLAYER_PREFS_BEST_SCORE = "1";

  std::string Nickname = "Player";
  int BestScore = 0;

  // The live player data. The first read with none alive makes it: an object "[PLAYER_DATA]" that
  // survives scene loads, loaded from the preferences.
  static PlayerDataTemplate* Instance();

  // Reads both values from the preferences, "Player" and 0 where they hold none.
  void Load();
  // Writes both values into the preferences, which go to disk when the app pauses or quits.
  void Save();

 protected:
  // Saves when the app goes to the background, not when it comes back.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace brelmoss
