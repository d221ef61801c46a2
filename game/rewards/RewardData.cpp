/*
 * Turns three sheets into weight tables per chest kind and world, then draws chests from them. The
 * constructor does all the building, resolving each rewards row to an item through the buildings
 * sheet and the game parameters, so those parameters must be loaded first. Afterwards the tables
 * are only read: GetNewChest picks a table, asks the chests sheet how many items to draw, and lets
 * ChestRewards draw and group them. The same build fills the lists that answer whether a power is
 * allowed in a world.
 */
#include "game/rewards/RewardData.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/app/App.h"
#include "game/app/StringComparer.h"

namespace brelmoss {
namespace {

using ChestType = LootboxParameters::ChestType;

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return StringComparer::OrdinalIgnoreCase()->Equals(a, b);
}

// The weight columns of a rewards row in table order: world 1 wood, silver, gold, then world 2...
std::array<int, 15> Weights(const RCM_Rewards& row) {
  // The constructor works out world and kind from the position in this array, so the order must
  // stay three kinds per world.
  return {row.W1_1(), row.W1_2(), row.W1_3(), row.W2_1(), row.W2_2(), row.W2_3(), row.W3_1(), row.W3_2(),
          row.W3_3(), row.W4_1(), row.W4_2(), row.W4_3(), row.W5_1(), row.W5_2(), row.W5_3()};
}

// The first power of `powers` whose id equals `id` ignoring case, as a fragment item of it.
template <class Power>
std::shared_ptr<FragmentItemParameters> FragmentOf(const std::vector<engine::AssetRef<Power>>& powers,
                                                   const std::string& id) {
  for (const engine::AssetRef<Power>& power : powers) {
    if (!power || !SameIgnoringCase(power->Id, id)) continue;
    auto item = std::make_shared<FragmentItemParameters>();
    // The reference shares the power's own object instead of a copy; AllowedInWorld relies on this
    // when it compares addresses.
    item->ability = engine::AssetRef<AbilityParameters>(power.id(), power.shared());
    // Takes the asset's spelling of the id, which may differ in case from the sheet's.
    item->Id = power->Id;
    return item;
  }
  return nullptr;
}

// Replaces a null sheet with an empty one, so the rest of the class can dereference its tables
// without checks.
template <class T>
std::shared_ptr<const SheetTable<T>> OrEmpty(std::shared_ptr<const SheetTable<T>> table) {
  return table ? std::move(table) : std::make_shared<const SheetTable<T>>();
}

}  // namespace

RewardData::RewardData(std::shared_ptr<const SheetTable<RCM_Rewards>> rewards,
                       std::shared_ptr<const SheetTable<RCM_BuildingsData>> buildings,
                       std::shared_ptr<const SheetTable<RCM_Chests>> chests)
    : _rewards(OrEmpty(std::move(rewards))),
      _buildingDatas(OrEmpty(std::move(buildings))),
      _chestsData(OrEmpty(std::move(chests))) {
  if (const RCM_Chests* wood = _chestsData->Find("Wood")) ChestOpenTimes[ChestType::WOOD] = wood->OpenTime();

  constexpr std::array<ChestType, 3> kinds = {ChestType::WOOD, ChestType::SILVER, ChestType::GOLD};
  std::array<std::vector<ChestRewards>*, 3> tables = {&_woodChests, &_silverChests, &_goldChests};
  for (const RCM_Rewards& row : *_rewards) {
    const std::array<int, 15> weights = Weights(row);
    for (std::size_t column = 0; column < weights.size(); ++column) {
      // Column 7 is W3_2: 7 / 3 gives world index 2 and 7 % 3 gives kind 1, silver.
      const std::size_t world = column / 3;
      const std::size_t kind = column % 3;
      std::vector<ChestRewards>& kindTables = *tables[kind];
      while (kindTables.size() <= world) kindTables.push_back(ChestRewards{{}, kinds[kind]});

      std::shared_ptr<ItemParameters> item = FindItemParameters(row.Id());
      // The table was created above, before this check, so a row whose id resolves to nothing
      // still leaves an empty table for every world and kind.
      if (!item) continue;
      kindTables[world].Rewards.emplace_back(item, weights[column]);

      auto fragment = std::dynamic_pointer_cast<FragmentItemParameters>(item);
      // A zero weight stays in the chest table but does not make the power available in the world.
      if (weights[column] == 0 || !fragment) continue;
      while (_availableItems.size() <= world) _availableItems.emplace_back();
      auto& available = _availableItems[world];
      if (std::find(available.begin(), available.end(), fragment) == available.end()) available.push_back(fragment);
    }
  }
}

