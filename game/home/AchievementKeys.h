#pragma once

#include <string>

namespace brelmoss {

// The counters that achievements watch. Most persist across matches (the achievement store);
// MoneyReached, NoHeroPower, SurviveWithoutBalls and Strike count within one match only. The
// stored form of a key is its name ("WonGame"); assets write the number.
enum class AchievementKeys {
  None = 0,
  ConsecutiveDayPlayed = 1,
  ConvertedTower = 2,
  ConvertedSquare = 3,
  PlayerKill = 4,
  UnlockedWorld = 5,
  WonGame = 6,
  UnlockedSkin = 7,
  MaxLevelClears = 8,
  GeneratedBall = 9,
  FrozenBall = 10,
  FireballLaunch = 11,
  DestroyedBall = 12,
  SuckedInBlackHole = 13,
  ArmoredBallDestroyed = 14,
  CreatedBlocks = 15,
  RestoredHealth = 16,
  InfectedBalls = 17,
  CollectedGold = 18,
  TowerConvert = 19,
  MoneyReached = 20,
  NoHeroPower = 21,
  SurviveWithoutBalls = 22,
  Strike = 23,
  SuddenDeath = 24,
};

// The key's name, the form the stores use; a number outside the list gives its decimal text.
std::string KeyName(AchievementKeys key);

}  // namespace brelmoss
