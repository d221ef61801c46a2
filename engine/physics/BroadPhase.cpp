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
constexpr double kCellsPerEntry = 1.0;
// An axis the grid entries span in fewer cells than this (a flat board seen along its height)
// is one cell deep.
constexpr double kFlatCells = 4.0;
// The grid is indexed directly while its cells are no more than this many per entry; above that,
// it hashes the cells in use.
constexpr double kDenseCellsPerEntry = 8.0;
// A dense grid has this many spare cells beyond the centres on each side of an axis that is not
// flat, so that the cells of one call serve the next ones while the boxes move a little.
constexpr double kRoomCells = 2.0;
// The cells of one call serve the next while a new choice would be within this factor of them,
// up to this many calls in a row.
constexpr double kKeptCellDrift = 1.25;
constexpr int kMostKeptCalls = 30;
// Up to this many large entries are tried against each other directly.
constexpr std::size_t kFewLarge = 32;
// A stretch of members up to this long is tested in two steps of four, whatever its length.
constexpr std::int32_t kShortStretch = 8;
constexpr std::uint64_t kEmptyKey = ~std::uint64_t{0};
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Written so that a box with a coordinate that is not a number touches nothing.
bool Touch(const BroadPhase::Entry& a, const BroadPhase::Entry& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
         b.min.z <= a.max.z;
}

// The pairs kept: touching, one of the two a seeker.
bool Partners(const BroadPhase::Entry& a, const BroadPhase::Entry& b) { return (a.seeks || b.seeks) && Touch(a, b); }

double Centre(const BroadPhase::Entry& entry, int axis) {
  return (static_cast<double>(entry.min[axis]) + static_cast<double>(entry.max[axis])) * 0.5;
}

// The widest side of a box; endless for one that reaches out of every bound or is not a number.
float WidestOf(const BroadPhase::Entry& entry) {
  const Vector3 size = entry.max - entry.min;
  const bool finite = std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(size.z);
  return finite ? std::max({size.x, size.y, size.z, 0.0f}) : kInfinity;
}

std::size_t ExponentOf(float size) {
  // The sign bit is off (or the size is -0).
  return (std::bit_cast<std::uint32_t>(size) >> 23) & 0xFF;
}

// How many boxes have each binary exponent of size. Counted in two halves: most sizes share one
// exponent, and the halves' counts go up side by side rather than one after the other.
struct SizeCounts {
  static constexpr std::size_t kExponents = 256;
  std::uint32_t counts[2][kExponents] = {};

  void Add(std::size_t i, float size) { ++counts[i & 1][ExponentOf(size)]; }

  // The grid's limit among `sizes`: the smallest exponent that, with all below it, covers the
  // grid's share, and the largest size of that exponent. Linear, and within twice the size at that
  // share. False when no box is fit for the grid.
  bool Limit(const std::vector<float>& sizes, float& limit) const {
    const auto share = static_cast<std::size_t>(std::ceil(static_cast<double>(sizes.size()) * kGridShare));
    std::size_t covered = 0;
    std::size_t exponent = 0;
    while ((covered += counts[0][exponent] + counts[1][exponent]) < share) ++exponent;
    if (exponent == ExponentOf(kInfinity)) {
      // More than a quarter of the boxes reach out of every bound: the grid takes all the others.
      do {
        if (exponent == 0) return false;
        --exponent;
      } while (counts[0][exponent] + counts[1][exponent] == 0);
    }
    limit = 0.0f;
    for (float size : sizes) limit = ExponentOf(size) == exponent ? std::max(limit, size) : limit;
    return true;
  }
};

