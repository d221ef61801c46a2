#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/app/GameParameters.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "tests/game/data/MemoryBackend.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// A small tuning asset: the default nickname "Rookie", worlds W1 (maps W1_L1, W1_L2) and W2 (W2_L1), towers T_OLD (the old variant's
// default), T_CLASSIC (the new variant's default) and T_SPEED, the default ball power P_CLASSIC, the
// ball powers P_CLASSIC, P_CONVERT and P_BIG, the default skins B_DEFAULT_YELLOW and C_DEFAULT.
std::shared_ptr<brelmoss::GameParameters> MakeGameParameters();

// A fresh engine with an App holding MakeGameParameters(), an A/B manager, and a
// backend held in memory. The records live under the packaged storage settings.
class PlayerDataFixture : public EngineTest {
 protected:
  PlayerDataFixture();
  // The objects go before the backend they hold.
  ~PlayerDataFixture() override;

  // The App (with `parameters`) and the A/B manager with these values, in the persistent set.
  void CreateApp(bool oldVersion = false, bool speedAsFirstTower = false);
  // The hub on the backend, in the persistent set; the App must exist.
  brelmoss::NakamaPlayerData& CreateHub();

  // Steps frames until `done` holds; false when it still does not after `maxFrames`.
  static bool StepUntil(const std::function<bool()>& done, int maxFrames = 300);

  static const brelmoss::PlayerStorageSettings& Storage() { return brelmoss::PlayerStorageSettings::Packaged(); }
  // "collection/key" of a record's storage object, as the backend's call log names it.
  static std::string Object(const platform::StorageObjectSettings& settings) {
    return settings.Collection + "/" + settings.Key;
  }
  // Stores text for a record's object as an earlier run would have.
  void StoreRecord(const platform::StorageObjectSettings& settings, const std::string& text) {
    backend.Store(settings.Collection, settings.Key, text);
  }
  std::string StoredRecord(const platform::StorageObjectSettings& settings) const {
    return backend.Stored(settings.Collection, settings.Key);
  }
  int Writes(const platform::StorageObjectSettings& settings) const {
    return backend.Count("write " + Object(settings));
  }
  int Reads(const platform::StorageObjectSettings& settings) const { return backend.Count("read " + Object(settings)); }

  MemoryBackend backend;
  std::shared_ptr<brelmoss::GameParameters> parameters = MakeGameParameters();
};

}  // namespace testing_support
