#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/data/BaseSaveData.h"

namespace brelmoss {

// Save record of the island's land cells. Nothing ever removes a saved cell. The operations mark the
// record dirty through its holder (BaseSaveData::MarkDirty).
class CellsSaveData : public BaseSaveData {
 public:
  // One land cell.
  struct CellData {
    // Board cell, 0 to 499 each way.
    int X = 0;
    int Y = 0;
    // Board cell type code: only ground (1) and the two bridges (2, 3) are ever saved.
    int CellType = 0;

    template <class V>
    void Visit(V& v) {
      v("X", X);
      v("Y", Y);
      v("CellType", CellType);
    }
  };

  std::vector<CellData> Cells;

  template <class V>
  void Visit(V& v) {
    v("Cells", Cells);
  }

  // Copies the list whole; a payload that is null or does not parse empties it.
  bool OnLoad(const std::string& payload, std::string* error = nullptr) override;

  // Appends the cell, even when the list holds that cell already.
  void AddCell(const CellData& cell);
  // AddCell for each cell, in order.
  void AddCells(std::span<const CellData> cells);
};

}  // namespace brelmoss
