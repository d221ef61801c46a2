/*
 * Feeds raw input bytes to the readers of sheet files, save records and backend answers, looking
 * only for crashes, since results and errors are dropped. A fixed table ties each entry function
 * to its name, and callers either walk the table or look up one entry. Each run starts from fresh
 * objects or an emptied store, so a failure can be repeated from its one input.
 */
#include "tests/game/fuzz/FuzzTargets.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"
#include "game/config/ModelProcessor.h"
#include "game/data/AbilitySaveData.h"
#include "game/data/AchievementSaveData.h"
#include "game/data/BuildingSaveData.h"
#include "game/data/CellsSaveData.h"
#include "game/data/ConfigData.h"
#include "game/data/CurrencySaveData.h"
#include "game/data/InventorySaveData.h"
#include "game/data/LootboxSaveData.h"
#include "game/data/PlayerSaveData.h"
#include "game/data/ProgressionSaveData.h"
#include "game/data/SaveRecordJson.h"
#include "platform/backend/NakamaMessages.h"

namespace fuzz {
namespace {

// Copies by length rather than up to a terminator, so zero bytes inside the input reach the
// parsers.
std::string Text(std::span<const std::uint8_t> input) {
  return std::string(reinterpret_cast<const char*>(input.data()), input.size());
}

void SheetFile(std::span<const std::uint8_t> input) {
  // The parsed sheets go to a store shared by the process. It is emptied before the run so that
  // earlier inputs have no effect, and again afterwards so that nothing is left behind.
  brelmoss::ModelProcessor::InitConfigModelData();
  brelmoss::ModelProcessor::CheckConfigModelData(Text(input));
  brelmoss::ModelProcessor::ProcessConfigModelData(Text(input));
  brelmoss::ModelProcessor::InitConfigModelData();
}

// Loaded over a record holding values, then written back, as the save loop would.
template <class Record>
void LoadAndWrite(const std::string& text) {
  Record record;
  std::string error;
  // The result is ignored on purpose: a record must also be writable after a load it refused.
  record.OnLoad(text, &error);
  brelmoss::ToSaveRecordJson(record);
}

void StoredRecord(std::span<const std::uint8_t> input) {
  const std::string text = Text(input);
  LoadAndWrite<brelmoss::PlayerSaveData>(text);
  LoadAndWrite<brelmoss::CurrencySaveData>(text);
  LoadAndWrite<brelmoss::AbilitySaveData>(text);
  LoadAndWrite<brelmoss::ProgressionSaveData>(text);
  LoadAndWrite<brelmoss::LootboxSaveData>(text);
  LoadAndWrite<brelmoss::AchievementSaveData>(text);
  LoadAndWrite<brelmoss::InventorySaveData>(text);
  LoadAndWrite<brelmoss::CellsSaveData>(text);
  LoadAndWrite<brelmoss::BuildingSaveData>(text);
  brelmoss::ConfigData config;
  // Unlike the records, the config is written only when it was read successfully.
  if (engine::json::FromJson(text, config)) engine::json::ToJson(config);
}

void BackendMessage(std::span<const std::uint8_t> input) {
  namespace nakama = platform::nakama;
  const std::string body = Text(input);
  std::string error;
  nakama::ParseSession(body, error);
  nakama::ParseAccount(body, error);
  nakama::ParseReadObjects(body, {"saves", "player", platform::ObjectOwner::Player}, error);
  nakama::ParseWriteAcks(body, error);
  platform::HttpResponse response;
  // Presents the input as the body of a conflict answer, the status the version check is about.
  response.responseCode = 409;
  response.body = body;
  nakama::IsVersionConflict(response);
  nakama::ForLog(nakama::ErrorText(response), {"defaultkey", "token"});
  // Our own bodies carry outside text too (the device id, a typed nickname).
  nakama::AuthenticateDeviceBody(body);
  nakama::UpdateAccountBody(body);
}

constexpr std::array<FuzzTarget, 3> kTargets = {{
    {"sheets", &SheetFile},
    {"records", &StoredRecord},
    {"messages", &BackendMessage},
}};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

const FuzzTarget* FindFuzzTarget(const char* name) {
  for (const FuzzTarget& target : kTargets) {
    // Compares the characters; comparing the two pointers would miss an equal name stored
    // elsewhere.
    if (std::string_view(target.name) == name) return &target;
  }
  return nullptr;
}

}  // namespace fuzz
