/*
 * Turns a key into its text by using the enum's number as an index into a table of names.
 */
#include "game/home/AchievementKeys.h"

#include <array>

namespace brelmoss {

std::string KeyName(AchievementKeys key) {
  // The order must follow the enum's numbers: WonGame = 6 reads the seventh entry. A new key needs
  // its name at its own position and a larger array size; a size without a name leaves a null
  // pointer.
  static constexpr std::array<const char*, 25> Names = {
      "None",          "ConsecutiveDayPlayed", "ConvertedTower",      "ConvertedSquare",
      "PlayerKill",    "UnlockedWorld",        "WonGame",             "UnlockedSkin",
      "MaxLevelClears", "GeneratedBall",       "FrozenBall",          "FireballLaunch",
      "DestroyedBall", "SuckedInBlackHole",    "ArmoredBallDestroyed", "CreatedBlocks",
      "RestoredHealth", "InfectedBalls",       "CollectedGold",       "TowerConvert",
      "MoneyReached",  "NoHeroPower",          "SurviveWithoutBalls", "Strike",
      "SuddenDeath"};
  // The cast makes a negative number a huge index, so one bound check covers both ends: 25 gives
  // "25" and -1 gives "-1".
  const auto index = static_cast<std::size_t>(key);
  return index < Names.size() ? Names[index] : std::to_string(static_cast<int>(key));
}

}  // namespace brelmoss
