#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/BaseSaveData.h"

namespace brelmoss {

// Save record of the skins, the vibration setting, the event times and the one-time bundles bought.
class PlayerSaveData : public BaseSaveData {
 public:
  // Backend-clock Unix seconds of the last recorded event; the base of the offline incomes.
  std::int64_t LastEventTime = 0;
  std::string BallSkinId;
  // Not saved: the ball skin tried for the next match, cleared when that match sets up its players.
  std::string BallSkinIdTrial;
  std::string CharacterSkinId;
  // Not saved: the character tried for the next match.
  std::string CharacterSkinIdTrial;
  std::string TowerSkinId;
  bool NicknameChoosen = false;
  bool VibrationActive = true;
  // Start of the old shop's welcome-bundle window.
  std::int64_t FirstEventTime = 0;
  std::vector<std::string> PurchasedCurrencyBundles;

  template <class V>
  void Visit(V& v) {
    v("LastEventTime", LastEventTime);
    v("BallSkinId", BallSkinId);
    v("CharacterSkinId", CharacterSkinId);
    v("TowerSkinId", TowerSkinId);
    v("NicknameChoosen", NicknameChoosen);
    v("VibrationActive", VibrationActive);
    v("FirstEventTime", FirstEventTime);
    v("PurchasedCurrencyBundles", PurchasedCurrencyBundles);
  }

  // Copies every saved field; the trial ids stay as they are.
  bool OnLoad(const std::string& payload, std::string* error = nullptr) override;

  // The trial skin when one is set, else the chosen one.
  const std::string& GetCurrentBallSkin() const;
  const std::string& GetCurrentCharacterSkin() const;
  const std::string& GetCurrentTowerSkin() const { return TowerSkinId; }

  // Exact, case-sensitive match.
  bool HasBought(const std::string& id) const;
  // Records a bundle as bought, once.
  void Buy(const std::string& id);
};

}  // namespace brelmoss
