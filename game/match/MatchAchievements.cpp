#include "game/match/MatchAchievements.h"

namespace brelmoss::MatchAchievements {

void IncrementPersistentData(std::string_view /*key*/, int /*amount*/) {}
void SetTemporaryData(std::string_view /*key*/, int /*value*/) {}

}  // namespace brelmoss::MatchAchievements
