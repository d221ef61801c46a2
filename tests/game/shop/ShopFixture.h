#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/shop/UIShopElement.h"
#include "game/shop/UIShopManager.h"
#include "platform/device/FakeDeviceClock.h"
#include "tests/game/home/HomeFixture.h"

namespace shop_test {

// The new shop over the packaged content: a new player of the new variant, the packaged sheets,
// the new purchase delegate registered with a store whose scripted player pays at the next frame,
// and the scene "Shop" (without its login check). The device clock stands still at kNow until a
// test moves it.
class ShopFixture : public home_test::HomeFixture {
 protected:
  // 2027-01-15 08:00:00 UTC, on a device one hour ahead of UTC.
  static constexpr std::int64_t kNow = 1'800'000'000;

  ShopFixture();

  // The player, the sheets and the delegate; then `sheet`, when given, replaces the shop sheet.
  void Prepare(const std::string& sheet = "");
  // Loads "Shop" and steps it through its start.
  void OpenShop();
  // Prepare then OpenShop.
  void StartShop(const std::string& sheet = "") {
    Prepare(sheet);
    OpenShop();
  }

  // The gem pack both shops sell; PrepareOld has the server give it 50 gems.
  static constexpr const char* kPouch = "com.tarvelk.brelmoss.iap.currencypack2.0";
  // The old variant's player with the packaged catalogue on the old purchase delegate, and these
  // server prices: the pouch gives 50 gems, the wood pack costs 20; the other packs are not priced.
  void PrepareOld();
  // The old variant's home, its shop opened from the menu.
  void OpenOldShop();

  static brelmoss::UIShopManager& Screen() { return *brelmoss::UIShopManager::Instance(); }
  // What the list holds from the top, one entry per row of the list: "header NAME", "view ID" or
  // "squares [ID, ID...]" for a row of square views; hidden rows read "hidden view ID".
  static std::vector<std::string> ListRows();
  // The view of that row id in the list; null for none.
  static brelmoss::UIShopElement* View(const std::string& id);
  static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

  // The device's local time `seconds` from now in the preference form.
  static std::string DateFromNow(std::int64_t seconds);
  // The analytics events sent so far, as "name {properties}".
  std::vector<std::string> Events() const;
  int& Gems() const { return Hub().CurrencySaveState.State.HardCurrency; }

  platform::FakeDeviceClock clock{kNow, 3600};
};

// A shop sheet file holding these rows, given as JSON objects without their braces; columns left
// out keep their defaults.
std::string ShopSheet(const std::vector<std::string>& rows);

}  // namespace shop_test
