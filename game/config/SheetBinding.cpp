/*
 * Text and lookup helpers for the binding templates: they pick out a row's cells, skip comment
 * rows and word the conversion and reference errors.
 */
#include "game/config/SheetBinding.h"

#include <cstddef>

#include "engine/io/JsonParse.h"

namespace brelmoss::sheets {

// "Ombrix.Data.Remote.Config.Model.RCM_Shop_Items" gives "Shop"; a name without "_" gives an empty
// text.
std::string SheetOfRowType(std::string_view rowTypeName) {
  std::size_t first = rowTypeName.find('_');
  if (first == std::string_view::npos) return {};
  std::size_t second = rowTypeName.find('_', first + 1);
  return std::string(rowTypeName.substr(first + 1, second == std::string_view::npos ? second : second - first - 1));
}

// With cells id, name, price and a hint of 1, "name" is met at once and the hint becomes 2. A hint
// equal to the count wraps to 0. A miss walks all cells and leaves the hint alone.
Json* FindCell(Json::object_t& cells, std::string_view column, std::size_t& hint) {
  const std::size_t count = cells.size();
  for (std::size_t step = 0; step < count; ++step) {
    std::size_t at = (hint + step) % count;
    auto cell = cells.begin() + static_cast<std::ptrdiff_t>(at);
    if (cell->first == column) {
      hint = at + 1;
      return &cell->second;
    }
  }
  return nullptr;
}

// A row that is no object gives false, so BindSheet goes on to reject it as missing data.
bool IsCommentRow(const Json& row) {
  if (!row.is_object()) return false;
  auto id = row.find(ConfigModelConstants::IdKey);
  if (id == row.end() || !id->is_string()) return false;
  return id->get_ref<const std::string&>().starts_with(ConfigModelConstants::CommentSymbol);
}

std::string UnconvertibleText(const Json& cell, std::string_view rowType, std::string_view column,
                              const std::string& rowId) {
  return "Cannot convert " + engine::json::Excerpt(cell) +
         " in Sheet: " + SheetOfRowType(rowType) + " Column: " + std::string(column) + " Entry: " + engine::json::ExcerptText(rowId);
}

std::string MissingReferenceText(const std::string& value, std::string_view rowType, std::string_view column,
                                 const std::string& rowId) {
  return "Missing reference \"" + engine::json::ExcerptText(value) + "\" in Sheet: " + SheetOfRowType(rowType) +
         " Column: " + std::string(column) + " Entry: " + engine::json::ExcerptText(rowId);
}

}  // namespace brelmoss::sheets