// The cell size for grid entries no larger than `limit` whose centres span from `low` to `high`,
// and which axes they hardly span (`flat`).
double CellFor(float limit, const double low[3], const double high[3], std::size_t gridCount, bool flat[3]) {
  double cell = static_cast<double>(limit) * kCellMargin;
  double widest = 0.0;
  double volume = 1.0;
  int spread = 0;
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
    double sparse = std::pow(volume / (kCellsPerEntry * static_cast<double>(gridCount)), 1.0 / spread);
    // Points only: cells as the crowding makes them.
    cell = cell > 0.0 ? std::max(cell, std::min(cell * kMaxCellGrowth, sparse)) : sparse;
  }
  // Far-flung entries: keep the coordinates within their bits.
  cell = std::max(cell, widest / static_cast<double>(kMaxCell));
  return cell > 0.0 ? cell : 1.0;
}

// Each value plus all those before it, four at a time where the processor has the instructions.
void RunningSum(std::int32_t* values, std::size_t count) {
  std::size_t i = 0;
#if defined(__SSE2__)
  __m128i carry = _mm_setzero_si128();
  for (; i + 4 <= count; i += 4) {
    __m128i sum = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + i));
    sum = _mm_add_epi32(sum, _mm_slli_si128(sum, 4));
    sum = _mm_add_epi32(sum, _mm_slli_si128(sum, 8));
    sum = _mm_add_epi32(sum, carry);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(values + i), sum);
    carry = _mm_shuffle_epi32(sum, _MM_SHUFFLE(3, 3, 3, 3));
  }
#endif
  for (i = std::max<std::size_t>(i, 1); i < count; ++i) values[i] += values[i - 1];
}

using Pair = std::pair<int, int>;

// Tests a box against members four at a time where the processor has the instructions for it,
// one at a time elsewhere; the same test either way, and no branch on what it meets. The box is
// tried along the first kAxes of the lists given.
template <int kAxes, bool kAllSeek>
class Probe {
 public:
  Probe(const float* const* mins, const float* const* maxes, const std::int32_t* seeks, const float* low,
        const float* high, bool boxSeeks)
      : _seeks(seeks) {
    for (int axis = 0; axis < kAxes; ++axis) {
      _mins[axis] = mins[axis];
      _maxes[axis] = maxes[axis];
#if defined(__SSE2__)
      _low[axis] = _mm_set1_ps(low[axis]);
      _high[axis] = _mm_set1_ps(high[axis]);
#else
      _low[axis] = low[axis];
      _high[axis] = high[axis];
#endif
    }
#if defined(__SSE2__)
    _boxSeeks = _mm_set1_epi32(boxSeeks ? -1 : 0);
#else
    _boxSeeks = boxSeeks;
#endif
  }

  // The members i to i + 3 that pair with the box, as bits.
  unsigned LanesAt(std::size_t i) const {
#if defined(__SSE2__)
    __m128 touch = _mm_cmple_ps(_low[0], _mm_loadu_ps(_maxes[0] + i));
    touch = _mm_and_ps(touch, _mm_cmple_ps(_mm_loadu_ps(_mins[0] + i), _high[0]));
    for (int axis = 1; axis < kAxes; ++axis) {
      touch = _mm_and_ps(touch, _mm_cmple_ps(_low[axis], _mm_loadu_ps(_maxes[axis] + i)));
      touch = _mm_and_ps(touch, _mm_cmple_ps(_mm_loadu_ps(_mins[axis] + i), _high[axis]));
    }
    if (!kAllSeek) {
      const __m128i seeking = _mm_or_si128(_boxSeeks, _mm_loadu_si128(reinterpret_cast<const __m128i*>(_seeks + i)));
      touch = _mm_and_ps(touch, _mm_castsi128_ps(seeking));
    }
    return static_cast<unsigned>(_mm_movemask_ps(touch));
#else
    unsigned lanes = 0;
    for (std::size_t lane = 0; lane < 4; ++lane) {
      bool take = kAllSeek || _boxSeeks || _seeks[i + lane] != 0;
      for (int axis = 0; axis < kAxes; ++axis) {
        take = take & (_low[axis] <= _maxes[axis][i + lane]) & (_mins[axis][i + lane] <= _high[axis]);
      }
      lanes |= (take ? 1u : 0u) << lane;
    }
    return lanes;
#endif
  }

