/*
 * Holds two process-wide statics: the row types by name, and the stored sheets in a vector whose
 * order drives ResolveAll. Lookups by type scan that vector.
 */
#include "game/config/SheetStore.h"

#include <unordered_map>

namespace brelmoss::sheets {
namespace {

struct StoredSheet {
  // Points to the entry given to Put, which must outlive the stored sheet. Registry entries do:
  // unordered_map keeps their addresses on rehash, and nothing here erases them.
  const RowTypeEntry* type;
  std::shared_ptr<void> table;
  RawReferences references;
};

std::unordered_map<std::string, RowTypeEntry>& Registry() {
  static std::unordered_map<std::string, RowTypeEntry> registry;
  return registry;
}

std::vector<StoredSheet>& Stored() {
  static std::vector<StoredSheet> stored;
  return stored;
}

StoredSheet* FindStored(std::type_index type) {
  for (StoredSheet& sheet : Stored()) {
    if (sheet.type->type == type) return &sheet;
  }
  return nullptr;
}

}  // namespace

void SheetStore::Register(RowTypeEntry entry) {
  std::string name = entry.name;
  Registry().emplace(std::move(name), std::move(entry));
}

const RowTypeEntry* SheetStore::FindRowType(const std::string& name) {
  auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : &found->second;
}

std::shared_ptr<void> SheetStore::Find(std::type_index type) {
  StoredSheet* sheet = FindStored(type);
  return sheet ? sheet->table : nullptr;
}

void SheetStore::Put(const RowTypeEntry& type, std::shared_ptr<void> table, RawReferences references) {
  StoredSheet* sheet = FindStored(type.type);
  if (!sheet) {
    Stored().push_back({&type, std::move(table), std::move(references)});
    return;
  }
  sheet->table = std::move(table);
  // Cells merge by column and row id: a new one overwrites its match, and the rest of the earlier
  // files' cells stay.
  for (auto& [key, cell] : references) sheet->references[key] = std::move(cell);
}

bool SheetStore::ResolveAll(std::string& error) {
  for (StoredSheet& sheet : Stored()) {
    // Stops at the first failure, leaving the sheets after it untouched by this pass.
    if (!sheet.type->resolve(sheet.table, sheet.references, error)) return false;
  }
  return true;
}

void SheetStore::Clear() { Stored().clear(); }

}  // namespace brelmoss::sheets
