/*
 * The object holds no state: each counter or validation call goes straight to the preferences, so
 * a read sees the latest write.
 */
#include "game/home/AchievementPlayerPrefsStorage.h"

#include "engine/io/PlayerPrefs.h"

namespace brelmoss {
namespace {

// The suffix keeps a validation apart from a counter of the same name: "WonGame" is the counter,
// "WonGame_v" the validation.
std::string ValidationKey(const std::string& achievementId) { return achievementId + "_v"; }

}  // namespace

int AchievementPlayerPrefsStorage::GetData(AchievementKeys key) const {
  return engine::PlayerPrefs::GetInt(KeyName(key), 0);
}

void AchievementPlayerPrefsStorage::SetPersistentData(AchievementKeys key, int newData) {
  engine::PlayerPrefs::SetInt(KeyName(key), newData);
}

void AchievementPlayerPrefsStorage::IncrementPersistentData(AchievementKeys key, int increment) {
  // GetData gives 0 for a missing preference, so the first increment of 2 stores 2.
  engine::PlayerPrefs::SetInt(KeyName(key), GetData(key) + increment);
}

void AchievementPlayerPrefsStorage::DeletePersistentData(AchievementKeys key) {
  engine::PlayerPrefs::DeleteKey(KeyName(key));
}

void AchievementPlayerPrefsStorage::Validate(const std::string& achievementId) {
  // The presence of the key is the mark: IsValidated asks only HasKey and does not read the value.
  engine::PlayerPrefs::SetString(ValidationKey(achievementId), "");
}

bool AchievementPlayerPrefsStorage::IsValidated(const std::string& achievementId) const {
  return engine::PlayerPrefs::HasKey(ValidationKey(achievementId));
}

void AchievementPlayerPrefsStorage::Save() { engine::PlayerPrefs::Save(); }

}  // namespace brelmoss
