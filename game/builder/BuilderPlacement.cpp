// BuilderManager: the placement rule, building, and the building map.

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/BuilderUIManager.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/ChipManager.h"
#include "game/match/BoardManager.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {
namespace {

// Ground may reach neither the board's edge nor past it: land on the edge would have no grid ring
// beyond it, and the saved cells must stay inside the board.
constexpr float kGroundMin = 1.0f;
// With a GRID_SIZE of 20 the indexes would run from 0 to 19 and ground could lie from 1 to 18.
constexpr float kGroundMax = static_cast<float>(BuilderManager::GRID_SIZE - 2);

std::string Lower(std::string text) {
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Bridges count as land, so new ground cannot be laid over a bridge.
bool IsLand(int type) {
  return type == BoardManager::GROUND_CELL || type == BoardManager::BRIDGE_H_CELL ||
         type == BoardManager::BRIDGE_V_CELL;
}

// The type at (x, y), or empty outside the board.
int TypeAt(const BoardManager& board, int x, int y) {
  // The bridge rule asks for the neighbours of a cell, so at x = 0 it asks for x = -1; answering
  // empty here spares it its own bounds tests.
  if (x < 0 || y < 0 || x >= board.Width() || y >= board.Height()) return BoardManager::EMPTY_CELL;
  return board.CellType(x, y);
}

}  // namespace

// Works in three steps: the footprint is searched for a blocking cell, ground is then held inside
// the board, and the last part decides by kind. Ground must touch a grid cell, a bridge must
// continue land in its own direction, and anything else needs ground under its main cell. It only
// reads the board, so it can be called for a preview as well as for a build.
bool BuilderManager::CanBuildOn(BoardCell* cell, Building& building) {
  BoardManager* board = BoardManager::Instance();
  if (!board) return false;
  const RCM_BuildingsData& row = building.Datas();
  const bool ground = Lower(row.Id()) == "ground";
  const std::vector<BoardCell*> footprint = building.GetOccupiedCells(cell, false);
  // Ground can be judged without a main cell, because its footprint then comes from the piece's
  // own position. The other kinds read the cell further down and need it.
  if (!cell && !ground) return false;

  bool result = true;
  bool touchesGrid = false;
  for (BoardCell* covered : footprint) {
    if (ground) {
      // Ground may spread over places that have no cell yet; touchesGrid makes sure that at least
      // one part of it meets the grid.
      if (!covered) continue;
      if (IsLand(covered->Type)) {
        engine::Debug::Log("Cell is ground !");
        result = false;
        break;
      }
      if (covered->Type == BoardManager::GRID_CELL) touchesGrid = true;
    } else {
      // A building needs a cell under its whole footprint, and none of these may already be in the
      // building map.
      if (!covered || _buildings.count({covered->Position.x, covered->Position.y})) {
        result = false;
        break;
      }
      // Rows of CATEGORY_GROUND skip this test, which lets such a piece lie on a grid cell; the
      // type of its main cell is still decided at the end.
      if (covered->Type != BoardManager::GROUND_CELL && row.Buiding_type() != CATEGORY_GROUND) {
        result = false;
        break;
      }
    }
  }
  if (ground) {
    // The bounds are tested on positions and not on cells, since a position without a cell is only
    // a null in the footprint and has no coordinates to compare.
    for (const engine::Vector3& position : building.GetOccupiedPositions(cell)) {
      if (position.x < kGroundMin || position.x > kGroundMax || position.z < kGroundMin || position.z > kGroundMax) {
        engine::Debug::Log(position.ToString() + " not free !");
        result = false;
        break;
      }
    }
  }
  if (!result) return false;

  if (!ground) {
    const int x = cell->Position.x;
    const int y = cell->Position.y;
    if (building.Id == "V_Bridge") {
      auto joins = [&](int type) { return type == BoardManager::GROUND_CELL || type == BoardManager::BRIDGE_V_CELL; };
      // A vertical bridge at (4, 7) looks at (4, 8) and (4, 6) and needs ground or another
      // vertical bridge on one of them; a horizontal bridge there does not join.
      return cell->Type == BoardManager::GRID_CELL && (joins(TypeAt(*board, x, y + 1)) || joins(TypeAt(*board, x, y - 1)));
    }
    if (building.Id == "H_Bridge") {
      auto joins = [&](int type) { return type == BoardManager::GROUND_CELL || type == BoardManager::BRIDGE_H_CELL; };
      return cell->Type == BoardManager::GRID_CELL && (joins(TypeAt(*board, x + 1, y)) || joins(TypeAt(*board, x - 1, y)));
    }
    return cell->Type == BoardManager::GROUND_CELL;
  }
  return touchesGrid && (!cell || cell->Type != BoardManager::GROUND_CELL);
}

// Two paths: land changes the type of board cells, while other buildings are entered in the
// building map and stood on their cell. With fromSave the placement rule, the ownership test, the
// payment and the inventory are all passed over, because the piece is being restored and not
// bought. False means that nothing was placed.
bool BuilderManager::BuildOn(const engine::Vector3& position, Building& building, bool fromSave) {
  BoardManager* board = BoardManager::Instance();
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!board || !hub) return false;
  BoardCell* cell = board->GetCellBuilder(position);
  const bool allowed = CanBuildOn(cell, building);
  const RCM_BuildingsData& row = building.Datas();
  BuildingSaveData& saved = hub->BuildingSaveData.State;
  // A unique building needs no inventory entry, and none is taken for it at the end either.
  const bool owned = fromSave || row.Unique() || saved.BuildingInventory.count(building.Id) > 0;
  if (!(allowed || fromSave) || !owned) {
    UnhighlightCells();
    return false;
  }

