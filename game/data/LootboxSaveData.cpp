/*
 * Parses the payload into a scratch record, so the live list is replaced only by a real record; an
 * invalid payload returns false.
 */
#include "game/data/LootboxSaveData.h"

#include <utility>

#include "game/data/SaveRecordJson.h"

namespace brelmoss {

bool LootboxSaveData::OnLoad(const std::string& payload, std::string* error) {
  LootboxSaveData stored;
  SaveRecordParse parse = ParseSaveRecord(payload, stored, error);
  if (parse == SaveRecordParse::Record) Lootboxes = std::move(stored.Lootboxes);
  return parse != SaveRecordParse::Invalid;
}

}  // namespace brelmoss
