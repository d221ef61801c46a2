#include "engine/physics/BroadPhase.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>

namespace engine {
namespace {

// Cell coordinates take 21 bits per axis, so a cell key fits 64 bits.
constexpr std::int32_t kMaxCell = (1 << 21) - 1;
// At least this share of the entries, the smallest, goes in the grid.
constexpr double kGridShare = 0.75;
// Cells a hair larger than the largest grid entry, so that rounding never sets two touching
// entries two cells apart.
constexpr double kCellMargin = 1.01;
// Where the grid entries are sparse, cells grow (up to this many times) towards this many per
// entry: fewer empty cells to look through.
constexpr double kMaxCellGrowth = 2.0;
constexpr double kCellsPerEntry = 2.0;
// An axis the grid entries span in fewer cells than this (a flat board seen along its height)
// is one cell deep.
constexpr double kFlatCells = 4.0;
// The grid is indexed directly while its cells are no more than this many per entry; above that,
// it hashes the cells in use.
constexpr double kDenseCellsPerEntry = 8.0;
// Up to this many large entries are tried against each other directly.
constexpr std::size_t kFewLarge = 32;
constexpr std::uint64_t kEmptyKey = ~std::uint64_t{0};
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Written so that a box with a coordinate that is not a number touches nothing.
bool Touch(const BroadPhase::Entry& a, const BroadPhase::Entry& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

double Centre(const BroadPhase::Entry& entry, int axis) {
  return (static_cast<double>(entry.min[axis]) + static_cast<double>(entry.max[axis])) * 0.5;
}

}  // namespace

void BroadPhase::Members::Resize(std::size_t count) {
  // Room for a whole four read past the last member.
  const std::size_t padded = count + 3;
  for (std::vector<float>* coordinate : {&minX, &minY, &minZ, &maxX, &maxY, &maxZ}) coordinate->resize(padded);
  rank.resize(padded);
  seeks.resize(padded);
  slot.resize(padded);
}

BroadPhase::BroadPhase() = default;
BroadPhase::~BroadPhase() = default;

void BroadPhase::FindPairs(const std::vector<Entry>& entries, std::vector<Pair>& pairs) {
  pairs.clear();
  if (entries.size() < 2) return;
  if (!ChooseCells(entries)) {
    // Every box reaches out of all bounds: each pair is tried.
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
      for (int j = i + 1; j < static_cast<int>(entries.size()); ++j) AddIfTouching(entries, i, j, pairs);
    }
    return;
  }
  BuildGrid(entries);
  PairsOfGrid(pairs);
  if (_large.empty()) return;
  _largePairs.clear();
  for (int large : _large) PairsOfLarge(entries, large);
  PairsAmongLarge(entries);
  // Few, against the grid's many, which come out in order already.
  std::sort(_largePairs.begin(), _largePairs.end());
  _merged.clear();
  std::merge(pairs.begin(), pairs.end(), _largePairs.begin(), _largePairs.end(), std::back_inserter(_merged));
  pairs.swap(_merged);
}

// The grid's limit comes from the sizes' binary exponents: the smallest exponent that, with all
// below it, covers the grid's share, and the largest size among those. Linear, and within twice
// the size at that share.
bool BroadPhase::ChooseCells(const std::vector<Entry>& entries) {
  const std::size_t count = entries.size();
  constexpr int kExponents = 256;
  std::size_t counts[kExponents] = {};
  float largest[kExponents] = {};
  _sizes.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    Vector3 size = entries[i].max - entries[i].min;
    bool finite = std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(size.z);
    float widest = finite ? std::max({size.x, size.y, size.z, 0.0f}) : kInfinity;
    _sizes[i] = widest;
    // The sign bit is off (or the size is -0).
    std::size_t exponent = (std::bit_cast<std::uint32_t>(widest) >> 23) & 0xFF;
    ++counts[exponent];
    largest[exponent] = std::max(largest[exponent], widest);
  }
  const auto share = static_cast<std::size_t>(std::ceil(static_cast<double>(count) * kGridShare));
  std::size_t covered = 0;
  int exponent = 0;
  while ((covered += counts[exponent]) < share) ++exponent;
  float limit = largest[exponent];
  if (limit == kInfinity) {
    // More than a quarter of the boxes reach out of every bound: the grid takes all the others.
    do {
      --exponent;
    } while (exponent >= 0 && counts[exponent] == 0);
    if (exponent < 0) return false;
    limit = largest[exponent];
  }

