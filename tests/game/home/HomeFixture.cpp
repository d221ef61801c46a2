#include "tests/game/home/HomeFixture.h"

#include <algorithm>
#include <memory>

#include "engine/core/SceneManager.h"
#include "game/app/GameParameters.h"
#include "game/app/GameReferences.h"
#include "game/config/DataManager.h"
#include "game/config/ModelProcessor.h"
#include "game/scenes/home/HomeScene.h"
#include "game/scenes/prefabs/GamePrefabs.h"

namespace home_test {

HomeFixture::HomeFixture() {
  // The hand-over outlives scenes; each test starts without an earlier test's opponents.
  brelmoss::GameReferences::BotListDatas.clear();
  brelmoss::GameReferences::enemyPowers.clear();
  brelmoss::GameParameters::RegisterAssetTypes();
  // The home tests pin their opponent draws and power lists on the first three tower and ball
  // powers, so a power added to the content does not change what they expect.
  parameters = std::make_shared<brelmoss::GameParameters>(*brelmoss::GameParameters::LoadPackaged());
  parameters->TowerParameters.resize(std::min<std::size_t>(parameters->TowerParameters.size(), 3));
  parameters->BallParameters.resize(std::min<std::size_t>(parameters->BallParameters.size(), 3));
  brelmoss::RegisterPrefabs();
  engine::SceneManager::RegisterScene("Home", 3, [] { brelmoss::HomeScene::Build(true, false); });
  engine::SceneManager::RegisterScene("HomeNew", 4, [] { brelmoss::HomeScene::Build(false, false); });
  engine::SceneManager::RegisterScene("Game", 7, [] {});
  engine::SceneManager::RegisterScene("GameNew", 8, [] {});
}

HomeFixture::~HomeFixture() { brelmoss::ModelProcessor::InitConfigModelData(); }

void HomeFixture::LoadSheets() {
  engine::GameObject::Create("DataManager")->AddComponent<brelmoss::DataManager>();
  Step();
  ASSERT_NE(brelmoss::DataManager::RewardInfos(), nullptr);
}

void HomeFixture::CreatePlayer(bool old) {
  oldVersion = old;
  CreateApp(old);
  backend.Connect();
  brelmoss::NakamaPlayerData& hub = CreateHub();
  hub.MarkNewAccount();
  hub.Initialize();
  ASSERT_TRUE(StepUntil([&] { return !hub.UserId.empty(); }));
}

void HomeFixture::OpenHome() {
  engine::SceneManager::LoadScene(oldVersion ? "Home" : "HomeNew");
  Step(2);
  ASSERT_NE(brelmoss::HomeManager::Instance(), nullptr);
}

void HomeFixture::Played(const std::string& levelId, int clears) {
  brelmoss::ProgressionSaveData::Data& entry = Progression().GetOrAddLevel(levelId);
  entry.ClearTimes = clears;
  entry.TryTimes = clears + 1;
}

}  // namespace home_test
