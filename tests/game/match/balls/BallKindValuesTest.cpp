/*
 * Checks the number a ball power shows for its level, for every kind in a table and under both
 * variants of the settings. A power is built from a prefab and a JSON text with an old record
 * ("settings") and a new one ("newSettings"), the variant is switched, and GetPowerValue or
 * GetDescription is read. Further tests cover absent records, a value of the wrong type and the
 * text of the description.
 */
#include <array>
#include <string>
#include <vector>

#include "game/scenes/prefabs/BallPrefabs.h"
#include "tests/game/match/balls/KindFixture.h"

namespace {

using brelmoss::BallPrefabs;

struct KindValues {
  // Names the kind under test and also labels its failures through SCOPED_TRACE.
  const char* prefab;
  // Both variants' values, as a power carries them.
  std::string settings;
  // Indexed by level - 1, so the first entry belongs to level 1.
  std::array<int, 3> oldValues;
  std::array<int, 3> newValues;
};

class BallKindValuesTest : public kind_test::KindTest {};

// The number shown in a power's description at levels 1 to 3 follows base + increment × (level −
// 1) of the running variant's record, in each kind's own unit.
TEST_F(BallKindValuesTest, EachKindsPowerValueGrowsWithTheLevelFromTheRunningVariantsRecord) {
  // Speed and size are factors shown as percentages: a speed of 1.5 + 0.25 × 2 = 2.0 reads 200 at
  // level 3. Counts are shown as they are, such as gold 3 + 2 × 2 = 7. The two records of a kind
  // hold different numbers wherever a value is shown, so reading the wrong one fails. An increment
  // may be zero or negative, as with the poison's 6, 5, 4.
  const std::vector<KindValues> kinds = {
      {BallPrefabs::SpeedBall, R"({"settings":{"Speed":1.2,"SpeedPerLevel":0.2},"newSettings":{"Speed":1.5,"SpeedPerLevel":0.25}})",
       {120, 140, 160}, {150, 175, 200}},
      {BallPrefabs::GoldBall, R"({"settings":{"Gold":2,"GoldPerLevel":1},"newSettings":{"Gold":3,"GoldPerLevel":2}})",
       {2, 3, 4}, {3, 5, 7}},
      {BallPrefabs::HealBall, R"({"settings":{"Heal":1,"HealPerLevel":1},"newSettings":{"Heal":2,"HealPerLevel":0}})",
       {1, 2, 3}, {2, 2, 2}},
      {BallPrefabs::ArmoredBall, R"({"settings":{"Life":1,"LifePerLevel":1},"newSettings":{"Life":2,"LifePerLevel":1}})",
       {1, 2, 3}, {2, 3, 4}},
      {BallPrefabs::SizeBall, R"({"settings":{"Size":2,"SizePerLevel":0.5},"newSettings":{"Size":2.5,"SizePerLevel":0.25}})",
       {200, 250, 300}, {250, 275, 300}},
      // Seconds rounded down.
      {BallPrefabs::PoisonBall,
       R"({"settings":{"PoisonDuration":6,"PoisonDurationPerLevel":-1},"newSettings":{"PoisonDuration":2.5,"PoisonDurationPerLevel":0.75}})",
       {6, 5, 4}, {2, 3, 4}},
      {BallPrefabs::InvaderBall, R"({"settings":{"BallCount":3,"BallPerLevel":1},"newSettings":{"BallCount":2,"BallPerLevel":2}})",
       {3, 4, 5}, {2, 4, 6}},
      {BallPrefabs::StormBall, R"({"settings":{"ThunderCount":3,"ThunderPerLevel":1},"newSettings":{"ThunderCount":2,"ThunderPerLevel":2}})",
       {3, 4, 5}, {2, 4, 6}},
      {BallPrefabs::FragmentBomb, R"({"settings":{"BallCount":3,"BallPerLevel":1},"newSettings":{"BallCount":4,"BallPerLevel":0}})",
       {3, 4, 5}, {4, 4, 4}},
      {BallPrefabs::BounceBall, R"({"settings":{"Bounce":5,"BouncePerLevel":1},"newSettings":{"Bounce":6,"BouncePerLevel":2}})",
       {5, 6, 7}, {6, 8, 10}},
      {BallPrefabs::BlackHoleBall, R"({"settings":{"BallCount":3,"BallPerLevel":1},"newSettings":{"BallCount":2,"BallPerLevel":1}})",
       {3, 4, 5}, {2, 3, 4}},
      // Kinds without a number to show.
      {BallPrefabs::IceBall, R"({"settings":{"Radius":5},"newSettings":{"Radius":4}})", {0, 0, 0}, {0, 0, 0}},
      {BallPrefabs::TerraformingBall, R"({"settings":{"Scale":2},"newSettings":{"Scale":3}})", {0, 0, 0}, {0, 0, 0}},
      {BallPrefabs::BombBall, R"({"settings":{"Radius":3},"newSettings":{"Radius":4}})", {0, 0, 0}, {0, 0, 0}},
      {BallPrefabs::ConvertBall, R"({"settings":{"Life":3},"newSettings":{"Life":4}})", {0, 0, 0}, {0, 0, 0}},
      {BallPrefabs::BowlingBall, R"({"settings":{"Scale":3}})", {0, 0, 0}, {0, 0, 0}},
      {BallPrefabs::ClassicBall, "null", {0, 0, 0}, {0, 0, 0}},
      {BallPrefabs::FireBall, R"({"settings":{"Life":10,"LifePerLevel":1},"newSettings":{"Life":12,"LifePerLevel":2}})",
       {0, 0, 0}, {0, 0, 0}},
      {BallPrefabs::ProtectionBall, R"({"settings":{"Speed":100},"newSettings":{"Speed":150}})", {0, 0, 0}, {0, 0, 0}},
  };
  for (const KindValues& kind : kinds) {
    SCOPED_TRACE(kind.prefab);
    // Built once, before the variant is switched. The same power must therefore answer for both
    // variants, which means the choice is made when the value is asked for and not when the
    // settings are read.
    const auto power = Power("P_TEST", kind.prefab, kind.settings);
    for (bool old : {true, false}) {
      SetOldVariant(old);
      const std::array<int, 3>& expected = old ? kind.oldValues : kind.newValues;
      for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE((old ? "old variant, level " : "new variant, level ") + std::to_string(level));
        // The poison row shows the rounding: 2.5, 3.25 and 4.0 seconds are expected as 2, 3 and 4.
        EXPECT_EQ(power->GetPowerValue(level), expected[level - 1]);
      }
    }
  }
  // Checked after the whole table, so neither the "null" settings nor a kind with a single record
  // may be logged as an error.
  EXPECT_FALSE(logs.ContainsError("bad settings"));
}

