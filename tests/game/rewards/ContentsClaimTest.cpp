/*
 * Checks what claiming an opening's contents changes in the player's records, and when the screen
 * sees that change. Each test builds item parameters, claims them directly or through
 * ClaimContents, and then reads the save states of the hub made in the constructor. The recording
 * screen samples the ability records while Show runs, so a test can tell the state during an
 * opening from the state after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/rewards/ContentsClaim.h"
#include "game/rewards/ItemKinds.h"
#include "tests/game/data/PlayerDataFixture.h"

namespace {

using namespace brelmoss;

// Notes, for each tile of each opening, whether its power read as new.
class RecordingScreen : public LootboxOpeningScreen {
 public:
  explicit RecordingScreen(const AbilitySaveData& abilities) : _abilities(abilities) {}

  void Show(const std::vector<ItemQuantity>& items) override {
    for (const ItemQuantity& entry : items) {
      // Null for an id that has no ability record; such a tile is noted as not new.
      const AbilitySaveData::Data* ability = _abilities.GetAbility(entry.Item->Id);
      shownAsNew.push_back(ability && ability->IsNew);
    }
  }

  std::vector<bool> shownAsNew;

 private:
  // A reference, not a copy, because Show has to see what the claims have just changed. The
  // records must outlive the screen.
  const AbilitySaveData& _abilities;
};

class ContentsClaimTest : public testing_support::PlayerDataFixture {
 protected:
  ContentsClaimTest() {
    CreateApp();
    records = &CreateHub();
    Step();
  }

  engine::AssetRef<ItemParameters> Fragments(const std::string& powerId) {
    auto item = std::make_shared<FragmentItemParameters>();
    item->Id = powerId;
    // The power is looked up among the ball parameters, so this helper is for ball powers, not
    // tower ones.
    item->ability = engine::AssetRef<AbilityParameters>("powers/" + powerId, parameters->GetBallParameters(powerId));
    return engine::AssetRef<ItemParameters>("items/F_" + powerId, item);
  }

  NakamaPlayerData* records = nullptr;
};

TEST_F(ContentsClaimTest, FragmentsOfAnUnknownPowerMakeItKnownAtLevelZeroThenOnlyAddFragments) {
  engine::AssetRef<ItemParameters> convert = Fragments("P_CONVERT");
  convert->OnClaim(4);
  const AbilitySaveData::Data* known = records->AbilitySaveState.State.GetAbility("P_CONVERT");
  ASSERT_NE(known, nullptr);
  EXPECT_EQ(known->Level, 0);
  EXPECT_EQ(known->FragmentCount, 4);
  EXPECT_TRUE(known->IsNew);
  // Counted after the first claim: the second takes the fragments from 4 to 6 in the same record,
  // and a duplicate record would raise this count.
  const std::size_t count = records->AbilitySaveState.State.Abilities.size();
  convert->OnClaim(2);
  EXPECT_EQ(records->AbilitySaveState.State.GetAbility("P_CONVERT")->FragmentCount, 6);
  EXPECT_EQ(records->AbilitySaveState.State.Abilities.size(), count);
  EXPECT_TRUE(records->AbilitySaveState.IsDirty());
}

TEST_F(ContentsClaimTest, APowerFirstObtainedByAnOpeningShowsAsNewExactlyOnce) {
  RecordingScreen screen(records->AbilitySaveState.State);
  const std::vector<ItemQuantity> pack = {{Fragments("P_CONVERT"), 3}};
  ClaimContents(pack, &screen);
  // The first opening reads the flag as true, which also shows that the record exists before Show
  // runs. The flag is cleared afterwards, so this one reads false while the fragments still add
  // up, 3 + 3 = 6.
  ClaimContents(pack, &screen);
  EXPECT_EQ(screen.shownAsNew, (std::vector<bool>{true, false}));
  EXPECT_EQ(records->AbilitySaveState.State.GetAbility("P_CONVERT")->FragmentCount, 6);
  EXPECT_FALSE(records->AbilitySaveState.State.GetAbility("P_CONVERT")->IsNew);
}

TEST_F(ContentsClaimTest, ContentsAreGrantedWithoutAScreen) {
  auto currency = std::make_shared<CurrencyItemParameters>();
  currency->Id = "CURRENCY";
  // A null screen skips only the show; the 25 gems still arrive.
  ClaimContents({{engine::AssetRef<ItemParameters>("items/CURRENCY", currency), 25}}, nullptr);
  EXPECT_EQ(records->CurrencySaveState.State.HardCurrency, 25);
}

}  // namespace
