/*
 * Lays out the builder's island, fills it with buildings and looks them up again by id. Starting
 * picks the ball skin and loads the map: first the land, from the saved cells or the default
 * shape, then the saved buildings, and last those default buildings still missing. The order
 * matters, since a saved building needs its cell, and the defaults are checked against what is
 * already placed or saved. Land, buildings, gems and powers live in the shared player data, which
 * the loading steps and the developer grants read and change.
 */
#include "game/builder/BuilderManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/app/App.h"
#include "game/app/GameParameters.h"
#include "game/builder/BuilderUIManager.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/match/BoardManager.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {
namespace {

// The default island: three ground rectangles, bounds included, joined by bridges along y 244.
struct Rectangle {
  int xMin, xMax, yMin, yMax;
};
// Both bounds count, so the first rectangle is 269 - 249 + 1 = 21 cells wide and 259 - 250 + 1 =
// 10 deep.
constexpr Rectangle kDefaultGround[] = {{249, 269, 250, 259}, {247, 251, 242, 246}, {238, 243, 250, 254}};
// Two columns ending at y 249, right below ground that begins at y 250: the one at x 241 meets the
// third rectangle, the one at x 255 the first.
const std::vector<engine::Vector2Int> kDefaultVerticalBridge = {
    {241, 249}, {241, 248}, {241, 247}, {241, 246}, {241, 245}, {241, 244},
    {255, 244}, {255, 245}, {255, 246}, {255, 247}, {255, 248}, {255, 249}};
// Written after the vertical bridge, so its two corners end as horizontal bridges.
const std::vector<engine::Vector2Int> kDefaultHorizontalBridge = {{241, 244}, {242, 244}, {243, 244}, {244, 244},
                                                                  {245, 244}, {246, 244}, {252, 244}, {253, 244},
                                                                  {254, 244}, {255, 244}};
// The default buildings need land under them, so these cells must stay inside the rectangles
// above: the tower in the second, the bomb in the third and the fire in the first. Moving a
// rectangle means checking them again.
constexpr engine::Vector2Int kFirstTowerCell{249, 244};
constexpr engine::Vector2Int kBombCell{240, 252};
constexpr engine::Vector2Int kFireCell{254, 255};

// Drops blanks and lowers case, so "Tower Speed" and "towerspeed" compare equal. The casts to
// unsigned char are needed because the character functions are undefined for negative values.
std::string Folded(const std::string& id) {
  std::string folded;
  for (char c : id)
    if (!std::isspace(static_cast<unsigned char>(c))) folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return folded;
}

NakamaPlayerData* Hub() { return NakamaPlayerData::Instance(); }

}  // namespace

std::shared_ptr<BallSkinParameters> BuilderManager::GetBallSkin() {
  const auto& skins = App::Parameters().BallSkinParameters;
  // Tested first, as taking the front of an empty list is undefined.
  if (skins.empty()) return nullptr;
  NakamaPlayerData* hub = Hub();
  const std::string current = hub ? hub->PlayerSaveData.State.GetCurrentBallSkin() : std::string();
  for (const auto& skin : skins)
    if (skin && skin->Id == current) return skin.shared();
  return skins.front().shared();
}

void BuilderManager::Start() {
  Init();
  // Read after Init, so the time sent on leaving does not include the loading.
  _timeStart = engine::Time::realtimeSinceStartup();
}

void BuilderManager::Init() {
  _skin = GetBallSkin();
  LoadMap();
  if (BuilderUIManager* ui = BuilderUIManager::Instance()) ui->Init();
  if (auto* edge = GetComponent<engine::LineRenderer>()) {
    const float side = static_cast<float>(GRID_SIZE);
    // Five points for four corners: the first is repeated at the end to close the square.
    edge->SetPositions({{0, 0, 0}, {side, 0, 0}, {side, 0, side}, {0, 0, side}, {0, 0, 0}});
  }
}

