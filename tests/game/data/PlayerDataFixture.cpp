/*
 * Builds the in-memory game parameters and the engine objects that the player data tests share.
 * MakeGameParameters returns a new, independent set on each call, so a test may alter its own. A
 * fixture test calls CreateApp, then CreateHub, and advances frames with StepUntil until the
 * awaited state is reached.
 */
#include "tests/game/data/PlayerDataFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/app/App.h"

namespace testing_support {
namespace {

template <class T>
engine::AssetRef<T> Asset(const std::string& folder, const std::string& id) {
  auto asset = std::make_shared<T>();
  asset->Id = id;
  return engine::AssetRef<T>(folder + "/" + id, asset);
}

// Worlds and maps name their id field in lower case, so the Asset helper, which sets Id, cannot
// build them.
engine::AssetRef<brelmoss::World> MakeWorld(const std::string& id, std::vector<std::string> mapIds) {
  auto world = std::make_shared<brelmoss::World>();
  world->id = id;
  for (const std::string& mapId : mapIds) {
    auto map = std::make_shared<brelmoss::Map>();
    map->id = mapId;
    world->maps.emplace_back("maps/" + mapId, map);
  }
  return engine::AssetRef<brelmoss::World>("worlds/" + id, world);
}

}  // namespace

std::shared_ptr<brelmoss::GameParameters> MakeGameParameters() {
  auto parameters = std::make_shared<brelmoss::GameParameters>();
  // Not the hub's own "Player", so a test can tell which of the two it sees.
  parameters->DefaultNickname = "Rookie";
  parameters->Worlds = {MakeWorld("W1", {"W1_L1", "W1_L2"}), MakeWorld("W2", {"W2_L1"})};
  parameters->OldTower = Asset<brelmoss::TowerParameters>("powers", "T_OLD");
  parameters->DefaultTowerParameters = Asset<brelmoss::TowerParameters>("powers", "T_CLASSIC");
  parameters->TowerParameters = {parameters->OldTower, parameters->DefaultTowerParameters,
                                 Asset<brelmoss::TowerParameters>("powers", "T_SPEED")};
  auto classic = Asset<brelmoss::BallParameters>("powers", "P_CLASSIC");
  parameters->DefaultBallParameters = {classic};
  // Order matters: the loadout defaults take the first two entries for the ball slots, here
  // P_CLASSIC and P_CONVERT.
  parameters->BallParameters = {classic, Asset<brelmoss::BallParameters>("powers", "P_CONVERT"),
                                Asset<brelmoss::BallParameters>("powers", "P_BIG")};
  parameters->DefaultBallSkinParameters = Asset<brelmoss::BallSkinParameters>("skins", "B_DEFAULT_YELLOW");
  parameters->DefaultCharacterSkinParameters = Asset<brelmoss::CharacterSkinParameters>("skins", "C_DEFAULT");
  return parameters;
}

PlayerDataFixture::PlayerDataFixture() = default;

// A destructor's body runs before the members are destroyed, so `backend` and `parameters` are
// still alive during the reset.
PlayerDataFixture::~PlayerDataFixture() { engine::Engine::Reset(); }

void PlayerDataFixture::CreateApp(bool oldVersion, bool speedAsFirstTower) {
  engine::GameObject::Create("App")->AddComponent<brelmoss::App>(parameters);
  auto* abTests = engine::GameObject::Create("ABTestManager")->AddComponent<brelmoss::ABTestManager>();
  abTests->SetOldVersion(oldVersion);
  abTests->SetSpeedAsFirstTower(speedAsFirstTower);
}

brelmoss::NakamaPlayerData& PlayerDataFixture::CreateHub() {
  return *engine::GameObject::Create("NakamaPlayerData")->AddComponent<brelmoss::NakamaPlayerData>(backend, Storage());
}

bool PlayerDataFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
  // The condition is tested before each step, so one that already holds costs no frame. The last
  // call to `done` catches a condition met on the final frame. Because `done` runs repeatedly, it
  // should only observe state.
  for (int frame = 0; frame < maxFrames && !done(); ++frame) Step();
  return done();
}

}  // namespace testing_support