  _grid.clear();
  _large.clear();
  constexpr double kEndless = std::numeric_limits<double>::infinity();
  double low[3] = {kEndless, kEndless, kEndless};
  double high[3] = {-kEndless, -kEndless, -kEndless};
  for (std::size_t i = 0; i < count; ++i) {
    if (_sizes[i] > limit) {
      _large.push_back(static_cast<int>(i));
      continue;
    }
    for (int axis = 0; axis < 3; ++axis) {
      double centre = Centre(entries[i], axis);
      low[axis] = std::min(low[axis], centre);
      high[axis] = std::max(high[axis], centre);
    }
    _grid.push_back(static_cast<int>(i));
  }

  double cell = static_cast<double>(limit) * kCellMargin;
  double widest = 0.0;
  double volume = 1.0;
  int spread = 0;
  bool flat[3];
  for (int axis = 0; axis < 3; ++axis) {
    double span = high[axis] - low[axis];
    widest = std::max(widest, span);
    flat[axis] = !(span > 0.0 && span >= kFlatCells * cell);
    if (!flat[axis]) {
      ++spread;
      volume *= span;
    }
  }
  if (spread > 0) {
    double sparse = std::pow(volume / (kCellsPerEntry * static_cast<double>(_grid.size())), 1.0 / spread);
    // Points only: cells as the crowding makes them.
    cell = cell > 0.0 ? std::max(cell, std::min(cell * kMaxCellGrowth, sparse)) : sparse;
  }
  // Far-flung entries: keep the coordinates within their bits.
  cell = std::max(cell, widest / static_cast<double>(kMaxCell));
  if (!(cell > 0.0)) cell = 1.0;
  _reach = cell * 0.5;
  for (int axis = 0; axis < 3; ++axis) {
    _origin[axis] = low[axis];
    _highest[axis] = high[axis];
    _inverseCellSize[axis] = flat[axis] ? 0.0 : 1.0 / cell;
  }
  return true;
}

std::int32_t BroadPhase::CellOf(double value, int axis) const {
  double cell = (value - _origin[axis]) * _inverseCellSize[axis];
  // Written so that a position that is not a number lands in the first cell. Above zero,
  // truncation is the floor.
  if (!(cell > 0.0)) return 0;
  if (cell >= static_cast<double>(kMaxCell)) return kMaxCell;
  return static_cast<std::int32_t>(cell);
}

std::int32_t BroadPhase::Slot(const std::int32_t cell[3], bool add) {
  if (_dense) {
    std::int64_t slot = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const std::int64_t ring = _inverseCellSize[axis] > 0.0 ? 1 : 0;
      slot += (cell[axis] + ring) * _strides[axis];
    }
    return static_cast<std::int32_t>(slot);
  }
  std::uint64_t key = static_cast<std::uint64_t>(cell[0]) | static_cast<std::uint64_t>(cell[1]) << 21 |
                      static_cast<std::uint64_t>(cell[2]) << 42;
  std::size_t mask = _keys.size() - 1;
  // Every key bit must reach the low bits the mask keeps (the mixer of splitmix64).
  std::uint64_t hash = key;
  hash = (hash ^ (hash >> 30)) * 0xBF58476D1CE4E5B9ull;
  hash = (hash ^ (hash >> 27)) * 0x94D049BB133111EBull;
  hash ^= hash >> 31;
  std::size_t at = static_cast<std::size_t>(hash) & mask;
  while (_keys[at] != kEmptyKey) {
    if (_keys[at] == key) return _slotOfKey[at];
    at = (at + 1) & mask;
  }
  if (!add) return -1;
  _keys[at] = key;
  _slotOfKey[at] = _slotCount;
  return _slotCount++;
}

