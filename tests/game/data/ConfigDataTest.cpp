/*
 * Checks how the game config is read from JSON and how its shop part answers lookups. Small
 * payloads are parsed and, in the first test, serialized again, so that one string shows both the
 * values taken and the defaults kept. The packaged server config is then parsed as a whole, and
 * the shop lookups run on lists filled by hand.
 */
#include "game/data/ConfigData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/io/JsonRecord.h"

namespace brelmoss {
namespace {

TEST(ConfigData, MissingKeysKeepTheDefaultsAndMissingListsReadAsEmpty) {
  struct Case {
    const char* payload;
    const char* read;
  };
  // The first row yields pure defaults. The second shows that a null IAP keeps the default shop
  // and that the unknown key "Extra" is ignored. The third fills IAP only in part, so its other
  // fields keep their defaults; its duration of 5000000000 exceeds 32 bits and must come back
  // whole.
  const Case cases[] = {
      {"{}",
       R"({"OfflineStarRewardPerSecond":0.04,"OfflineStarRewardMax":40,"AbilityFragmentCost":[],"AbilityStarCost":[],)"
       R"("LootboxLevelLock":[],"IAP":{"WelcomeBundleHardCurrency":10,"WelcomeBundleSoftCurrency":10,)"
       R"("WelcomeBundleDuration":100000,"RefillCoinPrice":10,"RefillCoinQuantity":500,"CurrencyBundles":[],)"
       R"("LootboxPrices":[]}})"},
      {R"({"OfflineStarRewardMax":60,"AbilityStarCost":[0,50,120],"LootboxLevelLock":[0,1,3],"IAP":null,"Extra":1})",
       R"({"OfflineStarRewardPerSecond":0.04,"OfflineStarRewardMax":60,"AbilityFragmentCost":[],)"
       R"("AbilityStarCost":[0,50,120],"LootboxLevelLock":[0,1,3],"IAP":{"WelcomeBundleHardCurrency":10,)"
       R"("WelcomeBundleSoftCurrency":10,"WelcomeBundleDuration":100000,"RefillCoinPrice":10,"RefillCoinQuantity":500,)"
       R"("CurrencyBundles":[],"LootboxPrices":[]}})"},
      {R"({"OfflineStarRewardPerSecond":0.5,"AbilityFragmentCost":[],"IAP":{"RefillCoinPrice":20,)"
       R"("WelcomeBundleDuration":5000000000,"CurrencyBundles":[{"bundleId":"com.tarvelk.brelmoss.iap.gems1","quantity":50}]}})",
       R"({"OfflineStarRewardPerSecond":0.5,"OfflineStarRewardMax":40,"AbilityFragmentCost":[],"AbilityStarCost":[],)"
       R"("LootboxLevelLock":[],"IAP":{"WelcomeBundleHardCurrency":10,"WelcomeBundleSoftCurrency":10,)"
       R"("WelcomeBundleDuration":5000000000,"RefillCoinPrice":20,"RefillCoinQuantity":500,)"
       R"("CurrencyBundles":[{"bundleId":"com.tarvelk.brelmoss.iap.gems1","quantity":50}],"LootboxPrices":[]}})"},
  };
  for (const Case& c : cases) {
    ConfigData config;
    std::string error;
    ASSERT_TRUE(engine::json::FromJson(c.payload, config, &error)) << c.payload << ": " << error;
    // Comparing the full text also pins the key order and the number format, so a new config field
    // has to be added to each expected string.
    EXPECT_EQ(engine::json::ToJson(config), c.read) << c.payload;
  }
}

TEST(ConfigData, AbsentAndNullListsReadAsEmpty) {
  ConfigData config;
  ASSERT_TRUE(engine::json::FromJson(R"({"LootboxLevelLock":null,"IAP":{"LootboxPrices":null}})", config));
  EXPECT_TRUE(config.LootboxLevelLock.empty());
  EXPECT_TRUE(config.AbilityFragmentCost.empty());
  EXPECT_TRUE(config.IAP.LootboxPrices.empty());
  EXPECT_TRUE(config.IAP.CurrencyBundles.empty());
}

TEST(ConfigData, PackagedServerSeedReadsAsTheConfigObject) {
  // Reads the real content file, so renaming it or emptying one of the lists below fails this
  // test.
  std::ifstream file(engine::Application::contentPath() + "/server/system/config_v1.1.3.json");
  ASSERT_TRUE(file) << "no packaged server config";
  std::stringstream text;
  text << file.rdbuf();
  ConfigData config;
  std::string error;
  ASSERT_TRUE(engine::json::FromJson(text.str(), config, &error)) << error;
  EXPECT_FALSE(config.LootboxLevelLock.empty());
  EXPECT_FALSE(config.AbilityFragmentCost.empty());
  EXPECT_FALSE(config.AbilityStarCost.empty());
  EXPECT_FALSE(config.IAP.CurrencyBundles.empty());
  EXPECT_FALSE(config.IAP.LootboxPrices.empty());
}

TEST(IAPConfig, QuantitiesAndPricesComeFromTheFirstEntryOfTheirId) {
  IAPConfig shop;
  // With both lists empty the fallbacks show: an unknown bundle is worth 0, an unknown lootbox
  // costs 1.
  EXPECT_EQ(shop.GetBundleQuantity("com.tarvelk.brelmoss.iap.gems1"), 0);
  EXPECT_EQ(shop.GetLootboxPrice("IAP_LB_WOOD"), 1);

  shop.CurrencyBundles = {{"com.tarvelk.brelmoss.iap.gems1", 50}, {"com.tarvelk.brelmoss.iap.gems1", 70}};
  shop.LootboxPrices = {{"IAP_LB_WOOD", 30}, {"IAP_LB_GOLD", 0}};
  struct Case {
    const char* id;
    int quantity;
    int price;
  };
  // The first gems1 entry gives 50, not 70. The stored price 0 of IAP_LB_GOLD is returned as it is
  // and not taken for a missing one, which would give 1.
  const Case cases[] = {
      {"com.tarvelk.brelmoss.iap.gems1", 50, 1},
      {"IAP_LB_WOOD", 0, 30},
      {"IAP_LB_GOLD", 0, 0},
      {"iap_lb_wood", 0, 1},
      {"", 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shop.GetBundleQuantity(c.id), c.quantity) << c.id;
    EXPECT_EQ(shop.GetLootboxPrice(c.id), c.price) << c.id;
  }
}

}  // namespace
}  // namespace brelmoss
