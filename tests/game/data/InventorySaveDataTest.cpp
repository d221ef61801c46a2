/*
 * Checks that a skin id is looked up by exact case in the character list and then in the ball
 * list, and that an id in neither is locked.
 */
#include "game/data/InventorySaveData.h"

#include <gtest/gtest.h>

namespace brelmoss {
namespace {

TEST(InventorySaveData, SkinsAreFoundInEitherListCharactersFirst) {
  InventorySaveData inventory;
  inventory.CharacterSkins = {{"C_PIXEL", -1}, {"SHARED", -1}};
  inventory.BallSkins = {{"B_PIXEL", 0}, {"SHARED", 0}};
  struct Case {
    const char* id;
    bool unlocked;
  };
  for (const Case& c : {Case{"C_PIXEL", true}, Case{"B_PIXEL", true}, Case{"SHARED", true}, Case{"B_NONE", false},
                        Case{"c_pixel", false}}) {
    EXPECT_EQ(inventory.IsUnlocked(c.id), c.unlocked) << c.id;
  }
  // Addresses are compared, so the result must point into the inventory's own lists, not at a
  // copy.
  EXPECT_EQ(inventory.GetSkinData("SHARED"), &inventory.CharacterSkins[1]);
  EXPECT_EQ(inventory.GetSkinData("B_PIXEL"), &inventory.BallSkins[0]);
  EXPECT_EQ(inventory.GetSkinData("B_NONE"), nullptr);
}

}  // namespace
}  // namespace brelmoss
