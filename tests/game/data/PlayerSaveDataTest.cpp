/*
 * Checks how PlayerSaveData chooses the current skins, what loading a stored record does to its
 * fields, and how purchases are remembered.
 */
#include "game/data/PlayerSaveData.h"

#include <gtest/gtest.h>

#include "game/data/SaveRecordJson.h"

namespace brelmoss {
namespace {

TEST(PlayerSaveData, TrialSkinsWinWhileSetAndAreNeverSavedNorLoaded) {
  PlayerSaveData player;
  player.BallSkinId = "B_DEFAULT_YELLOW";
  player.CharacterSkinId = "C_DEFAULT";
  EXPECT_EQ(player.GetCurrentBallSkin(), "B_DEFAULT_YELLOW");
  EXPECT_EQ(player.GetCurrentCharacterSkin(), "C_DEFAULT");

  player.BallSkinIdTrial = "B_TRIAL";
  player.CharacterSkinIdTrial = "C_TRIAL";
  EXPECT_EQ(player.GetCurrentBallSkin(), "B_TRIAL");
  EXPECT_EQ(player.GetCurrentCharacterSkin(), "C_TRIAL");
  // One search covers both trial keys, as each contains "Trial".
  EXPECT_EQ(ToSaveRecordJson(player).find("Trial"), std::string::npos);

  // A stored copy naming trial keys sets neither, and loading keeps the live trial ids.
  ASSERT_TRUE(player.OnLoad(R"({"BallSkinId":"B_RED","BallSkinIdTrial":"B_X","CharacterSkinIdTrial":"C_X"})"));
  EXPECT_EQ(player.BallSkinId, "B_RED");
  EXPECT_EQ(player.BallSkinIdTrial, "B_TRIAL");
  EXPECT_EQ(player.CharacterSkinIdTrial, "C_TRIAL");
  // The stored text has no CharacterSkinId, and the earlier C_DEFAULT is gone: loading replaces
  // the saved fields instead of merging into them.
  EXPECT_EQ(player.CharacterSkinId, "");
}

TEST(PlayerSaveData, StoredRecordWithoutVibrationKeyLoadsWithVibrationOn) {
  PlayerSaveData player;
  // Starting from false proves that the true seen afterwards comes from loading, where a missing
  // key means on.
  player.VibrationActive = false;
  ASSERT_TRUE(player.OnLoad(R"({"LastEventTime":5})"));
  EXPECT_TRUE(player.VibrationActive);
  EXPECT_EQ(player.LastEventTime, 5);
}

// Purchases keep the order in which they were first made, and a repeated id adds nothing.
TEST(PlayerSaveData, BuyRecordsABundleOnceAndHasBoughtIsExact) {
  PlayerSaveData player;
  player.Buy("com.tarvelk.brelmoss.iap.gems1");
  player.Buy("com.tarvelk.brelmoss.iap.gems1");
  player.Buy("com.tarvelk.brelmoss.iap.welcome");
  EXPECT_EQ(player.PurchasedCurrencyBundles,
            (std::vector<std::string>{"com.tarvelk.brelmoss.iap.gems1", "com.tarvelk.brelmoss.iap.welcome"}));
  struct Case {
    const char* id;
    bool bought;
  };
  // Ids are compared whole and with case: neither the upper-case form nor the prefix ending in
  // "gems" matches the stored "gems1".
  for (const Case& c : {Case{"com.tarvelk.brelmoss.iap.gems1", true}, Case{"COM.TARVELK.BRELMOSS.IAP.GEMS1", false},
                        Case{"com.tarvelk.brelmoss.iap.gems", false}, Case{"", false}}) {
    EXPECT_EQ(player.HasBought(c.id), c.bought) << c.id;
  }
}

}  // namespace
}  // namespace brelmoss
