#pragma once

#include <string>
#include <vector>

#include "game/data/BaseSaveData.h"

namespace brelmoss {

// Save record of the world and level in play, the results per level and the unlocked worlds.
class ProgressionSaveData : public BaseSaveData {
 public:
  // The results of one level.
  struct Data {
    std::string LevelId;
    // Wins.
    int ClearTimes = 0;
    // Matches started.
    int TryTimes = 0;
    // The level's one-time chest has been given.
    bool ChestEarned = false;

    template <class V>
    void Visit(V& v) {
      v("LevelId", LevelId);
      v("ClearTimes", ClearTimes);
      v("TryTimes", TryTimes);
      v("ChestEarned", ChestEarned);
    }
  };

  std::string CurrentWorld;
  // The map the next match plays.
  std::string CurrentLevel;
  std::vector<Data> Progression;
  // In unlock order; its length also unlocks lootbox slots.
  std::vector<std::string> UnlockedWorlds;

  template <class V>
  void Visit(V& v) {
    v("CurrentWorld", CurrentWorld);
    v("CurrentLevel", CurrentLevel);
    v("Progression", Progression);
    v("UnlockedWorlds", UnlockedWorlds);
  }

  // Copies all four fields, the lists whole.
  bool OnLoad(const std::string& payload, std::string* error = nullptr) override;

  // The first entry of that level, or null. Valid until Progression changes.
  Data* GetLevel(const std::string& levelId);
  const Data* GetLevel(const std::string& levelId) const;
  // The first entry of that level, appending {levelId, 0 clears, 0 tries} when there is none.
  // Valid until Progression changes.
  Data& GetOrAddLevel(const std::string& levelId);

  // The number of levels cleared at least once.
  int NbLevelUnlocked() const;
};

}  // namespace brelmoss