TEST_F(BallKindValuesTest, APowerWithoutSettingsKeepsTheKindsDefaultsAndABadValueIsReported) {
  EXPECT_EQ(Power("P_SPEED", BallPrefabs::SpeedBall)->GetPowerValue(3), 160);
  // The 5 stands in the old record, which is not running. The new one keeps its defaults of 2 at
  // level 1 and 1 more per level, hence 3 at level 2.
  EXPECT_EQ(Power("P_GOLD", BallPrefabs::GoldBall, R"({"settings":{"Gold":5}})")->GetPowerValue(2), 3)
      << "the new variant runs and its record was left as it is";

  // Text where a number belongs leaves the default of 2 in place, and the error names the power so
  // that its settings can be found.
  EXPECT_EQ(Power("P_GOLD", BallPrefabs::GoldBall, R"({"newSettings":{"Gold":"many"}})")->GetPowerValue(1), 2);
  EXPECT_TRUE(logs.ContainsError("Ball power P_GOLD: bad settings"));
}

TEST_F(BallKindValuesTest, TheDescriptionShowsTheRunningVariantsValue) {
  // Level 1 adds no increment, so factors of 1 and 2 show up plainly as 100 and 200.
  auto power = Power("P_SPEED", BallPrefabs::SpeedBall, R"({"settings":{"Speed":1},"newSettings":{"Speed":2}})");
  power->Description = "{X}% speed";
  SetOldVariant(true);
  // The {X} mark is replaced by the value inside a colour tag, and the rest of the text stays.
  // Both readings use one power, so the text must be put together anew at each call.
  EXPECT_EQ(power->GetDescription(1), "<color=#FED000>100</color>% speed");
  SetOldVariant(false);
  EXPECT_EQ(power->GetDescription(1), "<color=#FED000>200</color>% speed");
}

}  // namespace
