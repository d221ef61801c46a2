#pragma once

#include <string>

#include "game/config/IConfigModel.h"

namespace brelmoss {

// A row of the sheet "BuildingsData": one building or land piece of the island.
class RCM_BuildingsData final : public IConfigModel {
 public:
  static constexpr const char* SheetName = "BuildingsData";

  const std::string& Id() const override { return _id; }
  const std::string& World() const { return _world; }
  // Display name in the building list and popups.
  const std::string& Name() const { return _name; }
  // Gems to build it.
  int Price() const { return _price; }
  int Level_unlock_id() const { return _level_unlock_id; }
  // Per hour, of the builder's offline income.
  int Coins_generated() const { return _coins_generated; }
  int Stock_coins() const { return _stock_coins; }
  // "Tower", "Factory", "Bonus" or "Ground"; the column's name is spelt so in the sheets.
  const std::string& Buiding_type() const { return _buiding_type; }
  int Xp() const { return _xp; }
  // A one-of-a-kind building bought with gems; false for pieces placed from the inventory.
  bool Unique() const { return _unique; }
  // False makes every upgrade price 0.
  bool Upgrade() const { return _upgrade; }
  // Gems for the upgrade from level 1 to 5.
  int Upgrade_01_price() const { return _upgrade_01_price; }
  int Upgrade_02_price() const { return _upgrade_02_price; }
  int Upgrade_03_price() const { return _upgrade_03_price; }
  int Upgrade_04_price() const { return _upgrade_04_price; }
  int Upgrade_05_price() const { return _upgrade_05_price; }
  // Fragments for the upgrade from level 1, then for every later one.
  int Upgrade_fragment_01() const { return _upgrade_fragment_01; }
  int Upgrade_fragment_02() const { return _upgrade_fragment_02; }
  // The tower or ball power the building unlocks; empty for none.
  const std::string& Ability_unlocked() const { return _ability_unlocked; }
  const std::string& Description() const { return _description; }

  template <class V>
  void Visit(V& v) {
    v("id", _id);
    v("world", _world);
    v("name", _name);
    v("price", _price);
    v("level_unlock_id", _level_unlock_id);
    v("coins_generated", _coins_generated);
    v("stock_coins", _stock_coins);
    v("buiding_type", _buiding_type);
    v("xp", _xp);
    v("unique", _unique);
    v("upgrade", _upgrade);
    v("upgrade_01_price", _upgrade_01_price);
    v("upgrade_02_price", _upgrade_02_price);
    v("upgrade_03_price", _upgrade_03_price);
    v("upgrade_04_price", _upgrade_04_price);
    v("upgrade_05_price", _upgrade_05_price);
    v("upgrade_fragment_01", _upgrade_fragment_01);
    v("upgrade_fragment_02", _upgrade_fragment_02);
    v("ability_unlocked", _ability_unlocked);
    v("description", _description);
  }

 private:
  std::string _id;
  std::string _world;
  std::string _name;
  int _price = 0;
  int _level_unlock_id = 0;
  int _coins_generated = 0;
  int _stock_coins = 0;
  std::string _buiding_type;
  int _xp = 0;
  bool _unique = false;
  bool _upgrade = false;
  int _upgrade_01_price = 0;
  int _upgrade_02_price = 0;
  int _upgrade_03_price = 0;
  int _upgrade_04_price = 0;
  int _upgrade_05_price = 0;
  int _upgrade_fragment_01 = 0;
  int _upgrade_fragment_02 = 0;
  std::string _ability_unlocked;
  std::string _description;
};

}  // namespace brelmoss
