#pragma once

#include <optional>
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

  // Appends the entry without looking for one with the same id. Returns the notification badge to
  // light for the new power: "builder." + buiding_type + "." + ability_unlocked of the first building
  // row, in table order, whose ability_unlocked is the entry's id; nothing when no row names it.
  // `buildingRows` is any range of rows with the string columns buiding_type and ability_unlocked.
  template <class Rows>
  std::optional<std::string> AddNewAbility(Data newAbility, const Rows& buildingRows) {
    Abilities.push_back(std::move(newAbility));
    const std::string& id = Abilities.back().Id;
    for (const auto& row : buildingRows) {
      if (row.ability_unlocked == id) return "builder." + row.buiding_type + "." + row.ability_unlocked;
    }
    return std::nullopt;
  }
};

}  // namespace brelmoss
