#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/io/PrefabRef.h"
#include "engine/math/Mathf.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture2D.h"
#include "game/app/SingletonMB.h"
#include "game/data/CellsSaveData.h"
#include "game/match/BoardCell.h"
#include "game/match/CellGrid.h"

namespace brelmoss {

class Player;

// The board of the running scene, the match board or the island: a grid of cell type codes and a
// parallel grid of cell objects, which exist only on ground, bridges and builder grid markers.
// Cell (x, y) stands at local (x, 0, y) under the board container.
class BoardManager : public SingletonMB<BoardManager> {
 public:
  // Cell type codes, shared with the island's saved cells.
  static constexpr int EMPTY_CELL = 0;
  static constexpr int GROUND_CELL = 1;
  static constexpr int BRIDGE_H_CELL = 2;
  static constexpr int BRIDGE_V_CELL = 3;
  // Builder-only marker of a free spot next to land.
  static constexpr int GRID_CELL = 4;

  // The map texture legend; an element matches only a practically exact colour, alpha included.
  static constexpr engine::Color GROUND_COLOR{1, 1, 1, 1};
  // Ground holding a spawn position: a player's or, beyond the map's player count, a neutral tower.
  static constexpr engine::Color GROUND_TOWER_COLOR{1, 0, 0, 1};
  static constexpr engine::Color GROUND_NEUTRAL_TOWER_COLOR{0, 1, 0, 1};
  static constexpr engine::Color GROUND_BRIDGE_H_COLOR{0, 174.0f / 255.0f, 1, 1};
  static constexpr engine::Color GROUND_BRIDGE_V_COLOR{0, 0, 1, 1};

  // Empty cells around a board read from a texture, on every side.
  static constexpr int BOARD_MARGIN = 10;

  // Each cell template makes an object with a BoardCell on its root.
  struct EditorReferences {
    engine::Ref<engine::Transform> boardContainer;
    engine::PrefabRef cellPrefab;
    engine::PrefabRef gridCellPrefab;
    engine::PrefabRef verticalBridgePrefab;
    engine::PrefabRef horizontalBridgePrefab;
  };
  struct EffectReferences {
    // Shown on an iced cell.
    engine::PrefabRef IceEffect;
  };

  // What a ball's step needs of the cell object at one position, kept in a flat grid beside the
  // cell objects: a ball rolling over its own ground reads a few bytes of one array instead of
  // reaching the cell object through its handle. The cells keep it in step (owner, effect, their
  // destruction); CanBeConverted is taken when the board places the cell. Two bytes a cell: a
  // thousand balls read it at random every frame, and a board's grid of them then takes few
  // enough cache lines to stay near.
  struct CellState {
    // What an owner id that the byte cannot hold (or this one) is kept as; it is nobody's in
    // OwnedBy, so such a cell is decided on its object.
    static constexpr std::int8_t kWideOwner = std::numeric_limits<std::int8_t>::min();

    std::int8_t ownerId = -1;
    // There is a cell object at the position.
    bool present : 1 = false;
    bool convertible : 1 = false;
    bool hasEffect : 1 = false;

    // Never true when the cell object's owner is not `id`; false only for an owner kept wide.
    bool OwnedBy(int id) const { return ownerId == id && id != kWideOwner; }
    static std::int8_t Narrow(int id) {
      return id > kWideOwner && id <= std::numeric_limits<std::int8_t>::max() ? static_cast<std::int8_t>(id) : kWideOwner;
    }
  };

  EditorReferences references;
  EffectReferences effectPrefabs;
  // Cells counted while the grid was filled (which ones depends on the way of filling). In a
  // match it is every player's highest possible score.
  int CellCount = 0;

  const CellGrid<engine::Ref<BoardCell>>& CellBoard() const { return _cellBoard; }
  // The type code at (x, y); (x, y) must be inside the grid.
  int CellType(int x, int y) const { return _cells(x, y); }
  int Width() const { return _width; }
  int Height() const { return _height; }
  // Player start cells, then (beyond the map's player count) neutral towers.
  const std::vector<engine::Vector2Int>& SpawnPositions() const { return _spawnPositions; }
  const std::vector<engine::Vector2Int>& NeutralPositions() const { return _neutralPositions; }
  // Match set-up: a spawn no participant takes becomes a neutral tower.
  void AddNeutralPosition(const engine::Vector2Int& position) { _neutralPositions.push_back(position); }
  // The builder's grid-marker cells.
  const std::vector<engine::Ref<BoardCell>>& GridCells() const { return _gridCells; }

  // The cell object under a point: x and z rounded to the nearest whole number, halves to even.
  // nullptr outside the grid and where there is no cell object, unless `forceCreation` makes a
  // ground cell there. Called for every ball every frame: it allocates nothing.
  BoardCell* GetCell(const engine::Vector3& position, bool forceCreation);
  // The state of the cell GetCell(position, false) would return, or nullptr outside the grid.
  const CellState* StateAt(const engine::Vector3& position) const {
    int x = 0;
    int y = 0;
    return GridIndex(position, x, y) ? &_states(x, y) : nullptr;
  }
  // A cell of this board tells its owner or effect has changed; any other cell is ignored.
  void RefreshState(const BoardCell& cell);
  // A cell of this board is going; any other cell is ignored.
  void ForgetCell(const BoardCell& cell);
  // The builder's lookup: GetCell without creation.
  BoardCell* GetCellBuilder(const engine::Vector3& position) { return GetCell(position, false); }
  // A bordered ground cell at `position`, written into both grids; CellCount stays. nullptr
  // outside the grid.
  BoardCell* CreateNewCell(const engine::Vector2Int& position);
  // Ice shows the ice effect object; any other effect shows none.
  void SetEffect(BoardCell& cell, brelmoss::CellEffect effect);
  // The victory wave: every convertible cell bumps to 1 unit and takes `color`, cell by cell in a
  // wave spreading from `origin` (the winner's main tower) at 20 units per second. Owners and
  // scores stay.
  void ColorAll(const engine::Color& color, const engine::Vector3& origin);
  // The victory wave of `p`: its main colour from its main tower (from its own position, with an
  // error, when it has none).
  void ColorAll(const Player& p);

