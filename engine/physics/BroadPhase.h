#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Finds the pairs of boxes that touch, where at least one of the two seeks partners (a trigger,
// say, or a moving body), in time linear in the number of boxes (for boxes of similar size): a
// uniform grid as fine as the typical box, rebuilt on every call (an axis the world hardly spans,
// like the height of a flat board, is one cell deep). Boxes far larger than the cells
// are kept apart and tested against everything. Engine code; the buffers are kept between calls.
class BroadPhase {
 public:
  struct Entry {
    Vector3 min;
    Vector3 max;
    bool seeks = false;
  };

  // Every touching pair (i, j), i < j, at least one of them a seeker, sorted.
  void FindPairs(const std::vector<Entry>& entries, std::vector<std::pair<int, int>>& pairs);

 private:
  struct CellRange {
    std::int32_t low[3];
    std::int32_t high[3];
    // Where this entry's cell slots start in _entryCells; -1 for an entry too large for the grid.
    std::int32_t firstCell;
  };

  void ChooseCells(const std::vector<Entry>& entries);
  std::int32_t CellOf(float value, int axis) const;
  // The cell's slot: its index in the dense grid, or its entry in the table (added if new).
  std::int32_t Slot(std::int32_t x, std::int32_t y, std::int32_t z);
  void BuildGrid(const std::vector<Entry>& entries);
  void PairsOfGridSeeker(const std::vector<Entry>& entries, int seeker, std::vector<std::pair<int, int>>& pairs);
  void PairsOfLargeSeeker(const std::vector<Entry>& entries, int seeker, std::vector<std::pair<int, int>>& pairs);

  Vector3 _origin;
  // Per axis; 0 for an axis the world hardly spans, which is then one cell deep.
  float _inverseCellSize[3] = {1.0f, 1.0f, 1.0f};
  std::vector<CellRange> _ranges;
  std::vector<int> _large;
  // Each grid entry's cells, as table slots, x fastest.
  std::vector<std::int32_t> _entryCells;
  bool _dense = false;
  std::int32_t _dims[3] = {1, 1, 1};
  // Open-addressed table from cell key to slot, when not dense.
  std::vector<std::uint64_t> _keys;
  std::vector<std::int32_t> _slotOfKey;
  std::int32_t _slotCount = 0;
  // Per slot: where its members start in _members (the next slot's start ends them), and where
  // its other members end and its seekers begin.
  std::vector<std::int32_t> _cellStart;
  std::vector<std::int32_t> _othersEnd;
  std::vector<std::int32_t> _cellFill;
  std::vector<int> _members;
  // Parallel to _entryCells: where the entry stands in that cell's members.
  std::vector<std::int32_t> _memberAt;
  std::vector<float> _sizes;
};

}  // namespace engine
