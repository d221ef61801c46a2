#pragma once

#include <string>

#include "platform/backend/StorageHandler.h"

namespace brelmoss {

// Which storage object of the player holds each of the nine save records: designer data, the
// asset "PlayerStorage" among the content assets.
struct PlayerStorageSettings {
  static constexpr const char* AssetId = "PlayerStorage";

  platform::StorageObjectSettings PlayerStorage;
  platform::StorageObjectSettings CurrencyStorage;
  platform::StorageObjectSettings AbilityStorage;
  platform::StorageObjectSettings ProgressionStorage;
  platform::StorageObjectSettings LootboxStorage;
  platform::StorageObjectSettings AchievementStorage;
  platform::StorageObjectSettings InventoryStorage;
  platform::StorageObjectSettings CellStorage;
  platform::StorageObjectSettings BuildingStorage;

  template <class V>
  void Visit(V& v) {
    v("PlayerStorage", PlayerStorage);
    v("CurrencyStorage", CurrencyStorage);
    v("AbilityStorage", AbilityStorage);
    v("ProgressionStorage", ProgressionStorage);
    v("LootboxStorage", LootboxStorage);
    v("AchievementStorage", AchievementStorage);
    v("InventoryStorage", InventoryStorage);
    v("CellStorage", CellStorage);
    v("BuildingStorage", BuildingStorage);
  }

  // The packaged settings, read once. An asset that is missing, does not read, leaves a collection
  // or key empty or names one object twice is a fatal error: it is logged and the program stops,
  // since records stored under wrong names would be lost or mixed up.
  static const PlayerStorageSettings& Packaged();

  // The reason the settings cannot be used, or empty when each record has an object of its own.
  std::string Problem() const;
};

}  // namespace brelmoss