 private:
  const float* _mins[kAxes];
  const float* _maxes[kAxes];
  const std::int32_t* _seeks;
#if defined(__SSE2__)
  __m128 _low[kAxes];
  __m128 _high[kAxes];
  __m128i _boxSeeks;
#else
  float _low[kAxes];
  float _high[kAxes];
  bool _boxSeeks;
#endif
};

// Writes to `out` the pairs of entry `self` with the members in the stretches [begins[k],
// ends[k]) that the probe meets, `self` first whatever the order (the sort puts the lower first),
// and returns their count. It writes up to a short stretch past that.
template <class ProbeType>
std::size_t Emit(const ProbeType& probe, const std::int32_t* index, int self, const std::int32_t* begins,
                 const std::int32_t* ends, std::size_t stretches, Pair* out) {
  std::size_t used = 0;
  // Each lane written, the count moved on by the kept ones: a kept lane is never overwritten.
#if defined(__SSE2__)
  const __m128i selves = _mm_set1_epi32(self);
  auto keep = [&](std::size_t i, unsigned lanes, int count) {
    for (int k = 0; k < count; k += 4) {
      const __m128i others = _mm_loadu_si128(reinterpret_cast<const __m128i*>(index + i + static_cast<std::size_t>(k)));
      const __m128i low = _mm_unpacklo_epi32(selves, others);
      const __m128i high = _mm_unpackhi_epi32(selves, others);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + used), low);
      used += (lanes >> k) & 1u;
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + used), _mm_unpackhi_epi64(low, low));
      used += (lanes >> (k + 1)) & 1u;
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + used), high);
      used += (lanes >> (k + 2)) & 1u;
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + used), _mm_unpackhi_epi64(high, high));
      used += (lanes >> (k + 3)) & 1u;
    }
  };
#else
  auto keep = [&](std::size_t i, unsigned lanes, int count) {
    for (int lane = 0; lane < count; ++lane) {
      out[used] = {self, index[i + static_cast<std::size_t>(lane)]};
      used += (lanes >> lane) & 1u;
    }
  };
#endif
  for (std::size_t stretch = 0; stretch < stretches; ++stretch) {
    const auto i = static_cast<std::size_t>(begins[stretch]);
    const std::int32_t count = ends[stretch] - begins[stretch];
    // Nearly every stretch is short: a fixed count of steps, so the loop costs no mispredicted
    // branch.
    if (count <= 4) {
      keep(i, probe.LanesAt(i) & ((1u << count) - 1u), 4);
      continue;
    }
    if (count <= kShortStretch) {
      keep(i, (probe.LanesAt(i) | probe.LanesAt(i + 4) << 4) & ((1u << count) - 1u), kShortStretch);
      continue;
    }
    for (std::int32_t k = 0; k < count; k += 4) {
      unsigned lanes = probe.LanesAt(i + static_cast<std::size_t>(k));
      if (count - k < 4) lanes &= (1u << (count - k)) - 1u;
      keep(i + static_cast<std::size_t>(k), lanes, 4);
    }
  }
  return used;
}

}  // namespace

void BroadPhase::Members::Resize(std::size_t count) {
  // Room for the short stretch read from the last member on.
  const std::size_t padded = count + kShortStretch - 1;
  for (int axis = 0; axis < 3; ++axis) {
    min[axis].resize(padded);
    max[axis].resize(padded);
  }
  index.resize(padded);
  seeks.resize(padded);
  slot.resize(count);
  cell.resize(3 * count);
}

BroadPhase::BroadPhase() = default;
BroadPhase::~BroadPhase() = default;