  const std::string lowerId = Lower(building.Id);
  const bool land = lowerId == "ground" || building.Id == "H_Bridge" || building.Id == "V_Bridge";
  if (land) {
    std::string cellType;
    if (lowerId == "ground") {
      // Cell creation is asked for here, unlike in CanBuildOn, because ground may cover positions
      // that have no cell yet.
      for (BoardCell* covered : building.GetOccupiedCells(cell, true)) {
        if (!covered) continue;
        engine::Debug::Log("BUILD " + std::to_string(covered->Position.x) + "," + std::to_string(covered->Position.y));
        OnCellTouched(covered, BoardManager::GROUND_CELL);
      }
      cellType = "Ground";
    } else if (building.Id == "H_Bridge") {
      OnCellTouched(cell, BoardManager::BRIDGE_H_CELL);
      cellType = "H_Bridge";
    } else {
      OnCellTouched(cell, BoardManager::BRIDGE_V_CELL);
      cellType = "V_Bridge";
    }
    // Runs after the whole footprint has its new type, so the grid is updated from the finished
    // shape and not once per cell.
    board->UpdateGridCells();
    platform::Ombrixkit::TrackCustomEvent(
        "AddCell", {{"TotalCells", static_cast<std::int64_t>(hub->CellSaveData.State.Cells.size())},
                    {"CellType", cellType}});
    if (fromSave) return true;
  } else {
    if (!cell) {
      // Only a saved or default building gets here without a cell: there is nowhere to stand it.
      engine::Debug::LogError("Building " + building.Id + " has no cell under it: not placed");
      UnhighlightCells();
      return false;
    }
    // The price is tested before the building enters the map or the save, so a refusal leaves both
    // as they were. The gems are taken further down, once the building stands.
    if (!fromSave && row.Price() >= 1 && !CanBuy(row.Price())) {
      engine::Debug::Log("Not enough gems to build " + building.Id);
      UnhighlightCells();
      return false;
    }
    AddBuildingOnCell(building, *cell);
    building.BuildOnCell(*cell);
    UnhighlightCells();
    if (fromSave) return true;

    saved.AddBuilding(cell->Position.x, cell->Position.y, building.Id);
    // The level must be set before Refresh, which derives the upgrade price and the marker from
    // it.
    building.SetLevel(1);
    building.Refresh();
    if (!row.Ability_unlocked().empty()) {
      if (ChipManager* chips = ChipManager::Instance()) {
        // For type A and ability B, the chip "world.A.B" is added and "builder.A.B" is removed.
        chips->AddChip("world." + row.Buiding_type() + "." + row.Ability_unlocked(), false);
        chips->RemoveChip("builder." + row.Buiding_type() + "." + row.Ability_unlocked());
      }
      if (AbilitySaveData::Data* entry = hub->AbilitySaveState.State.GetAbility(row.Ability_unlocked())) entry->Level = 1;
      hub->AbilitySaveState.SetDirty();
    }
    BuilderUIManager* ui = BuilderUIManager::Instance();
    if (row.Price() >= 1) {
      Pay(row.Price());
      if (ui) ui->ShowNotif(building);
    }
    platform::Ombrixkit::TrackCustomEvent("Build", {{"BuildingId", building.Id}, {"Price", row.Price()}});
    const ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
    if (abTests && abTests->FullFS()) platform::Ombrixkit::ShowInterstitial();
  }

