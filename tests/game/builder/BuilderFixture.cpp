/*
 * Brings up the builder scene on a new account and gives tests a hand on it. The constructor loads
 * the parameters and registers prefabs and scenes; StartBuilder then makes the app, the account
 * and the sheets, in that order, before ReopenBuilder loads the scene. The static helpers work
 * through the manager instances of the running scene, so they need a start that succeeded.
 */
#include "tests/game/builder/BuilderFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputFeed.h"
#include "engine/io/JsonRecord.h"
#include "engine/render/Camera.h"
#include "game/config/DataManager.h"
#include "game/config/ModelProcessor.h"
#include "game/scenes/builder/BuilderScene.h"
#include "game/scenes/prefabs/GamePrefabs.h"
#include "tests/support/AnalyticsEvents.h"

namespace builder_test {

BuilderFixture::BuilderFixture() {
  brelmoss::GameParameters::RegisterAssetTypes();
  // The dereference copies the loaded parameters into an object that this fixture holds itself.
  parameters = std::make_shared<brelmoss::GameParameters>(*brelmoss::GameParameters::LoadPackaged());
  brelmoss::RegisterPrefabs();
  engine::SceneManager::RegisterScene("Builder", 5, [] { brelmoss::BuilderScene::Build(false); });
  engine::SceneManager::RegisterScene("Other", 6, [] {});
}

// ModelProcessor is used through static calls, so sheets that a test has processed would outlive
// the fixture without this reset.
BuilderFixture::~BuilderFixture() { brelmoss::ModelProcessor::InitConfigModelData(); }

void BuilderFixture::StartBuilder(bool speedAsFirstTower) {
  CreateApp(false, speedAsFirstTower);
  backend.Connect();
  brelmoss::NakamaPlayerData& hub = CreateHub();
  hub.MarkNewAccount();
  hub.Initialize();
  // A failed ASSERT returns from StartBuilder only. When it is called from SetUp, GoogleTest then
  // skips the test body.
  ASSERT_TRUE(StepUntil([&] { return !hub.UserId.empty(); }));
  engine::GameObject::Create("DataManager")->AddComponent<brelmoss::DataManager>();
  Step();
  ReopenBuilder();
}

void BuilderFixture::ReopenBuilder() {
  engine::SceneManager::LoadScene("Builder");
  Step(2);
  // Builder() dereferences the instance, so the null check has to come first.
  ASSERT_NE(brelmoss::BuilderManager::Instance(), nullptr);
  ASSERT_TRUE(Builder().Loaded());
}

brelmoss::Building* BuilderFixture::Copy(const std::string& id) {
  brelmoss::Building* copy =
      engine::Object::Instantiate(Builder().GetBuildingPrefab(id), Board().references.boardContainer.get());
  copy->gameObject()->SetActive(true);
  return copy;
}

brelmoss::Building* BuilderFixture::BuildingAt(int x, int y) {
  // A building without a cell is passed over, and one that covers several cells is found by its
  // main cell only.
  for (brelmoss::Building* building : Builder().GetBuildings())
    if (building->Cell && building->Cell->Position == engine::Vector2Int(x, y)) return building;
  return nullptr;
}

engine::Vector2 BuilderFixture::ScreenPointOf(float x, float z) {
  const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({x, 0.0f, z});
  return {screen.x, screen.y};
}

void BuilderFixture::Press(const engine::Vector2& at, int frames) {
  engine::InputFeed::MoveMouse(at);
  engine::InputFeed::PressMouseButton(0);
  Step(frames);
}

void BuilderFixture::MoveTo(const engine::Vector2& at, int frames) {
  engine::InputFeed::MoveMouse(at);
  Step(frames);
}

void BuilderFixture::Release(int frames) {
  engine::InputFeed::ReleaseMouseButton(0);
  Step(frames);
}

std::vector<std::string> BuilderFixture::Events() const {
  return testing_support::AnalyticsEvents(dataDir.Path());
}

std::vector<std::string> BuilderFixture::EventsNamed(const std::string& name) const {
  std::vector<std::string> named;
  for (const std::string& event : Events())
    if (event.rfind(name + " ", 0) == 0) named.push_back(event);
  return named;
}

}  // namespace builder_test