void BroadPhase::FindPairs(const std::vector<Entry>& entries, std::vector<Pair>& pairs) {
  // The sort overwrites what `pairs` held: it is resized, not cleared and then filled twice.
  if (entries.size() < 2) {
    pairs.clear();
    return;
  }
  if (!KeepCells(entries)) {
    if (!ChooseCells(entries)) {
      // Every box reaches out of all bounds: each pair is tried.
      pairs.clear();
      for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        for (int j = i + 1; j < static_cast<int>(entries.size()); ++j) {
          if (Partners(entries[static_cast<std::size_t>(i)], entries[static_cast<std::size_t>(j)])) {
            pairs.emplace_back(i, j);
          }
        }
      }
      return;
    }
    LayOut();
    Bucket(entries);
  }
  Fill(entries);
  _foundCount = 0;
  PairsOfGrid();
  for (int large : _large) PairsOfLarge(entries, large);
  PairsAmongLarge(entries);
  Sort(entries.size(), pairs);
}

bool BroadPhase::ChooseCells(const std::vector<Entry>& entries) {
  const std::size_t count = entries.size();
  SizeCounts sizes;
  _sizes.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    _sizes[i] = WidestOf(entries[i]);
    sizes.Add(i, _sizes[i]);
  }
  float limit = 0.0f;
  if (!sizes.Limit(_sizes, limit)) return false;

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

  bool flat[3];
  const double cell = CellFor(limit, low, high, _grid.size(), flat);
  if (!_large.empty() && cell > static_cast<double>(limit) * kCellMargin) AdmitLarge(entries, cell, low, high);
  _cell = cell;
  _reach = cell * 0.5;
  for (int axis = 0; axis < 3; ++axis) {
    _origin[axis] = low[axis];
    _highest[axis] = high[axis];
    _inverseCellSize[axis] = flat[axis] ? 0.0 : 1.0 / cell;
  }
  return true;
}

// The cells of the last call serve again while they suit the boxes about as well as a new choice
// would: no more large entries, the same flat axes, a cell size near the one the sizes would
// choose and every grid centre inside the dense grid. Then one pass sizes the boxes, parts grid
// and large entries (the grid takes every box the cells hold) and counts the members of each cell.
// The whole choice is made again now and then all the same.
bool BroadPhase::KeepCells(const std::vector<Entry>& entries) {
  if (!_keepable || _keptCalls >= kMostKeptCalls) return false;
  _keepable = false;
  const std::size_t count = entries.size();
  _sizes.resize(count);
  _grid.resize(count);
  _slots.resize(count);
  _large.clear();
  _cellStart.assign(static_cast<std::size_t>(_slotCount) + 2, 0);
  // Held apart from the members, which the loop's writes could otherwise be taken to change.
  const double cell = _cell;
  double origin[3];
  double inverse[3];
  double dims[3];
  std::int64_t firsts[3];
  std::int64_t strides[3];
  for (int axis = 0; axis < 3; ++axis) {
    origin[axis] = _origin[axis];
    inverse[axis] = _inverseCellSize[axis];
    dims[axis] = static_cast<double>(_dims[axis]);
    strides[axis] = _strides[axis];
    // Past the ring of empty cells.
    firsts[axis] = inverse[axis] > 0.0 ? strides[axis] : 0;
  }
  float* widths = _sizes.data();
  int* grid = _grid.data();
  std::int32_t* slots = _slots.data();
  std::int32_t* counts = _cellStart.data() + 2;
  std::size_t gridCount = 0;
  SizeCounts sizes;
  constexpr double kEndless = std::numeric_limits<double>::infinity();
  double low[3] = {kEndless, kEndless, kEndless};
  double high[3] = {-kEndless, -kEndless, -kEndless};
  for (std::size_t i = 0; i < count; ++i) {
    const Entry& entry = entries[i];
    const float widest = WidestOf(entry);
    widths[i] = widest;
    sizes.Add(i, widest);
    if (!(static_cast<double>(widest) * kCellMargin <= cell)) {
      _large.push_back(static_cast<int>(i));
      continue;
    }
    std::int64_t slot = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const double centre = Centre(entry, axis);
      low[axis] = std::min(low[axis], centre);
      high[axis] = std::max(high[axis], centre);
      const double at = (centre - origin[axis]) * inverse[axis];
      if (!(at >= 0.0 && at < dims[axis])) return false;
      slot += static_cast<std::int64_t>(at) * strides[axis] + firsts[axis];
    }
    grid[gridCount] = static_cast<int>(i);
    slots[gridCount] = static_cast<std::int32_t>(slot);
    ++counts[slot];
    ++gridCount;
  }
  _grid.resize(gridCount);
  _slots.resize(gridCount);
  float limit = 0.0f;
  if (gridCount == 0 || !sizes.Limit(_sizes, limit)) return false;
  // Boxes that grew past the cells are large now: no more of them than a new choice would leave.
  if (static_cast<double>(_large.size()) > static_cast<double>(count) * (1.0 - kGridShare)) return false;
  bool flat[3];
  const double chosen = CellFor(limit, low, high, gridCount, flat);
  for (int axis = 0; axis < 3; ++axis) {
    if (flat[axis] != (_inverseCellSize[axis] == 0.0)) return false;
  }
  if (chosen > cell * kKeptCellDrift || chosen * kKeptCellDrift < cell) return false;
  if (static_cast<double>(_slotCount) > DenseLimit(gridCount)) return false;
  _keepable = true;
  ++_keptCalls;
  return true;
}

