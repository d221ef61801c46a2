/*
 * Prepares the player's records without loading a scene, from a building sheet small enough to
 * work out expected values by hand. The sheets are processed first, then the app, the backend and
 * the new account are made, and one frame runs before the test body. The sheets live in
 * ModelProcessor's static state, so they are reset on both sides of a test.
 */
#include "tests/game/builder/BuilderRecordsFixture.h"

#include <gtest/gtest.h>

#include "engine/io/JsonParse.h"
#include "game/config/ModelProcessor.h"
#include "tests/support/AnalyticsEvents.h"

namespace builder_test {

BuilderRecordsFixture::BuilderRecordsFixture() {
  brelmoss::ModelProcessor::InitConfigModelData();
  // The raw string pieces join into one JSON text, and an empty result means it was accepted.
  // EXPECT is used because ASSERT returns from its function, which a constructor does not allow.
  EXPECT_EQ(brelmoss::ModelProcessor::ProcessConfigModelData(
                R"([{"name":"BuildingsData","structure":{},"items":[)"
                R"({"id":"TowerSpeed","name":"Speed Tower","price":150,"buiding_type":"Tower","unique":true,)"
                R"("upgrade":true,"upgrade_01_price":60,"upgrade_02_price":150,"upgrade_03_price":300,)"
                R"("upgrade_04_price":600,"upgrade_05_price":1200,"upgrade_fragment_01":10,"upgrade_fragment_02":20,)"
                R"("ability_unlocked":"T_SPEED","description":"Fast."},)"
                R"({"id":"BonusFire","name":"Fire Bonus","price":80,"buiding_type":"Bonus","unique":true,)"
                R"("upgrade":false,"upgrade_01_price":40,"upgrade_fragment_01":5,"upgrade_fragment_02":8,)"
                R"("ability_unlocked":"P_FIRE","description":"Burns {X} cells."},)"
                R"({"id":"Factory","name":"Factory","buiding_type":"Factory","coins_generated":2,"ability_unlocked":""},)"
                R"({"id":"ground","name":"Ground","buiding_type":"Ground","ability_unlocked":""}]},)"
                R"({"name":"IslandXP","structure":{},"items":[{"id":"1","xp":100},{"id":"2","xp":250}]}])"),
            "");
  CreateApp();
  backend.Connect();
  brelmoss::NakamaPlayerData& hub = CreateHub();
  hub.MarkNewAccount();
  Step();
}

BuilderRecordsFixture::~BuilderRecordsFixture() { brelmoss::ModelProcessor::InitConfigModelData(); }

std::vector<std::string> BuilderRecordsFixture::AnalyticsEvents() const {
  return testing_support::AnalyticsEvents(dataDir.Path());
}

}  // namespace builder_test
