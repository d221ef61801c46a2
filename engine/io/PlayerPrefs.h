#pragma once

#include <string>

namespace engine {

// The device's local key-value store: one JSON object in "PlayerPrefs.json" in the persistent data
// folder, ints as JSON integers, floats as JSON numbers with a fraction, strings as strings.
//
// The file is read on first use, so the data folder must be set before then; without it the values
// live in memory only and Save fails. A file that does not parse is logged and read as empty. A get
// of a missing key, or of a key that holds another type, returns the default. Changes stay in
// memory until Save, which replaces the file atomically; the app going to the background and the
// app quitting (Application's notifications) save too. The values belong to the folder they were
// read from: when the persistent data folder changes they are dropped, unsaved ones included, and
// the new folder's file is read on next use.
class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes the file when something changed since the last load or save. False (logged) when the
  // write fails; the values stay in memory and the next Save tries again.
  static bool Save();

  // Forgets the values in memory without saving; the next use reads the file again, as after a
  // restart of the app.
  static void Unload();
};

}  // namespace engine