// The cells that crowding grew hold, as they are, the large entries that fit them: the grid
// takes those, in entry order, and the bounds of the centres grow to theirs. A centre past the
// coordinates' bits shares the last cell, which keeps touching entries in neighbouring cells.
void BroadPhase::AdmitLarge(const std::vector<Entry>& entries, double cell, double low[3], double high[3]) {
  _admitted.clear();
  std::size_t kept = 0;
  std::size_t next = 0;
  for (int large : _large) {
    const auto i = static_cast<std::size_t>(large);
    if (!(static_cast<double>(_sizes[i]) * kCellMargin <= cell)) {
      _large[kept++] = large;
      continue;
    }
    for (; next < _grid.size() && _grid[next] < large; ++next) _admitted.push_back(_grid[next]);
    _admitted.push_back(large);
    for (int axis = 0; axis < 3; ++axis) {
      double centre = Centre(entries[i], axis);
      low[axis] = std::min(low[axis], centre);
      high[axis] = std::max(high[axis], centre);
    }
  }
  _admitted.insert(_admitted.end(), _grid.begin() + static_cast<std::ptrdiff_t>(next), _grid.end());
  _large.resize(kept);
  _grid.swap(_admitted);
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

double BroadPhase::DenseLimit(std::size_t gridCount) {
  return std::max(64.0, kDenseCellsPerEntry * static_cast<double>(gridCount));
}

void BroadPhase::LayOut() {
  const std::size_t gridCount = _grid.size();
  // The cell of a centre grows with the centre: the highest centre holds the highest cell.
  // Dense, the grid has room for the centres to move in, where that keeps it dense.
  std::int64_t ring[3];
  const double lowest[3] = {_origin[0], _origin[1], _origin[2]};
  const double highest[3] = {_highest[0], _highest[1], _highest[2]};
  double cellsInAll = 1.0;
  for (int room : {1, 0}) {
    const double spare = kRoomCells * _cell * room;
    cellsInAll = 1.0;
    for (int axis = 0; axis < 3; ++axis) {
      ring[axis] = _inverseCellSize[axis] > 0.0 ? 1 : 0;
      _origin[axis] = ring[axis] > 0 ? lowest[axis] - spare : lowest[axis];
      _highest[axis] = ring[axis] > 0 ? highest[axis] + spare : highest[axis];
      _dims[axis] = CellOf(_highest[axis], axis) + 1;
      cellsInAll *= static_cast<double>(_dims[axis] + 2 * ring[axis]);
    }
    _dense = cellsInAll <= DenseLimit(gridCount);
    if (_dense) break;
  }
  _keepable = _dense;
  _keptCalls = 0;
  _slotCount = _dense ? static_cast<std::int32_t>(cellsInAll) : 0;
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
  _along = along;
  _neighbours.clear();
  _steps.clear();
  // Listed in order, the last axis first; only those past the cell itself are kept.
  bool past = false;
  for (int z = -1; z <= 1; ++z) {
    for (int y = -1; y <= 1; ++y) {
      for (int x = -1; x <= 1; ++x) {
        const int step[3] = {x, y, z};
        if (x == 0 && y == 0 && z == 0) {
          past = true;
          continue;
        }
        bool skipped = !past;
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
}

// Counted two places up and filled one place up, the starts end up where they belong: a slot's
// members run from its start to the next one's.
void BroadPhase::Bucket(const std::vector<Entry>& entries) {
  const std::size_t gridCount = _grid.size();
  _slots.resize(gridCount);
  if (_dense) {
    _cellStart.assign(static_cast<std::size_t>(_slotCount) + 2, 0);
    for (std::size_t k = 0; k < gridCount; ++k) {
      const Entry& entry = entries[static_cast<std::size_t>(_grid[k])];
      std::int64_t slot = 0;
      for (int axis = 0; axis < 3; ++axis) {
        if (_inverseCellSize[axis] == 0.0) continue;
        slot += (CellOf(Centre(entry, axis), axis) + 1) * _strides[axis];
      }
      _slots[k] = static_cast<std::int32_t>(slot);
      ++_cellStart[static_cast<std::size_t>(slot) + 2];
    }
    return;
  }
  std::size_t capacity = 64;
  while (capacity < gridCount * 2) capacity *= 2;
  _keys.assign(capacity, kEmptyKey);
  _slotOfKey.resize(capacity);
  _slotCount = 0;
  _cells.resize(gridCount * 3);
  for (std::size_t k = 0; k < gridCount; ++k) {
    std::int32_t* cell = &_cells[3 * k];
    for (int axis = 0; axis < 3; ++axis) {
      cell[axis] = CellOf(Centre(entries[static_cast<std::size_t>(_grid[k])], axis), axis);
    }
    _slots[k] = Slot(cell, true);
  }
  _cellStart.assign(static_cast<std::size_t>(_slotCount) + 2, 0);
  for (std::int32_t slot : _slots) ++_cellStart[static_cast<std::size_t>(slot) + 2];
}

void BroadPhase::Fill(const std::vector<Entry>& entries) {
  const std::size_t gridCount = _grid.size();
  RunningSum(_cellStart.data(), _cellStart.size());
  // An axis along which every grid entry covers one point (the height of a flat board) needs no
  // test between grid entries: it is tried last and left out. Nor does the seeking, when all seek.
  float lowTop[3] = {-kInfinity, -kInfinity, -kInfinity};
  float highBottom[3] = {kInfinity, kInfinity, kInfinity};
  bool allSeek = true;
  _members.Resize(gridCount);
  for (std::size_t k = 0; k < gridCount; ++k) {
    const Entry& entry = entries[static_cast<std::size_t>(_grid[k])];
    const auto at = static_cast<std::size_t>(_cellStart[static_cast<std::size_t>(_slots[k]) + 1]++);
    const float low[3] = {entry.min.x, entry.min.y, entry.min.z};
    const float high[3] = {entry.max.x, entry.max.y, entry.max.z};
    for (int axis = 0; axis < 3; ++axis) {
      _members.min[axis][at] = low[axis];
      _members.max[axis][at] = high[axis];
      lowTop[axis] = std::max(lowTop[axis], low[axis]);
      highBottom[axis] = std::min(highBottom[axis], high[axis]);
    }
    _members.index[at] = _grid[k];
    _members.seeks[at] = entry.seeks ? -1 : 0;
    _members.slot[at] = _slots[k];
    allSeek = allSeek && entry.seeks;
    if (!_dense) std::copy_n(&_cells[3 * k], 3, &_members.cell[3 * at]);
  }
  _allSeek = allSeek;
  _sharedAxis = false;
  for (int axis = 0; axis < 3; ++axis) _axisOf[axis] = axis;
  for (int axis = 0; axis < 3 && !_sharedAxis; ++axis) {
    if (!(lowTop[axis] <= highBottom[axis])) continue;
    _sharedAxis = true;
    std::swap(_axisOf[axis], _axisOf[2]);
  }
}

BroadPhase::Pair* BroadPhase::FoundEnd(std::size_t more) {
  const std::size_t needed = _foundCount + more + kShortStretch;
  if (_found.size() < needed) _found.resize(2 * needed);
  return _found.data() + _foundCount;
}

void BroadPhase::PairsOfGrid() {
  if (_sharedAxis) {
    _allSeek ? PairsOfGridWith<2, true>() : PairsOfGridWith<2, false>();
  } else {
    _allSeek ? PairsOfGridWith<3, true>() : PairsOfGridWith<3, false>();
  }
}

// Each pair of grid entries is tried once: an entry looks through the rest of its own cell and
// the neighbouring cells that come after it.
template <int kAxes, bool kAllSeek>
void BroadPhase::PairsOfGridWith() {
  const std::size_t gridCount = _grid.size();
  const std::int32_t* starts = _cellStart.data();
  const float* mins[kAxes];
  const float* maxes[kAxes];
  for (int axis = 0; axis < kAxes; ++axis) {
    mins[axis] = _members.min[_axisOf[axis]].data();
    maxes[axis] = _members.max[_axisOf[axis]].data();
  }
  const std::int32_t* seeks = _members.seeks.data();
  const std::int32_t* index = _members.index.data();
  for (std::size_t at = 0; at < gridCount; ++at) {
    // The stretches of members to look through: rows when dense, cells when hashed.
    std::int32_t begins[14];
    std::int32_t ends[14];
    std::size_t stretches = 1;
    const std::int32_t slot = _members.slot[at];
    begins[0] = static_cast<std::int32_t>(at) + 1;
    if (_dense) {
      ends[0] = starts[slot + _rowReach + 1];
      for (std::int64_t offset : _neighbours) {
        const std::int64_t middle = slot + offset;
        begins[stretches] = starts[middle - _rowReach];
        ends[stretches] = starts[middle + _rowReach + 1];
        ++stretches;
      }
    } else {
      ends[0] = starts[slot + 1];
      const std::int32_t* cellAt = &_members.cell[3 * at];
      for (const auto& step : _steps) {
        const std::int32_t cell[3] = {cellAt[0] + step[0], cellAt[1] + step[1], cellAt[2] + step[2]};
        if (std::min({cell[0], cell[1], cell[2]}) < 0 || std::max({cell[0], cell[1], cell[2]}) > kMaxCell) continue;
        const std::int32_t other = Slot(cell, false);
        if (other < 0) continue;
        begins[stretches] = starts[other];
        ends[stretches] = starts[other + 1];
        ++stretches;
      }
    }
    std::size_t most = 0;
    for (std::size_t stretch = 0; stretch < stretches; ++stretch) {
      most += static_cast<std::size_t>(ends[stretch] - begins[stretch]);
    }
    Pair* out = FoundEnd(most);
    float low[kAxes];
    float high[kAxes];
    for (int axis = 0; axis < kAxes; ++axis) {
      low[axis] = mins[axis][at];
      high[axis] = maxes[axis][at];
    }
    const Probe<kAxes, kAllSeek> probe(mins, maxes, seeks, low, high, seeks[at] != 0);
    _foundCount += Emit(probe, index, index[at], begins, ends, stretches, out);
  }
}

// The pairs found, sorted: placed by their second entry and then, keeping that order, by their
// first, each time counted first (both counts in one pass) to know where each one goes.
void BroadPhase::Sort(std::size_t count, std::vector<Pair>& pairs) {
  _places.assign(2 * (count + 1), 0);
  std::int32_t* byFirst = _places.data();
  std::int32_t* bySecond = byFirst + count + 1;
  for (std::size_t k = 0; k < _foundCount; ++k) {
    // The lower index first, without a branch (indexes are not negative: no overflow).
    Pair& pair = _found[k];
    const int below = (pair.second - pair.first) & ((pair.second - pair.first) >> 31);
    pair = {pair.first + below, pair.second - below};
    ++byFirst[pair.first + 1];
    ++bySecond[pair.second + 1];
  }
  RunningSum(byFirst, count + 1);
  RunningSum(bySecond, count + 1);
  _sorting.resize(_foundCount);
  for (std::size_t k = 0; k < _foundCount; ++k)
    _sorting[static_cast<std::size_t>(bySecond[_found[k].second]++)] = _found[k];
  pairs.resize(_foundCount);
  for (const Pair& pair : _sorting) pairs[static_cast<std::size_t>(byFirst[pair.first]++)] = pair;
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
  const float* mins[3];
  const float* maxes[3];
  for (int axis = 0; axis < 3; ++axis) {
    mins[axis] = _members.min[axis].data();
    maxes[axis] = _members.max[axis].data();
  }
  const float boxLow[3] = {self.min.x, self.min.y, self.min.z};
  const float boxHigh[3] = {self.max.x, self.max.y, self.max.z};
  const std::int32_t* seeks = _members.seeks.data();
  const std::int32_t* index = _members.index.data();
  // Each grid entry is met at most once.
  Pair* out = FoundEnd(_grid.size());
  std::size_t used = 0;
  auto scan = [&](const auto& probe) {
    if (everything || cells > static_cast<double>(_grid.size())) {
      const std::int32_t all[2] = {0, static_cast<std::int32_t>(_grid.size())};
      used = Emit(probe, index, large, &all[0], &all[1], 1, out);
      return;
    }
    // Dense, the cells along the first axis that is not flat lie side by side: one stretch a row.
    std::int32_t top[3] = {high[0], high[1], high[2]};
    std::int32_t across = 0;
    if (_rowReach > 0) {
      across = high[_along] - low[_along];
      top[_along] = low[_along];
    }
    std::int32_t cell[3];
    for (cell[2] = low[2]; cell[2] <= top[2]; ++cell[2]) {
      for (cell[1] = low[1]; cell[1] <= top[1]; ++cell[1]) {
        for (cell[0] = low[0]; cell[0] <= top[0]; ++cell[0]) {
          const std::int32_t slot = Slot(cell, false);
          if (slot < 0) continue;
          used += Emit(probe, index, large, &_cellStart[static_cast<std::size_t>(slot)],
                       &_cellStart[static_cast<std::size_t>(slot + across) + 1], 1, out + used);
        }
      }
    }
  };
  if (_allSeek) {
    scan(Probe<3, true>(mins, maxes, seeks, boxLow, boxHigh, self.seeks));
  } else {
    scan(Probe<3, false>(mins, maxes, seeks, boxLow, boxHigh, self.seeks));
  }
  _foundCount += used;
}

void BroadPhase::PairsAmongLarge(const std::vector<Entry>& entries) {
  if (_large.size() <= kFewLarge) {
    for (std::size_t a = 0; a < _large.size(); ++a) {
      const Entry& first = entries[static_cast<std::size_t>(_large[a])];
      for (std::size_t b = a + 1; b < _large.size(); ++b) {
        if (!Partners(first, entries[static_cast<std::size_t>(_large[b])])) continue;
        *FoundEnd(1) = {_large[a], _large[b]};
        ++_foundCount;
      }
    }
    return;
  }
  // Fewer than the entries, so this ends.
  _largeEntries.clear();
  for (int large : _large) _largeEntries.push_back(entries[static_cast<std::size_t>(large)]);
  if (!_largePhase) _largePhase = std::make_unique<BroadPhase>();
  _largePhase->FindPairs(_largeEntries, _largeAmong);
  Pair* out = FoundEnd(_largeAmong.size());
  for (auto [a, b] : _largeAmong) {
    *out++ = {_large[static_cast<std::size_t>(a)], _large[static_cast<std::size_t>(b)]};
  }
  _foundCount += _largeAmong.size();
}

}  // namespace engine
