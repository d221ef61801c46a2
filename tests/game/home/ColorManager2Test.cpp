/*
 * Builds small colour tables from the ball skins of the fixture and checks which entry the player
 * gets. The choice runs through the skin id in the live player record: ChooseColor changes it and
 * GetCurrentColor looks it up, with the first entry as the fallback for an id that the table
 * lacks.
 */
#include "game/home/ColorManager2.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/game/home/MetaFixture.h"

namespace brelmoss {
namespace {

class ColorManager2Test : public meta_test::MetaFixture {
 protected:
  // Entries keep the order of the ids given, which matters because the first one is the fallback.
  ColorManager2& Table(std::vector<std::string> skinIds) {
    auto* table = engine::GameObject::Create("ColorManager2")->AddComponent<ColorManager2>();
    for (const std::string& id : skinIds) {
      TowerColor entry;
      for (const auto& skin : parameters->BallSkinParameters) {
        if (skin->Id == id) entry.SkinParameter = skin;
      }
      table->references.Colors.push_back(entry);
    }
    return *table;
  }
  static std::string IdOf(const TowerColor* color) { return color ? color->SkinParameter->Id : "none"; }
};

TEST_F(ColorManager2Test, NewPlayerGetsTheYellowEntryWrittenIntoTheLiveRecordWithoutMarkingIt) {
  StartScene(false);
  ColorManager2& table = Table({"B_DEFAULT_RED", "B_DEFAULT_YELLOW", "B_DICE"});
  // Yellow stands second in this table, so it is found by its id and not by its place.
  EXPECT_EQ(IdOf(table.GetCurrentColor()), "B_DEFAULT_YELLOW");
  // The read itself filled in the id, yet the record stays unmarked.
  EXPECT_EQ(Hub().PlayerSaveData.State.BallSkinId, "B_DEFAULT_YELLOW");
  EXPECT_FALSE(Hub().PlayerSaveData.IsDirty());

  table.ChooseColor("B_DICE");
  EXPECT_EQ(IdOf(table.GetCurrentColor()), "B_DICE");
  EXPECT_FALSE(Hub().PlayerSaveData.IsDirty());
}

TEST_F(ColorManager2Test, IdWithoutAnEntryGivesTheFirstEntry) {
  StartScene(false);
  ColorManager2& table = Table({"B_DEFAULT_RED", "B_DICE"});
  EXPECT_EQ(IdOf(table.GetBySkinParam("B_GONE")), "B_DEFAULT_RED");
  EXPECT_EQ(IdOf(table.GetBySkinParam("B_DICE")), "B_DICE");
  // A new player whose default colour the table lacks.
  EXPECT_EQ(IdOf(table.GetCurrentColor()), "B_DEFAULT_RED");

  ColorManager2& empty = Table({});
  // With no first entry to fall back on, the result is null and an error is logged.
  EXPECT_EQ(empty.GetBySkinParam("B_DICE"), nullptr);
  EXPECT_TRUE(logs.ContainsError("ColorManager2: the colour table is empty"));
}

TEST_F(ColorManager2Test, TableOutlivesTheSceneThatStartedIt) {
  StartScene(false);
  Table({"B_DEFAULT_RED"});
  Step();
  // The next scene builds nothing, so an instance found after loading must be the one created
  // before.
  engine::SceneManager::RegisterScene("Next", 1, [] {});
  engine::SceneManager::LoadScene("Next");
  Step(2);
  ASSERT_NE(SingletonMB<ColorManager2>::Instance(), nullptr);
  EXPECT_EQ(IdOf(SingletonMB<ColorManager2>::Instance()->GetBySkinParam("B_DEFAULT_RED")), "B_DEFAULT_RED");
}

}  // namespace
}  // namespace brelmoss
