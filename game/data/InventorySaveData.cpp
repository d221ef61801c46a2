/*
 * Loads the unlocked skins and finds them by id across both lists. Presence alone means unlocked;
 * Usage plays no part in the test.
 */
#include "game/data/InventorySaveData.h"

#include <algorithm>
#include <utility>

#include "game/data/SaveRecordJson.h"

namespace brelmoss {

namespace {

const InventorySaveData::SkinData* FindSkin(const std::vector<InventorySaveData::SkinData>& skins,
                                            const std::string& id) {
  auto found = std::find_if(skins.begin(), skins.end(), [&](const auto& skin) { return skin.Id == id; });
  return found == skins.end() ? nullptr : &*found;
}

}  // namespace

bool InventorySaveData::OnLoad(const std::string& payload, std::string* error) {
  InventorySaveData stored;
  SaveRecordParse parse = ParseSaveRecord(payload, stored, error);
  if (parse == SaveRecordParse::Record) {
    CharacterSkins = std::move(stored.CharacterSkins);
    // The lists are moved one by one into the live record, so its dirty action stays in place.
    BallSkins = std::move(stored.BallSkins);
  }
  return parse != SaveRecordParse::Invalid;
}

bool InventorySaveData::IsUnlocked(const std::string& id) const { return GetSkinData(id) != nullptr; }

InventorySaveData::SkinData* InventorySaveData::GetSkinData(const std::string& id) {
  // The cast is sound because this overload runs only on a non-const record.
  return const_cast<SkinData*>(std::as_const(*this).GetSkinData(id));
}

const InventorySaveData::SkinData* InventorySaveData::GetSkinData(const std::string& id) const {
  // Character skins are searched first, so an id in both lists gives the character entry.
  if (const SkinData* skin = FindSkin(CharacterSkins, id)) return skin;
  return FindSkin(BallSkins, id);
}

}  // namespace brelmoss
