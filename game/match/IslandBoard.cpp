// The island builder's board operations of BoardManager: saved land, land pieces and grid markers.

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/match/BoardManager.h"

namespace brelmoss {

// Starts a square island of empty cells. Building in pieces takes this reset first, then the types
// written by GenerateSquare and GenerateBridges, then GenerateBoard to instantiate them; a later
// reset would wipe the written types.
void BoardManager::ResetBuilderGrid(int gridSize) {
  _width = gridSize;
  _height = gridSize;
  _cells = CellGrid<int>(gridSize, gridSize, EMPTY_CELL);
  ResetCellBoard();
  _spawnPositions.clear();
}

void BoardManager::GenerateFromSave(const std::vector<CellsSaveData::CellData>& cells, int gridSize) {
  ResetBuilderGrid(gridSize);
  for (const CellsSaveData::CellData& cell : cells) {
    // The saved record comes from the backend: a cell outside the island is dropped, not written.
    if (!Contains(cell.X, cell.Y)) {
      engine::Debug::LogError("Saved cell outside the island: (" + std::to_string(cell.X) + ", " +
                              std::to_string(cell.Y) + ")");
      continue;
    }
    _cells(cell.X, cell.Y) = cell.CellType;
    ++CellCount;
  }
  InstantiateBoard();
  UpdateGridCells();
}

void BoardManager::GenerateEmpty(int gridSize) { ResetBuilderGrid(gridSize); }

// Both bounds are inclusive, and the part outside the island is cut off: x 2 to 4 and y 0 to 1
// writes 3 by 2, six cells. Only types are written here, no objects are made.
void BoardManager::GenerateSquare(int xMin, int xMax, int yMin, int yMax) {
  for (int x = xMin; x <= xMax; ++x) {
    for (int y = yMin; y <= yMax; ++y) {
      if (!Contains(x, y)) continue;
      _cells(x, y) = GROUND_CELL;
      ++CellCount;
    }
  }
}

void BoardManager::GenerateBridges(int type, const std::vector<engine::Vector2Int>& positions) {
  for (const engine::Vector2Int& position : positions) {
    if (!Contains(position.x, position.y)) continue;
    // Replaces whatever type is there, so bridges laid across a square must come after it.
    _cells(position.x, position.y) = type;
    ++CellCount;
  }
}

void BoardManager::GenerateBoard() {
  InstantiateBoard();
  UpdateGridCells();
}

// Rings the land with markers on its free spots, diagonals included: a lone ground cell in the
// corner (0, 0) gets markers at (1, 0), (0, 1) and (1, 1). Old markers go first, which returns
// their cells to empty so that they are judged afresh.
void BoardManager::UpdateGridCells() {
  static constexpr engine::Vector2Int kNeighbours[] = {{-1, 0}, {1, 0},   {0, 1}, {0, -1},
                                                       {-1, 1}, {-1, -1}, {1, 1}, {1, -1}};
  CleanGridCells();
  for (int x = 0; x < _width; ++x) {
    for (int y = 0; y < _height; ++y) {
      // Markers are not land; growing from them would spread the ring across the island.
      if (_cells(x, y) == GRID_CELL || _cells(x, y) == EMPTY_CELL) continue;
      for (const engine::Vector2Int& step : kNeighbours) {
        const int nx = x + step.x;
        const int ny = y + step.y;
        // Land on the island's edge has no free spot beyond it.
        if (Contains(nx, ny) && _cells(nx, ny) == EMPTY_CELL) CreateGridCell(nx, ny);
      }
    }
  }
  ToggleGridCell(false);
}

void BoardManager::CreateGridCell(int x, int y) {
  if (!Contains(x, y)) return;
  if (BoardCell* cell = PlaceCell(references.gridCellPrefab, x, y, GRID_CELL)) _gridCells.push_back(cell);
}

// The caller must know that a marker stands here, as land would be cleared the same way. The
// parallel grids are emptied together so that none keeps pointing at the destroyed cell.
void BoardManager::RemoveGridCell(const engine::Vector2Int& position) {
  if (!Contains(position.x, position.y)) return;
  BoardCell* cell = _cellBoard(position.x, position.y).get();
  std::erase_if(_gridCells, [cell](const engine::Ref<BoardCell>& marker) { return marker.get() == cell; });
  _cells(position.x, position.y) = EMPTY_CELL;
  _cellBoard(position.x, position.y) = nullptr;
  (*_cellPointers)(position.x, position.y) = nullptr;
  _states(position.x, position.y) = CellState{};
  if (cell) engine::Object::Destroy(cell->gameObject());
}

void BoardManager::CleanGridCells() {
  // A copy, because RemoveGridCell erases from _gridCells during the loop.
  const std::vector<engine::Ref<BoardCell>> markers = _gridCells;
  for (const engine::Ref<BoardCell>& marker : markers)
    if (marker) RemoveGridCell(marker->Position);
  _gridCells.clear();
}

void BoardManager::ToggleGridCell(bool show) {
  for (const engine::Ref<BoardCell>& marker : _gridCells)
    if (marker) marker->gameObject()->SetActive(show);
}

BoardCell* BoardManager::CreateBoardCell(const engine::Vector2Int& position, int type) {
  if (!Contains(position.x, position.y)) return nullptr;
  if (_cells(position.x, position.y) == GROUND_CELL) return _cellBoard(position.x, position.y).get();
  // The marker has to leave _gridCells before land takes its place; otherwise the next
  // CleanGridCells would clear this position, land included.
  if (_cells(position.x, position.y) == GRID_CELL) RemoveGridCell(position);
  const engine::PrefabRef& prefab = type == BRIDGE_H_CELL   ? references.horizontalBridgePrefab
                                    : type == BRIDGE_V_CELL ? references.verticalBridgePrefab
                                                            : references.cellPrefab;
  BoardCell* cell = PlaceCell(prefab, position.x, position.y, type);
  if (cell) cell->SetBorderCell(true);
  return cell;
}

}  // namespace brelmoss
