// The packaged shop content agrees with itself: what the shops sell for money is on sale in the
// store, and every product shows an icon.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "game/shop/IAPParameters.h"
#include "game/shop/ShopManager.h"
#include "platform/sdk/Ombrixkit.h"
#include "platform/sdk/StoreCatalogue.h"
#include "tests/game/shop/ShopFixture.h"

namespace shop_test {
namespace {

using brelmoss::ShopManager;

// A catalogue that cannot be loaded becomes an empty one, so the tests report the products as not
// on sale instead of reading a missing value.
platform::StoreCatalogue Catalogue() {
  return platform::StoreCatalogue::Load(engine::Application::PackagedContentPath() + "/" +
                                        platform::Ombrixkit::CatalogueFile)
      .value_or(platform::StoreCatalogue{});
}

class ShopContentTest : public ShopFixture {};

TEST_F(ShopContentTest, EveryRowOfTheNewShopIsOnSaleAndHasItsIcon) {
  StartShop();
  const platform::StoreCatalogue catalogue = Catalogue();
  const ShopManager& shop = *ShopManager::Instance();
  ASSERT_NE(shop.ShopDatas(), nullptr);
  // Both checks are implications: a row not sold for money needs no store entry, and a row kept
  // out of the shop needs no icon. The trace adds the row id to a failure, since the loop itself
  // does not tell which row it had reached.
  for (const brelmoss::RCM_Shop& row : *shop.ShopDatas()) {
    SCOPED_TRACE(row.Id());
    EXPECT_TRUE(!row.Inapp() || catalogue.Find(row.Id())) << "not on sale";
    EXPECT_TRUE(!row.Show_in_shop() || shop.GetSpriteForItem(row.Id())) << "no icon";
  }
}

TEST_F(ShopContentTest, EveryProductOfTheOldCatalogueIsOnSaleAndHasItsIcon) {
  const platform::StoreCatalogue catalogue = Catalogue();
  std::shared_ptr<brelmoss::IAPParameters> parameters = brelmoss::IAPParameters::LoadPackaged();
  ASSERT_NE(parameters, nullptr);
  // These two are checked before their raw pointers go into the list; the currency packs are added
  // unchecked, so the loop tests for null again before it reads an id.
  ASSERT_TRUE(parameters->earlyBundleItem && parameters->inGameQuickRefillItem);
  // The list borrows its items from parameters, which has to stay alive until the loop is done.
  std::vector<const brelmoss::IAPItemParameters*> sold = {parameters->earlyBundleItem.get(),
                                                          parameters->inGameQuickRefillItem.get()};
  for (const auto& pack : parameters->currencyPackBundles) sold.push_back(pack.get());
  for (const brelmoss::IAPItemParameters* item : sold) {
    ASSERT_NE(item, nullptr);
    SCOPED_TRACE(item->Id);
    EXPECT_NE(catalogue.Find(item->Id), nullptr);
    EXPECT_TRUE(item->Icon);
  }
  // An empty list would let the loop below pass without checking a single pack.
  ASSERT_FALSE(parameters->lootboxPackBundles.empty());
  for (const auto& pack : parameters->lootboxPackBundles) {
    ASSERT_TRUE(pack);
    SCOPED_TRACE(pack->Id);
    // The old shop pays for these with gems, by their id.
    EXPECT_EQ(pack->Id.rfind("IAP_LB_", 0), 0u);
    EXPECT_TRUE(pack->Lootbox);
    EXPECT_TRUE(pack->Icon);
  }
}

}  // namespace
}  // namespace shop_test