void BroadPhase::BuildGrid(const std::vector<Entry>& entries) {
  const std::size_t gridCount = _grid.size();
  // The cell of a centre grows with the centre: the highest centre holds the highest cell.
  double cellsInAll = 1.0;
  std::int64_t ring[3];
  for (int axis = 0; axis < 3; ++axis) {
    _dims[axis] = CellOf(_highest[axis], axis) + 1;
    ring[axis] = _inverseCellSize[axis] > 0.0 ? 1 : 0;
    cellsInAll *= static_cast<double>(_dims[axis] + 2 * ring[axis]);
  }
  _dense = cellsInAll <= std::max(64.0, kDenseCellsPerEntry * static_cast<double>(gridCount));
  std::int64_t stride = 1;
  for (int axis = 0; axis < 3; ++axis) {
    _strides[axis] = stride;
    if (_dense) stride *= _dims[axis] + 2 * ring[axis];
  }
  // Dense, the first axis that is not flat runs along memory, so a cell and its two neighbours on
  // that axis hold one stretch of members: a row. The rows' middles are listed; hashed, every cell.
  int along = 0;
  while (along < 3 && ring[along] == 0) ++along;
  _rowReach = _dense && along < 3 ? 1 : 0;
  _neighbours.clear();
  _steps.clear();
  for (int z = -1; z <= 1; ++z) {
    for (int y = -1; y <= 1; ++y) {
      for (int x = -1; x <= 1; ++x) {
        const int step[3] = {x, y, z};
        bool skipped = false;
        std::int64_t offset = 0;
        for (int axis = 0; axis < 3; ++axis) {
          skipped = skipped || (step[axis] != 0 && (ring[axis] == 0 || (_rowReach > 0 && axis == along)));
          offset += step[axis] * _strides[axis];
        }
        if (skipped) continue;
        _neighbours.push_back(offset);
        _steps.push_back({x, y, z});
      }
    }
  }

  // Counted two places up and filled one place up, the starts end up where they belong: a slot's
  // members run from its start to the next one's.
  _slots.resize(gridCount);
  if (_dense) {
    _slotCount = static_cast<std::int32_t>(cellsInAll);
    _cellStart.assign(static_cast<std::size_t>(_slotCount) + 2, 0);
    for (std::size_t k = 0; k < gridCount; ++k) {
      const Entry& entry = entries[static_cast<std::size_t>(_grid[k])];
      std::int64_t slot = 0;
      for (int axis = 0; axis < 3; ++axis) {
        if (ring[axis] == 0) continue;
        slot += (CellOf(Centre(entry, axis), axis) + 1) * _strides[axis];
      }
      _slots[k] = static_cast<std::int32_t>(slot);
      ++_cellStart[static_cast<std::size_t>(slot) + 2];
    }
  } else {
    std::size_t capacity = 64;
    while (capacity < gridCount * 2) capacity *= 2;
    _keys.assign(capacity, kEmptyKey);
    _slotOfKey.resize(capacity);
    _slotCount = 0;
    _cells.resize(gridCount * 3);
    for (std::size_t k = 0; k < gridCount; ++k) {
      std::int32_t* cell = &_cells[3 * k];
      for (int axis = 0; axis < 3; ++axis) cell[axis] = CellOf(Centre(entries[static_cast<std::size_t>(_grid[k])], axis), axis);
      _slots[k] = Slot(cell, true);
    }
    _cellStart.assign(static_cast<std::size_t>(_slotCount) + 2, 0);
    for (std::int32_t slot : _slots) ++_cellStart[static_cast<std::size_t>(slot) + 2];
  }
  for (std::size_t slot = 2; slot < _cellStart.size(); ++slot) _cellStart[slot] += _cellStart[slot - 1];
  // Filled in entry order, so each cell lists its members in entry order.
  _members.Resize(gridCount);
  for (std::size_t k = 0; k < gridCount; ++k) {
    const Entry& entry = entries[static_cast<std::size_t>(_grid[k])];
    const auto at = static_cast<std::size_t>(_cellStart[static_cast<std::size_t>(_slots[k]) + 1]++);
    _members.minX[at] = entry.min.x;
    _members.minY[at] = entry.min.y;
    _members.minZ[at] = entry.min.z;
    _members.maxX[at] = entry.max.x;
    _members.maxY[at] = entry.max.y;
    _members.maxZ[at] = entry.max.z;
    _members.rank[at] = static_cast<std::int32_t>(k);
    _members.seeks[at] = entry.seeks ? -1 : 0;
    _members.slot[at] = _slots[k];
  }
}

