/*
 * Checks that references between assets are followed when the referring asset loads and are
 * written back as the ids they came from. The fixture puts two stage documents into temporary
 * content, each test adds tour documents that name them, and Assets::Load resolves the ids while
 * it reads the tour's fields. A reference that fails is judged by the null tour and the logged
 * error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/io/AssetRef.h"
#include "engine/io/Files.h"
#include "tests/support/CapturedLogs.h"
#include "tests/support/TempContent.h"

namespace {

using engine::AssetRef;
using engine::Assets;
using engine::Files;

struct Stage {
  std::string Id;
  template <class V>
  void Visit(V& v) {
    v("Id", Id);
  }
};

struct Tour {
  AssetRef<Stage> Opening;
  std::vector<AssetRef<Stage>> Stages;
  AssetRef<Stage> Finale;
  template <class V>
  void Visit(V& v) {
    v("Opening", Opening);
    v("Stages", Stages);
    v("Finale", Finale);
  }
};

class AssetRefTest : public ::testing::Test {
 protected:
  AssetRefTest() {
    Put("stages/S_1", R"({"Id":"S_1"})");
    Put("stages/S_2", R"({"Id":"S_2"})");
  }

  void Put(const std::string& id, const std::string& text) { _content.PutAsset(id, text); }

 private:
  testing_support::TempContent _content;
};

TEST_F(AssetRefTest, ReferencesLoadTheNamedAssetsAndShareThem) {
  Put("tours/T", R"({"Opening":"stages/S_1","Stages":["stages/S_1","stages/S_2"],"Finale":null})");
  std::shared_ptr<Tour> tour = Assets::Load<Tour>("tours/T");
  ASSERT_TRUE(tour);

  EXPECT_EQ(tour->Opening->Id, "S_1");
  EXPECT_EQ(tour->Opening.id(), "stages/S_1");
  ASSERT_EQ(tour->Stages.size(), 2u);
  EXPECT_EQ(tour->Stages[0], tour->Opening) << "one id, one asset";
  EXPECT_EQ(tour->Stages[1]->Id, "S_2");
  // A null in the document is a valid empty reference, not a failed one, so the tour still loads.
  EXPECT_FALSE(tour->Finale);

  // Written back as the ids they came from.
  EXPECT_EQ(engine::json::ToJson(*tour),
            R"({"Opening":"stages/S_1","Stages":["stages/S_1","stages/S_2"],"Finale":null})");
}

TEST_F(AssetRefTest, AReferenceThatDoesNotLoadFailsTheReferringAsset) {
  Put("tours/missing", R"({"Stages":["stages/S_1","stages/S_9"]})");
  Put("tours/number", R"({"Finale":3})");
  struct Case {
    const char* id;
    const char* error;
  };
  // In the first case stages/S_1 loads at index 0 and stages/S_9 does not exist, so the error
  // names Stages[1]. In the second, 3 is not a string and is refused before there is an id to
  // load.
  for (const Case& c : {Case{"tours/missing", "Stages[1]: expected an asset that loads, not \"stages/S_9\""},
                        Case{"tours/number", "Finale: expected an asset id"}}) {
    SCOPED_TRACE(c.id);
    testing_support::CapturedLogs logs;
    EXPECT_EQ(Assets::Load<Tour>(c.id), nullptr);
    EXPECT_TRUE(logs.ContainsError(c.error));
  }
}

}  // namespace