  // Board of a designed level, read with the legend and surrounded by BOARD_MARGIN empty cells.
  // Ground elements add to CellCount; red and green ones add spawn and neutral positions. Neither
  // the count nor the lists are emptied first: a match scene builds one board.
  void Generate(const engine::Texture2D& mapTexture);
  // A random board grown from a startWidth × startHeight seed by `iterations` zooms, cut to its
  // largest island and shrunk to the island's bounds, with spawn cells at least 10 cells apart,
  // shown black. Logs the seconds taken after each stage.
  void GenerateGrown(int startWidth, int startHeight, int iterations);
  // A width × height board of ground with spawn positions at two opposite corners.
  void Generate(int width, int height);
  // Makes the cell objects of the type grid, replacing the cell grid.
  void InstantiateBoard();

  // The random board's stages, on type grids. Zoom makes a W × H grid (2W - 1) × (2H - 1),
  // each new cell drawn from its neighbours, then smoothed.
  static CellGrid<int> GenerateGrown_Zoom(const CellGrid<int>& grid);
  // Keeps only the largest group of non-empty cells joined through their sides.
  static void GenerateGrown_CleanIslands(CellGrid<int>& grid);
  // The smallest rectangle holding every ground cell; 0 × 0 when there is none.
  static CellGrid<int> GenerateGrown_ShrinkMap(const CellGrid<int>& grid);

  // Builder boards: square grids of side gridSize.
  // The island from its saved cells; each entry adds 1 to CellCount.
  void GenerateFromSave(const std::vector<CellsSaveData::CellData>& cells, int gridSize);
  // An empty island without any cell object.
  void GenerateEmpty(int gridSize);
  // Writes ground over the rectangle, bounds included, adding 1 to CellCount per position.
  void GenerateSquare(int xMin, int xMax, int yMin, int yMax);
  // Writes `type` at each position, adding 1 to CellCount per position.
  void GenerateBridges(int type, const std::vector<engine::Vector2Int>& positions);
  void GenerateBoard();
  // Rebuilds the grid markers around the land, hidden.
  void UpdateGridCells();
  void CleanGridCells();
  void CreateGridCell(int x, int y);
  void RemoveGridCell(const engine::Vector2Int& position);
  void ToggleGridCell(bool show);
  // Places a land cell of `type` (ground, or a bridge) and returns it. A position holding ground
  // keeps and returns its cell whatever `type` asks; a grid marker there is removed first. nullptr
  // outside the grid. CellCount stays; CanBeConverted keeps the template's value.
  BoardCell* CreateBoardCell(const engine::Vector2Int& position, int type);

 private:
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
  // The grid position under a point: x and z rounded to the nearest whole number, halves to even.
  // False outside the grid.
  bool GridIndex(const engine::Vector3& position, int& x, int& y) const {
    // Tested before converting: a NaN or huge coordinate has no int to convert to.
    const float fx = RoundToCell(position.x);
    const float fy = RoundToCell(position.z);
    if (!(fx >= 0.0f && fy >= 0.0f && fx < static_cast<float>(_width) && fy < static_cast<float>(_height))) return false;
    x = static_cast<int>(fx);
    y = static_cast<int>(fy);
    return true;
  }
  // Mathf::Round without its call, for every ball's lookup each frame: below 2^22 in size, adding
  // and taking away 1.5 x 2^23 leaves the value rounded to the nearest, halves to even, as the
  // default rounding does (only a -0 comes out +0, which reads as the same cell).
  static float RoundToCell(float value) {
    constexpr float kLimit = 4194304.0f;
    constexpr float kShift = 12582912.0f;
    if (!(value > -kLimit && value < kLimit)) return engine::Mathf::Round(value);
    const float shifted = value + kShift;
    return shifted - kShift;
  }
  // Empty cell and state grids of the board's size.
  void ResetCellBoard();
  // Whether `cell` is the cell object the board holds at the cell's position.
  bool Holds(const BoardCell& cell) const;
  // A copy of `prefab` at (x, 0, y) under the board container, stored in the cell grid; nullptr
  // with an error when the template makes no BoardCell.
  BoardCell* PlaceCell(const engine::PrefabRef& prefab, int x, int y, int type);
  // A new type grid, cell grid and spawn list for a builder board; no cell object is made.
  void ResetBuilderGrid(int gridSize);

  CellGrid<int> _cells;
  CellGrid<engine::Ref<BoardCell>> _cellBoard;
  // The same cells as raw pointers, which GetCell reads: resolving a Ref goes through the object
  // registry, whose table is far larger than the cache. An entry is cleared when its cell is
  // forgotten and, whatever destroys the cell, by the cell as it is freed. Shared with the cells,
  // so a cell outliving the board, or a grid the board has since replaced, clears only the grid it
  // was placed in.
  std::shared_ptr<CellGrid<BoardCell*>> _cellPointers = std::make_shared<CellGrid<BoardCell*>>();
  CellGrid<CellState> _states;
  int _width = 0;
  int _height = 0;
  std::vector<engine::Vector2Int> _spawnPositions;
  std::vector<engine::Vector2Int> _neutralPositions;
  std::vector<engine::Ref<BoardCell>> _gridCells;
};

}  // namespace brelmoss
