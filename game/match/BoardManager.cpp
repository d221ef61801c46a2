/*
 * Builds the board from type codes and answers cell lookups on it. The Generate methods fill
 * _cells and the size, then InstantiateBoard turns the codes into cell objects. Four grids share
 * the same x, y indexing: type codes, Refs, raw pointers and a flat state copy. PlaceCell enters a
 * cell in all of them, RefreshState updates the state copy, and ForgetCell clears the pointer and
 * state when a cell is destroyed.
 */
#include "game/match/BoardManager.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/match/Player.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

namespace {

// Below this summed square of the four channel differences, a texture element is the legend
// colour: practically an exact match only.
constexpr float kLegendTolerance = 9.99999944E-11f;
// The victory wave's delay per unit of distance: 20 units per second.
constexpr float kWaveDelayPerUnit = 0.05f;

// One 8-bit step in a single channel, 1/255, squares to about 0.000015, far above the tolerance.
// Alpha counts too, so the right colour with another alpha does not match.
bool Matches(const engine::Color& element, const engine::Color& legend) {
  const float r = element.r - legend.r;
  const float g = element.g - legend.g;
  const float b = element.b - legend.b;
  const float a = element.a - legend.a;
  return r * r + g * g + b * b + a * a < kLegendTolerance;
}

std::string CellName(int x, int y) { return "Cell (" + std::to_string(x) + "-" + std::to_string(y) + ")"; }

}  // namespace

// A position off the grid gives null even with forceCreation. On the grid, null means a gap or a
// destroyed cell, and forceCreation puts a new ground cell there.
BoardCell* BoardManager::GetCell(const engine::Vector3& position, bool forceCreation) {
  int x = 0;
  int y = 0;
  if (!GridIndex(position, x, y)) return nullptr;
  BoardCell* cell = (*_cellPointers)(x, y);
  if (!cell && forceCreation) cell = CreateNewCell({x, y});
  return cell;
}

// Takes its size from _width and _height, so set those first. The pointer grid is replaced, not
// resized: cells placed earlier share the old one through their _gridEntry, and their destructors
// still index it with the old coordinates.
void BoardManager::ResetCellBoard() {
  _cellBoard = CellGrid<engine::Ref<BoardCell>>(_width, _height);
  _cellPointers = std::make_shared<CellGrid<BoardCell*>>(_width, _height);
  _states = CellGrid<CellState>(_width, _height);
}

// Position alone is not enough: a copied cell carries the same Position as its source but has
// another handle, and so is not held.
bool BoardManager::Holds(const BoardCell& cell) const {
  // Compared by handle: the cell object itself is not reached for.
  return _cellBoard.Contains(cell.Position.x, cell.Position.y) &&
         _cellBoard(cell.Position.x, cell.Position.y).handle() == cell.handle();
}

void BoardManager::RefreshState(const BoardCell& cell) {
  // The pointer grid holds a cell only where the cell grid does, and it is the line a ball's
  // lookup of the cell has just read.
  const bool pointed = _cellPointers->Contains(cell.Position.x, cell.Position.y) &&
                       (*_cellPointers)(cell.Position.x, cell.Position.y) == &cell;
  // The cheap pointer test comes first, with Holds as fallback. A cell not on this board is
  // ignored, so it cannot overwrite the state of the one standing at its Position.
  if (!pointed && !Holds(cell)) return;
  CellState& state = _states(cell.Position.x, cell.Position.y);
  state.ownerId = CellState::Narrow(cell.OwnerId);
  state.present = true;
  state.convertible = cell.CanBeConverted;
  state.hasEffect = cell.CellEffect != CellEffect::None;
}

// If another cell has already taken the place, Holds fails and the newcomer's pointer and state
// stay untouched.
void BoardManager::ForgetCell(const BoardCell& cell) {
  if (!Holds(cell)) return;
  _states(cell.Position.x, cell.Position.y) = CellState{};
  (*_cellPointers)(cell.Position.x, cell.Position.y) = nullptr;
}

// Fills a gap after generation, always with a ground cell that shows its border.
BoardCell* BoardManager::CreateNewCell(const engine::Vector2Int& position) {
  if (!Contains(position.x, position.y)) return nullptr;
  BoardCell* cell = PlaceCell(references.cellPrefab, position.x, position.y, GROUND_CELL);
  if (cell) cell->SetBorderCell(true);
  return cell;
}

void BoardManager::SetEffect(BoardCell& cell, brelmoss::CellEffect effect) {
  if (cell.CellEffect == effect) return;
  // An effect other than Ice passes an empty template, so the cell drops its current effect object
  // and makes no new one.
  cell.SetEffect(effect, effect == CellEffect::Ice ? effectPrefabs.IceEffect : engine::PrefabRef());
}

void BoardManager::ColorAll(const engine::Color& color, const engine::Vector3& origin) {
  for (int x = 0; x < _width; ++x) {
    for (int y = 0; y < _height; ++y) {
      BoardCell* cell = (*_cellPointers)(x, y);
      if (!cell) continue;
      const float distance = engine::Vector3::Distance(origin, cell->transform()->position());
      // A cell 10 units from the origin starts after 0.5 s. Magnitude 2 lifts it by 1 unit, and
      // bridges ignore the call.
      cell->BumpAndColor(color, 2.0f, kWaveDelayPerUnit * distance);
    }
  }
}

