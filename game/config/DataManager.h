#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "game/config/ModelProcessor.h"

namespace brelmoss {

// Every subsystem reads the remote-configuration sheets through here.
class DataManager {
 public:
  // The stored sheet of row type T, rows in file order; nullptr while that sheet is not loaded.
  // It is the store's own table: read it, keep it as long as needed, never change it.
  template <sheets::RowType T>
  static std::shared_ptr<const SheetTable<T>> GetAll() {
    return ModelProcessor::GetConfigModel<T>();
  }

  // The row of `id` with every blank removed; nullptr, with the miss logged as an error, when the
  // sheet holds no such row or is not loaded.
  template <sheets::RowType T>
  static std::shared_ptr<const T> GetElement(std::string id) {
    id.erase(std::remove(id.begin(), id.end(), ' '), id.end());
    auto table = GetAll<T>();
    if (const T* row = table ? table->Find(id) : nullptr) return std::shared_ptr<const T>(table, row);
    engine::Debug::LogError("DATA NOT FOUND IN MODEL " + sheets::RowTypeName<T>() + " => " + id);
    return nullptr;
  }
};

}  // namespace brelmoss
