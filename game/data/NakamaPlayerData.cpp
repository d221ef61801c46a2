/*
 * Moves the save records between their live state and the backend's storage, and fills in what a
 * new account lacks. Loading is one coroutine that goes record by record: it starts a read on the
 * wrapper, then polls until that read has loaded or failed. Saving is separate: whoever changes a
 * record's state marks it dirty, and a loop run every frame writes the dirty ones whose wrapper
 * allows it. Initialize has to come after the load (or MarkNewAccount), because it takes an empty
 * field for a missing default.
 */
#include "game/data/NakamaPlayerData.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/io/JsonRecord.h"
#include "engine/routines/Timing.h"
#include "engine/routines/Waits.h"
#include "game/app/App.h"
#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"
#include "game/data/NewPlayerDefaults.h"

namespace brelmoss {
namespace {

// The load chain and the connection test look at a read this often.
constexpr float kLoadedPollSeconds = 0.1f;
// A read that failed is asked again after this long.
constexpr float kReadRetrySeconds = 1.0f;
// Failed reads of one record in a row after which the load chain waits for the player.
constexpr int kFailedReadsBeforeAsking = 5;

std::string ObjectName(const platform::StorageObjectSettings& settings) {
  return settings.Collection + "/" + settings.Key;
}

// A failed write only marks the record dirty again; the save loop then picks it up, and MayWrite
// in SaveIfDirty holds it until the back-off has passed. The action keeps references to both
// arguments, so they must live as long as the record can report a failure; the hub passes its own
// members.
template <class T>
void RetryFailedWrites(SaveDataWrapper<T>& record, const platform::StorageHandler& storage) {
  record.SetWriteFailedAction([&record, &storage](double retryInSeconds) {
    engine::Debug::LogWarning("Saving " + ObjectName(storage.settings()) + " failed; it is written again in " +
                              std::to_string(static_cast<int>(retryInSeconds)) + " s");
    record.SetDirty();
  });
}

// A record waits, dirty, until the backend's copy has been seen, so defaults never replace a stored
// copy that could not be read, and while a failed write backs off.
template <class T>
void SaveIfDirty(SaveDataWrapper<T>& record) {
  // A record that fails one of these tests keeps its dirty mark, so the next frame's pass tests it
  // again and no change is lost.
  if (record.IsDirty() && record.IsSynced() && record.MayWrite()) record.Save();
}

}  // namespace

NakamaPlayerData::NakamaPlayerData(platform::Backend& server, const PlayerStorageSettings& storage)
    : _server(&server),
      PlayerStorage(server, storage.PlayerStorage),
      CurrencyStorage(server, storage.CurrencyStorage),
      AbilityStorage(server, storage.AbilityStorage),
      ProgressionStorage(server, storage.ProgressionStorage),
      LootboxStorage(server, storage.LootboxStorage),
      AchievementStorage(server, storage.AchievementStorage),
      InventoryStorage(server, storage.InventoryStorage),
      CellStorage(server, storage.CellStorage),
      BuildingStorage(server, storage.BuildingStorage) {
  RetryFailedWrites(PlayerSaveData, PlayerStorage);
  RetryFailedWrites(CurrencySaveState, CurrencyStorage);
  RetryFailedWrites(AbilitySaveState, AbilityStorage);
  RetryFailedWrites(ProgressionSaveState, ProgressionStorage);
  RetryFailedWrites(LootboxSaveState, LootboxStorage);
  RetryFailedWrites(AchievementSaveState, AchievementStorage);
  RetryFailedWrites(InventorySaveState, InventoryStorage);
  RetryFailedWrites(CellSaveData, CellStorage);
  RetryFailedWrites(BuildingSaveData, BuildingStorage);
}

void NakamaPlayerData::OnPersistentAwake() {
  // Running after LateUpdate lets several changes made to one record in the same frame go out as a
  // single write.
  engine::Timing::RunCoroutine(SaveLoop(), gameObject(), engine::Segment::LateUpdate, true);
}

void NakamaPlayerData::LoadConfig(std::function<void()> onComplete, std::function<void()> onError) {
  engine::Ref<NakamaPlayerData> self = this;
  platform::ObjectId id{ConfigCollection, ConfigKey, platform::ObjectOwner::Server};
  Server().ReadObject(id, [self, onComplete = std::move(onComplete),
                           onError = std::move(onError)](const platform::ReadResult& result) {
    // If the hub is gone when the reply comes, neither callback runs.
    if (!self) return;
    // A missing object, a failed read and a stored empty text all become an empty payload, and so
    // share one error path.
    const std::string payload = result.status == platform::ReadStatus::Found ? result.object.value : std::string();
    engine::Debug::Log("Load Global " + payload);
    if (payload.empty()) {
      if (onError) onError();
      return;
    }
    // Parsed into a local first, so a text that fails halfway cannot leave Config partly replaced.
    ConfigData config;
    std::string error;
    if (!engine::json::FromJson(payload, config, &error)) {
      engine::Debug::LogError("Load Global: the server config does not read (" + error + "); keeping the previous one");
      if (onError) onError();
      return;
    }
    self->Config = std::move(config);
    if (onComplete) onComplete();
  });
}

void NakamaPlayerData::LoadAll(std::function<void()> onComplete, ReadsFailing onReadsFailing) {
  engine::Timing::RunCoroutine(LoadChain(std::move(onComplete), std::move(onReadsFailing)), gameObject(),
                               engine::Segment::Update, true);
}

void NakamaPlayerData::CheckConnection(std::function<void()> onComplete) {
  engine::Timing::RunCoroutine(ConnectionTest(std::move(onComplete)), gameObject(), engine::Segment::Update, true);
}

// Without this, SaveIfDirty would hold back the records of an account whose load was skipped,
// since no read has synced them.
void NakamaPlayerData::MarkNewAccount() {
  PlayerSaveData.SetNothingStored();
  CurrencySaveState.SetNothingStored();
  AbilitySaveState.SetNothingStored();
  ProgressionSaveState.SetNothingStored();
  LootboxSaveState.SetNothingStored();
  AchievementSaveState.SetNothingStored();
  InventorySaveState.SetNothingStored();
  CellSaveData.SetNothingStored();
  BuildingSaveData.SetNothingStored();
}

// Starts a read, then loops: wait for its outcome, leave on success, otherwise pause and read
// again. A copy that was read but does not parse is not retried, as reading the same text again
// would not help; it is reported once after the loop.
template <class T>
engine::Routine NakamaPlayerData::LoadRecord(SaveDataWrapper<T>& record, const platform::StorageHandler& storage,
                                             const ReadsFailing* onReadsFailing) {
  const bool reRead = onReadsFailing == nullptr;
  // Remembered so that the error below is logged when the record becomes unreadable, not again by
  // each connection test that meets the same copy.
  const bool wasUnreadable = record.IsUnreadable();
  // A re-read happens in the middle of play, when the live record may hold changes not stored yet,
  // so it must not replace them as a plain load may.
  reRead ? record.LoadKeepingChanges() : record.Load();
  int failedInARow = 0;
  // Set by the player's retry.
  std::shared_ptr<bool> retry;
  for (;;) {
    while (!record.IsLoaded() && !record.ReadFailed()) co_await engine::WaitForSeconds(kLoadedPollSeconds);
    if (record.IsLoaded()) break;
    // A re-read (the connection test) never holds the player up: its failure leaves the live record
    // as it is, and nothing is written that the record has not seen stored.
    if (reRead) {
      engine::Debug::LogWarning("Reading " + ObjectName(storage.settings()) + " failed; going on with the live record");
      break;
    }
    // Failures one to four are each followed by a pause and a new read; the fifth makes the test 5
    // < 5 false and goes to the player. With an empty callback the second half of the test keeps
    // every failure in this branch.
    if (++failedInARow < kFailedReadsBeforeAsking || !*onReadsFailing) {
      engine::Debug::LogWarning("Reading " + ObjectName(storage.settings()) + " failed; trying again in 1 s");
      co_await engine::WaitForSeconds(kReadRetrySeconds);
    } else {
      engine::Debug::LogWarning("Reading " + ObjectName(storage.settings()) + " failed " +
                                std::to_string(failedInARow) + " times in a row; waiting for the player to retry");
      // The flag is shared with the callback handed out, which may be called late or twice and
      // then touches only the flag, not this coroutine. Each round makes a new flag, so a late
      // call from an earlier round cannot end a later wait.
      retry = std::make_shared<bool>(false);
      (*onReadsFailing)([retry] { *retry = true; });
      while (!*retry) co_await engine::WaitForSeconds(kLoadedPollSeconds);
      // Gives the record five more attempts before the player is asked again.
      failedInARow = 0;
    }
    record.Load();
  }
  if (!wasUnreadable && record.IsUnreadable()) {
    engine::Debug::LogError("The stored " + ObjectName(storage.settings()) + " does not read (" + record.LoadError() +
                            "); playing on with defaults, and it is not saved over during this run");
  }
}

// The callbacks are taken by value and so live in the coroutine's frame, which keeps the pointer
// given to LoadRecord valid across each co_await. An empty onReadsFailing still gives a non-null
// pointer, so LoadRecord retries instead of taking the call for a connection test.
engine::Routine NakamaPlayerData::LoadChain(std::function<void()> onComplete, ReadsFailing onReadsFailing) {
  co_await LoadRecord(PlayerSaveData, PlayerStorage, &onReadsFailing);
  co_await LoadRecord(CurrencySaveState, CurrencyStorage, &onReadsFailing);
  co_await LoadRecord(AbilitySaveState, AbilityStorage, &onReadsFailing);
  co_await LoadRecord(ProgressionSaveState, ProgressionStorage, &onReadsFailing);
  co_await LoadRecord(LootboxSaveState, LootboxStorage, &onReadsFailing);
  co_await LoadRecord(AchievementSaveState, AchievementStorage, &onReadsFailing);
  co_await LoadRecord(InventorySaveState, InventoryStorage, &onReadsFailing);
  co_await LoadRecord(CellSaveData, CellStorage, &onReadsFailing);
  co_await LoadRecord(BuildingSaveData, BuildingStorage, &onReadsFailing);
  if (onComplete) onComplete();
}

engine::Routine NakamaPlayerData::ConnectionTest(std::function<void()> onComplete) {
  co_await LoadRecord(PlayerSaveData, PlayerStorage, nullptr);
  if (onComplete) onComplete();
}

// The loop runs from awake on, also while the load chain is still reading; records not yet synced
// are passed over until a later frame.
engine::Routine NakamaPlayerData::SaveLoop() {
  for (;;) {
    SaveDirtyRecords();
    co_await engine::NextFrame{};
  }
}

void NakamaPlayerData::SaveDirtyRecords() {
  SaveIfDirty(PlayerSaveData);
  SaveIfDirty(CurrencySaveState);
  SaveIfDirty(AbilitySaveState);
  SaveIfDirty(ProgressionSaveState);
  SaveIfDirty(LootboxSaveState);
  SaveIfDirty(InventorySaveState);
  SaveIfDirty(AchievementSaveState);
  SaveIfDirty(CellSaveData);
  SaveIfDirty(BuildingSaveData);
}

void NakamaPlayerData::Initialize() {
  engine::Debug::Log("Initializing");
  // Without an A/B manager both flags are false, which selects the new variant with the tower from
  // the tuning data.
  const ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  bool oldVersion = abTests && abTests->OldVersion();
  bool speedAsFirstTower = abTests && abTests->SpeedAsFirstTower();
  if (ApplyLoadoutDefaults(AbilitySaveState.State, App::Parameters(), oldVersion, speedAsFirstTower)) {
    AbilitySaveState.SetDirty();
  }
  engine::Ref<NakamaPlayerData> self = this;
  Server().ReadAccount([self](const platform::AccountResult& result) {
    if (self) self->OnAccountRead(result);
  });
}

void NakamaPlayerData::OnAccountRead(const platform::AccountResult& result) {
  // An empty display name marks a new account further down, so a failed read has to stop here,
  // before an existing player could be taken for a new one.
  if (!result.ok) {
    engine::Debug::LogError("Initializing: the account could not be read; no user id, first level, skins or nickname");
    return;
  }
  UserId = result.account.userId;
  Nickname = result.account.displayName;
  const GameParameters& parameters = App::Parameters();
  if (ApplyFirstLevel(ProgressionSaveState.State, parameters)) ProgressionSaveState.SetDirty();
  if (ApplyDefaultSkins(PlayerSaveData.State, parameters, Server().ServerTime())) PlayerSaveData.SetDirty();
  // SetNickname gives the account a name, so the next login does not come through here again
  // unless the backend refused it. The player, ability and progression records are not in this
  // list because the default steps mark them when they fill them in.
  if (Nickname.empty()) {
    SetNickname(parameters.DefaultNickname);
    // A new account: every record is stored at the next save loop.
    CurrencySaveState.SetDirty();
    LootboxSaveState.SetDirty();
    AchievementSaveState.SetDirty();
    InventorySaveState.SetDirty();
    BuildingSaveData.SetDirty();
    CellSaveData.SetDirty();
  }
}

void NakamaPlayerData::SetNickname(const std::string& nickname) {
  Nickname = nickname;
  // The name is captured by copy because the caller's string may be gone when the reply comes. A
  // refusal is not rolled back: Nickname keeps the new value until something sets it again.
  Server().UpdateDisplayName(nickname, [nickname](bool ok) {
    if (!ok) engine::Debug::LogWarning("SetNickname: the backend did not take the display name " + nickname);
  });
}

}  // namespace brelmoss
