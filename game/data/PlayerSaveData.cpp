/*
 * Loads the player's record and answers which skins apply and which bundles were bought. OnLoad
 * parses into a scratch record and takes its fields over only when a record came out. The trial
 * skins are not among them, so a load leaves a running trial as it is.
 */
#include "game/data/PlayerSaveData.h"

#include <algorithm>
#include <utility>

#include "game/data/SaveRecordJson.h"

namespace brelmoss {

bool PlayerSaveData::OnLoad(const std::string& payload, std::string* error) {
  PlayerSaveData stored;
  SaveRecordParse parse = ParseSaveRecord(payload, stored, error);
  if (parse == SaveRecordParse::Record) {
    LastEventTime = stored.LastEventTime;
    BallSkinId = std::move(stored.BallSkinId);
    CharacterSkinId = std::move(stored.CharacterSkinId);
    TowerSkinId = std::move(stored.TowerSkinId);
    VibrationActive = stored.VibrationActive;
    NicknameChoosen = stored.NicknameChoosen;
    FirstEventTime = stored.FirstEventTime;
    PurchasedCurrencyBundles = std::move(stored.PurchasedCurrencyBundles);
  }
  // A payload that holds no record but is not invalid counts as success and keeps the current
  // values.
  return parse != SaveRecordParse::Invalid;
}

// A trial skin wins while its id is set; emptying it brings the stored skin back.
const std::string& PlayerSaveData::GetCurrentBallSkin() const {
  return BallSkinIdTrial.empty() ? BallSkinId : BallSkinIdTrial;
}

const std::string& PlayerSaveData::GetCurrentCharacterSkin() const {
  return CharacterSkinIdTrial.empty() ? CharacterSkinId : CharacterSkinIdTrial;
}

bool PlayerSaveData::HasBought(const std::string& id) const {
  return std::find(PurchasedCurrencyBundles.begin(), PurchasedCurrencyBundles.end(), id) !=
         PurchasedCurrencyBundles.end();
}

void PlayerSaveData::Buy(const std::string& id) {
  if (!HasBought(id)) PurchasedCurrencyBundles.push_back(id);
}

}  // namespace brelmoss
