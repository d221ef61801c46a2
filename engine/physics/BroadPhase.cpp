#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

// Cell coordinates take 21 bits per axis, so a cell key fits 64 bits.
constexpr std::int32_t kMaxCell = (1 << 21) - 1;
// An entry covering more cells than this is tested against everything instead.
constexpr std::int64_t kMaxCellsPerEntry = 64;
// An axis the whole world spans in fewer cells than this (a flat board seen along its height) is
// one cell deep: cutting it would only make every box cover more cells.
constexpr float kFlatCells = 4.0f;
// The cells get a bucket each while they are no more than this many per entry's cell.
constexpr std::int64_t kDenseCellsPerEntry = 8;

bool Touch(const BroadPhase::Entry& a, const BroadPhase::Entry& b) {
  for (int i = 0; i < 3; ++i) {
    if (a.min[i] > b.max[i] || b.min[i] > a.max[i]) return false;
  }
  return true;
}

}  // namespace

void BroadPhase::FindPairs(const std::vector<Entry>& entries, std::vector<std::pair<int, int>>& pairs) {
  pairs.clear();
  _lowerPairs.clear();
  if (entries.size() < 2) return;
  ChooseCells(entries);
  BuildGrid(entries);
  // Seekers in entry order, each reporting its later partners in order: the list comes out
  // sorted without sorting it, but for the few pairs led by an entry that does not seek.
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    if (!entries[static_cast<std::size_t>(i)].seeks) continue;
    auto first = pairs.end() - pairs.begin();
    if (_ranges[static_cast<std::size_t>(i)].firstCell >= 0) {
      PairsOfGridSeeker(entries, i, pairs);
    } else {
      PairsOfLargeSeeker(entries, i, pairs);
    }
    // A handful each, nearly in order already.
    for (auto at = pairs.begin() + first + 1; at < pairs.end(); ++at) {
      for (auto back = at; back > pairs.begin() + first && *back < *(back - 1); --back) std::iter_swap(back, back - 1);
    }
  }
  if (_lowerPairs.empty()) return;
  std::sort(_lowerPairs.begin(), _lowerPairs.end());
  _merged.clear();
  std::merge(pairs.begin(), pairs.end(), _lowerPairs.begin(), _lowerPairs.end(), std::back_inserter(_merged));
  pairs.swap(_merged);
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

