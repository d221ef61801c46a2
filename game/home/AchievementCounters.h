#pragma once

#include "game/home/AchievementKeys.h"

// The counter calls of the match and the home scene. Each forwards to the running scene's
// AchievementManager; in a scene without one (a test board, the builder) the counter is skipped
// with an error line naming the key, and reads give 0, so callers need no check of their own.
// Counters raised in a match count the local player's actions only: that test is the caller's.
namespace brelmoss::AchievementCounters {

int GetData(AchievementKeys key);
void SetTemporaryData(AchievementKeys key, int value);
void ResetTemporaryData();
void SetPersistentData(AchievementKeys key, int value);
void IncrementPersistentData(AchievementKeys key, int increment);
// Saves the achievement store at the end of the frame.
void SetDirty();

}  // namespace brelmoss::AchievementCounters