// Each grid entry takes the partners that come after it. The entries are visited cell by cell,
// so that neighbours looked through for one are still at hand for the next, and each one's
// partners are kept aside, sorted; then they are written out in entry order, which puts the pairs
// in order.
void BroadPhase::PairsOfGrid(std::vector<Pair>& pairs) {
  const std::size_t gridCount = _grid.size();
  _partnersOf.resize(gridCount);
  const std::int32_t* starts = _cellStart.data();
  std::size_t used = 0;
  for (std::size_t at = 0; at < gridCount; ++at) {
    // The stretches of members to look through: rows when dense, cells when hashed.
    std::int32_t begins[27];
    std::int32_t ends[27];
    std::size_t stretches = 0;
    std::size_t most = 0;
    if (_dense) {
      for (std::int64_t offset : _neighbours) {
        const std::int64_t middle = _members.slot[at] + offset;
        begins[stretches] = starts[middle - _rowReach];
        ends[stretches] = starts[middle + _rowReach + 1];
        most += static_cast<std::size_t>(ends[stretches] - begins[stretches]);
        ++stretches;
      }
    } else {
      const std::int32_t* cellAt = &_cells[3 * static_cast<std::size_t>(_members.rank[at])];
      for (const auto& step : _steps) {
        const std::int32_t cell[3] = {cellAt[0] + step[0], cellAt[1] + step[1], cellAt[2] + step[2]};
        if (std::min({cell[0], cell[1], cell[2]}) < 0 || std::max({cell[0], cell[1], cell[2]}) > kMaxCell) continue;
        const std::int32_t slot = Slot(cell, false);
        if (slot < 0) continue;
        begins[stretches] = starts[slot];
        ends[stretches] = starts[slot + 1];
        most += static_cast<std::size_t>(ends[stretches] - begins[stretches]);
        ++stretches;
      }
    }
    if (_partners.size() < used + most) _partners.resize(2 * (used + most));
    std::int32_t* partners = _partners.data();
    const std::size_t first = used;
    for (std::size_t stretch = 0; stretch < stretches; ++stretch) {
      used = Scan(at, begins[stretch], ends[stretch], partners, used);
    }
    for (std::size_t a = first + 1; a < used; ++a) {
      for (std::size_t b = a; b > first && partners[b - 1] > partners[b]; --b) std::swap(partners[b - 1], partners[b]);
    }
    _partnersOf[static_cast<std::size_t>(_members.rank[at])] = {static_cast<std::int32_t>(first),
                                                                static_cast<std::int32_t>(used)};
  }
  for (std::size_t k = 0; k < gridCount; ++k) {
    const auto [first, end] = _partnersOf[k];
    for (std::int32_t a = first; a < end; ++a) {
      pairs.emplace_back(_grid[k], _grid[static_cast<std::size_t>(_partners[static_cast<std::size_t>(a)])]);
    }
  }
}

// Four members at a time where the processor has the instructions for it, one at a time without
// branches on what it meets elsewhere; the same test either way.
std::size_t BroadPhase::Scan(std::size_t at, std::int32_t begin, std::int32_t end, std::int32_t* partners,
                             std::size_t used) const {
  const Members& m = _members;
#if defined(__SSE2__)
  const __m128 minX = _mm_set1_ps(m.minX[at]);
  const __m128 minY = _mm_set1_ps(m.minY[at]);
  const __m128 minZ = _mm_set1_ps(m.minZ[at]);
  const __m128 maxX = _mm_set1_ps(m.maxX[at]);
  const __m128 maxY = _mm_set1_ps(m.maxY[at]);
  const __m128 maxZ = _mm_set1_ps(m.maxZ[at]);
  const __m128i rank = _mm_set1_epi32(m.rank[at]);
  const __m128i seeks = _mm_set1_epi32(m.seeks[at]);
  for (std::int32_t k = begin; k < end; k += 4) {
    const auto i = static_cast<std::size_t>(k);
    __m128 touch = _mm_and_ps(_mm_cmple_ps(minX, _mm_loadu_ps(&m.maxX[i])), _mm_cmple_ps(_mm_loadu_ps(&m.minX[i]), maxX));
    touch = _mm_and_ps(touch, _mm_cmple_ps(minY, _mm_loadu_ps(&m.maxY[i])));
    touch = _mm_and_ps(touch, _mm_cmple_ps(_mm_loadu_ps(&m.minY[i]), maxY));
    touch = _mm_and_ps(touch, _mm_cmple_ps(minZ, _mm_loadu_ps(&m.maxZ[i])));
    touch = _mm_and_ps(touch, _mm_cmple_ps(_mm_loadu_ps(&m.minZ[i]), maxZ));
    const __m128i later = _mm_cmpgt_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&m.rank[i])), rank);
    const __m128i seeking = _mm_or_si128(seeks, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&m.seeks[i])));
    const __m128i take = _mm_and_si128(_mm_and_si128(_mm_castps_si128(touch), later), seeking);
    unsigned lanes = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(take)));
    if (end - k < 4) lanes &= (1u << (end - k)) - 1u;
    for (; lanes != 0; lanes &= lanes - 1) partners[used++] = m.rank[i + static_cast<std::size_t>(std::countr_zero(lanes))];
  }
