// The random board: BoardManager::GenerateGrown and its stages.

#include <algorithm>
#include <chrono>
#include <deque>
#include <sstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "game/app/FisherYatesRandom.h"
#include "game/match/BoardManager.h"

namespace brelmoss {

namespace {

// Spawns closer than this squared distance in cells (10 cells) are refused.
constexpr int kMinSpawnSqrDistance = 99;
// Goes on through SetColor after the cells exist; spawns are ground cells, which stay convertible.
const engine::Color kSpawnColor(0, 0, 0, 1);

// Each call uses up one draw of the engine's random sequence, so adding, dropping or reordering
// calls changes the board that follows from a given random state.
bool Coin() { return engine::Random::value() < 0.5f; }

// Runs from its construction on a steady clock, so a change of the system time does not disturb
// the measurement.
class Stopwatch {
 public:
  double Seconds() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point _start = Clock::now();
};

// One watch serves the whole generation, so the seconds logged are the total since its start; a
// stage's own time is the difference from the line before.
void LogStage(const char* stage, const Stopwatch& watch) {
  std::ostringstream line;
  line << "Generation " << stage << " in " << watch.Seconds() << "s";
  engine::Debug::Log(line.str());
}

}  // namespace

// Random ground is zoomed, reduced to one island and cropped, then spawns are picked and the
// objects made. A start width of 10 with 3 iterations grows 10, 19, 37, 73 before the crop.
void BoardManager::GenerateGrown(int startWidth, int startHeight, int iterations) {
  Stopwatch watch;
  CellGrid<int> grid(startWidth, startHeight, EMPTY_CELL);
  for (int x = 0; x < grid.width(); ++x) {
    for (int y = 0; y < grid.height(); ++y) {
      // The outer ring starts empty and stays so through each zoom, because edge cells are filled
      // only from edge cells and the smoothing skips them. A start size below 3 either way is all
      // ring and grows no ground.
      const bool ring = x == 0 || y == 0 || x == grid.width() - 1 || y == grid.height() - 1;
      if (!ring) grid(x, y) = Coin() ? GROUND_CELL : EMPTY_CELL;
    }
  }
  for (int i = 0; i < iterations; ++i) grid = GenerateGrown_Zoom(grid);
  LogStage("Ground", watch);

  // Must come before the crop: the box is then drawn around the remaining island, not around
  // islands about to vanish.
  GenerateGrown_CleanIslands(grid);
  LogStage("Clean", watch);

  grid = GenerateGrown_ShrinkMap(grid);
  LogStage("Shrink", watch);
  if (grid.width() == 0) engine::Debug::LogError("Generation grew no ground: the board is empty");

  // The size is taken before the grid is moved into _cells, as a moved-from grid cannot be relied
  // on for it.
  _width = grid.width();
  _height = grid.height();
  ResetCellBoard();
  _cells = std::move(grid);
  _spawnPositions.clear();
  for (int x = 0; x < _width; ++x)
    for (int y = 0; y < _height; ++y) CellCount += _cells(x, y) == GROUND_CELL;

  std::vector<engine::Vector2Int> candidates;
  // Starting at 1 and stopping one short keeps the four neighbour reads inside the grid. A spawn
  // needs ground on all four sides, so a board under 3 cells wide or high offers none.
  for (int x = 1; x < _width - 1; ++x) {
    for (int y = 1; y < _height - 1; ++y) {
      if (_cells(x, y) == GROUND_CELL && _cells(x - 1, y) != EMPTY_CELL && _cells(x + 1, y) != EMPTY_CELL &&
          _cells(x, y - 1) != EMPTY_CELL && _cells(x, y + 1) != EMPTY_CELL)
        candidates.emplace_back(x, y);
    }
  }
  // The spawn loop takes candidates in order, so this shuffle is what makes the spawns random.
  FisherYatesRandom::Fisher_Yates_CardDeck_Shuffle(candidates);

  // From 3 spawns on a small board to 10 on one of 100 × 100 cells or more.
  const float area = static_cast<float>(_width) * static_cast<float>(_height);
  // A 50 × 50 board has area 2500: Lerp gives 3.25, times 1.5 is 4.875, so 4 spawns.
  const std::size_t wanted =
      static_cast<std::size_t>(engine::Mathf::FloorToInt(engine::Mathf::Lerp(2.0f, 7.0f, area / 10000.0f) * 1.5f));
  std::size_t next = 0;
  // Greedy: a refused candidate is not tried again, so a cramped board can end with fewer spawns
  // than wanted. An offset of (10, 0) has square 100 and passes; (7, 7) has 98 and fails.
  while (_spawnPositions.size() < wanted && next < candidates.size()) {
    const engine::Vector2Int candidate = candidates[next++];
    bool farEnough = true;
    for (const engine::Vector2Int& spawn : _spawnPositions)
      farEnough = farEnough && (candidate - spawn).sqrMagnitude() > kMinSpawnSqrDistance;
    if (farEnough) _spawnPositions.push_back(candidate);
  }
  LogStage("Spawn", watch);

  // Fills _cellBoard, which the colouring below reads, so it has to run first.
  InstantiateBoard();
  for (const engine::Vector2Int& spawn : _spawnPositions)
    if (BoardCell* cell = _cellBoard(spawn.x, spawn.y).get()) cell->SetColor(kSpawnColor);
  LogStage("Instantiate", watch);
}

// Nearly doubles the resolution: old cells land on even coordinates, the gaps between them are
// filled at random from neighbours, then a smoothing pass runs. A width of 4 becomes 7.
CellGrid<int> BoardManager::GenerateGrown_Zoom(const CellGrid<int>& grid) {
  const int width = 2 * grid.width() - 1;
  const int height = 2 * grid.height() - 1;
  CellGrid<int> g(width, height, EMPTY_CELL);
  for (int x = 0; x < grid.width(); ++x)
    for (int y = 0; y < grid.height(); ++y) g(2 * x, 2 * y) = grid(x, y);

  // On even rows both side neighbours are copied old cells. The width is odd, so x + 1 stays
  // inside the grid.
  for (int x = 1; x < width; x += 2)
    for (int y = 0; y < height; y += 2) g(x, y) = Coin() ? g(x - 1, y) : g(x + 1, y);
  for (int x = 0; x < width; x += 2)
    for (int y = 1; y < height; y += 2) g(x, y) = Coin() ? g(x, y - 1) : g(x, y + 1);
  // Cells with both coordinates odd take one of their four diagonal neighbours, all old cells,
  // with a quarter chance each.
  for (int x = 1; x < width; x += 2) {
    for (int y = 1; y < height; y += 2) {
      const float r = engine::Random::value();
      if (r < 0.25f)
        g(x, y) = g(x - 1, y - 1);
      else if (r < 0.5f)
        g(x, y) = g(x + 1, y - 1);
      else if (r < 0.75f)
        g(x, y) = g(x - 1, y + 1);
      else
        g(x, y) = g(x + 1, y + 1);
    }
  }

  // In place: cells already smoothed are read with their new value.
  for (int x = 1; x < width - 1; ++x) {
    for (int y = 1; y < height - 1; ++y) {
      const int left = g(x - 1, y);
      const int right = g(x + 1, y);
      const int below = g(x, y - 1);
      const int above = g(x, y + 1);
      // When both pairs agree, a coin picks between them. When neither does, the cell keeps its
      // value.
      if (below == above && left == right)
        g(x, y) = Coin() ? left : below;
      else if (below == above)
        g(x, y) = below;
      else if (left == right)
        g(x, y) = left;
    }
  }
  return g;
}

// Flood-fills the ground into regions and empties all but the largest. Only side neighbours
// connect, so two patches touching at a corner are separate islands.
void BoardManager::GenerateGrown_CleanIslands(CellGrid<int>& grid) {
  static constexpr engine::Vector2Int kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  CellGrid<char> visited(grid.width(), grid.height(), 0);
  std::vector<std::vector<engine::Vector2Int>> regions;
  for (int x = 0; x < grid.width(); ++x) {
    for (int y = 0; y < grid.height(); ++y) {
      if (grid(x, y) != GROUND_CELL || visited(x, y)) continue;
      // The reference stays valid while the region fills, because regions gains no further element
      // until the fill is done.
      std::vector<engine::Vector2Int>& region = regions.emplace_back();
      std::deque<engine::Vector2Int> open{{x, y}};
      visited(x, y) = 1;
      while (!open.empty()) {
        const engine::Vector2Int cell = open.front();
        open.pop_front();
        region.push_back(cell);
        for (const engine::Vector2Int& step : kNeighbours) {
          const int nx = cell.x + step.x;
          const int ny = cell.y + step.y;
          if (!grid.Contains(nx, ny) || grid(nx, ny) == EMPTY_CELL || visited(nx, ny)) continue;
          // Marked when queued rather than when taken out, so two neighbours cannot queue the same
          // cell twice.
          visited(nx, ny) = 1;
          open.emplace_back(nx, ny);
        }
      }
    }
  }
  if (regions.size() < 2) return;

  std::size_t largest = 0;
  // The strict comparison keeps the earlier region on a tie: sizes 5, 8, 8 give index 1.
  for (std::size_t i = 1; i < regions.size(); ++i)
    if (regions[i].size() > regions[largest].size()) largest = i;
  for (std::size_t i = 0; i < regions.size(); ++i) {
    if (i == largest) continue;
    for (const engine::Vector2Int& cell : regions[i]) grid(cell.x, cell.y) = EMPTY_CELL;
  }
}

// Crops to the smallest box holding all ground. Ground spanning x 3 to 7 gives width 5, with old
// column 3 as the new column 0.
CellGrid<int> BoardManager::GenerateGrown_ShrinkMap(const CellGrid<int>& grid) {
  int xMin = grid.width();
  int yMin = grid.height();
  int xMax = -1;
  int yMax = -1;
  for (int x = 0; x < grid.width(); ++x) {
    for (int y = 0; y < grid.height(); ++y) {
      if (grid(x, y) != GROUND_CELL) continue;
      xMin = std::min(xMin, x);
      xMax = std::max(xMax, x);
      yMin = std::min(yMin, y);
      yMax = std::max(yMax, y);
    }
  }
  // Without ground xMax is still -1; the empty grid returned has width 0, which GenerateGrown
  // tests for.
  if (xMax < 0) return {};
  CellGrid<int> shrunk(xMax - xMin + 1, yMax - yMin + 1, EMPTY_CELL);
  for (int x = 0; x < shrunk.width(); ++x)
    for (int y = 0; y < shrunk.height(); ++y) shrunk(x, y) = grid(x + xMin, y + yMin);
  return shrunk;
}

}  // namespace brelmoss
