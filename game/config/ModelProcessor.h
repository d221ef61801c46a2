#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "game/config/SheetBinding.h"

namespace brelmoss {

// The sheet parser. It turns the text of one sheet file into typed rows and keeps them in the
// process-wide sheet store: one table of rows per row type. It never logs and never throws; every
// problem comes back as text from ProcessConfigModelData. Main thread only.
//
// A sheet file is a JSON array of sheets {"name": N, "structure": {...}, "items": [rows]}; the
// sheet named N binds to the row type whose full name is RowTypeName (prefix + N), each row's cells
// to the columns of the same name.
class ModelProcessor {
 public:
  // Parses one sheet file and stores each of its sheets, replacing a table stored earlier for the
  // same row type, then resolves the references of the whole store. Returns "" on success, else
  // one line per problem: first every cell that kept its column default because it did not
  // convert, then the error that stopped the file (the sheets before it stay stored; the failing
  // sheet and the rest of the file are not). `stored`, when given, is set to whether the whole file
  // was stored and resolved, so that any text returned holds only cell notes.
  static std::string ProcessConfigModelData(const std::string& text, bool* stored = nullptr);

  // Whether `text` is a sheet file at all, a JSON array as ProcessConfigModelData takes it, without
  // binding or storing anything: "" when it is, else the error ProcessConfigModelData would give.
  static std::string CheckConfigModelData(const std::string& text);

  // The stored table of row type T, rows in file order; nullptr when no sheet of T is stored.
  template <sheets::RowType T>
  static std::shared_ptr<const SheetTable<T>> GetConfigModel() {
    return std::static_pointer_cast<const SheetTable<T>>(sheets::SheetStore::Find(typeid(T)));
  }

  // Empties the store and the raw reference cells; a load starts with it.
  static void InitConfigModelData();

  // Makes a row type known under its full name. The game's six row types are known from the
  // start; a second registration does nothing.
  template <sheets::RowType T>
  static void RegisterRowType() {
    sheets::SheetStore::Register(
        {sheets::RowTypeName<T>(), typeid(T), &sheets::BindSheet<T>, &sheets::ResolveSheet<T>});
  }

 private:
  static bool ProcessConfigModelItem(const std::string& name, sheets::Json& rows, std::vector<std::string>& notes,
                                     std::string& error);
};

}  // namespace brelmoss
