/*
 * Checks that Problem() returns an empty string for the packaged settings and otherwise a text
 * naming the record at fault.
 */
#include "game/data/PlayerStorageSettings.h"

#include <gtest/gtest.h>

namespace brelmoss {
namespace {

TEST(PlayerStorageSettings, PackagedSettingsGiveEachRecordAnObjectOfItsOwn) {
  const PlayerStorageSettings& packaged = PlayerStorageSettings::Packaged();
  EXPECT_EQ(packaged.Problem(), "");
  EXPECT_FALSE(packaged.PlayerStorage.Collection.empty());
}

TEST(PlayerStorageSettings, EmptyOrSharedNamesAreAProblem) {
  struct Case {
    const char* name;
    void (*change)(PlayerStorageSettings&);
    const char* problem;
  };
  // Copying PlayerStorage into CellStorage makes both collection and key equal. The expected texts
  // are searched for as fragments, so "CellStorage names " needs to match only part of the
  // message.
  const Case cases[] = {
      {"empty key", [](PlayerStorageSettings& s) { s.LootboxStorage.Key.clear(); },
       "LootboxStorage needs a collection and a key"},
      {"empty collection", [](PlayerStorageSettings& s) { s.BuildingStorage.Collection.clear(); },
       "BuildingStorage needs a collection and a key"},
      {"shared object", [](PlayerStorageSettings& s) { s.CellStorage = s.PlayerStorage; }, "CellStorage names "},
  };
  for (const Case& c : cases) {
    // Each case breaks a new copy, so one change does not carry over into the next.
    PlayerStorageSettings settings = PlayerStorageSettings::Packaged();
    c.change(settings);
    EXPECT_NE(settings.Problem().find(c.problem), std::string::npos) << c.name << ": " << settings.Problem();
  }
}

}  // namespace
}  // namespace brelmoss
