#pragma once

#include <string_view>

// The achievement counters the match feeds, by key name ("ConvertedSquare"). Callers count only
// the local player's actions.
namespace brelmoss::MatchAchievements {

void IncrementPersistentData(std::string_view key, int amount);
void SetTemporaryData(std::string_view key, int value);

}  // namespace brelmoss::MatchAchievements