std::uint32_t BroadPhase::BucketOf(std::int32_t x, std::int32_t y, std::int32_t z) const {
  if (_dense) return static_cast<std::uint32_t>(x + _dims[0] * (y + _dims[1] * z));
  std::uint64_t key =
      static_cast<std::uint64_t>(x) | static_cast<std::uint64_t>(y) << 21 | static_cast<std::uint64_t>(z) << 42;
  // Fibonacci hashing: the top bits of the product depend on every bit of the key.
  return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - _bucketBits));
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

  // A world whose cells are not many more than the entries' gives each cell its own bucket,
  // neighbours side by side in memory; one with far-flung entries hashes them.
  std::int64_t cellsInAll = 1;
  for (int axis = 0; axis < 3; ++axis) {
    _dims[axis] = 1;
    for (const CellRange& range : _ranges) {
      if (range.firstCell >= 0) _dims[axis] = std::max(_dims[axis], range.high[axis] + 1);
    }
    cellsInAll *= _dims[axis];
  }
  _dense = cellsInAll <= std::max<std::int64_t>(64, kDenseCellsPerEntry * static_cast<std::int64_t>(cellEntries));
  _bucketBits = 6;
  while ((std::size_t{1} << _bucketBits) < cellEntries) ++_bucketBits;
  const std::size_t buckets = _dense ? static_cast<std::size_t>(cellsInAll) : std::size_t{1} << _bucketBits;
  _entryBuckets.resize(cellEntries);
  _bucketStart.assign(buckets + 1, 0);
  std::size_t memberCount = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const CellRange& range = _ranges[i];
    if (range.firstCell < 0) continue;
    const std::size_t first = static_cast<std::size_t>(range.firstCell);
    std::size_t at = first;
    for (std::int32_t z = range.low[2]; z <= range.high[2]; ++z) {
      for (std::int32_t y = range.low[1]; y <= range.high[1]; ++y) {
        for (std::int32_t x = range.low[0]; x <= range.high[0]; ++x) {
          std::uint32_t bucket = BucketOf(x, y, z);
          _entryBuckets[at] = bucket;
          // Two of the entry's cells in one bucket (hashed only): it stands there once.
          if (_dense || std::find(_entryBuckets.begin() + static_cast<std::ptrdiff_t>(first),
                        _entryBuckets.begin() + static_cast<std::ptrdiff_t>(at),
                        bucket) == _entryBuckets.begin() + static_cast<std::ptrdiff_t>(at)) {
            ++_bucketStart[bucket + 1];
            ++memberCount;
          }
          ++at;
        }
      }
    }
  }
  for (std::size_t bucket = 0; bucket < buckets; ++bucket) _bucketStart[bucket + 1] += _bucketStart[bucket];
  // Each bucket lists its other members, then its seekers, both in entry order; a seeker
  // remembers where it stands in each of its buckets, so that it passes over the seekers before
  // it without looking at them.
  _bucketFill.assign(_bucketStart.begin(), _bucketStart.end() - 1);
  _members.resize(memberCount);
  _memberAt.resize(cellEntries);
  for (bool seekers : {false, true}) {
    for (std::size_t i = 0; i < count; ++i) {
      const CellRange& range = _ranges[i];
      if (range.firstCell < 0 || entries[i].seeks != seekers) continue;
      const std::size_t first = static_cast<std::size_t>(range.firstCell);
      const std::size_t cells = static_cast<std::size_t>(range.high[0] - range.low[0] + 1) *
                                static_cast<std::size_t>(range.high[1] - range.low[1] + 1) *
                                static_cast<std::size_t>(range.high[2] - range.low[2] + 1);
      for (std::size_t c = first; c < first + cells; ++c) {
        std::uint32_t bucket = _entryBuckets[c];
        std::int32_t& fill = _bucketFill[bucket];
        // Already placed through an earlier cell of this entry.
        if (!_dense && fill > _bucketStart[bucket] && _members[static_cast<std::size_t>(fill - 1)] == static_cast<int>(i)) {
          _memberAt[c] = fill - 1;
          continue;
        }
        _memberAt[c] = fill;
        _members[static_cast<std::size_t>(fill++)] = static_cast<int>(i);
      }
    }
    if (!seekers) _othersEnd.assign(_bucketFill.begin(), _bucketFill.end());
  }
}

void BroadPhase::Report(int seeker, int other, std::vector<std::pair<int, int>>& pairs) {
  if (other > seeker) {
    pairs.emplace_back(seeker, other);
  } else {
    _lowerPairs.emplace_back(other, seeker);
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
    Report(seeker, other, pairs);
  };
  for (std::int32_t z = range.low[2]; z <= range.high[2]; ++z) {
    for (std::int32_t y = range.low[1]; y <= range.high[1]; ++y) {
      for (std::int32_t x = range.low[0]; x <= range.high[0]; ++x) {
        const std::size_t bucket = _entryBuckets[at];
        for (std::int32_t m = _bucketStart[bucket]; m < _othersEnd[bucket]; ++m) visit(m, x, y, z);
        // Seekers listed before this one report the pair themselves.
        for (std::int32_t m = _memberAt[at] + 1; m < _bucketStart[bucket + 1]; ++m) visit(m, x, y, z);
        ++at;
      }
    }
  }
  for (int other : _large) {
    const Entry& entry = entries[static_cast<std::size_t>(other)];
    if ((entry.seeks && other < seeker) || !Touch(self, entry)) continue;
    Report(seeker, other, pairs);
  }
}

void BroadPhase::PairsOfLargeSeeker(const std::vector<Entry>& entries, int seeker,
                                    std::vector<std::pair<int, int>>& pairs) {
  const Entry& self = entries[static_cast<std::size_t>(seeker)];
  for (int other = 0; other < static_cast<int>(entries.size()); ++other) {
    const Entry& entry = entries[static_cast<std::size_t>(other)];
    if (other == seeker || (entry.seeks && other < seeker) || !Touch(self, entry)) continue;
    Report(seeker, other, pairs);
  }
}

}  // namespace engine
