#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/BaseSaveData.h"

namespace brelmoss {

// Save record of the island's placed buildings, its unplaced building pieces and its level.
// Every operation below marks the record dirty through its holder (BaseSaveData::MarkDirty), also
// when nothing matched.
class BuildingSaveData : public BaseSaveData {
 public:
  // One placed building.
  struct BuildingData {
    // Building id of its template.
    std::string Id;
    // Board cell of its main cell.
    int X = 0;
    int Y = 0;
    // 1 when placed, raised by each upgrade.
    int Level = 0;

    template <class V>
    void Visit(V& v) {
      v("Id", Id);
      v("X", X);
      v("Y", Y);
      v("Level", Level);
    }
  };

  // In the order added. A building is found by its Id, the first entry winning; pieces of a
  // non-unique building share an id and are told apart by position only when moved.
  std::vector<BuildingData> Buildings;
  // Pieces owned but not placed, count by building id; a key goes when its count falls to 0.
  std::map<std::string, int> BuildingInventory;
  int IslandLevel = 1;
  int IslandXP = 0;

  template <class V>
  void Visit(V& v) {
    v("Buildings", Buildings);
    v("BuildingInventory", BuildingInventory);
    v("IslandLevel", IslandLevel);
    v("IslandXP", IslandXP);
  }

  // Logs the payload, then copies all four fields. A payload that is null or does not parse empties
  // both collections and keeps the island level and XP.
  bool OnLoad(const std::string& payload, std::string* error = nullptr) override;

  // Whether an entry has exactly that id.
  bool BuildingBuilt(const std::string& buildingId) const;
  // Appends the building at level 1.
  void AddBuilding(int x, int y, const std::string& buildingId);
  // The first entry with that id standing at the old position takes the new one.
  void MoveBuilding(int oldX, int oldY, int newX, int newY, const std::string& buildingId);
  // Removes the first entry with that id.
  void RemoveBuilding(const std::string& buildingId);
  // Raises the level of the first entry with that id by 1.
  void UpgradeBuilding(const std::string& buildingId);
  // Adds `qty` pieces of `id`, creating the key when absent.
  void AddToInventory(const std::string& id, int qty);
  // Takes one piece of `id` when the key exists; the key goes when its count is then 0 or less.
  void UseFromInventory(const std::string& id);
};

}  // namespace brelmoss
