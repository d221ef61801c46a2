// What every save record shares: its exact save-record JSON, and how OnLoad takes a stored copy.

#include <gtest/gtest.h>

#include <string>

#include "game/data/AbilitySaveData.h"
#include "game/data/AchievementSaveData.h"
#include "game/data/BuildingSaveData.h"
#include "game/data/CellsSaveData.h"
#include "game/data/CurrencySaveData.h"
#include "game/data/InventorySaveData.h"
#include "game/data/LootboxSaveData.h"
#include "game/data/PlayerSaveData.h"
#include "game/data/ProgressionSaveData.h"
#include "game/data/SaveRecordJson.h"
#include "tests/support/CapturedLogs.h"

namespace brelmoss {
namespace {

// Per record: the JSON of a new record, a stored copy with every field set, and what is left of that
// copy after a null or unreadable payload.
template <class T>
struct Sample;

// TowerSkinId is left empty in the stored copy, so writing it back also checks an empty string
// among filled fields.
template <>
struct Sample<PlayerSaveData> {
  static constexpr const char* Defaults =
      R"({"LastEventTime":0,"BallSkinId":"","CharacterSkinId":"","TowerSkinId":"","NicknameChoosen":false,)"
      R"("VibrationActive":true,"FirstEventTime":0,"PurchasedCurrencyBundles":[]})";
  static constexpr const char* Stored =
      R"({"LastEventTime":1700000000,"BallSkinId":"B_RED","CharacterSkinId":"C_KNIGHT","TowerSkinId":"",)"
      R"("NicknameChoosen":true,"VibrationActive":false,"FirstEventTime":1690000000,)"
      R"("PurchasedCurrencyBundles":["com.tarvelk.brelmoss.iap.gems1","com.tarvelk.brelmoss.iap.welcome"]})";
  // Equal to the stored copy because this record keeps its values when a payload gives it nothing
  // to take.
  static constexpr const char* AfterNothing = Stored;
};

template <>
struct Sample<CurrencySaveData> {
  static constexpr const char* Defaults = R"({"Currency":0,"HardCurrency":0,"MoneyToLoad":0})";
  static constexpr const char* Stored = R"({"Currency":120,"HardCurrency":45,"MoneyToLoad":5})";
  static constexpr const char* AfterNothing = Stored;
};

template <>
struct Sample<AbilitySaveData> {
  static constexpr const char* Defaults =
      R"({"Abilities":[],"TowerAbility":"","FirstAbility":"","SecondAbility":""})";
  static constexpr const char* Stored =
      R"({"Abilities":[{"Id":"T_SPEED","Level":2,"FragmentCount":7},{"Id":"P_CONVERT","Level":0,"FragmentCount":3}],)"
      R"("TowerAbility":"T_SPEED","FirstAbility":"P_CLASSIC","SecondAbility":"P_CONVERT"})";
  static constexpr const char* AfterNothing = Stored;
};

// The stored copy holds one cleared level and one that was only tried, so entries with zero and
// false must come back in full rather than be left out.
template <>
struct Sample<ProgressionSaveData> {
  static constexpr const char* Defaults =
      R"({"CurrentWorld":"","CurrentLevel":"","Progression":[],"UnlockedWorlds":[]})";
  static constexpr const char* Stored =
      R"({"CurrentWorld":"W1","CurrentLevel":"W1_L2","Progression":[{"LevelId":"W1_L1","ClearTimes":2,"TryTimes":3,)"
      R"("ChestEarned":true},{"LevelId":"W1_L2","ClearTimes":0,"TryTimes":1,"ChestEarned":false}],)"
      R"("UnlockedWorlds":["W1","W2"]})";
  static constexpr const char* AfterNothing = Stored;
};

// Usage is -1 in one skin and 0 in the other: a negative number and a zero both have to survive
// the round trip unchanged.
template <>
struct Sample<InventorySaveData> {
  static constexpr const char* Defaults = R"({"CharacterSkins":[],"BallSkins":[]})";
  static constexpr const char* Stored =
      R"({"CharacterSkins":[{"Id":"C_PIXEL","Usage":-1}],"BallSkins":[{"Id":"B_PIXEL","Usage":0}]})";
  static constexpr const char* AfterNothing = Stored;
};

// One box is in slot 0 and the other has slot -1, and both numbers must be written back as they
// are.
template <>
struct Sample<LootboxSaveData> {
  static constexpr const char* Defaults = R"({"Lootboxes":[]})";
  // A stored Type other than 0 is written back as it came.
  static constexpr const char* Stored =
      R"({"Lootboxes":[{"LootboxId":"LB_WOOD","World":1,"FromShop":false,"Type":5,"ClaimTime":1700000123,"Slot":0,)"
      R"("IsNew":true},{"LootboxId":"LB_GOLD","World":0,"FromShop":true,"Type":0,"ClaimTime":1700000200,"Slot":-1,)"
      R"("IsNew":false}]})";
  static constexpr const char* AfterNothing = Stored;
};

template <>
struct Sample<AchievementSaveData> {
  static constexpr const char* Defaults = R"({"Achievements":[],"ValidatedAchievements":[],"LastGamePlayedTime":0})";
  static constexpr const char* Stored =
      R"({"Achievements":[{"AchievementId":"WonGame","Value":12},{"AchievementId":"ConvertedSquare","Value":900}],)"
      R"("ValidatedAchievements":["ACH_WIN_10"],"LastGamePlayedTime":1700000000})";
  static constexpr const char* AfterNothing = Stored;
};

template <>
struct Sample<BuildingSaveData> {
  // The island level starts at 1, not 0, so a record reset to its defaults is at level 1.
  static constexpr const char* Defaults = R"({"Buildings":[],"BuildingInventory":{},"IslandLevel":1,"IslandXP":0})";
  // Texts are compared exactly, so the order of the inventory keys counts as well. H_Bridge before
  // ground is also their byte order, capitals first.
  static constexpr const char* Stored =
      R"({"Buildings":[{"Id":"TowerClassic","X":250,"Y":251,"Level":2},{"Id":"ground","X":3,"Y":4,"Level":1}],)"
      R"("BuildingInventory":{"H_Bridge":5,"ground":3},"IslandLevel":2,"IslandXP":40})";
  // The island records empty their collections; level and XP stay.
  static constexpr const char* AfterNothing =
      R"({"Buildings":[],"BuildingInventory":{},"IslandLevel":2,"IslandXP":40})";
};

template <>
struct Sample<CellsSaveData> {
  static constexpr const char* Defaults = R"({"Cells":[]})";
  static constexpr const char* Stored = R"({"Cells":[{"X":250,"Y":250,"CellType":1},{"X":251,"Y":250,"CellType":2}]})";
  // This record has nothing but its collection, so emptying it gives the same text as a new
  // record.
  static constexpr const char* AfterNothing = Defaults;
};

template <class T>
class SaveRecords : public ::testing::Test {
 protected:
  // The building record logs every payload it loads.
  testing_support::CapturedLogs logs;

