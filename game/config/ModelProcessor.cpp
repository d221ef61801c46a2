/*
 * Parses the text of a sheet file, binds each sheet in it to a registered row type and puts the
 * resulting table in the shared SheetStore. ProcessConfigModelData makes sure the game's row types
 * are registered, passes the sheets one by one to ProcessConfigModelItem and resolves references
 * after the last. Cell notes gather along the way, and Report joins them with the error that ended
 * the work, if there was one.
 */
#include "game/config/ModelProcessor.h"

#include "game/config/RCM_BuildingsData.h"
#include "game/config/RCM_Chests.h"
#include "game/config/RCM_Constants.h"
#include "game/config/RCM_IslandXP.h"
#include "game/config/RCM_Rewards.h"
#include "game/config/RCM_Shop.h"

namespace brelmoss {
namespace {

using sheets::Json;

void RegisterGameRowTypes() {
  // The initialiser of a function-local static runs once, so the types are registered on the first
  // call and later calls cost only a check.
  static const bool registered = [] {
    ModelProcessor::RegisterRowType<RCM_BuildingsData>();
    ModelProcessor::RegisterRowType<RCM_Chests>();
    ModelProcessor::RegisterRowType<RCM_Constants>();
    ModelProcessor::RegisterRowType<RCM_IslandXP>();
    ModelProcessor::RegisterRowType<RCM_Rewards>();
    ModelProcessor::RegisterRowType<RCM_Shop>();
    return true;
  }();
  (void)registered;
}

std::string Report(const std::vector<std::string>& notes, const std::string& error) {
  std::string text;
  for (const std::string& note : notes) text += note + "\n";
  // Each note ends in a newline, which separates it from the error; without an error the last
  // newline is dropped. Two notes alone give two lines, two notes and an error three.
  if (error.empty() && !text.empty()) text.pop_back();
  return text + error;
}

}  // namespace

namespace {

// The file's sheets, or the error of a text that is no sheet file.
std::string ParseFile(const std::string& text, Json& file) {
  if (text.empty()) return "No data to process";
  file = engine::json::Parse(text);
  if (file.is_discarded() || !file.is_array()) return "Data to process empty or invalid";
  return "";
}

}  // namespace

std::string ModelProcessor::CheckConfigModelData(const std::string& text) {
  Json file;
  return ParseFile(text, file);
}

std::string ModelProcessor::ProcessConfigModelData(const std::string& text, bool* stored) {
  // Cleared before the early returns, so a caller reads false whenever processing stops short.
  if (stored) *stored = false;
  RegisterGameRowTypes();
  Json file;
  if (std::string error = ParseFile(text, file); !error.empty()) return error;

  std::vector<std::string> notes;
  for (Json& sheet : file) {
    if (!sheet.is_object()) return Report(notes, "ConfigModelItem is not Dictionary<string, object>");
    auto name = sheet.find(ConfigModelConstants::NameKey);
    auto structure = sheet.find(ConfigModelConstants::StructureKey);
    auto items = sheet.find(ConfigModelConstants::ItemsKey);
    // The three iterators are checked before the code below dereferences them, because end() has
    // no value to read.
    if (name == sheet.end() || structure == sheet.end() || items == sheet.end()) {
      return Report(notes, "ConfigModelItemDictionary does not contain name, structure or items");
    }
    if (!name->is_string() || name->get_ref<const std::string&>().empty()) {
      return Report(notes, "ConfigModelItemName is null or empty");
    }
    if (!structure->is_object() || !items->is_array()) {
      return Report(notes, "ConfigModelItemDictionary structure or items are not right type");
    }
    std::string error;
    if (!ProcessConfigModelItem(name->get_ref<const std::string&>(), *items, notes, error)) return Report(notes, error);
  }

  std::string error;
  // References are resolved once the file's sheets are all stored, so a row may refer to a sheet
  // further down the same file.
  sheets::SheetStore::ResolveAll(error);
  if (stored) *stored = error.empty();
  return Report(notes, error);
}

bool ModelProcessor::ProcessConfigModelItem(const std::string& name, Json& rows, std::vector<std::string>& notes,
                                            std::string& error) {
  // The sheet name Shop gives a full name ending in RCM_Shop; the lookup succeeds only for types
  // passed to RegisterRowType.
  const std::string rowType = ConfigModelConstants::RowTypePrefix + name;
  const sheets::RowTypeEntry* type = sheets::SheetStore::FindRowType(rowType);
  if (!type) {
    error = rowType + " class is missing";
    return false;
  }
  sheets::RawReferences references;
  std::shared_ptr<void> table = type->bind(name, rows, references, notes, error);
  // Returning before Put leaves a table stored earlier for this row type in place.
  if (!table) return false;
  sheets::SheetStore::Put(*type, std::move(table), std::move(references));
  return true;
}

void ModelProcessor::InitConfigModelData() { sheets::SheetStore::Clear(); }

}  // namespace brelmoss
