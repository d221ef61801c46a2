/*
 * Loads the land cells and appends new ones, with no check for duplicates. Loading replaces the
 * list without marking the record dirty.
 */
#include "game/data/CellsSaveData.h"

#include <utility>

#include "game/data/SaveRecordJson.h"

namespace brelmoss {

bool CellsSaveData::OnLoad(const std::string& payload, std::string* error) {
  CellsSaveData stored;
  SaveRecordParse parse = ParseSaveRecord(payload, stored, error);
  if (parse == SaveRecordParse::Record) {
    Cells = std::move(stored.Cells);
  } else {
    Cells.clear();
  }
  return parse != SaveRecordParse::Invalid;
}

void CellsSaveData::AddCell(const CellData& cell) {
  Cells.push_back(cell);
  MarkDirty();
}

void CellsSaveData::AddCells(std::span<const CellData> cells) {
  // Marks dirty once per cell, and not at all for an empty span.
  for (const CellData& cell : cells) AddCell(cell);
}

}  // namespace brelmoss
