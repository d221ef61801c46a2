/*
 * Covers row lookups through DataManager's static functions and the life of the DataManager
 * component. The first fixture fills the sheet store by hand through ModelProcessor and needs no
 * running engine; the second lets a component load the packaged sheets in a frame. Both share one
 * process-wide store, so they empty it with InitConfigModelData to keep sheets from leaking into
 * other tests.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/app/App.h"
#include "game/config/DataManager.h"
#include "game/config/RCM_BuildingsData.h"
#include "game/config/RCM_IslandXP.h"
#include "game/config/RCM_Shop.h"
#include "tests/support/CapturedLogs.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace brelmoss;
using engine::GameObject;

class DataManagerTest : public testing::Test {
 protected:
  void SetUp() override { ModelProcessor::InitConfigModelData(); }
  void TearDown() override { ModelProcessor::InitConfigModelData(); }
  // IslandXP holds only id 1, so a lookup of 42 misses in a sheet that is loaded, not in an absent
  // one.
  void LoadShop() {
    ASSERT_EQ(ModelProcessor::ProcessConfigModelData(
                  R"([{"name":"Shop","structure":{},"items":[{"id":"QuickRefill","gems":120},{"id":"Two words"}]},)"
                  R"({"name":"IslandXP","structure":{},"items":[{"id":"1","xp":100}]}])"),
              "");
  }
};

// Blanks inside the id go as well as those at its ends: "  Quick  Re fill  " is looked up as
// QuickRefill.
TEST_F(DataManagerTest, GetElementRemovesEveryBlankFromTheId) {
  LoadShop();
  for (const char* asked : {"QuickRefill", " QuickRefill", "Quick Refill ", "  Quick  Re fill  "}) {
    auto row = DataManager::GetElement<RCM_Shop>(asked);
    ASSERT_NE(row, nullptr) << asked;
    EXPECT_EQ(row->Gems(), 120) << asked;
  }
}

// The log shows the id after the blanks are removed: " 4 2" is reported as 42 and "Two words" as
// Twowords.
TEST_F(DataManagerTest, MissesAreLoggedWithTheRowTypesFullName) {
  LoadShop();
  testing_support::CapturedLogs logs;

  EXPECT_EQ(DataManager::GetElement<RCM_IslandXP>(" 4 2"), nullptr);
  // A row whose id holds a blank is only reached by walking the whole sheet.
  EXPECT_EQ(DataManager::GetElement<RCM_Shop>("Two words"), nullptr);
  EXPECT_NE(DataManager::GetAll<RCM_Shop>()->Find("Two words"), nullptr);

  ASSERT_EQ(logs.Lines().size(), 2u);
  EXPECT_EQ(logs.Lines()[0].type, engine::LogType::Error);
  EXPECT_EQ(logs.Lines()[0].text, "DATA NOT FOUND IN MODEL Ombrix.Data.Remote.Config.Model.RCM_IslandXP => 42");
  EXPECT_EQ(logs.Lines()[1].text, "DATA NOT FOUND IN MODEL Ombrix.Data.Remote.Config.Model.RCM_Shop => Twowords");
}

// Before a load GetAll returns null rather than an empty table, so a caller has to check it before
// walking the rows.
TEST_F(DataManagerTest, NothingIsServedBeforeTheSheetsLoad) {
  testing_support::CapturedLogs logs;
  EXPECT_EQ(DataManager::GetAll<RCM_Shop>(), nullptr);
  EXPECT_EQ(DataManager::GetElement<RCM_Shop>("QuickRefill"), nullptr);
  EXPECT_TRUE(logs.ContainsError("DATA NOT FOUND IN MODEL Ombrix.Data.Remote.Config.Model.RCM_Shop => QuickRefill"));
}

// The handles keep their table alive: InitConfigModelData empties the store, yet the row still
// reads 120 gems and the table still has both rows.
TEST_F(DataManagerTest, ARowKeptByAReaderOutlivesTheNextLoad) {
  LoadShop();
  auto row = DataManager::GetElement<RCM_Shop>("QuickRefill");
  auto all = DataManager::GetAll<RCM_Shop>();
  ModelProcessor::InitConfigModelData();
  EXPECT_EQ(DataManager::GetAll<RCM_Shop>(), nullptr);
  EXPECT_EQ(row->Gems(), 120);
  EXPECT_EQ(all->size(), 2u);
}

class DataManagerObjectTest : public testing_support::EngineTest {
 protected:
  void TearDown() override { ModelProcessor::InitConfigModelData(); }
};

TEST_F(DataManagerObjectTest, LoadsThePackagedSheetsWithinItsStartInLocalOnlyMode) {
  ModelProcessor::InitConfigModelData();
  engine::GameObject::Create("App")->AddComponent<App>();
  GameObject* object = engine::GameObject::Create("DataManager");
  object->AddComponent<DataManager>();
  // Adding the component loads nothing by itself; the sheets come with the first frame.
  EXPECT_EQ(DataManager::GetAll<RCM_Shop>(), nullptr);

  Step();

  EXPECT_NE(DataManager::GetElement<RCM_Shop>("QuickRefill"), nullptr);
  EXPECT_NE(DataManager::GetElement<RCM_BuildingsData>("TowerClassic"), nullptr);
  EXPECT_NE(DataManager::RewardInfos(), nullptr);
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 0);
}

TEST_F(DataManagerObjectTest, TheFirstManagerSurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
  engine::SceneManager::RegisterScene("Next", 1,
                                      [] { engine::GameObject::Create("DataManager")->AddComponent<DataManager>(); });
  // The Ref is compared after the scene change, when the scene has built a second DataManager.
  engine::Ref<DataManager> first = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
  Step();
  ASSERT_EQ(DataManager::Instance(), first.get());

  engine::SceneManager::LoadScene("Next");
  Step(2);

  EXPECT_EQ(DataManager::Instance(), first.get());
  // Finding one object shows that the later copy is really gone, not merely passed over by
  // Instance.
  EXPECT_EQ(engine::Object::FindObjectsOfType<DataManager>().size(), 1u);
}

}  // namespace
