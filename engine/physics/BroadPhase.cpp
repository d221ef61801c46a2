#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Cell coordinates take 21 bits per axis, so a cell key fits 64 bits.
constexpr std::int32_t kMaxCell = (1 << 21) - 1;
// An entry covering more cells than this is tested against everything instead.
constexpr std::int64_t kMaxCellsPerEntry = 64;
// An axis the whole world spans in fewer cells than this (a flat board seen along its height) is
// one cell deep: cutting it would only make every box cover more cells.
constexpr float kFlatCells = 4.0f;
// The grid is indexed directly while its cells are no more than this many per box cell; above
// that, it hashes the cells in use.
constexpr std::int64_t kDenseCellsPerEntry = 8;
constexpr std::uint64_t kEmptyKey = ~std::uint64_t{0};

bool Touch(const BroadPhase::Entry& a, const BroadPhase::Entry& b) {
  for (int i = 0; i < 3; ++i) {
    if (a.min[i] > b.max[i] || b.min[i] > a.max[i]) return false;
  }
  return true;
}

}  // namespace

void BroadPhase::FindPairs(const std::vector<Entry>& entries, std::vector<std::pair<int, int>>& pairs) {
  pairs.clear();
  if (entries.size() < 2) return;
  ChooseCells(entries);
  BuildGrid(entries);
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    if (!entries[static_cast<std::size_t>(i)].seeks) continue;
    if (_ranges[static_cast<std::size_t>(i)].firstCell >= 0) {
      PairsOfGridSeeker(entries, i, pairs);
    } else {
      PairsOfLargeSeeker(entries, i, pairs);
    }
  }
  std::sort(pairs.begin(), pairs.end());
}

// Cells as large as the median entry: most entries then cover one to eight cells, and a cell
// holds about as many entries as the space is crowded.
void BroadPhase::ChooseCells(const std::vector<Entry>& entries) {
  Vector3 low = entries.front().min;
  Vector3 high = entries.front().max;
  _sizes.clear();
  for (const Entry& entry : entries) {
    for (int axis = 0; axis < 3; ++axis) {
      low[axis] = std::min(low[axis], entry.min[axis]);
      high[axis] = std::max(high[axis], entry.max[axis]);
    }
    Vector3 size = entry.max - entry.min;
    _sizes.push_back(std::max({size.x, size.y, size.z}));
  }
  auto middle = _sizes.begin() + static_cast<std::ptrdiff_t>(_sizes.size() / 2);
  std::nth_element(_sizes.begin(), middle, _sizes.end());
  Vector3 span = high - low;
  float widest = std::max({span.x, span.y, span.z});
  float size = *middle;
  // Points only: spread them over about as many cells as there are entries.
  if (!(size > 0.0f)) size = widest / std::cbrt(static_cast<float>(entries.size()));
  // A hair over the median, so that boxes of that size lined up on a cell edge (all at one height,
  // say) do not straddle two cells.
  size *= 1.001f;
  // Far-flung entries: keep the coordinates within their bits.
  size = std::max(size, widest / static_cast<float>(kMaxCell));
  for (int axis = 0; axis < 3; ++axis) {
    const bool flat = span[axis] < kFlatCells * size;
    _inverseCellSize[axis] = flat ? 0.0f : size > 0.0f ? 1.0f / size : 1.0f;
  }
  _origin = low;
}

std::int32_t BroadPhase::CellOf(float value, int axis) const {
  float cell = (value - _origin[axis]) * _inverseCellSize[axis];
  // Written so that a position that is not a number lands in the first cell. Above zero,
  // truncation is the floor.
  if (!(cell > 0.0f)) return 0;
  if (cell >= static_cast<float>(kMaxCell)) return kMaxCell;
  return static_cast<std::int32_t>(cell);
}

std::int32_t BroadPhase::Slot(std::int32_t x, std::int32_t y, std::int32_t z) {
  if (_dense) return x + _dims[0] * (y + _dims[1] * z);
  std::uint64_t key =
      static_cast<std::uint64_t>(x) | static_cast<std::uint64_t>(y) << 21 | static_cast<std::uint64_t>(z) << 42;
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
  _keys[at] = key;
  _slotOfKey[at] = _slotCount;
  return _slotCount++;
}

