#pragma once

#include <functional>
#include <string>

#include "engine/routines/Routine.h"
#include "game/app/PersistentManager.h"
#include "game/data/AbilitySaveData.h"
#include "game/data/AchievementSaveData.h"
#include "game/data/BuildingSaveData.h"
#include "game/data/CellsSaveData.h"
#include "game/data/ConfigData.h"
#include "game/data/CurrencySaveData.h"
#include "game/data/InventorySaveData.h"
#include "game/data/LootboxSaveData.h"
#include "game/data/PlayerSaveData.h"
#include "game/data/PlayerStorageSettings.h"
#include "game/data/ProgressionSaveData.h"
#include "game/data/SaveDataWrapper.h"
#include "platform/backend/Backend.h"
#include "platform/backend/StorageHandler.h"

namespace brelmoss {

// The persistent player-data hub: the nine save records behind their wrappers, the account's user id
// and nickname, and the server config object. Once per frame, after every LateUpdate, its save loop
// writes each dirty record to the backend; nothing else writes there.
//
// Stored records are never overwritten by values that did not come from them: a record is written
// only once a read has found its stored copy or found none (or the account is new, MarkNewAccount),
// a failed read of the load chain is tried again every second, and a stored copy that does not parse
// is never replaced during the run. A write that fails for any reason but a version conflict is tried
// again 1 s later, then after twice as long each time up to 30 s, with its newest values.
class NakamaPlayerData : public PersistentManager<NakamaPlayerData> {
 public:
  // The server config object.
  static constexpr const char* ConfigCollection = "system";
  static constexpr const char* ConfigKey = "config_v1.1.3";

  // `server` is the backend connection the login starts; it must outlive the hub.
  NakamaPlayerData(platform::Backend& server, const PlayerStorageSettings& storage);

  platform::Backend& Server() const { return *_server; }

 private:
  platform::Backend* _server;
  // Declared before the wrappers, which keep references to them.
  platform::StorageHandler PlayerStorage;
  platform::StorageHandler CurrencyStorage;
  platform::StorageHandler AbilityStorage;
  platform::StorageHandler ProgressionStorage;
  platform::StorageHandler LootboxStorage;
  platform::StorageHandler AchievementStorage;
  platform::StorageHandler InventoryStorage;
  platform::StorageHandler CellStorage;
  platform::StorageHandler BuildingStorage;

 public:
  // From the account read of Initialize.
  std::string UserId;
  // The account's display name.
  std::string Nickname = "Player";

  SaveDataWrapper<brelmoss::PlayerSaveData> PlayerSaveData{PlayerStorage};
  SaveDataWrapper<CurrencySaveData> CurrencySaveState{CurrencyStorage};
  SaveDataWrapper<AbilitySaveData> AbilitySaveState{AbilityStorage};
  SaveDataWrapper<ProgressionSaveData> ProgressionSaveState{ProgressionStorage};
  SaveDataWrapper<LootboxSaveData> LootboxSaveState{LootboxStorage};
  SaveDataWrapper<AchievementSaveData> AchievementSaveState{AchievementStorage};
  SaveDataWrapper<InventorySaveData> InventorySaveState{InventoryStorage};
  SaveDataWrapper<CellsSaveData> CellSaveData{CellStorage};
  SaveDataWrapper<brelmoss::BuildingSaveData> BuildingSaveData{BuildingStorage};

  // Replaced as a whole by each LoadConfig that succeeds.
  ConfigData Config;

  // Reads the server config object. Logs "Load Global " + the stored text, then calls onError when
  // the object is missing, the read failed or the text does not parse (Config unchanged), else
  // replaces Config and calls onComplete. Either callback may be empty.
  void LoadConfig(std::function<void()> onComplete, std::function<void()> onError);

  // Told that one record's reads keep failing; calling `retry` reads it again with a fresh count.
  using ReadsFailing = std::function<void(std::function<void()> retry)>;

  // Reads the nine records one after another (Player, Currency, Ability, Progression, Lootbox,
  // Achievement, Inventory, Cells, Building), each once the one before has loaded, then calls
  // onComplete. A failed read is tried again every second; after five failures of one record in a
  // row the chain calls onReadsFailing and waits for its retry (without it, it goes on trying every
  // second). There is no time-out. Returns at once.
  void LoadAll(std::function<void()> onComplete, ReadsFailing onReadsFailing = {});

  // The connection test before a switch between home and match: reads the player record and calls
  // onComplete once the read has come back, found or missing or failed, so it never fails. A stored
  // copy that arrives while the record is dirty or being written is not taken. Returns at once.
  void CheckConnection(std::function<void()> onComplete);

  // The account was created by this login: nothing is stored for it, so every record may be written
  // without being read first. For the login, before Initialize.
  void MarkNewAccount();

  // Fills in a new player's defaults and repairs missing ones. The loadout part runs at once, with
  // the A/B values as they stand; the rest when the account read returns (nothing waits for it).
  void Initialize();

  // Sets Nickname at once and asks the backend to change the display name; a failure is logged.
  void SetNickname(const std::string& nickname);

 protected:
  void OnPersistentAwake() override;

 private:
  template <class T>
  // `onReadsFailing` null: the connection test's re-read, which never retries.
  engine::Routine LoadRecord(SaveDataWrapper<T>& record, const platform::StorageHandler& storage,
                             const ReadsFailing* onReadsFailing);
  engine::Routine LoadChain(std::function<void()> onComplete, ReadsFailing onReadsFailing);
  engine::Routine ConnectionTest(std::function<void()> onComplete);
  engine::Routine SaveLoop();
  void SaveDirtyRecords();
  void OnAccountRead(const platform::AccountResult& result);
};

}  // namespace brelmoss
