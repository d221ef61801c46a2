/*
 * Sets up either the new or the old shop for a test and turns what its list shows into plain
 * strings. The constructor registers the scene and starts the store, Prepare creates the player,
 * sheets and purchase delegate, and OpenShop then loads the scene over them. A test that needs
 * other gems or preferences sets them between Prepare and OpenShop. PrepareOld and OpenOldShop
 * form the same pair for the old variant. ListRows and View read the list of the new shop's
 * current screen, so they need that shop to be open.
 */
#include "tests/game/shop/ShopFixture.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/JsonParse.h"
#include "game/config/ModelProcessor.h"
#include "game/home/DateTimeBinary.h"
#include "game/home/HomeUIMain.h"
#include "game/scenes/shop/IAPOverlays.h"
#include "game/scenes/shop/ShopScene.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/UIShopSeparator.h"
#include "platform/sdk/Ombrixkit.h"
#include "platform/sdk/ScriptedPolicy.h"
#include "tests/support/AnalyticsEvents.h"

namespace shop_test {

using brelmoss::UIShopElement;

ShopFixture::ShopFixture() {
  engine::SceneManager::RegisterScene(brelmoss::ShopScene::Name, 6, [] { brelmoss::ShopScene::Build(false); });
  platform::Ombrixkit::Start(
      {.policy = std::make_unique<platform::ScriptedPolicy>(platform::ScriptedOutcome::Succeed, 1)});
}

// The given sheet is processed after the packaged ones, so that it has the last word; an empty
// result text means it was accepted. A failed assertion leaves this method but not the calling
// test, so the delegate is then not created.
void ShopFixture::Prepare(const std::string& sheet) {
  CreatePlayer(false);
  LoadSheets();
  if (!sheet.empty()) {
    ASSERT_EQ(brelmoss::ModelProcessor::ProcessConfigModelData(sheet), "");
  }
  auto* delegate = engine::GameObject::Create("PurchaseManager")->AddComponent<brelmoss::PurchaseManager>();
  delegate->Initialize();
  Step();
}

void ShopFixture::OpenShop() {
  engine::SceneManager::LoadScene(brelmoss::ShopScene::Name);
  Step(2);
  ASSERT_NE(brelmoss::UIShopManager::Instance(), nullptr);
}

void ShopFixture::PrepareOld() {
  CreatePlayer(true);
  Hub().Config.IAP.CurrencyBundles = {{kPouch, 50}, {"com.tarvelk.brelmoss.iap.quickrefill", 20}};
  Hub().Config.IAP.LootboxPrices = {{"IAP_LB_WOOD", 20}};
  brelmoss::IAPOverlays::Build()->Initialize();
  Step();
}

void ShopFixture::OpenOldShop() {
  OpenHome();
  // The old shop is a panel of the home scene, so it is opened through the menu's callback and not
  // by loading a scene.
  Home().references.mainUi->CALLBACK_BUTTON_OnOpenShop();
  Step(5);
}

// The first component found decides how a row reads: a separator is a header, an element is a
// view, and anything else is taken as a row of squares. A child without an element shows as "?",
// as in "hidden squares [Chest1, ?]".
std::vector<std::string> ShopFixture::ListRows() {
  std::vector<std::string> rows;
  engine::Transform* list = Screen().references.ListContainer.get();
  for (int i = 0; list && i < list->childCount(); ++i) {
    engine::GameObject* row = list->GetChild(i)->gameObject();
    // A destroyed row can still be a child of the list for a while, and would otherwise be
    // reported next to its replacement.
    if (row->isDestroyPending()) continue;
    const std::string hidden = row->activeSelf() ? "" : "hidden ";
    if (auto* separator = row->GetComponent<brelmoss::UIShopSeparator>()) {
      rows.push_back(hidden + "header " + TextOf(separator->references.Categorie));
    } else if (auto* view = row->GetComponent<UIShopElement>()) {
      rows.push_back(hidden + "view " + view->BundleId());
    } else {
      std::string squares = "squares [";
      for (int j = 0; j < row->transform()->childCount(); ++j) {
        auto* square = row->transform()->GetChild(j)->gameObject()->GetComponent<UIShopElement>();
        squares += (j ? ", " : "") + (square ? square->BundleId() : std::string("?"));
      }
      rows.push_back(hidden + squares + "]");
    }
  }
  return rows;
}

UIShopElement* ShopFixture::View(const std::string& id) {
  engine::Transform* list = Screen().references.ListContainer.get();
  if (!list) return nullptr;
  for (UIShopElement* view : list->gameObject()->GetComponentsInChildren<UIShopElement>(true))
    if (view->BundleId() == id && !view->gameObject()->isDestroyPending()) return view;
  return nullptr;
}

std::string ShopFixture::DateFromNow(std::int64_t seconds) {
  // The offset of 3600 has to match the fixture's clock. kNow is 09:00 on the device, so -3600
  // gives 08:00 local time of the same day.
  return brelmoss::DateTimeBinary::LocalText(platform::DeviceTime::FromUnixSeconds(kNow + seconds, 3600));
}

std::vector<std::string> ShopFixture::Events() const {
  return testing_support::AnalyticsEvents(dataDir.Path());
}

std::string ShopSheet(const std::vector<std::string>& rows) {
  std::string items;
  // Braces and commas are added here: rows a and b become {a}, {b}, and no rows give an empty
  // items array.
  for (const std::string& row : rows) items += (items.empty() ? "{" : ", {") + row + "}";
  return R"([{"name": "Shop", "structure": {"id": "string", "title": "string", "gems": "int", "chest1": "int",)"
         R"( "chest2": "int", "chest3": "int", "show_in_shop": "bool", "inapp": "bool", "hardcurrency_price": "int",)"
         R"( "displayed_quantity": "string", "category": "string", "ui_type": "string", "dollar_price": "int"},)"
         R"( "items": [)" +
         items + "]}]";
}

}  // namespace shop_test
