/*
 * Loads the saved powers and loadout, finds powers by id and appends new ones. Lookups scan the
 * list from the front, and the unlock test uses the same lookup, so with repeated ids the first
 * entry decides both. Appending a power also looks through the building rows and lights a badge
 * for the first that names it.
 */
#include "game/data/AbilitySaveData.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "game/config/DataManager.h"
#include "game/config/RCM_BuildingsData.h"
#include "game/data/SaveRecordJson.h"
#include "game/home/ChipManager.h"

namespace brelmoss {

bool AbilitySaveData::OnLoad(const std::string& payload, std::string* error) {
  // Parsing fills a separate record, so a payload that turns out Invalid leaves the live fields
  // untouched.
  AbilitySaveData stored;
  SaveRecordParse parse = ParseSaveRecord(payload, stored, error);
  if (parse == SaveRecordParse::Record) {
    Abilities = std::move(stored.Abilities);
    TowerAbility = std::move(stored.TowerAbility);
    FirstAbility = std::move(stored.FirstAbility);
    SecondAbility = std::move(stored.SecondAbility);
  }
  return parse != SaveRecordParse::Invalid;
}

AbilitySaveData::Data* AbilitySaveData::GetAbility(const std::string& id) {
  return const_cast<Data*>(std::as_const(*this).GetAbility(id));
}

const AbilitySaveData::Data* AbilitySaveData::GetAbility(const std::string& id) const {
  auto found = std::find_if(Abilities.begin(), Abilities.end(), [&](const Data& entry) { return entry.Id == id; });
  return found == Abilities.end() ? nullptr : &*found;
}

bool AbilitySaveData::IsUnlocked(const std::string& id) const {
  const Data* entry = GetAbility(id);
  return entry && entry->Level > 0;
}

void AbilitySaveData::AddNewAbility(Data newAbility) {
  Abilities.push_back(std::move(newAbility));
  // The id is read from the stored entry, because newAbility has been moved from by now.
  const std::string& id = Abilities.back().Id;
  auto buildings = DataManager::GetAll<RCM_BuildingsData>();
  if (!buildings) return;
  for (const RCM_BuildingsData& row : *buildings) {
    if (row.Ability_unlocked() != id) continue;
    const std::string chip = "builder." + row.Buiding_type() + "." + row.Ability_unlocked();
    if (ChipManager* chips = ChipManager::Instance()) {
      chips->AddChip(chip, false);
    } else {
      engine::Debug::LogWarning("AddNewAbility: no ChipManager loaded to light " + chip);
    }
    return;
  }
}

}  // namespace brelmoss
