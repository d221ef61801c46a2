#pragma once

#include <string>
#include <vector>

#include "game/data/BaseSaveData.h"

namespace brelmoss {

// Save record of the skins unlocked by achievements.
class InventorySaveData : public BaseSaveData {
 public:
  struct SkinData {
    std::string Id;
    // -1 when added and not yet seen on a skin screen, 0 once seen; skins are always added with -1.
    int Usage = 0;

    template <class V>
    void Visit(V& v) {
      v("Id", Id);
      v("Usage", Usage);
    }
  };

  std::vector<SkinData> CharacterSkins;
  std::vector<SkinData> BallSkins;

  template <class V>
  void Visit(V& v) {
    v("CharacterSkins", CharacterSkins);
    v("BallSkins", BallSkins);
  }

  // Copies both lists whole.
  bool OnLoad(const std::string& payload, std::string* error = nullptr) override;

  // Whether either list holds that id, whatever kind of skin the id names.
  bool IsUnlocked(const std::string& id) const;
  // The first entry with that id in CharacterSkins, else in BallSkins, else null. Valid until the
  // lists change.
  SkinData* GetSkinData(const std::string& id);
  const SkinData* GetSkinData(const std::string& id) const;
};

}  // namespace brelmoss
