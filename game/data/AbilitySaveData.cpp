#include "game/data/AbilitySaveData.h"

#include <algorithm>
#include <utility>

#include "game/data/SaveRecordJson.h"

namespace brelmoss {

bool AbilitySaveData::OnLoad(const std::string& payload, std::string* error) {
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

}  // namespace brelmoss