void BoardManager::ColorAll(const Player& p) {
  Tower* mainTower = p.MainTower();
  if (!mainTower) engine::Debug::LogError("Player " + p.Nickname + " has no main tower: the victory wave starts at the player");
  ColorAll(p.MainColor(), mainTower ? mainTower->transform()->position() : p.transform()->position());
}

// Reads a map texture, one cell per pixel. A colour that matches no legend entry leaves the cell
// empty.
void BoardManager::Generate(const engine::Texture2D& mapTexture) {
  const int width = mapTexture.width();
  const int height = mapTexture.height();
  const std::vector<engine::Color> elements = mapTexture.GetPixels();
  CellGrid<int> read(width, height, EMPTY_CELL);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      // Pixels lie row by row: in a texture 20 wide, (3, 2) is element 43.
      const engine::Color& element = elements[static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * y];
      // Spawn and neutral positions are stored in board coordinates, margin included, while read
      // is indexed in texture coordinates.
      const engine::Vector2Int onBoard(x + BOARD_MARGIN, y + BOARD_MARGIN);
      int type = EMPTY_CELL;
      if (Matches(element, GROUND_COLOR)) {
        type = GROUND_CELL;
      } else if (Matches(element, GROUND_TOWER_COLOR)) {
        type = GROUND_CELL;
        _spawnPositions.push_back(onBoard);
      } else if (Matches(element, GROUND_NEUTRAL_TOWER_COLOR)) {
        type = GROUND_CELL;
        _neutralPositions.push_back(onBoard);
      } else if (Matches(element, GROUND_BRIDGE_H_COLOR)) {
        type = BRIDGE_H_CELL;
      } else if (Matches(element, GROUND_BRIDGE_V_COLOR)) {
        type = BRIDGE_V_CELL;
      }
      // Bridges are left out of the count.
      if (type == GROUND_CELL) ++CellCount;
      read(x, y) = type;
    }
  }

  // The margin is added on both sides and stays empty. The new size must be set before
  // InstantiateBoard, which sizes its grids from it.
  _width = width + 2 * BOARD_MARGIN;
  _height = height + 2 * BOARD_MARGIN;
  _cells = CellGrid<int>(_width, _height, EMPTY_CELL);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) _cells(x + BOARD_MARGIN, y + BOARD_MARGIN) = read(x, y);
  InstantiateBoard();
}

// A solid rectangle of ground with spawns in two opposite corners.
void BoardManager::Generate(int width, int height) {
  _width = width;
  _height = height;
  _cells = CellGrid<int>(width, height, GROUND_CELL);
  _spawnPositions = {{0, 0}, {width - 1, height - 1}};
  InstantiateBoard();
}

// Expects _cells, _width and _height to be set and to agree, since it reads a code for each
// position of that size.
void BoardManager::InstantiateBoard() {
  ResetCellBoard();
  for (int x = 0; x < _width; ++x) {
    for (int y = 0; y < _height; ++y) {
      const int type = _cells(x, y);
      const engine::PrefabRef* prefab = nullptr;
      if (type == GROUND_CELL)
        prefab = &references.cellPrefab;
      else if (type == BRIDGE_V_CELL)
        prefab = &references.verticalBridgePrefab;
      else if (type == BRIDGE_H_CELL)
        prefab = &references.horizontalBridgePrefab;
      // Empty cells, and codes without a template, get no object; their pointer stays null.
      if (!prefab) continue;
      BoardCell* cell = PlaceCell(*prefab, x, y, type);
      if (!cell) continue;
      if (type != GROUND_CELL) {
        cell->CanBeConverted = false;
        // PlaceCell took the state while the cell still counted as convertible, so it is taken
        // again after the flag changes.
        RefreshState(*cell);
      }
      // Three neighbours only: the one at (x, y + 1) never makes a border.
      const bool border = x == 0 || y == 0 || x == _width - 1 || y == _height - 1 || _cells(x, y - 1) != GROUND_CELL ||
                          _cells(x - 1, y) != GROUND_CELL || _cells(x + 1, y) != GROUND_CELL;
      // The edge tests come first and short-circuit, keeping the neighbour reads inside the grid.
      // A bridge is not ground, so a ground cell with a bridge to its left or right gets a border.
      cell->SetBorderCell(border);
    }
  }
}

BoardCell* BoardManager::PlaceCell(const engine::PrefabRef& prefab, int x, int y, int type) {
  engine::GameObject* object = prefab.Instantiate(references.boardContainer.get());
  BoardCell* cell = object ? object->GetComponent<BoardCell>() : nullptr;
  if (!cell) {
    engine::Debug::LogError("Board cell template without BoardCell for " + CellName(x, y));
    // Otherwise the useless copy would remain under the board container.
    if (object) engine::Object::Destroy(object);
    return nullptr;
  }
  // Cells stand one unit apart at height 0, the rest height a bump returns to.
  object->transform()->SetLocalPosition(engine::Vector3(static_cast<float>(x), 0.0f, static_cast<float>(y)));
  object->SetName(CellName(x, y));
  cell->Position = {x, y};
  cell->Type = type;
  _cellBoard(x, y) = cell;
  (*_cellPointers)(x, y) = cell;
  // Lets the cell's destructor clear its raw pointer even after the board is gone.
  cell->_gridEntry = {_cellPointers, x, y};
  _cells(x, y) = type;
  // Comes after Position and both grid entries are set: RefreshState finds the cell through them
  // and would otherwise do nothing.
  RefreshState(*cell);
  return cell;
}

}  // namespace brelmoss