std::shared_ptr<ItemParameters> RewardData::FindItemParameters(const std::string& id) const {
  const GameParameters& parameters = App::Parameters();
  // Returns the shared ground asset itself, not a new item. GetChestItemParameters recognises
  // ground by this pointer.
  if (SameIgnoringCase(id, "ground")) return parameters.GroundParameter.shared();
  for (const RCM_BuildingsData& row : *_buildingDatas) {
    if (!SameIgnoringCase(row.Id(), id) || row.Ability_unlocked().empty()) continue;
    std::shared_ptr<FragmentItemParameters> item;
    if (row.Buiding_type() == "Bonus") item = FragmentOf(parameters.BallParameters, row.Ability_unlocked());
    if (row.Buiding_type() == "Tower") item = FragmentOf(parameters.TowerParameters, row.Ability_unlocked());
    // A matching row of another type, or one whose power is not among the parameters, does not end
    // the search; later rows with the same id still get a turn.
    if (item) return item;
  }
  return nullptr;
}

ChestType RewardData::GetChestType(int) const { return PickChestType(engine::Random::value()); }

ChestType RewardData::PickChestType(float r) const {
  float sum = 0.0f;
  for (const RCM_Chests& row : *_chestsData) sum += static_cast<float>(row.Chance());
  float total = 0.0f;
  for (const RCM_Chests& row : *_chestsData) {
    // Chances are scaled by their sum, so they need not total 100. With Wood 70, Silver 25 and
    // Gold 5, a draw of 0.8 is above 0.7 but not above 0.95, which gives Silver.
    total += static_cast<float>(row.Chance()) / sum;
    if (r > total) continue;
    // A row with some other id falls through to the next row, where the running total still covers
    // r.
    if (row.Id() == "Silver") return ChestType::SILVER;
    if (row.Id() == "Gold") return ChestType::GOLD;
    if (row.Id() == "Wood") return ChestType::WOOD;
  }
  return ChestType::WOOD;
}

const std::vector<RewardData::ChestRewards>* RewardData::Tables(ChestType type) const {
  switch (type) {
    case ChestType::WOOD:
      return &_woodChests;
    case ChestType::SILVER:
      return &_silverChests;
    case ChestType::GOLD:
      return &_goldChests;
  }
  return nullptr;
}

int RewardData::FragmentCount(const std::string& chestId) const {
  const RCM_Chests* row = _chestsData->Find(chestId);
  // A missing chests row counts as 0, which makes GetChest draw nothing and return an empty list.
  return row ? row->FragmentCount() : 0;
}

std::vector<ItemQuantity> RewardData::GetNewChest(int world, ChestType chestType) const {
  engine::Debug::Log("<color=red> CHEST REQUEST </color> " + std::to_string(world));
  const std::vector<ChestRewards>* tables = Tables(chestType);
  if (!tables || tables->empty()) {
    engine::Debug::LogError("No reward table for chest kind " + std::to_string(static_cast<int>(chestType)) +
                            ": the rewards sheet has no rows; the chest is empty");
    return {};
  }
  // Indexed by the numeric value of ChestType, so the order must follow the enum.
  static constexpr std::array<const char*, 3> kChestIds = {"Wood", "Silver", "Gold"};
  const int last = static_cast<int>(tables->size()) - 1;
  // With five tables the last index is 4: world 7 reads table 4 and world -1 reads table 0.
  const ChestRewards& table = (*tables)[static_cast<std::size_t>(std::clamp(world, 0, last))];
  return table.GetChest(FragmentCount(kChestIds[static_cast<std::size_t>(chestType)]));
}

