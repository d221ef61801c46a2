/*
 * Takes a stored progression record over into the live one and finds levels in its list by a
 * linear search on the level id.
 */
#include "game/data/ProgressionSaveData.h"

#include <algorithm>
#include <utility>

#include "game/data/SaveRecordJson.h"

namespace brelmoss {

bool ProgressionSaveData::OnLoad(const std::string& payload, std::string* error) {
  ProgressionSaveData stored;
  SaveRecordParse parse = ParseSaveRecord(payload, stored, error);
  // A key absent from the payload arrives here as its default, so it resets the live field instead
  // of keeping the old value.
  if (parse == SaveRecordParse::Record) {
    CurrentWorld = std::move(stored.CurrentWorld);
    CurrentLevel = std::move(stored.CurrentLevel);
    Progression = std::move(stored.Progression);
    UnlockedWorlds = std::move(stored.UnlockedWorlds);
  }
  // A JSON null also returns true: the live fields keep their values and no error is reported.
  return parse != SaveRecordParse::Invalid;
}

ProgressionSaveData::Data* ProgressionSaveData::GetLevel(const std::string& levelId) {
  // Casting const away is allowed because this overload runs on a non-const record.
  return const_cast<Data*>(std::as_const(*this).GetLevel(levelId));
}

const ProgressionSaveData::Data* ProgressionSaveData::GetLevel(const std::string& levelId) const {
  auto found =
      std::find_if(Progression.begin(), Progression.end(), [&](const Data& entry) { return entry.LevelId == levelId; });
  return found == Progression.end() ? nullptr : &*found;
}

ProgressionSaveData::Data& ProgressionSaveData::GetOrAddLevel(const std::string& levelId) {
  if (Data* entry = GetLevel(levelId)) return *entry;
  Data added;
  added.LevelId = levelId;
  return Progression.emplace_back(std::move(added));
}

int ProgressionSaveData::NbLevelUnlocked() const {
  // A level started but not yet won has ClearTimes 0 and is left out: clears of 2, 0 and 1 give 2.
  return static_cast<int>(
      std::count_if(Progression.begin(), Progression.end(), [](const Data& entry) { return entry.ClearTimes > 0; }));
}

}  // namespace brelmoss