#else
  for (auto k = static_cast<std::size_t>(begin); k < static_cast<std::size_t>(end); ++k) {
    const bool take = (m.rank[k] > m.rank[at]) & ((m.seeks[k] | m.seeks[at]) != 0) & (m.minX[at] <= m.maxX[k]) &
                      (m.minX[k] <= m.maxX[at]) & (m.minY[at] <= m.maxY[k]) & (m.minY[k] <= m.maxY[at]) &
                      (m.minZ[at] <= m.maxZ[k]) & (m.minZ[k] <= m.maxZ[at]);
    partners[used] = m.rank[k];
    used += take ? 1 : 0;
  }
#endif
  return used;
}

// A grid entry can touch a large one only with its centre within reach of the large box: the
// large entry looks through the cells that span, where each grid entry stands once.
void BroadPhase::PairsOfLarge(const std::vector<Entry>& entries, int large) {
  const Entry& self = entries[static_cast<std::size_t>(large)];
  std::int32_t low[3] = {0, 0, 0};
  std::int32_t high[3] = {0, 0, 0};
  double cells = 1.0;
  bool everything = _sizes[static_cast<std::size_t>(large)] == kInfinity;
  for (int axis = 0; axis < 3 && !everything; ++axis) {
    if (_inverseCellSize[axis] == 0.0) continue;
    double from = (static_cast<double>(self.min[axis]) - _reach - _origin[axis]) * _inverseCellSize[axis];
    double to = (static_cast<double>(self.max[axis]) + _reach - _origin[axis]) * _inverseCellSize[axis];
    if (to < 0.0 || from >= static_cast<double>(_dims[axis])) return;
    low[axis] = from > 0.0 ? static_cast<std::int32_t>(from) : 0;
    high[axis] = static_cast<std::int32_t>(std::min(to, static_cast<double>(_dims[axis] - 1)));
    cells *= high[axis] - low[axis] + 1;
  }
  if (everything || cells > static_cast<double>(_grid.size())) {
    for (int other : _grid) AddIfTouching(entries, large, other, _largePairs);
    return;
  }
  std::int32_t cell[3];
  for (cell[2] = low[2]; cell[2] <= high[2]; ++cell[2]) {
    for (cell[1] = low[1]; cell[1] <= high[1]; ++cell[1]) {
      for (cell[0] = low[0]; cell[0] <= high[0]; ++cell[0]) {
        std::int32_t slot = Slot(cell, false);
        if (slot < 0) continue;
        const std::int32_t end = _cellStart[static_cast<std::size_t>(slot) + 1];
        for (std::int32_t m = _cellStart[static_cast<std::size_t>(slot)]; m < end; ++m) {
          AddIfTouching(entries, large, _grid[static_cast<std::size_t>(_members.rank[static_cast<std::size_t>(m)])], _largePairs);
        }
      }
    }
  }
}

void BroadPhase::PairsAmongLarge(const std::vector<Entry>& entries) {
  if (_large.size() <= kFewLarge) {
    for (std::size_t a = 0; a < _large.size(); ++a) {
      for (std::size_t b = a + 1; b < _large.size(); ++b) AddIfTouching(entries, _large[a], _large[b], _largePairs);
    }
    return;
  }
  // Fewer than the entries, so this ends.
  _largeEntries.clear();
  for (int large : _large) _largeEntries.push_back(entries[static_cast<std::size_t>(large)]);
  if (!_largePhase) _largePhase = std::make_unique<BroadPhase>();
  _largePhase->FindPairs(_largeEntries, _largeAmong);
  for (auto [a, b] : _largeAmong) {
    _largePairs.emplace_back(_large[static_cast<std::size_t>(a)], _large[static_cast<std::size_t>(b)]);
  }
}

void BroadPhase::AddIfTouching(const std::vector<Entry>& entries, int i, int j, std::vector<Pair>& pairs) const {
  const Entry& a = entries[static_cast<std::size_t>(i)];
  const Entry& b = entries[static_cast<std::size_t>(j)];
  if ((a.seeks || b.seeks) && Touch(a, b)) pairs.emplace_back(std::min(i, j), std::max(i, j));
}

}  // namespace engine
