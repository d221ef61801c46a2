/*
 * Each call asks Record for the live save record, works on it in place and keeps nothing of its
 * own. Counters are found by the text KeyName gives for a key, so that text is their identity in
 * the save; validated ids sit in a separate list. Edits reach only the record in memory, so a
 * caller finishes a batch of changes with Save.
 */
#include "game/home/AchievementNakamaStorage.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/data/NakamaPlayerData.h"

namespace brelmoss {

// The hub owns the record, so the pointer is fetched anew for each call and not kept. `operation`
// only names the caller in the error line.
AchievementSaveData* AchievementNakamaStorage::Record(const char* operation) {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) {
    engine::Debug::LogError(std::string("AchievementNakamaStorage.") + operation + ": no NakamaPlayerData");
    return nullptr;
  }
  return &hub->AchievementSaveState.State;
}

int AchievementNakamaStorage::GetData(AchievementKeys key) const {
  AchievementSaveData* record = Record("GetData");
  if (!record) return 0;
  const AchievementSaveData::Data* entry = record->GetValue(KeyName(key));
  return entry ? entry->Value : 0;
}

void AchievementNakamaStorage::SetPersistentData(AchievementKeys key, int newData) {
  AchievementSaveData* record = Record("SetPersistentData");
  if (!record) return;
  // Overwriting a found entry in place keeps one entry per key; appending without this lookup
  // would pile up duplicates.
  if (AchievementSaveData::Data* entry = record->GetValue(KeyName(key))) {
    entry->Value = newData;
  } else {
    record->Achievements.push_back({KeyName(key), newData});
  }
}

void AchievementNakamaStorage::IncrementPersistentData(AchievementKeys key, int increment) {
  AchievementSaveData* record = Record("IncrementPersistentData");
  if (!record) return;
  if (AchievementSaveData::Data* entry = record->GetValue(KeyName(key))) {
    entry->Value += increment;
  } else {
    // A missing counter counts as 0, so a first increment of 3 stores 3.
    record->Achievements.push_back({KeyName(key), increment});
  }
}

void AchievementNakamaStorage::DeletePersistentData(AchievementKeys key) {
  AchievementSaveData* record = Record("DeletePersistentData");
  if (!record) return;
  std::erase_if(record->Achievements,
                [name = KeyName(key)](const AchievementSaveData::Data& entry) { return entry.AchievementId == name; });
}

void AchievementNakamaStorage::Validate(const std::string& achievementId) {
  AchievementSaveData* record = Record("Validate");
  // The guard is the same test IsValidated uses, so an id that already reads as validated is not
  // appended again.
  if (record && !record->IsUnlocked(achievementId)) record->ValidatedAchievements.push_back(achievementId);
}

bool AchievementNakamaStorage::IsValidated(const std::string& achievementId) const {
  const AchievementSaveData* record = Record("IsValidated");
  return record && record->IsUnlocked(achievementId);
}

void AchievementNakamaStorage::Save() {
  if (NakamaPlayerData* hub = NakamaPlayerData::Instance()) {
    hub->AchievementSaveState.SetDirty();
  } else {
    engine::Debug::LogError("AchievementNakamaStorage.Save: no NakamaPlayerData");
  }
}

}  // namespace brelmoss
