/*
 * Checks the tree of badge ids kept by ChipManager, its saved form in the CHIPS preference and the
 * Chip views that show a marker while their id is lit. Ids are dotted paths: lighting one lights
 * its prefixes, and clearing one also clears the prefixes left with nothing below them. On waking,
 * the manager loads the saved set and lights the free chest when its last opening is more than
 * four hours old by the device clock. Preferences must therefore be set before the manager is
 * created.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "game/home/Chip.h"
#include "game/home/ChipManager.h"
#include "platform/device/FakeDeviceClock.h"
#include "tests/support/EngineTest.h"

namespace {

using brelmoss::Chip;
using brelmoss::ChipManager;
using brelmoss::SingletonMB;
using engine::GameObject;
using engine::PlayerPrefs;

// Fixed Unix time in seconds shown by the fake clock, which makes the ages of the chest exact to
// the second.
constexpr std::int64_t kNow = 1'800'000'000;

// The shop's form of a local time: UTC ticks since year 1 under the highest bit.
std::string LocalDate(std::int64_t unixSeconds) {
  // A tick is 100 ns, so a second counts 10,000,000 of them; the added constant moves the start
  // from 1970 back to year 1.
  const auto ticks = static_cast<std::uint64_t>(unixSeconds * 10'000'000 + 621'355'968'000'000'000);
  // With the highest bit set the signed value is negative, so the stored text begins with a minus
  // sign.
  return std::to_string(static_cast<std::int64_t>(ticks | 0x8000'0000'0000'0000ull));
}

class ChipManagerTest : public testing_support::EngineTest {
 protected:
  // A manager waking as on a start of the app; by default the free chest was just opened.
  ChipManager* Wake() { return GameObject::Create("ChipManager")->AddComponent<ChipManager>(); }

  // An opening at the current time keeps "shop.freechest" dark, so the tests see just the ids they
  // light themselves.
  ChipManager* WakeAfterFreeChest() {
    PlayerPrefs::SetString("LAST_FREE_CHEST_OPEN", LocalDate(kNow));
    return Wake();
  }

  // The app closes and opens again: the preferences go to disk and are read back by a new manager.
  ChipManager* Restart(ChipManager* chips) {
    // Destroy takes effect with the frame, so the step has to come before the new manager wakes;
    // otherwise two would exist at once.
    engine::Object::Destroy(chips->gameObject());
    Step();
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Unload();
    return Wake();
  }

  // Id and Container are set after the component is added, so callers let a frame pass before they
  // look at the marker.
  static Chip* MakeView(const std::string& id, GameObject*& marker) {
    GameObject* view = GameObject::Create("Chip " + id);
    marker = GameObject::Create("Marker");
    marker->transform()->SetParent(view->transform(), false);
    Chip* chip = view->AddComponent<Chip>();
    chip->Id = id;
    chip->references.Container = marker;
    return chip;
  }

  // The fallback tells a key that was not written from a set that was saved empty, which reads as
  // "".
  static std::string Stored() { return PlayerPrefs::GetString("CHIPS", "<none>"); }

  platform::FakeDeviceClock clock{kNow, 3600};
};

TEST_F(ChipManagerTest, AFirstStartLightsOnlyTheFreeChest) {
  ChipManager* chips = Wake();

  EXPECT_TRUE(logs.ContainsLog("LOADING CHIPS : "));
  EXPECT_TRUE(chips->HasChip("shop"));
  EXPECT_TRUE(chips->HasChip("shop.freechest"));
  // An id is matched in full from the top: the last part alone is not lit, and the root of the
  // tree is no badge.
  EXPECT_FALSE(chips->HasChip("freechest"));
  EXPECT_FALSE(chips->HasChip("root"));
  EXPECT_EQ(Stored(), "shop|shop.freechest");
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 0);
}

TEST_F(ChipManagerTest, TheFreeChestIsLitOnlyMoreThanFourHoursAfterItsOpening) {
  struct Case {
    std::string lastOpening;
    bool lit;
  };
  // Four hours are 14,400 s: that exact age is still dark and one second more is lit. In the last
  // case the wall clock reads two hours before kNow; taking off the one-hour offset puts it 7,200
  // + 3,600 = 10,800 s back, still under the limit.
  const Case cases[] = {
      {LocalDate(kNow), false},
      {LocalDate(kNow - 3600), false},
      {LocalDate(kNow - 14'400), false},
      {LocalDate(kNow - 14'401), true},
      {"0", true},
      // The device shows local time an hour ahead, so this kind-less wall-clock date is 3 h old.
      {std::to_string(kNow * 10'000'000 + 621'355'968'000'000'000 - 2 * 3600 * std::int64_t{10'000'000}), false},
  };
  for (const Case& c : cases) {
    // Clears the set saved by the previous case, which would otherwise be loaded again.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("LAST_FREE_CHEST_OPEN", c.lastOpening);
    ChipManager* chips = Wake();
    EXPECT_EQ(chips->HasChip("shop.freechest"), c.lit) << c.lastOpening;
    // A dark start leaves CHIPS unwritten.
    EXPECT_EQ(Stored(), c.lit ? "shop|shop.freechest" : "<none>") << c.lastOpening;
    engine::Object::DestroyImmediate(chips->gameObject());
  }
}

TEST_F(ChipManagerTest, AnUnreadableOpeningTimeCountsAsNoOpeningAndWarns) {
  PlayerPrefs::SetString("LAST_FREE_CHEST_OPEN", "yesterday");
  ChipManager* chips = Wake();

  EXPECT_TRUE(chips->HasChip("shop.freechest"));
  EXPECT_TRUE(logs.ContainsWarning("LAST_FREE_CHEST_OPEN unreadable: yesterday"));
}

TEST_F(ChipManagerTest, LightingAnIdLightsEveryPrefixOnceAndIsSavedAtOnce) {
  ChipManager* chips = WakeAfterFreeChest();

  chips->AddChip("world.Tower.T_SPEED", false);
  // Neither the same id again nor one of its prefixes may add a second node.
  chips->AddChip("world.Tower.T_SPEED", false);
  chips->AddChip("world.Tower", false);

  for (const char* id : {"world", "world.Tower", "world.Tower.T_SPEED"}) EXPECT_TRUE(chips->HasChip(id)) << id;
  // Prefixes are whole parts between dots, so "world.Tower.T" is not lit although the text of a
  // lit id begins with it.
  for (const char* id : {"Tower", "T_SPEED", "world.T_SPEED", "world.Tower.T"}) EXPECT_FALSE(chips->HasChip(id)) << id;
  EXPECT_EQ(Stored(), "world|world.Tower|world.Tower.T_SPEED");
  ASSERT_EQ(chips->ChipsRoot->Childs.size(), 1u);
  EXPECT_EQ(chips->ChipsRoot->Childs[0]->Childs[0]->Childs[0]->Id, "world.Tower.T_SPEED");
}

TEST_F(ChipManagerTest, TheDirectChildLookupSearchesOneLevelOnly) {
  ChipManager* chips = WakeAfterFreeChest();
  chips->AddChip("world.Tower.T_SPEED", false);
  chips->AddChip("world.Bonus", false);

  const auto world = ChipManager::GetChipNonRecursive(*chips->ChipsRoot, "world");
  ASSERT_NE(world, nullptr);
  // The lookup hands back the very node of the tree, not a copy.
  EXPECT_EQ(world, chips->ChipsRoot->Childs[0]);
  const auto bonus = ChipManager::GetChipNonRecursive(*world, "world.Bonus");
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->Id, "world.Bonus");
  // Ids are full dotted ids, and a grandchild is not a child.
  EXPECT_EQ(ChipManager::GetChipNonRecursive(*world, "Bonus"), nullptr);
  EXPECT_EQ(ChipManager::GetChipNonRecursive(*chips->ChipsRoot, "world.Tower"), nullptr);
  EXPECT_EQ(ChipManager::GetChipNonRecursive(*world, "world.Tower.T_SPEED"), nullptr);
  EXPECT_EQ(ChipManager::GetChipNonRecursive(*bonus, "world.Bonus"), nullptr);
}

TEST_F(ChipManagerTest, ATopLevelIdWithNothingBelowItDoesNotStayLit) {
  ChipManager* chips = WakeAfterFreeChest();
  chips->AddChip("news", false);

  EXPECT_FALSE(chips->HasChip("news"));
  // The restart shows that the id does not come back from the saved set either.
  EXPECT_TRUE(Restart(chips)->ChipsRoot->Childs.empty());
}

TEST_F(ChipManagerTest, ClearingLeavesEveryIdThatStillHasBadgesBelowIt) {
  struct Case {
    std::vector<std::string> lit;
    std::string cleared;
    bool clearedStaysLit;
    std::string storedAfter;
  };
  // In the first case clearing P_CONVERT leaves "world.Bonus" empty, so that goes too, while
  // "world" stays because of the Tower branch. In the third the only leaf goes, its prefixes
  // follow, and the saved set is empty text.
  const Case cases[] = {
      {{"world.Tower.T_SPEED", "world.Bonus.P_CONVERT"},
       "world.Bonus.P_CONVERT",
       false,
       "world|world.Tower|world.Tower.T_SPEED"},
      {{"world.Tower.P1", "world.Tower.P2"}, "world.Tower.P1", false, "world|world.Tower|world.Tower.P2"},
      {{"world.Tower.T_SPEED"}, "world.Tower.T_SPEED", false, ""},
      {{"world.Tower.T_SPEED", "shop.freechest"}, "world.Tower.T_SPEED", false, "shop|shop.freechest"},
      // A prefix with badges below it stays, and so does the badge below.
      {{"world.Tower.T_SPEED"}, "world", true, "world|world.Tower|world.Tower.T_SPEED"},
      {{"world.Tower.T_SPEED"}, "world.Tower", true, "world|world.Tower|world.Tower.T_SPEED"},
      // An id never lit changes nothing, yet the set is written again.
      {{"world.Tower.T_SPEED"}, "builder.Tower.T_SPEED", false, "world|world.Tower|world.Tower.T_SPEED"},
      {{"world.Tower.T_SPEED"}, "world.Tower.T_SPEED.extra", false, "world|world.Tower|world.Tower.T_SPEED"},
  };
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    ChipManager* chips = WakeAfterFreeChest();
    for (const std::string& id : c.lit) chips->AddChip(id, false);
    // Overwrites the saved set, so the right text below proves that RemoveChip wrote it again,
    // even for an id that was not lit.
    PlayerPrefs::SetString("CHIPS", "stale");

    chips->RemoveChip(c.cleared);

    EXPECT_EQ(Stored(), c.storedAfter) << c.cleared;
    EXPECT_EQ(chips->HasChip(c.cleared), c.clearedStaysLit) << c.cleared;
    // Removes the manager at once, so the next case does not wake beside it.
    engine::Object::DestroyImmediate(chips->gameObject());
  }
}

TEST_F(ChipManagerTest, ARestartRebuildsTheSameTree) {
  ChipManager* chips = WakeAfterFreeChest();
  chips->AddChip("world.Tower.T_SPEED", false);
  chips->AddChip("builder.Bonus.P_CONVERT", false);
  chips->AddChip("world.Bonus.P_FIRE", false);
  const std::string before = Stored();

  chips = Restart(chips);

  EXPECT_EQ(Stored(), before);
  EXPECT_TRUE(logs.ContainsLog("LOADING CHIPS : " + before));
  // Loading does not write, so the equal text above could be the old one untouched; this save
  // writes it from the rebuilt tree.
  chips->Save();
  EXPECT_EQ(Stored(), before);
  // The children are linked again: clearing the last leaf under a prefix clears the prefix too.
  chips->RemoveChip("world.Tower.T_SPEED");
  chips->RemoveChip("world.Bonus.P_FIRE");
  EXPECT_FALSE(chips->HasChip("world"));
  EXPECT_EQ(Stored(), "builder|builder.Bonus|builder.Bonus.P_CONVERT");
}

TEST_F(ChipManagerTest, LoadingDoesNotWriteTheSetBack) {
  PlayerPrefs::SetString("CHIPS", "news|world|world.Tower|world.Tower.T_SPEED");
  ChipManager* chips = WakeAfterFreeChest();

  EXPECT_FALSE(chips->HasChip("news"));
  EXPECT_TRUE(chips->HasChip("world.Tower.T_SPEED"));
  // "news" was dropped from the tree while loading, but the saved text keeps it until something
  // saves the set.
  EXPECT_EQ(Stored(), "news|world|world.Tower|world.Tower.T_SPEED");
}

TEST_F(ChipManagerTest, ViewsShowTheirMarkerWhileTheirIdIsLit) {
  ChipManager* chips = WakeAfterFreeChest();
  chips->AddChip("world.Tower.T_SPEED", false);
  GameObject* worldMarker = nullptr;
  GameObject* bonusMarker = nullptr;
  GameObject* shopMarker = nullptr;
  MakeView("world", worldMarker);
  MakeView("world.Bonus", bonusMarker);
  Chip* shop = MakeView("shop.freechest", shopMarker);
  Step();

  EXPECT_TRUE(worldMarker->activeSelf());
  EXPECT_FALSE(bonusMarker->activeSelf());
  EXPECT_FALSE(shopMarker->activeSelf());

  chips->AddChip("world.Bonus.P_CONVERT", false);
  // No frame passes between the change and this check: the views are redrawn within AddChip.
  EXPECT_TRUE(bonusMarker->activeSelf());

  // A view that went away is no longer redrawn.
  engine::Object::Destroy(shop->gameObject());
  // Lets the view really go before the removals below trigger the next redraws.
  Step();
  chips->RemoveChip("world.Tower.T_SPEED");
  chips->RemoveChip("world.Bonus.P_CONVERT");
  EXPECT_FALSE(worldMarker->activeSelf());
  EXPECT_FALSE(bonusMarker->activeSelf());
}

TEST_F(ChipManagerTest, TheManagerAndItsBadgesOutliveASceneLoad) {
  GameObject* marker = nullptr;
  // The marker is filled in when the scene is built, which is why it is checked for null before
  // use.
  engine::SceneManager::RegisterScene("HomeNew", 1, [&marker] { MakeView("world.Tower", marker); });
  ChipManager* chips = WakeAfterFreeChest();
  chips->AddChip("world.Tower.T_SPEED", false);

  engine::SceneManager::LoadScene("HomeNew");
  Step(2);

  EXPECT_EQ(SingletonMB<ChipManager>::Instance(), chips);
  ASSERT_NE(marker, nullptr);
  // The badge was lit before this view existed, so the view has to pick up the current state when
  // it appears.
  EXPECT_TRUE(marker->activeSelf());
}

TEST_F(ChipManagerTest, WithoutAManagerAViewShowsNoMarker) {
  GameObject* marker = nullptr;
  Chip* view = MakeView("shop.freechest", marker);
  Step();

  EXPECT_FALSE(marker->activeSelf());
  // Taking the view down must work without a manager as well.
  engine::Object::Destroy(view->gameObject());
  Step();
}

}  // namespace
