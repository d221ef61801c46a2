// World and map lookups in the flattened map order, their fallbacks, and lists without worlds or maps.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/home/WorldLookups.h"
#include "tests/game/home/WorldsFixture.h"

namespace worlds_test {
namespace {

namespace Lookups = brelmoss::WorldLookups;

class WorldLookupsTest : public WorldsTest {
 protected:
  WorldLookupsTest() {
    // Laid end to end the ids run A1 A2 A3 B1 B2 B3 A2 C1, so A1 and C1 are the two ends where
    // previous and next have nowhere further to go.
    AddWorld("W1", {"A1", "A2", "A3"});
    AddWorld("W2", {"B1", "B2", "B3"});
    // A2 again: the first occurrence wins every lookup.
    AddWorld("W3", {"A2", "C1"});
  }
};

// The table pins the asymmetry of the fallbacks: an unknown id gives the last map, C1, from
// FindMapData and FindNextMap, but the first map, A1, from FindPreviousMap. Neighbours cross world
// borders, as from B1 back to A3.
TEST_F(WorldLookupsTest, MapLookupsWalkTheFlattenedOrderAndFallBackForUnknownIds) {
  struct Case {
    const char* lookup;
    std::function<std::shared_ptr<brelmoss::Map>(const std::string&)> find;
    std::string id;
    std::string expected;
  };
  auto data = [&](const std::string& id) { return Lookups::FindMapData(worlds, id); };
  auto previous = [&](const std::string& id) { return Lookups::FindPreviousMap(worlds, id); };
  auto next = [&](const std::string& id) { return Lookups::FindNextMap(worlds, id); };
  const Case cases[] = {
      {"FindMapData", data, "B2", "B2"},
      {"FindMapData", data, "nowhere", "C1"},
      {"FindPreviousMap", previous, "A1", "A1"},
      {"FindPreviousMap", previous, "nowhere", "A1"},
      {"FindPreviousMap", previous, "B1", "A3"},
      {"FindPreviousMap", previous, "A2", "A1"},
      {"FindNextMap", next, "A3", "B1"},
      {"FindNextMap", next, "C1", "C1"},
      {"FindNextMap", next, "nowhere", "C1"},
  };
  for (const Case& c : cases) {
    std::shared_ptr<brelmoss::Map> found = c.find(c.id);
    // A fatal check, because the next line dereferences the result; the streamed text tells which
    // row failed.
    ASSERT_NE(found, nullptr) << c.lookup << " " << c.id;
    EXPECT_EQ(found->id, c.expected) << c.lookup << " " << c.id;
  }
  // The row checks compare ids, which cannot tell the two A2 assets apart. Comparing pointers can,
  // since AddWorld creates a new map for each id it is given.
  EXPECT_EQ(Lookups::FindMapData(worlds, "A2"), worlds[0]->maps[1].shared()) << "the first A2 wins";
  // The map after the first A2 is A3; counting from the second A2 would give C1.
  EXPECT_EQ(Lookups::FindNextMap(worlds, "A2"), MapOf("A3"));

  // The name is the world's position and the map's position within it, both counted from one. A2
  // also opens W3, so a search that kept the last match would give 3-1 instead of 1-2.
  EXPECT_EQ(Lookups::GetMapNameAsString(worlds, "B3"), "2-3");
  EXPECT_EQ(Lookups::GetMapNameAsString(worlds, "A2"), "1-2");
  EXPECT_EQ(Lookups::GetMapNameAsString(worlds, "C1"), "3-2");
  EXPECT_EQ(Lookups::GetMapNameAsString(worlds, "nowhere"), "?");
  EXPECT_TRUE(logs.Lines().empty()) << "unknown ids are no error";
}

TEST_F(WorldLookupsTest, WorldLookupsCompareIdsAndTheLastWorldHasNoNext) {
  // Neither local world is in the list. One shares an id with a listed world and the other does
  // not, which separates matching by id from matching by address.
  brelmoss::World stranger;
  stranger.id = "W2";
  brelmoss::World unknown;
  unknown.id = "W9";

  EXPECT_EQ(Lookups::GetWorldIndex(worlds, &stranger), 1) << "another asset with the same id";
  EXPECT_EQ(Lookups::GetWorldIndex(worlds, &unknown), -1);
  EXPECT_EQ(Lookups::GetWorldIndex(worlds, nullptr), -1);
  EXPECT_EQ(Lookups::FindWorld(worlds, "W3"), worlds[2].shared());
  EXPECT_EQ(Lookups::FindWorld(worlds, "w3"), nullptr) << "ids are exact";
  EXPECT_EQ(Lookups::FindWorldFromMap(worlds, "A2"), worlds[0].shared());
  EXPECT_EQ(Lookups::FindWorldFromMap(worlds, "C1"), worlds[2].shared());
  EXPECT_EQ(Lookups::FindWorldFromMap(worlds, "nowhere"), nullptr);
  EXPECT_EQ(Lookups::FindNextWorld(worlds, worlds[0].get()), worlds[1].shared());
  EXPECT_EQ(Lookups::FindNextWorld(worlds, worlds[2].get()), nullptr);
  // An unlisted world has index -1, and the world after it is the one at index 0. Callers
  // therefore cannot read a non-null result as proof that the world they passed is listed.
  EXPECT_EQ(Lookups::FindNextWorld(worlds, &unknown), worlds[0].shared()) << "a world not in the list";
  EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(WorldLookupsTest, AWorldIsCompleteOnceEveryMapWasStartedWhateverTheResult) {
  const brelmoss::World& w1 = *worlds[0];
  Played("A1", 2);
  // Zero clears still records one try, because Played sets the tries to clears plus one.
  Played("A3", 0);
  // A2 has no progression entry yet, and one missing map is enough to keep the world incomplete.
  EXPECT_FALSE(Lookups::IsWorldComplete(w1, progression));
  Played("A2", 0);
  EXPECT_TRUE(Lookups::IsWorldComplete(w1, progression)) << "lost every time still counts";
  EXPECT_FALSE(Lookups::IsWorldComplete(*worlds[1], progression));
}

TEST_F(WorldLookupsTest, ShownWorldsRunUpToTheFirstLockedOne) {
  // The lambda captures by reference, so each call sees the unlocked list as it was last assigned.
  auto shownIds = [&] {
    std::vector<std::string> ids;
    for (const auto& world : Lookups::ShownWorlds(worlds, progression)) ids.push_back(world->id);
    return ids;
  };
  progression.UnlockedWorlds = {"W1"};
  // The first locked world is itself shown, as the last of the list: W2 is locked here and still
  // appears, while W3 does not.
  EXPECT_EQ(shownIds(), (std::vector<std::string>{"W1", "W2"}));
  progression.UnlockedWorlds = {"W1", "W2", "W3"};
  EXPECT_EQ(shownIds(), (std::vector<std::string>{"W1", "W2", "W3"}));
  progression.UnlockedWorlds = {"W3"};
  // W1 is now the first locked world, so the list ends there even though W3 is unlocked.
  EXPECT_EQ(shownIds(), (std::vector<std::string>{"W1"}));
}

// No world is added in a constructor, so a test starts from an empty list and builds what it
// needs.
class EmptyWorldsTest : public WorldsTest {};

TEST_F(EmptyWorldsTest, WithoutWorldsTheFallbacksAreNoneAndLogged) {
  EXPECT_EQ(Lookups::FindMapData(worlds, "A1"), nullptr);
  EXPECT_EQ(Lookups::FindPreviousMap(worlds, "A1"), nullptr);
  EXPECT_EQ(Lookups::FindNextMap(worlds, "A1"), nullptr);
  EXPECT_EQ(Lookups::FindNextWorld(worlds, nullptr), nullptr);
  // Counted before the lookups further down, so the total covers just the four calls above.
  EXPECT_EQ(logs.Count(engine::LogType::Error), 4);
  EXPECT_TRUE(logs.ContainsError("WorldManager: no map \"A1\" and the last world has no last map"));
  EXPECT_EQ(Lookups::FindWorld(worlds, "W1"), nullptr);
  EXPECT_EQ(Lookups::GetMapNameAsString(worlds, "A1"), "?");
  EXPECT_TRUE(Lookups::ShownWorlds(worlds, progression).empty());
}

TEST_F(EmptyWorldsTest, ALastWorldWithoutMapsGivesNoFallbackMapButKnownIdsStillResolve) {
  AddWorld("W1", {"A1", "A2"});
  AddWorld("W2", {});
  EXPECT_EQ(Lookups::FindMapData(worlds, "A2"), MapOf("A2"));
  EXPECT_TRUE(logs.Lines().empty());
  // The fallback looks at the last world alone. W2 has no maps, so the result is null although W1
  // could offer A2.
  EXPECT_EQ(Lookups::FindMapData(worlds, "nowhere"), nullptr);
  EXPECT_TRUE(logs.ContainsError("WorldManager: no map \"nowhere\""));
  EXPECT_EQ(Lookups::FindNextMap(worlds, "A2"), MapOf("A2")) << "the last map of the flattened order";
}

}  // namespace
}  // namespace worlds_test