  // Returns a record that already holds values, so a test can tell a field that was reset from one
  // that was never filled. The check is an EXPECT because ASSERT can only be used in a function
  // returning void.
  T StoredRecord() {
    T record;
    std::string error;
    EXPECT_TRUE(record.OnLoad(Sample<T>::Stored, &error)) << error;
    return record;
  }
};

using Records =
    ::testing::Types<PlayerSaveData, CurrencySaveData, AbilitySaveData, ProgressionSaveData, InventorySaveData,
                     LootboxSaveData, AchievementSaveData, BuildingSaveData, CellsSaveData>;
// Runs each typed test below once per listed record. Sample has no general definition, so a record
// added to the list without its own Sample does not compile.
TYPED_TEST_SUITE(SaveRecords, Records);

TYPED_TEST(SaveRecords, NewRecordWritesItsDefaultsInDeclarationOrderWithEmptyStringsAsEmptyStrings) {
  EXPECT_EQ(ToSaveRecordJson(TypeParam{}), Sample<TypeParam>::Defaults);
}

TYPED_TEST(SaveRecords, StoredCopyIsWrittenBackExactly) {
  // Goes through this because the base class depends on the type parameter, and its members are
  // not found by plain name in a typed test.
  EXPECT_EQ(ToSaveRecordJson(this->StoredRecord()), Sample<TypeParam>::Stored);
}

// An empty object is not the same as null: each key it lacks puts its field back to the default. A
// currency record holding 120 ends at 0 here, while null would leave the 120.
TYPED_TEST(SaveRecords, EmptyObjectPutsBackEveryDefault) {
  TypeParam record = this->StoredRecord();
  EXPECT_TRUE(record.OnLoad("{}"));
  EXPECT_EQ(ToSaveRecordJson(record), Sample<TypeParam>::Defaults);
}

TYPED_TEST(SaveRecords, UnknownKeysAreAcceptedAndNotWrittenAgain) {
  TypeParam record;
  // Puts two unknown keys in front of the stored fields. Adding 1 skips the opening brace of the
  // stored text, as the new prefix brings its own and ends in the comma that joins the two.
  std::string payload = std::string(R"({"Removed":[1,{"a":null}],"IsNewField":"x",)") + (Sample<TypeParam>::Stored + 1);
  std::string error;
  EXPECT_TRUE(record.OnLoad(payload, &error)) << error;
  EXPECT_EQ(ToSaveRecordJson(record), Sample<TypeParam>::Stored);
}

TYPED_TEST(SaveRecords, NullPayloadTakesNothingOver) {
  TypeParam record = this->StoredRecord();
  // Null counts as a successful load, even though no field is read from it. The building and cells
  // records still drop their collections, which is why the result is compared with AfterNothing.
  EXPECT_TRUE(record.OnLoad("null"));
  EXPECT_EQ(ToSaveRecordJson(record), Sample<TypeParam>::AfterNothing);
}

TEST(SaveRecordJson, EmptyStringsStayStringsAtAnyDepthAndNullReadsAsEmpty) {
  PlayerSaveData player;
  // A null inside the list becomes an empty string and keeps its place, so three entries go in and
  // three come out.
  ASSERT_TRUE(player.OnLoad(R"({"BallSkinId":null,"CharacterSkinId":"","PurchasedCurrencyBundles":["",null,"x"]})"));
  EXPECT_EQ(ToSaveRecordJson(player),
            R"({"LastEventTime":0,"BallSkinId":"","CharacterSkinId":"","TowerSkinId":"","NicknameChoosen":false,)"
            R"("VibrationActive":true,"FirstEventTime":0,"PurchasedCurrencyBundles":["","","x"]})");

  ProgressionSaveData progression;
  // An entry with only default values checks that an empty string one level down is written as an
  // empty string too.
  progression.Progression.push_back({});
  EXPECT_EQ(ToSaveRecordJson(progression),
            R"({"CurrentWorld":"","CurrentLevel":"","Progression":[{"LevelId":"","ClearTimes":0,"TryTimes":0,)"
            R"("ChestEarned":false}],"UnlockedWorlds":[]})");
}

TYPED_TEST(SaveRecords, UnreadablePayloadIsReportedAndTakesNothingOver) {
  // The first key of the record, given a value of no field's type.
  std::string firstKey = engine::json::Json::parse(Sample<TypeParam>::Defaults).begin().key();
  // The error is only a part of the expected message, since the reader may add details around it.
  struct Case {
    std::string payload;
    std::string error;
  };
  // The cases go from text that is no JSON, through JSON of the wrong kind, to an object with one
  // wrong field, whose message must name that field. The last one nests 100,000 arrays: it has to
  // be refused by the depth limit of 256 instead of using up the stack.
  const Case cases[] = {
      {"{\"Currency\":", "invalid JSON"},
      {"", "invalid JSON"},
      {"[1,2]", "expected an object"},
      {"\"text\"", "expected an object"},
      {"{\"" + firstKey + "\":{\"x\":1}}", firstKey + ": expected"},
      {"{\"" + firstKey + "\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
       "JSON nested deeper than 256 levels"},
  };
  for (const Case& c : cases) {
    // Filled anew for each case, because the records that empty their collections on a bad payload
    // would otherwise enter the next case already empty.
    TypeParam record = this->StoredRecord();
    std::string error;
    EXPECT_FALSE(record.OnLoad(c.payload, &error)) << c.payload;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.payload << " gave " << error;
    // A refused payload must not leave a half-loaded record: the fields are the same as after a
    // null payload.
    EXPECT_EQ(ToSaveRecordJson(record), Sample<TypeParam>::AfterNothing) << c.payload;
  }
}

}  // namespace
}  // namespace brelmoss
