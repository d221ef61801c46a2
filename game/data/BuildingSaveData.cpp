/*
 * Loads the island's buildings and edits the placed list and the stock of unplaced pieces. The two
 * collections are not linked here: placing a building takes nothing from the stock and removing
 * one returns nothing, so the caller pairs those calls. Each edit marks the record dirty, while
 * loading does not.
 */
#include "game/data/BuildingSaveData.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "game/data/SaveRecordJson.h"

namespace brelmoss {

namespace {

// Takes the list non-const so that callers can erase or change the entry through the iterator.
auto FindBuilding(std::vector<BuildingSaveData::BuildingData>& buildings, const std::string& buildingId) {
  return std::find_if(buildings.begin(), buildings.end(), [&](const auto& entry) { return entry.Id == buildingId; });
}

}  // namespace

bool BuildingSaveData::OnLoad(const std::string& payload, std::string* error) {
  BuildingSaveData stored;
  SaveRecordParse parse = ParseSaveRecord(payload, stored, error);
  engine::Debug::Log(payload);
  if (parse == SaveRecordParse::Record) {
    Buildings = std::move(stored.Buildings);
    IslandLevel = stored.IslandLevel;
    IslandXP = stored.IslandXP;
    BuildingInventory = std::move(stored.BuildingInventory);
  } else {
    // Reached for null as well as for Invalid, so lists from an earlier load do not survive
    // either.
    Buildings.clear();
    BuildingInventory.clear();
  }
  return parse != SaveRecordParse::Invalid;
}

bool BuildingSaveData::BuildingBuilt(const std::string& buildingId) const {
  return std::any_of(Buildings.begin(), Buildings.end(), [&](const auto& entry) { return entry.Id == buildingId; });
}

void BuildingSaveData::AddBuilding(int x, int y, const std::string& buildingId) {
  Buildings.push_back({buildingId, x, y, 1});
  MarkDirty();
}

void BuildingSaveData::MoveBuilding(int oldX, int oldY, int newX, int newY, const std::string& buildingId) {
  auto found = std::find_if(Buildings.begin(), Buildings.end(), [&](const auto& entry) {
    // Position tells pieces with one id apart: with two at (3,4) and (5,6), a move from (5,6)
    // changes only the second.
    return entry.Id == buildingId && entry.X == oldX && entry.Y == oldY;
  });
  if (found != Buildings.end()) {
    found->X = newX;
    found->Y = newY;
  }
  MarkDirty();
}

void BuildingSaveData::RemoveBuilding(const std::string& buildingId) {
  auto found = FindBuilding(Buildings, buildingId);
  if (found != Buildings.end()) Buildings.erase(found);
  MarkDirty();
}

void BuildingSaveData::UpgradeBuilding(const std::string& buildingId) {
  auto found = FindBuilding(Buildings, buildingId);
  if (found != Buildings.end()) found->Level += 1;
  MarkDirty();
}

void BuildingSaveData::AddToInventory(const std::string& id, int qty) {
  BuildingInventory[id] += qty;
  MarkDirty();
}

void BuildingSaveData::UseFromInventory(const std::string& id) {
  auto found = BuildingInventory.find(id);
  // The count drops only when the key exists: 3 becomes 2 and stays, 1 becomes 0 and the key goes.
  if (found != BuildingInventory.end() && --found->second <= 0) BuildingInventory.erase(found);
  MarkDirty();
}

}  // namespace brelmoss
