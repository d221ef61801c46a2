#pragma once

#include <string>

namespace brelmoss {

class RCM_BuildingsData;

// The game's one gem payment, and the upgrade rule of the island's unique buildings: an upgrade
// takes gems and fragments of the building's power and raises the power's level with the
// building's (3 at most). Pay works in any scene; the new shop and the in-match refill use it too.
class BuilderEconomy {
 public:
  // The highest level a building and its power reach through upgrades.
  static constexpr int MaxLevel = 3;

  // Whether the player holds at least `cost` gems; false without player data.
  static bool CanBuy(int cost);
  // Spends `cost` gems and returns true: the currency record is marked dirty, the builder's gem
  // counter refreshed when the builder screen runs, and "Spend" sent with "quantity" and
  // "remaining". Returns false, spending nothing, when the player cannot pay, and for a negative
  // cost, which would give gems.
  static bool Pay(int cost);

  // Gems for the upgrade from `level`: the row's upgrade_0N_price for levels 1 to 5, 0 for any
  // other level, for a row whose upgrades are not priced (`upgrade` false) and without a row.
  static int ExtractUpgradePrice(const RCM_BuildingsData* row, int level);
  // Fragments of the row's power for the upgrade from `level`: upgrade_fragment_01 from level 1,
  // upgrade_fragment_02 from any other.
  static int GetNextUpgradeFragments(const RCM_BuildingsData& row, int level);
  // The player holds the entry of the row's power with enough fragments for the next upgrade, and
  // `level` is below MaxLevel. Gems are not tested (the detail popup tests them).
  static bool IsUpgradable(const RCM_BuildingsData* row, int level);

  // Upgrades the placed building `buildingId` of `row` from `level` for `price` gems, when it is
  // upgradable and paid: the power's fragments of that level are spent, `level` rises by one in
  // place and in the building record (its first entry of that id), "Upgrade" is sent with
  // "BuildingId", "Level" and "Price", and the power takes the new level. Returns false, changing
  // nothing, when the building is not upgradable or the payment fails.
  static bool Upgrade(const RCM_BuildingsData* row, const std::string& buildingId, int& level, int price);
};

}  // namespace brelmoss
