#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Finds the pairs of boxes that touch, where at least one of the two seeks partners (a trigger,
// say, or a moving body), in time linear in the number of boxes (for boxes of similar size).
// Most boxes (all but the largest quarter, at most) go each into the one grid cell that holds its
// centre, the cells no smaller than the largest of them (and any larger box that cells grown for
// sparse boxes still hold), so that two of them touch only when their cells are neighbours: each
// such box looks through the rest of its own cell and the neighbouring cells that come after it,
// so that no pair is met twice, and the pairs found are sorted by counting. An axis the world
// hardly spans (the height of a flat board) is one cell deep. The larger boxes look through the
// cells they cover, and among themselves through another broad phase of their own. Engine code;
// the buffers are kept between calls, and so are the cells while the boxes still suit them (the
// boxes of one frame are mostly those of the last, moved a little): any list of entries may
// follow any other, the pairs are the same either way.
class BroadPhase {
 public:
  struct Entry {
    Vector3 min;
    Vector3 max;
    bool seeks = false;
  };

  BroadPhase();
  ~BroadPhase();

  // Every touching pair (i, j), i < j, at least one of them a seeker, sorted.
  void FindPairs(const std::vector<Entry>& entries, std::vector<std::pair<int, int>>& pairs);

 private:
  using Pair = std::pair<int, int>;
  // The grid entries as the cells list them, a list per coordinate, so that a scan of
  // neighbouring cells reads memory in order and tests several at once. Each one's index is its
  // place in the entries; a seeker's seeks has every bit set.
  struct Members {
    std::vector<float> min[3], max[3];
    std::vector<std::int32_t> index;
    std::vector<std::int32_t> seeks;
    // Its slot, and its cell (for the table only).
    std::vector<std::int32_t> slot;
    std::vector<std::int32_t> cell;

    void Resize(std::size_t count);
  };

  // Sorts the entries into grid ones and large ones, and sizes the cells. False when none is
  // fit for the grid.
  bool ChooseCells(const std::vector<Entry>& entries);
  // Does what ChooseCells, LayOut and Bucket do, with the cells of the last call, in one pass;
  // false where those no longer suit the entries.
  bool KeepCells(const std::vector<Entry>& entries);
  void AdmitLarge(const std::vector<Entry>& entries, double cell, double low[3], double high[3]);
  std::int32_t CellOf(double value, int axis) const;
  // The most cells a dense grid of `gridCount` entries may have.
  static double DenseLimit(std::size_t gridCount);
  // Sizes the grid and lists each cell's neighbours.
  void LayOut();
  // Finds each grid entry's slot and counts the members of each.
  void Bucket(const std::vector<Entry>& entries);
  // Lists the members of each cell.
  void Fill(const std::vector<Entry>& entries);
  // The slot of cell (x, y, z): its index in the dense grid, or its entry in the table (added when
  // `add`, else -1 for a cell nobody is in).
  std::int32_t Slot(const std::int32_t cell[3], bool add);
  void PairsOfGrid();
  template <int kAxes, bool kAllSeek>
  void PairsOfGridWith();
  // Room in _found for `more` pairs past those found, and a few places past that (a scan writes
  // them).
  Pair* FoundEnd(std::size_t more);
  void PairsOfLarge(const std::vector<Entry>& entries, int large);
  void PairsAmongLarge(const std::vector<Entry>& entries);
  // Sorts the pairs found into `pairs`; `count` entries in all.
  void Sort(std::size_t count, std::vector<Pair>& pairs);

  std::vector<float> _sizes;
  // In entry order: the grid entries and the large ones.
  std::vector<int> _grid;
  std::vector<int> _large;
  std::vector<int> _admitted;
  // The lowest and the highest centre of a grid entry.
  double _origin[3] = {0.0, 0.0, 0.0};
  double _highest[3] = {0.0, 0.0, 0.0};
  // The cells' size.
  double _cell = 1.0;
  // Whether the next call may try these cells again (they are dense), and how many calls in a row
  // have.
  bool _keepable = false;
  int _keptCalls = 0;
  // Per axis; 0 for an axis the world hardly spans, which is then one cell deep.
  double _inverseCellSize[3] = {1.0, 1.0, 1.0};
  // How far a grid entry reaches out of its centre, at most.
  double _reach = 0.0;
  std::int32_t _dims[3] = {1, 1, 1};
  // The dense grid has a ring of empty cells around it, so that every neighbour of a cell in use
  // is in the grid; these are its strides and the offsets of a cell's neighbours, itself included,
  // with the steps along each axis that lead to them (for the table). Where the neighbours along
  // one axis lie side by side, only the middle of each such row is listed, and _rowReach is 1.
  bool _dense = false;
  std::int64_t _rowReach = 0;
  int _along = 0;
  std::int64_t _strides[3] = {1, 1, 1};
  std::vector<std::int64_t> _neighbours;
  std::vector<std::array<std::int32_t, 3>> _steps;
  // Open-addressed table from cell key to slot, when not dense.
  std::vector<std::uint64_t> _keys;
  std::vector<std::int32_t> _slotOfKey;
  std::int32_t _slotCount = 0;
  // Per grid entry (in _grid's order), its cell (kept for the table only) and its slot; per slot,
  // where its members start in _members (the next slot's start ends them).
  std::vector<std::int32_t> _cells;
  std::vector<std::int32_t> _slots;
  std::vector<std::int32_t> _cellStart;
  Members _members;
  // The axes grid entries are tried along, in this order; the last is shared by every grid entry
  // when _sharedAxis.
  int _axisOf[3] = {0, 1, 2};
  bool _sharedAxis = false;
  bool _allSeek = false;
  // The pairs found, unsorted (the first _foundCount), the same sorted by their second entry,
  // and where those with each entry go as they are sorted.
  std::vector<Pair> _found;
  std::size_t _foundCount = 0;
  std::vector<Pair> _sorting;
  std::vector<std::int32_t> _places;
  std::vector<Entry> _largeEntries;
  std::vector<Pair> _largeAmong;
  std::unique_ptr<BroadPhase> _largePhase;
};

}  // namespace engine
