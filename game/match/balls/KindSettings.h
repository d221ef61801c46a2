#pragma once

#include <string>

#include "engine/core/Debug.h"
#include "engine/io/JsonRecord.h"

namespace brelmoss {

// Every ball kind with tunable values carries two records of them, `settings` for the old variant
// and `newSettings` for the new one, and reads the running variant's. The designer values of both
// come from the kind's power, as {"settings": {...}, "newSettings": {...}}.
bool RunsOldVariant();

template <class S>
const S& RunningSettings(const S& settings, const S& newSettings) {
  return RunsOldVariant() ? settings : newSettings;
}

// A value that grows with the level: `base` at level 1, plus `increment` for each level above.
template <class T>
T PerLevel(T base, T increment, int level) {
  return base + increment * static_cast<T>(level - 1);
}

// Both records of a kind as its power's block lists them.
template <class S>
struct VariantSettings {
  S& settings;
  S& newSettings;

  template <class V>
  void Visit(V& v) {
    v("settings", settings);
    v("newSettings", newSettings);
  }
};

// Fills both records from a power's block; a record or key the block lacks keeps its value, and
// a wrong value is reported with the power's id.
template <class S>
void ReadVariantSettings(const engine::json::Json& block, S& settings, S& newSettings, const std::string& powerId) {
  if (block.is_null()) return;
  VariantSettings<S> pair{settings, newSettings};
  std::string error;
  if (!engine::json::FromJsonValue(block, pair, &error))
    engine::Debug::LogError("Ball power " + powerId + ": bad settings, " + error);
}

}  // namespace brelmoss