void BuilderManager::LoadMap() {
  NakamaPlayerData* hub = Hub();
  BoardManager* board = BoardManager::Instance();
  // Leaving here keeps Loaded() false, and neither land nor buildings are placed.
  if (!hub || !board) {
    engine::Debug::LogError("The builder needs the player data and a board to lay out the island");
    return;
  }
  const std::vector<CellsSaveData::CellData>& cells = hub->CellSaveData.State.Cells;
  if (!cells.empty()) {
    board->GenerateFromSave(cells, GRID_SIZE);
  } else {
    // Also when buildings were saved without their land: they need the island under them.
    GenerateDefaultIsland();
  }
  PlaceSavedBuildings();

  // The test manager may be absent; the first tower is then the classic one.
  const ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  CheckAndBuildDefaultBuildings(abTests && abTests->SpeedAsFirstTower() ? "TowerSpeed" : "TowerClassic",
                                kFirstTowerCell);
  CheckAndBuildDefaultBuildings("BonusBomb", kBombCell);
  CheckAndBuildDefaultBuildings("BonusFire", kFireCell);
  // Set last, so whoever asks Loaded() sees true only after the default buildings have been dealt
  // with.
  _loaded = true;
}

void BuilderManager::GenerateDefaultIsland() {
  BoardManager* board = BoardManager::Instance();
  board->GenerateEmpty(GRID_SIZE);
  for (const Rectangle& r : kDefaultGround) board->GenerateSquare(r.xMin, r.xMax, r.yMin, r.yMax);
  board->GenerateBridges(BoardManager::BRIDGE_V_CELL, kDefaultVerticalBridge);
  board->GenerateBridges(BoardManager::BRIDGE_H_CELL, kDefaultHorizontalBridge);
  board->InstantiateBoard();
  board->UpdateGridCells();

  std::vector<CellsSaveData::CellData> land;
  for (int x = 0; x < board->Width(); ++x) {
    for (int y = 0; y < board->Height(); ++y) {
      const BoardCell* cell = board->CellBoard()(x, y).get();
      // Water and grid markers are not land and stay out of the record.
      if (!cell || cell->Type == BoardManager::EMPTY_CELL || cell->Type == BoardManager::GRID_CELL) continue;
      land.push_back({x, y, cell->Type});
    }
  }
  // With these cells saved, a later load finds a non-empty list and rebuilds the island from it
  // instead of coming back here.
  Hub()->CellSaveData.State.AddCells(land);
}

void BuilderManager::PlaceSavedBuildings() {
  BoardManager* board = BoardManager::Instance();
  for (const BuildingSaveData::BuildingData& data : Hub()->BuildingSaveData.State.Buildings) {
    const engine::Vector3 position(static_cast<float>(data.X), 0.0f, static_cast<float>(data.Y));
    // A building standing on no land would hang over the water, out of reach of every rule.
    if (!board->GetCellBuilder(position)) {
      engine::Debug::LogError("Saved building " + data.Id + " stands on no cell at (" + std::to_string(data.X) + ", " +
                              std::to_string(data.Y) + "): not placed");
      continue;
    }
    Building* building = CopyUnderBoard(data.Id);
    if (!building) return;
    building->transform()->SetLocalPosition(position);
    building->Populate(data);
    // Passing true marks this as a load, so the player is not charged again and no second record
    // is made.
    BuildOn(position, *building, true);
  }
}

Building* BuilderManager::CopyUnderBoard(const std::string& id) const {
  Building* prefab = GetBuildingPrefab(id);
  BoardManager* board = BoardManager::Instance();
  if (!prefab || !board) return nullptr;
  Building* building = Instantiate(prefab, board->references.boardContainer.get());
  // Switches the copy on whatever state its template is in.
  building->gameObject()->SetActive(true);
  return building;
}

void BuilderManager::CheckAndBuildDefaultBuildings(const std::string& id, const engine::Vector2Int& position) {
  if (AlreadyBuilt(id)) return;
  Building* building = CopyUnderBoard(id);
  if (!building) return;
  const engine::Vector3 at(static_cast<float>(position.x), 0.0f, static_cast<float>(position.y));
  // The placement is tried before anything is recorded, so a refused copy can be destroyed without
  // leaving a saved entry behind.
  if (!BuildOn(at, *building, true)) {
    Destroy(building->gameObject());
    return;
  }
  BuildingSaveData::BuildingData data{building->Id, position.x, position.y, 1};
  building->Populate(data);
  SaveDataWrapper<BuildingSaveData>& record = Hub()->BuildingSaveData;
  // BuildOn was told the building comes from a save and so wrote no record; the entry at level 1
  // has to be added here.
  record.State.Buildings.push_back(data);
  record.SetDirty();
}

