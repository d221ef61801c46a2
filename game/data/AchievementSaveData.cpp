/*
 * Loads the saved counters and validated ids and looks them up by linear search. The two lists are
 * independent: GetValue reads only the counters and IsUnlocked only the validated ids, so no
 * counter value unlocks anything by itself.
 */
#include "game/data/AchievementSaveData.h"

#include <algorithm>
#include <utility>

#include "game/data/SaveRecordJson.h"

namespace brelmoss {

bool AchievementSaveData::OnLoad(const std::string& payload, std::string* error) {
  AchievementSaveData stored;
  SaveRecordParse parse = ParseSaveRecord(payload, stored, error);
  if (parse == SaveRecordParse::Record) {
    Achievements = std::move(stored.Achievements);
    ValidatedAchievements = std::move(stored.ValidatedAchievements);
    LastGamePlayedTime = stored.LastGamePlayedTime;
  }
  // A null payload copies nothing but still returns true; only Invalid counts as failure.
  return parse != SaveRecordParse::Invalid;
}

AchievementSaveData::Data* AchievementSaveData::GetValue(const std::string& id) {
  auto found = std::find_if(Achievements.begin(), Achievements.end(),
                            [&](const Data& entry) { return entry.AchievementId == id; });
  return found == Achievements.end() ? nullptr : &*found;
}

bool AchievementSaveData::IsUnlocked(const std::string& id) const {
  return std::find(ValidatedAchievements.begin(), ValidatedAchievements.end(), id) != ValidatedAchievements.end();
}

}  // namespace brelmoss
