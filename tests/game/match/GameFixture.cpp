/*
 * Sets up and runs whole matches for tests, from a map drawn as text to a started GameManager.
 * UseMap fills the worlds and the saved progression, so it comes before StartGame, which creates
 * the manager and steps it at once. PlaySeconds then moves the server's clock and the game's steps
 * forward together.
 */
#include "tests/game/match/GameFixture.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/io/AssetRef.h"
#include "engine/io/Files.h"
#include "engine/io/JsonParse.h"
#include "engine/render/TextureRef.h"
#include "game/app/GameParameters.h"
#include "game/config/DataManager.h"
#include "game/rewards/ItemParameters.h"
#include "game/rewards/LootboxParameters.h"
#include "game/scenes/prefabs/PlayerPrefabs.h"
#include "tests/game/match/BoardFixture.h"
#include "tests/support/AnalyticsEvents.h"

namespace match_test {
namespace {

// Wraps objects built in memory under the paths they would have as assets.
engine::AssetRef<brelmoss::World> World(const std::string& id, std::vector<std::shared_ptr<brelmoss::Map>> maps) {
  auto world = std::make_shared<brelmoss::World>();
  world->id = id;
  for (auto& map : maps) world->maps.emplace_back("maps/" + map->id, map);
  return engine::AssetRef<brelmoss::World>("worlds/" + id, world);
}

// A map made here has no texture; UseMap adds one only to the map being played.
std::shared_ptr<brelmoss::Map> Map(const std::string& id, int players) {
  auto map = std::make_shared<brelmoss::Map>();
  map->id = id;
  map->maxPlayerCount = players;
  return map;
}

}  // namespace

GameTest::GameTest() {
  engine::Object::Destroy(driver->gameObject());
  // The object is gone after the step below, so the pointer is cleared to keep it from dangling.
  driver = nullptr;
  brelmoss::PlayerPrefabs::Register();
  Step();
}

void GameTest::UseMap(const std::vector<std::string>& rows, int maxPlayerCount, const std::string& id,
                      const std::vector<std::string>& nextIds) {
  // The texture is read the way the packaged maps are: as a picture under a content folder.
  const std::string content = (dataDir.Path() / "content").string();
  // The content path is global. It points to the test's folder only while the texture is loaded
  // and is then put back, so later loads, such as those of the packaged rewards, find their files
  // again.
  const std::string packaged = engine::Application::contentPath();
  engine::Files::CreateFolders(engine::Files::Join(content, "assets", "maps"));
  engine::Files::WriteBytes(engine::Files::Join(content, "assets", "maps", id + ".png"), board_test::DrawMap(rows).EncodeToPNG());
  engine::Application::SetContentPath(content);
  std::shared_ptr<brelmoss::Map> map = Map(id, maxPlayerCount);
  map->mapTexture = engine::TextureRef::Load("maps/" + id);
  engine::Application::SetContentPath(packaged);

  std::vector<std::shared_ptr<brelmoss::Map>> maps{map};
  for (const std::string& next : nextIds) maps.push_back(Map(next, maxPlayerCount));
  // World WT holds the played map followed by nextIds in order, and WU follows with one map. Only
  // WT is unlocked at first.
  parameters->Worlds = {World("WT", maps), World("WU", {Map("WU_L1", maxPlayerCount)})};
  brelmoss::ProgressionSaveData& progression = hub->ProgressionSaveState.State;
  progression.CurrentWorld = "WT";
  progression.CurrentLevel = id;
  progression.UnlockedWorlds = {"WT"};
}

brelmoss::GameManager* GameTest::CreateGame() {
  game = engine::GameObject::Create("GameManager")->AddComponent<brelmoss::GameManager>();
  // The prefab is set before the manager's first step, as the caller steps only after this
  // returns.
  game->references.playerPrefab = engine::PrefabRef(brelmoss::PlayerPrefabs::Player);
  return game;
}

brelmoss::GameManager* GameTest::StartGame() {
  CreateGame();
  StepUntil([this] { return game->HasGameStarted; }, 50);
  return game;
}

void GameTest::PlaySeconds(int seconds) {
  for (int i = 0; i < seconds; ++i) {
    // The server's second is added first, so the ten steps that follow, 0.1 s each, already see
    // the new time. PlaySeconds(3) gives three server seconds and 30 steps.
    backend.serverTime += 1;
    Step(10);
  }
}

void GameTest::UsePackagedRewards() {
  // The asset types have to be registered before the loads below can build objects from the files.
  brelmoss::GameParameters::RegisterAssetTypes();
  engine::GameObject::Create("DataManager")->AddComponent<brelmoss::DataManager>();
  parameters->CurrencyItemParameters = engine::AssetRef<brelmoss::ItemParameters>::Load("items/CURRENCY");
  parameters->NewLootBoxParameters = {engine::AssetRef<brelmoss::LootboxParameters>::Load("lootboxes/LN_WOOD"),
                                      engine::AssetRef<brelmoss::LootboxParameters>::Load("lootboxes/LN_SILVER"),
                                      engine::AssetRef<brelmoss::LootboxParameters>::Load("lootboxes/LN_GOLD")};
  parameters->CurrencyEarnedByLevel = 100;
  hub->Config.LootboxLevelLock = {0, 0};
}

std::vector<std::string> GameTest::AnalyticsEvents() const {
  return testing_support::AnalyticsEvents(dataDir.Path());
}

}  // namespace match_test