  BuilderUIManager* ui = BuilderUIManager::Instance();
  if (row.Unique()) {
    if (ui) ui->OpenBuildingBuiltPopup(building);
  } else {
    // Restored pieces have returned by now, so only a build by the player uses up a piece from the
    // inventory.
    saved.UseFromInventory(building.Id);
  }
  if (ui) ui->RefreshBuildingList();
  return true;
}

void BuilderManager::OnCellTouched(BoardCell* cell, int type) {
  BoardManager* board = BoardManager::Instance();
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!cell || !board || !hub) return;
  // The saved entry is read from the cell that CreateBoardCell returns, so the save matches the
  // board; if no cell comes back, nothing is saved.
  BoardCell* placed = board->CreateBoardCell(cell->Position, type);
  if (!placed) return;
  hub->CellSaveData.State.AddCell({placed->Position.x, placed->Position.y, placed->Type});
}

// The map gets one entry per covered cell, so a building of two by two cells has four. CanBuildOn
// relies on this to find taken cells, and the offline reward counts a building once for each
// entry.
void BuilderManager::AddBuildingOnCell(Building& building, BoardCell& cell) {
  for (BoardCell* covered : building.GetOccupiedCells(&cell, false)) {
    if (!covered) continue;
    // The first building registered on a cell keeps it.
    _buildings.try_emplace({covered->Position.x, covered->Position.y}, &building);
  }
}

void BuilderManager::RemoveBuilding(const Building& building) {
  // Matches by address over the whole map, so all cells of the building are freed even if it has
  // moved since it was registered.
  std::erase_if(_buildings, [&](const auto& entry) { return entry.second.get() == &building; });
}

void BuilderManager::HighlightTileAtPosition(Building& building) {
  BoardManager* board = BoardManager::Instance();
  if (!board) return;
  // No cell is created here, so moving a piece around for a preview adds nothing to the board.
  BoardCell* cell = board->GetCell(building.transform()->position(), false);
  const std::vector<BoardCell*> footprint = building.GetOccupiedCells(cell, false);
  // The old highlight goes first; cells shared by the old and new footprints would otherwise be
  // switched off again.
  UnhighlightCells();
  const bool ok = CanBuildOn(cell, building);
  for (BoardCell* covered : footprint) {
    if (!covered) continue;
    covered->Highlight(true, ok);
    _currentHighlightedCells.emplace_back(covered);
  }
}

void BuilderManager::UnhighlightCells() {
  for (const engine::Ref<BoardCell>& cell : _currentHighlightedCells)
    if (cell) cell->Highlight(false, true);
  _currentHighlightedCells.clear();
}

}  // namespace brelmoss
