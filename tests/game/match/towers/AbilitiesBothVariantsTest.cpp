// Every ability template bought on the board in both variants: the price is paid, nothing is
// logged as an error, and the ability ends as its kind does or stays bound.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/config/ABTestManager.h"
#include "tests/game/match/towers/AbilityFixture.h"

namespace {

using brelmoss::AbilityPrefabs;

// The parameter is passed to SetOldVersion, so one body serves both variants.
class AbilitiesBothVariantsTest : public ability_test::AbilityTest, public testing::WithParamInterface<bool> {};

TEST_P(AbilitiesBothVariantsTest, EachAbilityIsPaidForAndEndsAsItsKindDoes) {
  engine::Object::FindObjectOfType<brelmoss::ABTestManager>()->SetOldVersion(GetParam());
  struct Case {
    const char* prefab;
    bool stays;
  };
  // stays marks the abilities still bound to the tower after the waiting time; the others must
  // have ended by themselves.
  const std::vector<Case> cases{{AbilityPrefabs::Laser, false},    {AbilityPrefabs::Rocket, false},
                                {AbilityPrefabs::Ice, false},      {AbilityPrefabs::Military, true},
                                {AbilityPrefabs::Wood, false},     {AbilityPrefabs::Alien, false},
                                {AbilityPrefabs::Castle, true},    {AbilityPrefabs::Gold, false},
                                {AbilityPrefabs::Heal, false},     {AbilityPrefabs::MultiBall, false},
                                {AbilityPrefabs::SpeedUp, false},  {AbilityPrefabs::OldSpeed, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefab);
    // Builds a new power for each case, which is why the cooldown is set again after it.
    Equip(c.prefab);
    power->Cooldown = 5.0f;
    // The price is 50, so 80 coins leave 30.
    local->Coins = 80;
    ASSERT_TRUE(power->CanBuyAbility(*local));
    power->OnBuyAbility(*local);
    EXPECT_EQ(local->Coins, 30);
    // Waits 25 s at 0.1 s a frame, enough for the abilities that end to finish.
    Step(250);
    EXPECT_EQ(local->MainTower()->CurrentAbility() != nullptr, c.stays);
    // Frees the tower for the next case; the Step that follows lets the removal take effect.
    if (brelmoss::TowerAbility* left = local->MainTower()->CurrentAbility()) left->DestroyAbility();
    Step();
  }
  EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

// Bool() supplies false and true, giving one run per variant.
INSTANTIATE_TEST_SUITE_P(BothVariants, AbilitiesBothVariantsTest, testing::Bool());

}  // namespace
