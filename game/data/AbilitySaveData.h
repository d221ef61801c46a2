#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/BaseSaveData.h"

namespace brelmoss {

// Save record of the powers the player knows and of the loadout.
class AbilitySaveData : public BaseSaveData {
 public:
  // One known power.
  struct Data {
    // The power's ability id.
    std::string Id;
    // 0: known from fragments but locked; 1 and up: the unlocked level.
    int Level = 0;
    // Fragments held towards the next level.
    int FragmentCount = 0;
    // Not saved: added by a fragment reward during this run, so the opening screens show it as new.
    bool IsNew = false;

    template <class V>
    void Visit(V& v) {
      v("Id", Id);
      v("Level", Level);
      v("FragmentCount", FragmentCount);
    }
  };

  // In the order gained. Ids may repeat in stored records; every reader takes the first entry.
  std::vector<Data> Abilities;
  std::string TowerAbility;
  std::string FirstAbility;
  std::string SecondAbility;

  template <class V>
  void Visit(V& v) {
    v("Abilities", Abilities);
    v("TowerAbility", TowerAbility);
    v("FirstAbility", FirstAbility);
    v("SecondAbility", SecondAbility);
  }

  // Copies the powers (whole) and the loadout.
  bool OnLoad(const std::string& payload, std::string* error = nullptr) override;

  // The first entry with that id, or null. Valid until Abilities changes.
  Data* GetAbility(const std::string& id);
  const Data* GetAbility(const std::string& id) const;

  // Whether the first entry with that id has a level above 0.
  bool IsUnlocked(const std::string& id) const;

  // Appends the entry without looking for one with the same id, then lights the notification badge
  // "builder." + buiding_type + "." + ability_unlocked of the first building row (DataManager's
  // RCM_BuildingsData, in table order) whose ability_unlocked is the entry's id, through
  // ChipManager.AddChip; nothing when no row names it. Without a ChipManager the badge is logged.
  void AddNewAbility(Data newAbility);
};

}  // namespace brelmoss
