/*
 * Feeds JSON texts to ModelProcessor::ProcessConfigModelData and checks the report it returns and
 * the tables it leaves in the store. A file is parsed, each sheet is checked and bound to its
 * registered row type, whole tables replace older ones, and references are resolved over the whole
 * store. An empty report means success; otherwise it holds conversion reports, the error that
 * stopped the file, or a missing reference. Sheet and File build the texts, and the fixture
 * registers the test row types and empties the store around each test.
 */
#include <gtest/gtest.h>

#include "game/config/ModelProcessor.h"
#include "game/config/RCM_IslandXP.h"
#include "game/config/RCM_Shop.h"
#include "tests/game/config/SheetIds.h"
#include "tests/game/config/TestRowTypes.h"

namespace {

using config_test::Ids;
using brelmoss::ModelProcessor;
using brelmoss::RCM_IslandXP;
using brelmoss::RCM_Shop;
using config_test::RCM_Kinds;
using config_test::RCM_Link_Rows;

// Both arguments are pasted in unescaped, so items must already be JSON text: Sheet("Shop", "[]")
// gives {"name":"Shop","structure":{},"items":[]}.
std::string Sheet(const std::string& name, const std::string& items) {
  return R"({"name":")" + name + R"(","structure":{},"items":)" + items + "}";
}

std::string File(const std::string& sheets) { return "[" + sheets + "]"; }

class ModelProcessorTest : public testing::Test {
 protected:
  void SetUp() override {
    // A sheet finds its row type by name among the registered ones; without this, Kinds would be
    // reported as a missing class, as Nope is below.
    ModelProcessor::RegisterRowType<RCM_Kinds>();
    ModelProcessor::RegisterRowType<RCM_Link_Rows>();
    ModelProcessor::InitConfigModelData();
  }
  void TearDown() override { ModelProcessor::InitConfigModelData(); }
};

// The cases run from the outside in: text, outer array, sheet object, its keys, its name, the
// class, the rows. Class lookup is case-sensitive, so "shop" asks for RCM_shop. The row number
// counts the rows kept so far: after A and the dropped "#note" the bad third entry is called row
// 1, while after A and B it is row 2.
TEST_F(ModelProcessorTest, ReportsEachMalformedFileWithItsText) {
  const std::string good = R"({"id":"A"})";
  struct Case {
    std::string text;
    std::string error;
  };
  for (const Case& c : std::vector<Case>{
           {"", "No data to process"},
           {"null", "Data to process empty or invalid"},
           {"{}", "Data to process empty or invalid"},
           {"[{\"name\":", "Data to process empty or invalid"},
           {"[] trailing", "Data to process empty or invalid"},
           {"[]", ""},
           {"[null]", "ConfigModelItem is not Dictionary<string, object>"},
           {"[7]", "ConfigModelItem is not Dictionary<string, object>"},
           {R"([{"name":"Shop","items":[]}])", "ConfigModelItemDictionary does not contain name, structure or items"},
           {R"([{"structure":{},"items":[]}])", "ConfigModelItemDictionary does not contain name, structure or items"},
           {R"([{"name":"","structure":{},"items":[]}])", "ConfigModelItemName is null or empty"},
           {R"([{"name":3,"structure":{},"items":[]}])", "ConfigModelItemName is null or empty"},
           {R"([{"name":"Shop","structure":[],"items":[]}])",
            "ConfigModelItemDictionary structure or items are not right type"},
           {R"([{"name":"Shop","structure":{},"items":{}}])",
            "ConfigModelItemDictionary structure or items are not right type"},
           {File(Sheet("Nope", "[]")), "Ombrix.Data.Remote.Config.Model.RCM_Nope class is missing"},
           {File(Sheet("shop", "[]")), "Ombrix.Data.Remote.Config.Model.RCM_shop class is missing"},
           {File(Sheet("Shop", "[" + good + R"(,{"id":"B"},null])")), " missing data in Shop, row 2"},
           {File(Sheet("Shop", "[" + good + R"(,{"id":"#note"},"row"])")), " missing data in Shop, row 1"},
           {File(Sheet("Shop", "[" + good + R"(,{"id":"B"},{"id":"A"}])")), " duplicated item A"},
       }) {
    EXPECT_EQ(ModelProcessor::ProcessConfigModelData(c.text), c.error) << c.text;
    // Holds for the row errors too: a sheet that fails at its last row leaves none of its earlier
    // rows behind. The empty file "[]" succeeds and stores nothing.
    EXPECT_EQ(ModelProcessor::GetConfigModel<RCM_Shop>(), nullptr) << c.text;
  }
}

// Nine rows go in and four stay. A row is dropped when its id is missing, null, empty or starts
// with "#"; "ID" is not the id column, since names match exactly. Ids that are not text are
// converted, so 1 becomes "1" and true becomes "True".
TEST_F(ModelProcessorTest, DropsCommentAndEmptyIdRowsAndKeepsFileOrder) {
  std::string items = R"([{"id":"#comment","gems":1},{"id":"Zed"},{"id":""},{"id":null},{"title":"no id"},)"
                      R"({"ID":"upper"},{"id":"Alpha"},{"id":1},{"id":true}])";
  EXPECT_EQ(ModelProcessor::ProcessConfigModelData(File(Sheet("Shop", items))), "");
  EXPECT_EQ(Ids<RCM_Shop>(), (std::vector<std::string>{"Zed", "Alpha", "1", "True"}));
  auto shop = ModelProcessor::GetConfigModel<RCM_Shop>();
  EXPECT_EQ(shop->Find("#comment"), nullptr);
  EXPECT_EQ(shop->size(), 4u);
}

TEST_F(ModelProcessorTest, LaterSheetsReplaceEarlierOnesAndFailuresKeepWhatWasStored) {
  ASSERT_EQ(ModelProcessor::ProcessConfigModelData(File(Sheet("Shop", R"([{"id":"Old"}])"))), "");

  // A sheet with a duplicate is left out whole; the copy of the earlier file stays.
  EXPECT_EQ(ModelProcessor::ProcessConfigModelData(File(Sheet("Shop", R"([{"id":"New"},{"id":"New"}])"))),
            " duplicated item New");
  EXPECT_EQ(Ids<RCM_Shop>(), std::vector<std::string>{"Old"});

  // The first sheet of a file stays when the second fails, and the file's rest is skipped.
  std::string file = File(Sheet("Shop", R"([{"id":"New"}])") + "," + Sheet("IslandXP", R"([{"id":"1"},null])") + "," +
                          Sheet("Kinds", R"([{"id":"K"}])"));
  // The null follows one kept row, hence row 1. Shop was already replaced when the error came and
  // is not rolled back.
  EXPECT_EQ(ModelProcessor::ProcessConfigModelData(file), " missing data in IslandXP, row 1");
  EXPECT_EQ(Ids<RCM_Shop>(), std::vector<std::string>{"New"});
  EXPECT_EQ(ModelProcessor::GetConfigModel<RCM_IslandXP>(), nullptr);
  EXPECT_EQ(ModelProcessor::GetConfigModel<RCM_Kinds>(), nullptr);

  // Two sheets of one name in a file: the later wins.
  EXPECT_EQ(ModelProcessor::ProcessConfigModelData(
                File(Sheet("IslandXP", R"([{"id":"1"}])") + "," + Sheet("IslandXP", R"([{"id":"2"}])"))),
            "");
  // The later sheet replaces the earlier one and is not merged with it: row 1 is gone.
  EXPECT_EQ(Ids<RCM_IslandXP>(), std::vector<std::string>{"2"});

  ModelProcessor::InitConfigModelData();
  EXPECT_EQ(ModelProcessor::GetConfigModel<RCM_Shop>(), nullptr);
}

// Column order does not matter and an unknown column such as "extra" is ignored without a report.
// Numbers, texts and bools convert into each other where they can: 2.5 becomes 2 in an int column,
// "0.5" becomes 0.5 and 1 becomes true.
TEST_F(ModelProcessorTest, BindsCellsByExactColumnNameAndFillsArrays) {
  std::string items = R"([{"label":"first","id":"A","count":2.5,"Count":9,"ratio":"0.5","flag":1,"counts":[1,2.5,"3"],)"
                      R"("flags":true,"labels":["x",2,null],"extra":{"ignored":true}},)"
                      R"({"id":"B","counts":[],"labels":"solo"}])";
  ASSERT_EQ(ModelProcessor::ProcessConfigModelData(File(Sheet("Kinds", items))), "");
  auto kinds = ModelProcessor::GetConfigModel<RCM_Kinds>();
  const RCM_Kinds& a = *kinds->Find("A");
  EXPECT_EQ(a.label, "first");
  // The value comes from "count"; if names matched without regard to case, the later "Count" could
  // have made it 9.
  EXPECT_EQ(a.count, 2);
  EXPECT_EQ(a.ratio, 0.5f);
  EXPECT_TRUE(a.flag);
  EXPECT_EQ(a.counts, (std::vector<int>{1, 2, 3}));
  // A single value in an array column gives an array of one element.
  EXPECT_EQ(a.flags, std::vector<bool>{true});
  // A null element keeps its place as an empty string instead of shortening the array.
  EXPECT_EQ(a.labels, (std::vector<std::string>{"x", "2", ""}));
  const RCM_Kinds& b = *kinds->Find("B");
  // Columns that the row leaves out keep their defaults and are not reported.
  EXPECT_EQ(b.count, 0);
  EXPECT_FALSE(b.flag);
  EXPECT_TRUE(b.counts.empty());
  EXPECT_TRUE(b.flags.empty());
  EXPECT_EQ(b.labels, std::vector<std::string>{"solo"});
}

// A bad cell costs only itself, and the sheet is still stored. The exception is the id: {"x":1}
// cannot become one, so the id stays empty, the report ends with a blank entry name and the row is
// dropped like other rows without an id.
TEST_F(ModelProcessorTest, UnconvertibleCellsKeepTheirDefaultAndAreReported) {
  std::string items = R"([{"id":"A","count":"many","ratio":1.5,"counts":[1,"two",3]},{"id":{"x":1}},{"id":"B"}])";
  EXPECT_EQ(ModelProcessor::ProcessConfigModelData(File(Sheet("Kinds", items))),
            "Cannot convert \"many\" in Sheet: Kinds Column: count Entry: A\n"
            "Cannot convert \"two\" in Sheet: Kinds Column: counts Entry: A\n"
            "Cannot convert {\"x\":1} in Sheet: Kinds Column: id Entry: ");
  auto kinds = ModelProcessor::GetConfigModel<RCM_Kinds>();
  ASSERT_NE(kinds, nullptr);
  EXPECT_EQ(Ids<RCM_Kinds>(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(kinds->Find("A")->count, 0);
  EXPECT_EQ(kinds->Find("A")->ratio, 1.5f);
  // The element that failed stays as 0, so the elements after it keep their index.
  EXPECT_EQ(kinds->Find("A")->counts, (std::vector<int>{1, 0, 3}));

  // The reports come before the error that stops a file.
  EXPECT_EQ(ModelProcessor::ProcessConfigModelData(File(Sheet("Kinds", R"([{"id":"C","flag":"maybe"},{"id":"C"}])"))),
            "Cannot convert \"maybe\" in Sheet: Kinds Column: flag Entry: C\n duplicated item C");
}

TEST_F(ModelProcessorTest, DeepOrHugeCellsAreRefusedOrQuotedCutShort) {
  // Nesting this deep makes the whole file fail to parse, whether it sits in an ordinary column or
  // in the id.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& items : {R"([{"id":"A","count":)" + deep + "}]", R"([{"id":)" + deep + "}]"}) {
    EXPECT_EQ(ModelProcessor::ProcessConfigModelData(File(Sheet("Kinds", items))), "Data to process empty or invalid");
  }
  EXPECT_EQ(ModelProcessor::GetConfigModel<RCM_Kinds>(), nullptr);

  // At 201 levels the file still parses, so this cell gets as far as the conversion to int and
  // fails there.
  const std::string wide = "[" + std::string(200, '[') + std::string(200, ']') + "]";
  const std::string longId(10'000, 'i');
  std::string report =
      ModelProcessor::ProcessConfigModelData(File(Sheet("Kinds", R"([{"id":")" + longId + R"(","count":)" + wide + "}]")));
  // The cell and the entry id are each cut to 60 characters plus "...", which keeps a report short
  // whatever the sheet holds.
  EXPECT_EQ(report, "Cannot convert " + std::string(60, '[') + "... in Sheet: Kinds Column: count Entry: " +
                        std::string(60, 'i') + "...");
}

// References are looked up again over all stored sheets after each load, so files may come in
// either order. Only the first missing one is reported: with no kinds stored, L1's list and L2's
// K1 are unresolved as well, but just L1's "kind" is named. The reports call the sheet Link
// although its name is Link_Rows.
TEST_F(ModelProcessorTest, ResolvesReferencesAcrossTheWholeStore) {
  std::string kinds = Sheet("Kinds", R"([{"id":"K1"},{"id":"K2"}])");
  std::string links = Sheet("Link_Rows", R"([{"id":"L1","kind":"K2","kinds":["K1","K2"],"next":"L2"},)"
                                         R"({"id":"L2","kinds":"K1"},{"id":"L3"}])");
  // Links stored before the kinds they name resolve once the kinds' file comes.
  EXPECT_EQ(ModelProcessor::ProcessConfigModelData(File(links)),
            "Missing reference \"K2\" in Sheet: Link Column: kind Entry: L1");
  EXPECT_EQ(ModelProcessor::ProcessConfigModelData(File(kinds)), "");

  auto table = ModelProcessor::GetConfigModel<RCM_Link_Rows>();
  const RCM_Link_Rows& l1 = *table->Find("L1");
  ASSERT_TRUE(l1.kind);
  EXPECT_EQ(l1.kind.Get()->id, "K2");
  ASSERT_EQ(l1.kinds.size(), 2u);
  EXPECT_EQ(l1.kinds[0].Get()->id, "K1");
  EXPECT_EQ(l1.kinds[1].Get()->id, "K2");
  EXPECT_EQ(l1.next.Get()->id, "L2");
  const RCM_Link_Rows& l2 = *table->Find("L2");
  // A single text in a list column gives a list of one reference.
  ASSERT_EQ(l2.kinds.size(), 1u);
  EXPECT_EQ(l2.kinds[0].Get()->id, "K1");
  // L2 has no "kind" cell, so the reference is empty and not reported as missing.
  EXPECT_FALSE(l2.kind);
  EXPECT_TRUE(table->Find("L3")->kinds.empty());

  // Replacing the kinds leaves no dangling rows behind: the old links read as empty until resolved.
  EXPECT_EQ(ModelProcessor::ProcessConfigModelData(File(Sheet("Kinds", R"([{"id":"K9"}])"))),
            "Missing reference \"K2\" in Sheet: Link Column: kind Entry: L1");
  // The table handle dates from before the replacement, so this reads the very rows a holder would
  // still have.
  EXPECT_FALSE(table->Find("L1")->kind);
}

// A list stops at its first missing id, so K7 is named and K8 is not. A present but empty "kind"
// counts as missing, unlike an absent one. Cells that are not text are looked up by their text
// form, 5 as "5" and an array as its JSON, and ids are case-sensitive, so "k1" does not find K1.
TEST_F(ModelProcessorTest, ReportsEachKindOfMissingReference) {
  ASSERT_EQ(ModelProcessor::ProcessConfigModelData(File(Sheet("Kinds", R"([{"id":"K1"}])"))), "");
  struct Case {
    std::string row;
    std::string error;
  };
  for (const Case& c : std::vector<Case>{
           {R"({"id":"L","kinds":["K1","K7","K8"]})", "Missing reference \"K7\" in Sheet: Link Column: kinds Entry: L"},
           {R"({"id":"L","kinds":"K5"})", "Missing reference \"K5\" in Sheet: Link Column: kinds Entry: L"},
           {R"({"id":"L","kind":""})", "Missing reference \"\" in Sheet: Link Column: kind Entry: L"},
           {R"({"id":"L","kind":5})", "Missing reference \"5\" in Sheet: Link Column: kind Entry: L"},
           {R"({"id":"L","kind":["K1"]})", "Missing reference \"[\"K1\"]\" in Sheet: Link Column: kind Entry: L"},
           {R"({"id":"L","kind":"k1"})", "Missing reference \"k1\" in Sheet: Link Column: kind Entry: L"},
       }) {
    // Each pass replaces the Link_Rows sheet of the one before, while the Kinds sheet loaded above
    // stays in the store.
    EXPECT_EQ(ModelProcessor::ProcessConfigModelData(File(Sheet("Link_Rows", "[" + c.row + "]"))), c.error) << c.row;
  }
}

}  // namespace
