#pragma once

// How one row type's sheet is bound from JSON and how its reference columns are resolved. The row
// type's `Visit` drives both, so its columns are listed once.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/config/ConfigModelConstants.h"
#include "game/config/IConfigModel.h"
#include "game/config/SheetCell.h"
#include "game/config/SheetRef.h"
#include "game/config/SheetStore.h"
#include "game/config/SheetTable.h"

namespace brelmoss::sheets {

template <class T>
concept RowType = std::derived_from<T, IConfigModel> && std::default_initializable<T> && requires {
  { T::SheetName } -> std::convertible_to<const char*>;
};

template <class F>
struct IsReference : std::false_type {};
template <class U>
struct IsReference<SheetRef<U>> : std::true_type {};
template <class U>
struct IsReference<std::vector<SheetRef<U>>> : std::true_type {};

template <class F>
struct ReferenceTarget;
template <class U>
struct ReferenceTarget<SheetRef<U>> {
  using type = U;
};
template <class U>
struct ReferenceTarget<std::vector<SheetRef<U>>> {
  using type = U;
};

// The full name of a row type: "Ombrix.Data.Remote.Config.Model.RCM_" + its sheet name.
template <RowType T>
std::string RowTypeName() {
  return std::string(ConfigModelConstants::RowTypePrefix) + T::SheetName;
}

// The sheet part of messages: the part of a row type's name between its first and second "_".
std::string SheetOfRowType(std::string_view rowTypeName);

// Finds a row's cell by column name. The search starts at `hint` and wraps round; cells usually
// stand in column order, so it is short. `hint` moves past the cell found.
Json* FindCell(Json::object_t& cells, std::string_view column, std::size_t& hint);

// A designer's comment row: its id, as text, begins with the comment symbol.
bool IsCommentRow(const Json& row);

std::string UnconvertibleText(const Json& cell, std::string_view rowType, std::string_view column,
                              const std::string& rowId);
std::string MissingReferenceText(const std::string& value, std::string_view rowType, std::string_view column,
                                 const std::string& rowId);

// The stored row of type U with exactly this id, or nothing.
template <RowType U>
std::shared_ptr<const U> FindStoredRow(const std::string& id) {
  auto table = std::static_pointer_cast<const SheetTable<U>>(SheetStore::Find(typeid(U)));
  const U* row = table ? table->Find(id) : nullptr;
  return row ? std::shared_ptr<const U>(table, row) : nullptr;
}

// Binds the cells of one row to its columns, in the columns' order.
template <RowType T>
class CellBinder {
 public:
  CellBinder(Json::object_t& cells, const T& row, const std::string& rowType,
             std::vector<std::pair<const char*, Json>>& references, std::vector<std::string>& notes)
      : _cells(cells), _row(row), _rowType(rowType), _references(references), _notes(notes) {}

  template <class F>
  void operator()(const char* column, F& field) {
    Json* cell = FindCell(_cells, column, _hint);
    if (!cell) return;
    if constexpr (IsReference<F>::value) {
      // Resolved once the whole file is stored; the id is bound by now, being the first column.
      _references.emplace_back(column, std::move(*cell));
    } else if constexpr (engine::json::IsVector<F>::value) {
      F items;
      if (cell->is_array()) {
        items.reserve(cell->size());
        for (Json& element : *cell) items.push_back(Converted<typename F::value_type>(column, element));
      } else {
        items.push_back(Converted<typename F::value_type>(column, *cell));
      }
      field = std::move(items);
    } else {
      field = Converted<F>(column, *cell);
    }
  }

 private:
  template <class K>
  K Converted(const char* column, Json& cell) {
    K value{};
    if (!SheetCell::Convert(cell, value)) _notes.push_back(UnconvertibleText(cell, _rowType, column, _row.Id()));
    return value;
  }

  Json::object_t& _cells;
  const T& _row;
  const std::string& _rowType;
  std::vector<std::pair<const char*, Json>>& _references;
  std::vector<std::string>& _notes;
  std::size_t _hint = 0;
};

// Fills the reference columns of one row from the raw cells kept for it.
class ReferenceResolver {
 public:
  ReferenceResolver(const std::string& rowType, const RawReferences& references, std::string& error)
      : _rowType(rowType), _references(references), _error(error) {}

  void SetRow(const std::string& rowId) { _rowId = &rowId; }
  bool Failed() const { return _failed; }

  template <class F>
  void operator()(const char* column, F& field) {
    if constexpr (IsReference<F>::value) {
      if (_failed) return;
      auto raw = _references.find({column, *_rowId});
      if (raw == _references.end()) return;
      using Target = typename ReferenceTarget<F>::type;
      const Json& cell = raw->second;
      if constexpr (engine::json::IsVector<F>::value) {
        F rows;
        auto add = [&](const Json& element) {
          std::string id = SheetCell::Text(element);
          auto row = FindStoredRow<Target>(id);
          if (!row) return Fail(id, column);
          rows.emplace_back(row);
          return true;
        };
        if (cell.is_array()) {
          for (const Json& element : cell) {
            if (!add(element)) return;
          }
        } else if (!add(cell)) {
          return;
        }
        field = std::move(rows);
      } else {
        std::string id = SheetCell::Text(cell);
        auto row = cell.is_string() ? FindStoredRow<Target>(id) : nullptr;
        if (!row) {
          Fail(id, column);
          return;
        }
        field = F(row);
      }
    }
  }

 private:
  bool Fail(const std::string& value, const char* column) {
    _error = MissingReferenceText(value, _rowType, column, *_rowId);
    _failed = true;
    return false;
  }

  const std::string& _rowType;
  const RawReferences& _references;
  std::string& _error;
  const std::string* _rowId = nullptr;
  bool _failed = false;
};

template <RowType T>
std::shared_ptr<void> BindSheet(const std::string& sheet, Json& rows, RawReferences& references,
                                std::vector<std::string>& notes, std::string& error) {
  const std::string rowType = RowTypeName<T>();
  auto table = std::make_shared<SheetTable<T>>();
  table->Reserve(rows.size());
  std::vector<std::pair<const char*, Json>> rowReferences;
  int count = 0;
  for (Json& item : rows) {
    if (IsCommentRow(item)) continue;
    if (!item.is_object()) {
      error = " missing data in " + sheet + ", row " + std::to_string(count);
      return nullptr;
    }
    ++count;
    T row;
    rowReferences.clear();
    CellBinder<T> binder(item.template get_ref<Json::object_t&>(), row, rowType, rowReferences, notes);
    row.Visit(binder);
    if (row.Id().empty()) continue;
    if (table->Contains(row.Id())) {
      error = " duplicated item " + row.Id();
      return nullptr;
    }
    for (auto& [column, cell] : rowReferences) references[{column, row.Id()}] = std::move(cell);
    table->Add(std::move(row));
  }
  return table;
}

template <RowType T>
bool ResolveSheet(const std::shared_ptr<void>& stored, const RawReferences& references, std::string& error) {
  auto& table = *std::static_pointer_cast<SheetTable<T>>(stored);
  const std::string rowType = RowTypeName<T>();
  ReferenceResolver resolver(rowType, references, error);
  for (T& row : table) {
    resolver.SetRow(row.Id());
    row.Visit(resolver);
    if (resolver.Failed()) return false;
  }
  return true;
}

}  // namespace brelmoss::sheets