// Asks three places in turn: the remembered ids, the building map and the saved record. Only a
// positive answer is remembered, so an id built later is still found, while a remembered id stays
// "built" as long as this manager lives. Unlike the lookups by folded id, case and blanks count
// here.
bool BuilderManager::AlreadyBuilt(const std::string& id) {
  if (std::find(_alreadyBuiltCache.begin(), _alreadyBuiltCache.end(), id) != _alreadyBuiltCache.end()) return true;
  bool built = std::any_of(_buildings.begin(), _buildings.end(),
                           [&](const auto& entry) { return entry.second && entry.second->Id == id; });
  // A building placed on a cell another one had taken first is in no cell of the map, but it is
  // saved: without this, every visit would add and save that default building once more.
  const NakamaPlayerData* hub = Hub();
  if (!built && hub) built = hub->BuildingSaveData.State.BuildingBuilt(id);
  if (built) _alreadyBuiltCache.push_back(id);
  return built;
}

Building* BuilderManager::GetBuildingPrefab(const std::string& id) const {
  if (references.BuildingsPrefabs.empty()) {
    engine::Debug::LogError("The builder has no building template: " + id + " cannot be built");
    return nullptr;
  }
  const std::string wanted = Folded(id);
  for (const engine::Ref<Building>& prefab : references.BuildingsPrefabs)
    if (prefab && Folded(prefab->Id) == wanted) return prefab.get();
  return references.BuildingsPrefabs.front().get();
}

// With several matching buildings, the key order of the map decides which one comes back.
Building* BuilderManager::GetUniqueBuiltBuilding(const std::string& id) const {
  const std::string wanted = Folded(id);
  for (const auto& [cell, building] : _buildings)
    if (building && Folded(building->Id) == wanted) return building.get();
  return nullptr;
}

std::vector<Building*> BuilderManager::GetBuildings() const {
  std::vector<Building*> buildings;
  for (const auto& [cell, building] : _buildings)
    if (building) buildings.push_back(building.get());
  return buildings;
}

// A building that covers four cells is listed four times and refreshed four times, so Refresh has
// to bear being repeated.
void BuilderManager::RefreshBuildingInMap() {
  for (Building* building : GetBuildings()) building->Refresh();
}

void BuilderManager::UnlockAll() {
  NakamaPlayerData* hub = Hub();
  if (!hub) return;
  hub->CurrencySaveState.State.HardCurrency += 1000;
  hub->CurrencySaveState.SetDirty();
  if (BuilderUIManager* ui = BuilderUIManager::Instance()) ui->UpdateCoins();
  auto grant = [&](const std::string& id) {
    const AbilitySaveData::Data* entry = hub->AbilitySaveState.State.GetAbility(id);
    // Level 3 is the highest an upgrade reaches, so powers already there get no fragments. A power
    // without an entry is granted too, which is how the player comes to own it.
    if (!entry || entry->Level <= 2) DebugEarnFragment(10, id);
  };
  for (const auto& power : App::Parameters().BallParameters)
    if (power) grant(power->Id);
  for (const auto& power : App::Parameters().TowerParameters)
    if (power) grant(power->Id);
  BuildingSaveData& buildings = hub->BuildingSaveData.State;
  // "ground", as the land template and the land reward name it: pieces kept under another key
  // could never be placed.
  buildings.AddToInventory("ground", 10);
  buildings.AddToInventory("V_Bridge", 5);
  buildings.AddToInventory("H_Bridge", 5);
}

// Adds to what is there: two grants of 10 raise an existing entry by 20. An id without an entry
// gets a new one that starts with the quantity.
void BuilderManager::DebugEarnFragment(int qty, const std::string& id) {
  NakamaPlayerData* hub = Hub();
  if (!hub) return;
  AbilitySaveData& abilities = hub->AbilitySaveState.State;
  if (AbilitySaveData::Data* entry = abilities.GetAbility(id)) {
    entry->FragmentCount += qty;
  } else {
    abilities.AddNewAbility({id, 0, qty, true});
  }
  hub->AbilitySaveState.SetDirty();
}

void BuilderManager::OnDestroySpecific() {
  // The player data may be absent when the scene closes; the event is still sent, with an empty
  // "World".
  const NakamaPlayerData* hub = Hub();
  platform::Ombrixkit::TrackCustomEvent(
      "LeaveBuilder", {{"Time", engine::Time::realtimeSinceStartup() - _timeStart},
                       {"World", hub ? hub->ProgressionSaveState.State.CurrentWorld : std::string()}});
}

}  // namespace brelmoss
