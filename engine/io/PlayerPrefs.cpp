#include "engine/io/PlayerPrefs.h"

#include <cstdint>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"

namespace engine {
namespace {

constexpr const char* kFileName = "PlayerPrefs.json";

struct PrefsState {
  json::Json values = json::Json::object();
  std::string folder;  // the data folder the values were read from
  std::string file;    // empty without a data folder
  bool loaded = false;
  bool dirty = false;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

// The values belong to the data folder they were read from. When the folder changes (a test
// starting a fresh app) they are dropped, unsaved changes included, and the new folder's file is
// read on next use; a save never writes them into a folder they did not come from.
PrefsState& Current() {
  PrefsState& state = State();
  if (state.loaded && state.folder != Application::persistentDataPath()) state = PrefsState();
  return state;
}

// Saving on the way to the background and at the end is what keeps a killed app's preferences.
void SaveOnLifeEvents() {
  static const bool hooked = [] {
    Application::AddPauseListener([](bool paused) {
      if (paused) PlayerPrefs::Save();
    });
    Application::AddQuitListener([] { PlayerPrefs::Save(); });
    return true;
  }();
  (void)hooked;
}

// The values, read from the file on first use.
json::Json& Values() {
  PrefsState& state = Current();
  if (state.loaded) return state.values;
  SaveOnLifeEvents();
  state.loaded = true;
  state.folder = Application::persistentDataPath();
  if (state.folder.empty()) {
    Debug::LogError("PlayerPrefs used before the persistent data folder was set; values will not be saved");
    return state.values;
  }
  state.file = Files::Join(state.folder, kFileName);
  std::optional<std::string> text = Files::ReadText(state.file);
  if (!text) return state.values;
  std::string error;
  json::Json parsed = json::Parse(*text, &error);
  if (parsed.is_discarded() || !parsed.is_object()) {
    std::string reason = error.empty() ? "" : " (" + error + ")";
    Debug::LogError("PlayerPrefs file " + state.file + " is not a JSON object" + reason + "; starting with no preferences");
    return state.values;
  }
  state.values = std::move(parsed);
  return state.values;
}

const json::Json* Find(const std::string& key) {
  const json::Json& values = Values();
  auto found = values.find(key);
  return found == values.end() ? nullptr : &*found;
}

void Put(const std::string& key, json::Json value) {
  Values()[key] = std::move(value);
  State().dirty = true;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  const json::Json* value = Find(key);
  if (!value || !value->is_number_integer()) return defaultValue;
  if (value->is_number_unsigned()) {
    auto number = value->get<std::uint64_t>();
    return number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(number)
                                                                                 : defaultValue;
  }
  auto number = value->get<std::int64_t>();
  bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(number) : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const json::Json* value = Find(key);
  float number = defaultValue;
  if (!value || !value->is_number_float() || !json::ToFloatingPoint(*value, number)) return defaultValue;
  return number;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) { Put(key, json::FloatToJsonNumber(value)); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const json::Json* value = Find(key);
  return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(const std::string& key) {
  if (Values().erase(key) > 0) State().dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Values() = json::Json::object();
  State().dirty = true;
}

bool PlayerPrefs::Save() {
  PrefsState& state = Current();
  if (!state.dirty) return true;
  if (state.file.empty()) {
    Debug::LogError("PlayerPrefs not saved: the persistent data folder is not set");
    return false;
  }
  if (!Files::CreateFolders(state.folder)) return false;
  // Invalid UTF-8 in a stored string is written as U+FFFD rather than failing the whole save.
  std::string text = json::Dump(state.values);
  if (!Files::WriteText(state.file, text)) return false;
  state.dirty = false;
  return true;
}

void PlayerPrefs::Unload() { State() = PrefsState(); }

}  // namespace engine