bool RewardData::AllowedInWorld(const AbilityParameters* power, int world) const {
  if (world < 0 || static_cast<std::size_t>(world) >= _availableItems.size()) return false;
  const auto& available = _availableItems[static_cast<std::size_t>(world)];
  // Compares addresses, not ids, so the caller must pass the loaded power object itself; a copy
  // with the same id is not found.
  return std::any_of(available.begin(), available.end(),
                     [power](const auto& item) { return item->ability.get() == power; });
}

bool RewardData::TowerAllowedInWorld(const TowerParameters* towerParam, int world) const {
  return AllowedInWorld(towerParam, world);
}

bool RewardData::BonusAllowedInWorld(const BallParameters* ballParam, int world) const {
  return AllowedInWorld(ballParam, world);
}

int RewardData::ChestRewards::TotalWeight() const {
  int total = 0;
  for (const auto& entry : Rewards) total += entry.second;
  return total;
}

std::vector<std::shared_ptr<ItemParameters>> RewardData::ChestRewards::GetChestItemParameters(int quantity) const {
  std::vector<std::shared_ptr<ItemParameters>> drawn;
  const int total = TotalWeight();
  // Leaves before the division by total below.
  if (total <= 0 || Rewards.empty()) return drawn;
  const std::shared_ptr<ItemParameters>& ground = App::Parameters().GroundParameter.shared();
  while (static_cast<int>(drawn.size()) < quantity) {
    for (const auto& [item, weight] : Rewards) {
      if (!item) continue;
      // Each entry gets its own draw, so one pass can keep none, some or all. With weights 3 and 1
      // the chances are 0.75 and 0.25. For a quantity of 2, a pass that keeps one item followed by
      // a pass that keeps both returns three.
      if (engine::Random::value() > static_cast<float>(weight) / static_cast<float>(total)) continue;
      // Ground is swapped per draw, so one chest can hold both ground and bridge pieces.
      drawn.push_back(item == ground ? GetRandomGround() : item);
    }
  }
  return drawn;
}

std::vector<ItemQuantity> RewardData::ChestRewards::GetChest(int quantity) const {
  std::vector<ItemQuantity> chest;
  for (const std::shared_ptr<ItemParameters>& item : GetChestItemParameters(quantity)) {
    // Items are grouped by pointer. Draws of A, B, A become A with 2 and B with 1, while two table
    // entries for one power stay separate because each holds its own item object.
    auto entry = std::find_if(chest.begin(), chest.end(),
                              [&item](const ItemQuantity& held) { return held.Item.shared() == item; });
    if (entry != chest.end()) {
      ++entry->Quantity;
    } else {
      chest.emplace_back(engine::AssetRef<ItemParameters>(item->Id, item), 1);
    }
  }
  return chest;
}

std::shared_ptr<ItemParameters> RewardData::ChestRewards::GetRandomGround() {
  const GameParameters& parameters = App::Parameters();
  if (engine::Random::value() <= 0.2f) {
    if (parameters.BridgeParameters.empty()) {
      engine::Debug::LogError("GameParameters: no BridgeParameters to draw a bridge piece from; giving ground");
      return parameters.GroundParameter.shared();
    }
    const int index = engine::Random::Range(0, static_cast<int>(parameters.BridgeParameters.size()));
    return parameters.BridgeParameters[static_cast<std::size_t>(index)].shared();
  }
  return parameters.GroundParameter.shared();
}

}  // namespace brelmoss
