#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace brelmoss::sheets {

using engine::json::Json;

// Raw cells of reference columns by (column, row id), kept until the store is emptied so that a
// later file can fill references into the sheets it brings.
using RawReferences = std::map<std::pair<std::string, std::string>, Json>;

// Binds the rows of one sheet into a new table (a SheetTable of the row type). Returns nullptr and
// sets `error` when the sheet cannot be stored; cells that do not convert add a line to `notes`.
using BindFn = std::shared_ptr<void> (*)(const std::string& sheet, Json& rows, RawReferences& references,
                                         std::vector<std::string>& notes, std::string& error);
// Fills the reference columns of a stored table; false and `error` at the first missing target.
using ResolveFn = bool (*)(const std::shared_ptr<void>& table, const RawReferences& references, std::string& error);

// One row type the parser knows, by its full name.
struct RowTypeEntry {
  std::string name;
  std::type_index type;
  BindFn bind;
  ResolveFn resolve;
};

// The process-wide sheet store and the registry of row types. Main thread only.
class SheetStore {
 public:
  // A second registration of the same name is ignored.
  static void Register(RowTypeEntry entry);
  static const RowTypeEntry* FindRowType(const std::string& name);

  // The stored table of a row type, or nullptr.
  static std::shared_ptr<void> Find(std::type_index type);
  // Stores a table under its row type, replacing one stored before; the type keeps the place where
  // it was first stored in the order of the reference pass.
  static void Put(const RowTypeEntry& type, std::shared_ptr<void> table, RawReferences references);
  // Resolves the references of every stored sheet, in the order the sheets were first stored.
  static bool ResolveAll(std::string& error);
  // Empties the store and the raw reference cells; the registry stays.
  static void Clear();
};

}  // namespace brelmoss::sheets
