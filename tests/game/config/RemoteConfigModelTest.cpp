/*
 * Runs RemoteConfigModel loads against folders and a loopback content server that belong to the
 * test. A load works on a cache folder per version: it asks the server for index.json, fetches the
 * sheets whose hash differs from the cached index, falls back to the packaged sheets, and parses
 * the result into the ModelProcessor store. Tests steer it through the admin asset, the packaged
 * files and the served answers, then look at the requests, the cache, the store and the logs.
 * Server answers come in over frames, so Load runs the dispatcher until the completion is called.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Dispatcher.h"
#include "engine/io/Files.h"
#include "game/config/RCM_BuildingsData.h"
#include "game/config/RCM_Chests.h"
#include "game/config/RCM_Constants.h"
#include "game/config/RCM_IslandXP.h"
#include "game/config/RCM_Rewards.h"
#include "game/config/RCM_Shop.h"
#include "game/config/RemoteConfigModel.h"
#include "tests/game/config/ContentServer.h"
#include "tests/game/config/SheetIds.h"
#include "tests/support/CapturedLogs.h"
#include "tests/support/TempContent.h"
#include "tests/support/TempDir.h"
#include "tests/support/RunFramesUntil.h"

namespace {

using config_test::Ids;
using testing_support::RunFramesUntil;

using namespace brelmoss;
using engine::Files;
using Requests = std::vector<std::string>;

// A valid Shop file with one row, whose id tells where the loaded sheet came from, such as
// "Packaged" or "Served1".
std::string ShopSheet(const std::string& id) {
  return R"([{"name":"Shop","structure":{},"items":[{"id":")" + id + R"("}]}])";
}
std::string IslandSheet(const std::string& id) {
  return R"([{"name":"IslandXP","structure":{},"items":[{"id":")" + id + R"(","xp":10}]}])";
}

// A content folder of the test's own (admin asset and packaged sheets), a fresh data folder and a
// content server. The admin asset asks for the "prod" folder so that every build kind fetches the
// same paths.
class RemoteConfigModelTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(_data.Str());
    Files::CreateFolders(Files::Join(_content.Str(), "Resources/RemoteConfigModel"));
    Files::CreateFolders(PackagedFolder());
    // "Unused" is switched off and has neither a packaged nor a served file, so a load that took
    // it by mistake would show up in the request lists and the logs.
    admin.Sheets = {{"Shop", "", true}, {"Unused", "", false}, {"IslandXP", "", true}};
    admin.S3Path = server.BaseUrl();
    // The version is part of both the server path, /prod/3/, and the cache folder, Cache/3.
    admin.Version = 3;
    admin.Debug_TestProdCDN = true;
    Package("Shop.json", ShopSheet("Packaged"));
    Package("IslandXP.json", IslandSheet("1"));
  }

  void TearDown() override {
    // The debug flag, the content server setting and the sheet store are process-wide and outlive
    // the fixture, so they are put back here.
    engine::Application::SetIsDebugBuild(_wasDebugBuild);
    ConfigAdminData::SetContentServer("");
    ModelProcessor::InitConfigModelData();
  }

  std::string PackagedFolder() const { return Files::Join(_content.Str(), "StreamingAssets/RemoteConfigModel/Data"); }
  std::string Cache() const { return Files::Join(_data.Str(), "RemoteConfigModel/Cache/3"); }
  // A missing file reads as empty text, so a test fails on its comparison rather than on an empty
  // optional.
  std::string Cached(const std::string& file) const { return Files::ReadText(Files::Join(Cache(), file)).value_or(""); }
  void Package(const std::string& file, const std::string& text) {
    Files::WriteText(Files::Join(PackagedFolder(), file), text);
  }
  void ServeIndex(const std::string& text) { server.Serve("/prod/3/index.json", text); }

  // One load as the game starts it: Init, then frames until the completion has run.
  void Load() {
    // Written again for each load, so changes a test makes to admin between two loads take effect,
    // as with a new start.
    Files::WriteText(Files::Join(_content.Str(), "Resources/RemoteConfigModel/ConfigAdminData.json"),
                     engine::json::ToJson(admin));
    // Reset before Init, because in local-only mode the completion already runs inside Init.
    completions = 0;
    // The new model is built before the old one is destroyed, since the assignment comes after the
    // construction.
    model = std::make_unique<RemoteConfigModel>();
    model->Init([this] { ++completions; });
    ASSERT_TRUE(RunFramesUntil([this] { return completions > 0; }, engine::Dispatcher::RunFrameStart));
    EXPECT_EQ(completions, 1);
  }

  testing_support::TempDir _data;
  testing_support::TempContent _content;
  // Read when the fixture is built, before a test can change the flag.
  bool _wasDebugBuild = engine::Application::isDebugBuild();
  config_test::ContentServer server;
  ConfigAdminData admin;
  // Declared after the folders and the server, so it is destroyed before them.
  std::unique_ptr<RemoteConfigModel> model;
  int completions = 0;
};

TEST_F(RemoteConfigModelTest, FirstStartWithoutNetworkLoadsThePackagedSheets) {
  // The shipped sheets, from a server that refuses connections.
  admin.Sheets.clear();
  for (const char* sheet : {"BuildingsData", "Chests", "Constants", "IslandXP", "Rewards", "Shop"}) {
    // The shipped sheets overwrite the one-row Shop and IslandXP files from SetUp.
    Package(
        std::string(sheet) + ".json",
        *Files::ReadText(Files::Join(engine::Application::PackagedContentPath(), "StreamingAssets/RemoteConfigModel/Data", sheet) + ".json"));
    admin.Sheets.push_back({sheet, "", true});
  }
  admin.S3Path = "http://127.0.0.1:1";
  testing_support::CapturedLogs logs;

  Load();
  // A few more frames after the completion, so that a second call would be counted by the check
  // below.
  for (int frame = 0; frame < 3; ++frame) engine::Dispatcher::RunFrameStart();

  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(model->Initialised);
  EXPECT_TRUE(
      logs.ContainsWarning("URL error: url=http://127.0.0.1:1/prod/3/index.json error:Network = True http = False"));
  EXPECT_TRUE(
      logs.ContainsWarning("No S3 Bucket defined or broken index file.  Checked [url=http://127.0.0.1:1/prod/3/] Using "
                           "only local settings!"));
  // One warning for the index and one for the fallback: without an index the sheets are not tried
  // one by one, which would add a warning for each.
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 2);
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
  // There is no index.json here. With no stored hashes, the next start that reaches the server
  // counts each sheet as changed.
  EXPECT_EQ(Files::List(Cache()), (std::vector<std::string>{"BuildingsData.json", "Chests.json", "Constants.json",
                                                            "IslandXP.json", "Rewards.json", "Shop.json"}));

  // Compares the order as well as the ids, since the store keeps the rows in file order.
  EXPECT_EQ(Ids<RCM_BuildingsData>(),
            (std::vector<std::string>{"TowerClassic", "TowerSpeed", "TowerLaser", "TowerRocket", "TowerIce",
                                      "TowerCastle", "TowerHeal", "TowerGold", "TowerMilitary", "TowerWood",
                                      "TowerAlien", "TowerMystery", "BonusBomb", "BonusFire", "BonusSpeed",
                                      "BonusGold", "BonusHeal", "BonusArmored", "BonusSize", "BonusProtection",
                                      "BonusPoison", "BonusConvert", "BonusStorm", "BonusInvader", "BonusIce",
                                      "BonusBounce", "BonusFragment", "BonusBowling", "BonusBlackHole",
                                      "BonusTerraform", "FactoryMill", "FactoryMine", "ground", "H_Bridge",
                                      "V_Bridge"}));
  EXPECT_EQ(Ids<RCM_Chests>(), (std::vector<std::string>{"Wood", "Silver", "Gold"}));
  auto shop = ModelProcessor::GetConfigModel<RCM_Shop>();
  for (const char* id : {"QuickRefill", "Chest1", "com.tarvelk.brelmoss.iap.welcomebundle2",
                         "com.tarvelk.brelmoss.iap.currencypack2.0"}) {
    EXPECT_NE(shop->Find(id), nullptr) << id;
  }
  EXPECT_NE(ModelProcessor::GetConfigModel<RCM_IslandXP>()->Find("1"), nullptr);
  EXPECT_NE(ModelProcessor::GetConfigModel<RCM_Rewards>()->Find("ground"), nullptr);
  EXPECT_NE(ModelProcessor::GetConfigModel<RCM_Constants>(), nullptr);
}

TEST_F(RemoteConfigModelTest, FetchesOnlyTheSheetsWhoseHashChanged) {
  const std::string index = R"({"Shop":"s1","IslandXP":"i1"})";
  ServeIndex(index);
  server.Serve("/prod/3/Shop.json", ShopSheet("Served1"));
  server.Serve("/prod/3/IslandXP.json", IslandSheet("7"));

  // No cached index yet: every file counts as changed.
  Load();
  // The index comes first, then the sheets in the order of the admin list.
  EXPECT_EQ(server.TakeRequests(), (Requests{"/prod/3/index.json", "/prod/3/Shop.json", "/prod/3/IslandXP.json"}));
  EXPECT_EQ(Ids<RCM_Shop>(), std::vector<std::string>{"Served1"});
  EXPECT_EQ(Ids<RCM_IslandXP>(), std::vector<std::string>{"7"});
  EXPECT_EQ(engine::json::Json::parse(Cached("index.json")), engine::json::Json::parse(index));

  // The same index: nothing fetched, the index stays.
  Load();
  EXPECT_EQ(server.TakeRequests(), Requests{"/prod/3/index.json"});
  // "Served1" rather than "Packaged": the packaged copy does not overwrite a sheet that is already
  // cached.
  EXPECT_EQ(Ids<RCM_Shop>(), std::vector<std::string>{"Served1"});
  EXPECT_EQ(engine::json::Json::parse(Cached("index.json")), engine::json::Json::parse(index));

  // One hash changed: that file only.
  ServeIndex(R"({"Shop":"s2","IslandXP":"i1"})");
  server.Serve("/prod/3/Shop.json", ShopSheet("Served2"));
  Load();
  EXPECT_EQ(server.TakeRequests(), (Requests{"/prod/3/index.json", "/prod/3/Shop.json"}));
  EXPECT_EQ(Ids<RCM_Shop>(), std::vector<std::string>{"Served2"});
  EXPECT_EQ(Ids<RCM_IslandXP>(), std::vector<std::string>{"7"});
  // Compared as text, which also shows that the cached index keeps the server's key order, Shop
  // before IslandXP.
  EXPECT_EQ(Cached("index.json"), R"({"Shop":"s2","IslandXP":"i1"})");

  // A name the server's index no longer lists, while the cached one does: fetched again, and its
  // entry leaves the cached index.
  ServeIndex(R"({"IslandXP":"i1"})");
  server.Serve("/prod/3/Shop.json", ShopSheet("Served3"));
  Load();
  // The cached index has "s2" for Shop and the server's has nothing; that difference is enough to
  // count as changed.
  EXPECT_EQ(server.TakeRequests(), (Requests{"/prod/3/index.json", "/prod/3/Shop.json"}));
  EXPECT_EQ(Ids<RCM_Shop>(), std::vector<std::string>{"Served3"});
  EXPECT_EQ(Cached("index.json"), R"({"IslandXP":"i1"})");

  // Cache files are replaced whole: nothing but the sheets and the index is left in the folder.
  EXPECT_EQ(Files::List(Cache()), (std::vector<std::string>{"IslandXP.json", "Shop.json", "index.json"}));
}

// Hashes are stored per file and only after the file itself has arrived. If the new index were
// cached whole, the failed sheet would look current at the next start and its old copy would stay.
TEST_F(RemoteConfigModelTest, AFailedFetchKeepsTheOldCopyAndIsFetchedAgainAtTheNextStart) {
  ServeIndex(R"({"Shop":"s1","IslandXP":"i1"})");
  server.Serve("/prod/3/Shop.json", ShopSheet("Served1"));
  server.Serve("/prod/3/IslandXP.json", IslandSheet("7"));
  Load();
  // Empties the request log, so that the check at the end does not see this load's requests.
  server.TakeRequests();

  ServeIndex(R"({"Shop":"s2","IslandXP":"i2"})");
  server.Fail("/prod/3/Shop.json");
  server.Serve("/prod/3/IslandXP.json", IslandSheet("8"));
  {
    testing_support::CapturedLogs logs;
    Load();
    // A 500 means the server was reached, hence Network = False and http = True; a refused
    // connection gives the opposite pair.
    EXPECT_TRUE(logs.ContainsWarning("URL error: url=" + server.BaseUrl() +
                                     "/prod/3/Shop.json error:Network = False http = True"));
  }
  EXPECT_EQ(Ids<RCM_Shop>(), std::vector<std::string>{"Served1"});
  EXPECT_EQ(Ids<RCM_IslandXP>(), std::vector<std::string>{"8"});
  // Only the file that is current takes the new hash.
  EXPECT_EQ(Cached("index.json"), R"({"Shop":"s1","IslandXP":"i2"})");
  server.TakeRequests();

  // Serving the path again also lifts the failure. The cached index has "s1" against the server's
  // "s2", while IslandXP matches at "i2", so one sheet is fetched.
  server.Serve("/prod/3/Shop.json", ShopSheet("Served2"));
  Load();
  EXPECT_EQ(server.TakeRequests(), (Requests{"/prod/3/index.json", "/prod/3/Shop.json"}));
  EXPECT_EQ(Ids<RCM_Shop>(), std::vector<std::string>{"Served2"});
  EXPECT_EQ(Cached("index.json"), R"({"Shop":"s2","IslandXP":"i2"})");
}

TEST_F(RemoteConfigModelTest, ASheetTheServerAnswersBadlyNeverReplacesTheCachedCopy) {
  ServeIndex(R"({"Shop":"s1","IslandXP":"i1"})");
  server.Serve("/prod/3/Shop.json", ShopSheet("Served1"));
  server.Serve("/prod/3/IslandXP.json", IslandSheet("7"));
  Load();
  // Kept as text, so that the checks below prove the cached file unchanged to the byte and not
  // just its rows.
  const std::string goodShop = Cached("Shop.json");

  struct Case {
    const char* name;
    std::string shop;
    std::string warning;
  };
  // The first two answers arrive but do not parse. The third is an empty array padded with
  // 9,437,184 spaces, which is valid JSON, so only its size can get it refused; the transfer is
  // then reported as a network error.
  const Case cases[] = {
      {"not JSON", "<html>Gateway</html>", "Remote config file Shop.json from the server does not parse (Data to "
                                           "process empty or invalid); keeping the cached copy"},
      {"nested past the limit", std::string(100'000, '[') + std::string(100'000, ']'),
       "Remote config file Shop.json from the server does not parse"},
      {"larger than 8 MB", "[" + std::string(9 * 1024 * 1024, ' ') + "]",
       "URL error: url=" + server.BaseUrl() + "/prod/3/Shop.json error:Network = True http = False"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // From the second pass on, the cached index already has "i2", so IslandXP matches, while Shop
    // still differs with "s1" against "s2" and is asked for in each pass.
    ServeIndex(R"({"Shop":"s2","IslandXP":"i2"})");
    server.Serve("/prod/3/Shop.json", c.shop);
    server.Serve("/prod/3/IslandXP.json", IslandSheet("8"));
    testing_support::CapturedLogs logs;
    Load();
    EXPECT_TRUE(logs.ContainsWarning(c.warning));
    EXPECT_EQ(Cached("Shop.json"), goodShop);
    EXPECT_EQ(Ids<RCM_Shop>(), std::vector<std::string>{"Served1"});
    // The sheet that parsed takes its new hash; the refused one keeps the old, so it is asked again.
    EXPECT_EQ(Cached("index.json"), R"({"Shop":"s1","IslandXP":"i2"})");
  }

  // With the server gone, the next start still has every sheet.
  admin.S3Path = "http://127.0.0.1:1";
  testing_support::CapturedLogs logs;
  Load();
  EXPECT_EQ(Ids<RCM_Shop>(), std::vector<std::string>{"Served1"});
  EXPECT_EQ(Ids<RCM_IslandXP>(), std::vector<std::string>{"8"});
}

// The index is the same at both starts, so by its hashes the second start would fetch no sheet;
// the setting makes the load ignore them.
TEST_F(RemoteConfigModelTest, AlwaysDownloadFetchesEveryFileAtEveryStart) {
  admin.Debug_AlwaysDownloadFromCDN = true;
  ServeIndex(R"({"Shop":"s1","IslandXP":"i1"})");
  server.Serve("/prod/3/Shop.json", ShopSheet("Served"));
  server.Serve("/prod/3/IslandXP.json", IslandSheet("7"));
  for (int start = 0; start < 2; ++start) {
    Load();
    EXPECT_EQ(server.TakeRequests(), (Requests{"/prod/3/index.json", "/prod/3/Shop.json", "/prod/3/IslandXP.json"}));
    EXPECT_EQ(Ids<RCM_Shop>(), std::vector<std::string>{"Served"});
  }

  // In local-only mode the packaged copy comes first; a failed fetch leaves it in place.
  admin.Debug_UseLocalConfigModel = true;
  server.Fail("/prod/3/Shop.json");
  testing_support::CapturedLogs logs;
  Load();
  EXPECT_EQ(server.TakeRequests(), (Requests{"/prod/3/index.json", "/prod/3/Shop.json", "/prod/3/IslandXP.json"}));
  EXPECT_TRUE(logs.ContainsWarning("/prod/3/Shop.json error:Network = False http = True"));
  // The cache held "Served" from the loads before. "Packaged" shows that local-only mode copied
  // the packaged sheet over it before the fetch failed.
  EXPECT_EQ(Ids<RCM_Shop>(), std::vector<std::string>{"Packaged"});
  EXPECT_EQ(Ids<RCM_IslandXP>(), std::vector<std::string>{"7"});
}

// Init is called directly instead of through Load, because the completion has to be seen without a
// single frame having run.
TEST_F(RemoteConfigModelTest, LocalOnlyModeCopiesThePackagedSheetsAndFinishesInsideInit) {
  admin.Debug_UseLocalConfigModel = true;
  Load();
  // An edited cache copy must lose: local-only mode copies the packaged file over it at each
  // start.
  Files::WriteText(Files::Join(Cache(), "Shop.json"), ShopSheet("Edited"));
  Package("Extra.json", R"([{"name":"Constants","structure":{},"items":[{"id":"c","value":2}]}])");
  Files::WriteText(Files::Join(_content.Str(), "Resources/RemoteConfigModel/ConfigAdminData.json"),
                   engine::json::ToJson(admin));

  int calls = 0;
  RemoteConfigModel local;
  // The second argument names further files to load on top of those in the admin asset, which does
  // not list "Extra".
  local.Init([&] { ++calls; }, {"Extra"});

  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(local.Initialised);
  EXPECT_TRUE(server.TakeRequests().empty());
  EXPECT_EQ(Cached("Shop.json"), ShopSheet("Packaged"));
  EXPECT_EQ(Ids<RCM_Shop>(), std::vector<std::string>{"Packaged"});
  // The file is called Extra but its sheet is named Constants: the store goes by the name inside
  // the file.
  EXPECT_EQ(Ids<RCM_Constants>(), std::vector<std::string>{"c"});
}

// The file counts as stored, since both rows are there and only row 1 lost its xp. Initialised is
// still false, so a caller cannot take false to mean that the store is empty.
TEST_F(RemoteConfigModelTest, AFileStoredWithCellsLeftAtTheirDefaultsSaysSoInsteadOfNotLoaded) {
  admin.Debug_UseLocalConfigModel = true;
  Package("IslandXP.json", R"([{"name":"IslandXP","structure":{},"items":[{"id":"1","xp":"many"},{"id":"2","xp":5}]}])");
  testing_support::CapturedLogs logs;

  Load();

  EXPECT_TRUE(logs.ContainsError("Remote config file IslandXP.json loaded, but some cells kept their column defaults: "
                                 "Cannot convert \"many\" in Sheet: IslandXP Column: xp Entry: 1"));
  EXPECT_EQ(logs.Count(engine::LogType::Error), 1);
  EXPECT_EQ(Ids<RCM_IslandXP>(), (std::vector<std::string>{"1", "2"}));
  EXPECT_FALSE(model->Initialised) << "a cell kept its default";
}

// A bad file does not stop the ones after it: Shop is broken, Missing has no packaged file and is
// processed as empty text, and IslandXP still loads.
TEST_F(RemoteConfigModelTest, EveryFileThatDoesNotParseIsLoggedAndClearsInitialised) {
  admin.Debug_UseLocalConfigModel = true;
  admin.Sheets = {{"Shop", "", true}, {"Missing", "", true}, {"IslandXP", "", true}};
  Package("Shop.json", "[{");
  testing_support::CapturedLogs logs;

  Load();

  EXPECT_TRUE(logs.ContainsError("Remote config file Shop.json did not load: Data to process empty or invalid"));
  EXPECT_TRUE(logs.ContainsError("Remote config file Missing.json did not load: No data to process"));
  EXPECT_EQ(logs.Count(engine::LogType::Error), 2);
  // The last file parsed, yet the load is not whole.
  EXPECT_EQ(Ids<RCM_IslandXP>(), std::vector<std::string>{"1"});
  EXPECT_FALSE(model->Initialised);
}

// A nested object cannot become a number, so the report quotes it as compact JSON with its sheet,
// column and entry, and the log line adds the file name.
TEST_F(RemoteConfigModelTest, ACachedCellOfTheWrongTypeIsReportedWithItsFile) {
  admin.Debug_UseLocalConfigModel = true;
  Package("Shop.json", R"([{"name":"Shop","structure":{},"items":[{"id":"Refill","gems":{"a":[1]}},{"id":"B"}]}])");
  testing_support::CapturedLogs logs;

  Load();

  ASSERT_EQ(logs.Count(engine::LogType::Error), 1);
  const std::string& line = logs.Lines().back().text;
  EXPECT_NE(line.find("Shop.json"), std::string::npos) << line;
  EXPECT_NE(line.find("Cannot convert {\"a\":[1]} in Sheet: Shop Column: gems Entry: Refill"), std::string::npos) << line;
  EXPECT_EQ(Ids<RCM_Shop>(), (std::vector<std::string>{"Refill", "B"}));
}

TEST_F(RemoteConfigModelTest, AMissingAdminAssetLeavesAnEmptyStoreAndStillCompletes) {
  admin.Debug_UseLocalConfigModel = true;
  Load();
  // Makes sure that the store is filled first; otherwise the null tables at the end would not
  // prove that Init emptied it.
  ASSERT_FALSE(Ids<RCM_Shop>().empty());
  Files::Remove(Files::Join(_content.Str(), "Resources/RemoteConfigModel/ConfigAdminData.json"));
  testing_support::CapturedLogs logs;

  int calls = 0;
  RemoteConfigModel missing;
  // Load would write the admin asset back, so Init is called directly. The completion still runs,
  // inside Init, so a caller waiting for it is not left hanging.
  missing.Init([&] { ++calls; });

  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(missing.Initialised);
  EXPECT_TRUE(logs.ContainsError(
      "Remote config admin data not found at resource path RemoteConfigModel/ConfigAdminData: no sheet can be loaded"));
  EXPECT_EQ(ModelProcessor::GetConfigModel<RCM_Shop>(), nullptr);
  EXPECT_EQ(ModelProcessor::GetConfigModel<RCM_IslandXP>(), nullptr);
}

// Neither admin value would lead to a fetch here: local-only mode is on and the server path is
// empty. The process-wide setting overrides both.
TEST_F(RemoteConfigModelTest, TheContentServerSettingTurnsTheFetchOn) {
  admin.Debug_UseLocalConfigModel = true;
  admin.S3Path = "";
  ConfigAdminData::SetContentServer(server.BaseUrl());
  ServeIndex(R"({"Shop":"s1","IslandXP":"i1"})");
  server.Serve("/prod/3/Shop.json", ShopSheet("Served"));
  server.Serve("/prod/3/IslandXP.json", IslandSheet("7"));

  Load();

  // The index and the two sheets that are switched on.
  EXPECT_EQ(server.TakeRequests().size(), 3u);
  EXPECT_EQ(Ids<RCM_Shop>(), std::vector<std::string>{"Served"});
}

TEST_F(RemoteConfigModelTest, DroppingTheModelDropsItsLoad) {
  ServeIndex(R"({"Shop":"s1","IslandXP":"i1"})");
  Files::WriteText(Files::Join(_content.Str(), "Resources/RemoteConfigModel/ConfigAdminData.json"),
                   engine::json::ToJson(admin));
  // Lives outside the block, so a completion that came late would be counted instead of writing to
  // a variable that is gone.
  int calls = 0;
  {
    RemoteConfigModel dropped;
    dropped.Init([&] { ++calls; });
  }
  // The model is gone while its request may still be under way. Fifty frames with a pause of a
  // millisecond each give the loopback answer time to arrive and to be dispatched.
  for (int frame = 0; frame < 50; ++frame) {
    engine::Dispatcher::RunFrameStart();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(calls, 0);
}

// Only a debug build without the test setting uses the dev folder; the other three combinations
// use prod. No index is served, so each load ends after one request, and that request's path shows
// the folder.
TEST_F(RemoteConfigModelTest, ADebugBuildFetchesFromTheDevFolderUnlessToldToTestProd) {
  struct Case {
    bool debugBuild;
    bool testProd;
    const char* index;
  };
  for (const Case& c : {Case{true, false, "/dev/3/index.json"}, Case{true, true, "/prod/3/index.json"},
                        Case{false, false, "/prod/3/index.json"}, Case{false, true, "/prod/3/index.json"}}) {
    engine::Application::SetIsDebugBuild(c.debugBuild);
    admin.Debug_TestProdCDN = c.testProd;
    testing_support::CapturedLogs logs;
    Load();
    EXPECT_EQ(server.TakeRequests(), Requests{c.index}) << c.debugBuild << c.testProd;
    EXPECT_TRUE(logs.ContainsWarning("No S3 Bucket defined or broken index file."));
  }
}

// Needs no fixture, as the paths are only put together and no server is asked. The base has no
// slash at its end; GetS3Path adds the folder and the version and ends with one, so that a file
// name can follow.
TEST(ConfigAdminData, PlacesFollowTheVersionAndTheBuildKind) {
  testing_support::TempDir data;
  engine::Application::SetPersistentDataPath(data.Str());
  ConfigAdminData admin;
  admin.S3Path = "https://cdn.test/config";
  admin.Version = 12;
  admin.Sheets = {{"A", "", true}, {"B", "", false}, {"C", "", true}};

  // B is switched off and left out, and the others keep their order.
  EXPECT_EQ(admin.GetDefaultSheets(), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(admin.GetCachedPath(), data.Str() + "/RemoteConfigModel/Cache/12");
  EXPECT_EQ(admin.GetCachedIndexFile(), data.Str() + "/RemoteConfigModel/Cache/12/index.json");
  EXPECT_EQ(admin.GetS3Path(true), "https://cdn.test/config/dev/12/");
  EXPECT_EQ(admin.GetS3Path(false), "https://cdn.test/config/prod/12/");
  EXPECT_EQ(admin.GetS3IndexFile(true), "https://cdn.test/config/dev/12/index.json");
  admin.Debug_TestProdCDN = true;
  // The argument says whether it is a debug build. With the test setting on it no longer matters,
  // and both calls give the prod folder.
  EXPECT_EQ(admin.GetS3Path(true), "https://cdn.test/config/prod/12/");
  EXPECT_EQ(admin.GetS3Path(false), "https://cdn.test/config/prod/12/");
}

}  // namespace