void BroadPhase::BuildGrid(const std::vector<Entry>& entries) {
  std::size_t count = entries.size();
  _ranges.resize(count);
  _large.clear();
  std::size_t cellEntries = 0;
  for (std::size_t i = 0; i < count; ++i) {
    CellRange& range = _ranges[i];
    std::int64_t cells = 1;
    for (int axis = 0; axis < 3; ++axis) {
      range.low[axis] = CellOf(entries[i].min[axis], axis);
      range.high[axis] = CellOf(entries[i].max[axis], axis);
      cells *= range.high[axis] - range.low[axis] + 1;
    }
    if (cells > kMaxCellsPerEntry) {
      range.firstCell = -1;
      _large.push_back(static_cast<int>(i));
    } else {
      range.firstCell = static_cast<std::int32_t>(cellEntries);
      cellEntries += static_cast<std::size_t>(cells);
    }
  }

  // A world whose cells are not many more than the entries' indexes them directly; one with
  // far-flung entries hashes the cells it uses.
  std::int64_t cellsInAll = 1;
  for (int axis = 0; axis < 3; ++axis) {
    _dims[axis] = 1;
    for (const CellRange& range : _ranges) {
      if (range.firstCell >= 0) _dims[axis] = std::max(_dims[axis], range.high[axis] + 1);
    }
    cellsInAll *= _dims[axis];
  }
  _dense = cellsInAll <= std::max<std::int64_t>(64, kDenseCellsPerEntry * static_cast<std::int64_t>(cellEntries));
  if (_dense) {
    _slotCount = static_cast<std::int32_t>(cellsInAll);
  } else {
    std::size_t capacity = 64;
    while (capacity < cellEntries * 2) capacity *= 2;
    _keys.assign(capacity, kEmptyKey);
    _slotOfKey.resize(capacity);
    _slotCount = 0;
  }
  _entryCells.resize(cellEntries);
  _cellStart.assign(std::max<std::size_t>(static_cast<std::size_t>(_slotCount), cellEntries) + 1, 0);
  for (std::size_t i = 0; i < count; ++i) {
    const CellRange& range = _ranges[i];
    if (range.firstCell < 0) continue;
    std::size_t at = static_cast<std::size_t>(range.firstCell);
    for (std::int32_t z = range.low[2]; z <= range.high[2]; ++z) {
      for (std::int32_t y = range.low[1]; y <= range.high[1]; ++y) {
        for (std::int32_t x = range.low[0]; x <= range.high[0]; ++x) {
          std::int32_t slot = Slot(x, y, z);
          _entryCells[at++] = slot;
          ++_cellStart[static_cast<std::size_t>(slot) + 1];
        }
      }
    }
  }
  for (std::int32_t slot = 0; slot < _slotCount; ++slot) {
    _cellStart[static_cast<std::size_t>(slot) + 1] += _cellStart[static_cast<std::size_t>(slot)];
  }
  // Each cell lists its other members, then its seekers, both in entry order; a seeker remembers
  // where it stands in each of its cells.
  _cellFill.assign(_cellStart.begin(), _cellStart.begin() + _slotCount);
  _members.resize(cellEntries);
  _memberAt.resize(cellEntries);
  for (bool seekers : {false, true}) {
    for (std::size_t i = 0; i < count; ++i) {
      const CellRange& range = _ranges[i];
      if (range.firstCell < 0 || entries[i].seeks != seekers) continue;
      std::size_t first = static_cast<std::size_t>(range.firstCell);
      std::size_t cells = static_cast<std::size_t>(range.high[0] - range.low[0] + 1) *
                          static_cast<std::size_t>(range.high[1] - range.low[1] + 1) *
                          static_cast<std::size_t>(range.high[2] - range.low[2] + 1);
      for (std::size_t c = first; c < first + cells; ++c) {
        std::int32_t& fill = _cellFill[static_cast<std::size_t>(_entryCells[c])];
        _memberAt[c] = fill;
        _members[static_cast<std::size_t>(fill++)] = static_cast<int>(i);
      }
    }
    if (!seekers) _othersEnd.assign(_cellFill.begin(), _cellFill.end());
  }
}

// A pair of two seekers is reported by the one that comes first; a seeker and another entry by
// the seeker. Two boxes that share several cells are reported only in the cell that holds
// the low corner of their overlap, which lies in both.
void BroadPhase::PairsOfGridSeeker(const std::vector<Entry>& entries, int seeker,
                                   std::vector<std::pair<int, int>>& pairs) {
  const Entry& self = entries[static_cast<std::size_t>(seeker)];
  const CellRange& range = _ranges[static_cast<std::size_t>(seeker)];
  std::size_t at = static_cast<std::size_t>(range.firstCell);
  auto visit = [&](std::int32_t m, std::int32_t x, std::int32_t y, std::int32_t z) {
    int other = _members[static_cast<std::size_t>(m)];
    const Entry& entry = entries[static_cast<std::size_t>(other)];
    if (!Touch(self, entry)) return;
    if (CellOf(std::max(self.min.x, entry.min.x), 0) != x || CellOf(std::max(self.min.y, entry.min.y), 1) != y ||
        CellOf(std::max(self.min.z, entry.min.z), 2) != z) {
      return;
    }
    pairs.emplace_back(std::min(seeker, other), std::max(seeker, other));
  };
  for (std::int32_t z = range.low[2]; z <= range.high[2]; ++z) {
    for (std::int32_t y = range.low[1]; y <= range.high[1]; ++y) {
      for (std::int32_t x = range.low[0]; x <= range.high[0]; ++x) {
        std::size_t slot = static_cast<std::size_t>(_entryCells[at]);
        for (std::int32_t m = _cellStart[slot]; m < _othersEnd[slot]; ++m) visit(m, x, y, z);
        // Seekers listed before this one report the pair themselves.
        for (std::int32_t m = _memberAt[at] + 1; m < _cellStart[slot + 1]; ++m) visit(m, x, y, z);
        ++at;
      }
    }
  }
  for (int other : _large) {
    const Entry& entry = entries[static_cast<std::size_t>(other)];
    if ((entry.seeks && other < seeker) || !Touch(self, entry)) continue;
    pairs.emplace_back(std::min(seeker, other), std::max(seeker, other));
  }
}

void BroadPhase::PairsOfLargeSeeker(const std::vector<Entry>& entries, int seeker,
                                    std::vector<std::pair<int, int>>& pairs) {
  const Entry& self = entries[static_cast<std::size_t>(seeker)];
  for (int other = 0; other < static_cast<int>(entries.size()); ++other) {
    const Entry& entry = entries[static_cast<std::size_t>(other)];
    if (other == seeker || (entry.seeks && other < seeker) || !Touch(self, entry)) continue;
    pairs.emplace_back(std::min(seeker, other), std::max(seeker, other));
  }
}

}  // namespace engine
