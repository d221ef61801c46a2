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
    // Where this entry's buckets start in _entryBuckets; -1 for an entry too large for the grid.
    std::int32_t firstCell;
  };

  void ChooseCells(const std::vector<Entry>& entries);
  std::int32_t CellOf(float value, int axis) const;
  std::uint32_t BucketOf(std::int32_t x, std::int32_t y, std::int32_t z) const;
  void BuildGrid(const std::vector<Entry>& entries);
  void PairsOfGridSeeker(const std::vector<Entry>& entries, int seeker, std::vector<std::pair<int, int>>& pairs);
  void PairsOfLargeSeeker(const std::vector<Entry>& entries, int seeker, std::vector<std::pair<int, int>>& pairs);
  void Report(int seeker, int other, std::vector<std::pair<int, int>>& pairs);

  Vector3 _origin;
  // Per axis; 0 for an axis the world hardly spans, which is then one cell deep.
  float _inverseCellSize[3] = {1.0f, 1.0f, 1.0f};
  std::vector<CellRange> _ranges;
  std::vector<int> _large;
  // A compact world gives each cell its own bucket, indexed directly. Otherwise cells are hashed
  // into a table about as long as the grid entries' cells, so that building it costs the same
  // however far the entries spread; cells that share a bucket only cost a few more box tests.
  bool _dense = false;
  std::int32_t _dims[3] = {1, 1, 1};
  int _bucketBits = 0;
  // Each grid entry's cells, as buckets, x fastest.
  std::vector<std::uint32_t> _entryBuckets;
  // Per bucket: where its members start in _members (the next bucket's start ends them), and
  // where its other members end and its seekers begin. An entry stands once in each bucket it
  // reaches.
  std::vector<std::int32_t> _bucketStart;
  std::vector<std::int32_t> _othersEnd;
  std::vector<std::int32_t> _bucketFill;
  std::vector<int> _members;
  // Parallel to _entryBuckets: where the entry stands in that bucket's members.
  std::vector<std::int32_t> _memberAt;
  std::vector<float> _sizes;
  // Pairs whose first entry is not a seeker: found by the seeker, the second entry, so out of
  // order; merged in at the end.
  std::vector<std::pair<int, int>> _lowerPairs;
  std::vector<std::pair<int, int>> _merged;
};

}  // namespace engine
