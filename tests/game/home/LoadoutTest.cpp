// The new variant's loadout popup: the choices each slot offers and what a choice records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/GameReferences.h"
#include "game/home/UIPopupPowerSelection.h"
#include "game/home/UIPowerSelectionList.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

using brelmoss::PowerChoice;
using brelmoss::SELECTOR_TYPE;
using brelmoss::UIPowerSelectionList;

// Checks the new variant's loadout popup against the save state: what a slot lists, in which
// order, what is locked, and what a tap writes back. UIPowerSelectionList::Choices is read
// directly for the contents, while the popup tests open a selection and work on the entries it
// filled. Ownership and buildings are both read from the hub, so a change shows in the next
// listing. Listed turns the choices into ids with " (locked)" after the unusable ones, so order
// and lock state are compared together.
std::vector<std::string> Listed(SELECTOR_TYPE type) {
  std::vector<std::string> ids;
  for (const PowerChoice& choice : UIPowerSelectionList::Choices(type))
    ids.push_back(choice.Id + (choice.Usable ? "" : " (locked)"));
  return ids;
}

class LoadoutTest : public HomeFixture {
 protected:
  // The player and the sheets come before the home, which is opened last. The tests thus start
  // with a home on screen, as Popup() needs one.
  void SetUp() override {
    CreatePlayer(false);
    LoadSheets();
    OpenHome();
  }
  // Appends without looking for an existing record, so use it once per id.
  void Own(const std::string& id) {
    brelmoss::AbilitySaveData::Data known;
    known.Id = id;
    known.Level = 1;
    Hub().AbilitySaveState.State.Abilities.push_back(known);
  }
  // The second condition for a power that isn't usable by default: T_SPEED needs "TowerSpeed" and
  // P_FIRE needs "BonusFire", each together with Own.
  void Build(const std::string& buildingId) { Hub().BuildingSaveData.State.AddBuilding(0, 0, buildingId); }
  static brelmoss::UIPopupPowerSelection& Popup() { return *Home().references.PowerSelectionPopup; }
};

TEST_F(LoadoutTest, UsablePowersComeFirstAndNeedTheirBuilding) {
  EXPECT_EQ(Listed(SELECTOR_TYPE::TOWER), (std::vector<std::string>{"T_CLASSIC", "T_SPEED (locked)", "T_OLD (locked)"}));
  // Owned without its building: still locked.
  Own("T_OLD");
  EXPECT_EQ(Listed(SELECTOR_TYPE::TOWER), (std::vector<std::string>{"T_CLASSIC", "T_SPEED (locked)", "T_OLD (locked)"}));
  // With both conditions met T_SPEED loses its lock. T_OLD, owned since the step above, still
  // lacks its building and stays last.
  Own("T_SPEED");
  Build("TowerSpeed");
  EXPECT_EQ(Listed(SELECTOR_TYPE::TOWER), (std::vector<std::string>{"T_CLASSIC", "T_SPEED", "T_OLD (locked)"}));

  // A ball slot never offers the other slot's ball; the default balls are always usable.
  brelmoss::AbilitySaveData& loadout = Hub().AbilitySaveState.State;
  loadout.FirstAbility = "P_CONVERT";
  loadout.SecondAbility = "P_BOMB";
  EXPECT_EQ(Listed(SELECTOR_TYPE::BONUS1), (std::vector<std::string>{"P_CONVERT", "P_FIRE (locked)"}));
  EXPECT_EQ(Listed(SELECTOR_TYPE::BONUS2), (std::vector<std::string>{"P_BOMB", "P_FIRE (locked)"}));
  Own("P_FIRE");
  Build("BonusFire");
  EXPECT_EQ(Listed(SELECTOR_TYPE::BONUS2), (std::vector<std::string>{"P_BOMB", "P_FIRE"}));
}

TEST_F(LoadoutTest, APickFromTheListIsRecordedAndTheOpponentsAreDrawnAgain) {
  Own("P_FIRE");
  Build("BonusFire");
  Popup().Show();
  EXPECT_EQ(Popup().references.WorldText->text(), "World 1");
  EXPECT_EQ(Popup().references.LevelText->text(), "Level 1/5");
  Popup().ShowBonus2Selection();
  UIPowerSelectionList& list = *Popup().references.PowerList;
  ASSERT_TRUE(list.IsOpen());
  // Entry 0 is P_BOMB and entry 1 P_FIRE, as in the listing for BONUS2. The assertion keeps the
  // index below in range.
  ASSERT_EQ(list.Content().size(), 2u);
  brelmoss::UIPowerSelectionSlot& fire = *list.Content()[1];
  EXPECT_EQ(fire.Id(), "P_FIRE");
  EXPECT_TRUE(fire.references.button->interactable());
  EXPECT_EQ(fire.references.ChipNewNotification->Id, "world.Bonus.P_FIRE");
  // Brings the state to a known clean point: marked dirty, it is saved within two frames. The flag
  // found after the tap can then only come from the tap.
  Hub().AbilitySaveState.SetDirty();
  Step(2);
  ASSERT_FALSE(Hub().AbilitySaveState.IsDirty());
  // A copy, not a reference, so the next draw cannot change what it is compared with.
  const auto drawnBefore = brelmoss::GameReferences::enemyCharacters;

  fire.ON_CLICK();
  EXPECT_EQ(Hub().AbilitySaveState.State.SecondAbility, "P_FIRE");
  EXPECT_TRUE(Hub().AbilitySaveState.IsDirty());
  EXPECT_FALSE(list.IsOpen());
  EXPECT_EQ(Popup().references.Bonus2Label->text(), fire.references.Label->text());
  // Twenty characters drawn again never come out in the same order.
  EXPECT_NE(brelmoss::GameReferences::enemyCharacters, drawnBefore);
  // Gives the save its frames. The stored text then shows that the pick reached the storage and
  // not just the state in memory.
  Step(2);
  EXPECT_NE(StoredRecord(Storage().AbilityStorage).find("\"SecondAbility\":\"P_FIRE\""), std::string::npos);
}

TEST_F(LoadoutTest, ALockedEntryCannotBeTapped) {
  Popup().Show();
  Popup().ShowTowerSelection();
  const auto& entries = Popup().references.PowerList->Content();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_TRUE(entries[0]->references.button->interactable());
  // Entry 0 is T_CLASSIC, which is usable and also the tower in use, hence the tick. Entry 1 is
  // T_SPEED, neither owned nor built for.
  EXPECT_TRUE(entries[0]->references.Tick->activeSelf());
  EXPECT_FALSE(entries[1]->references.button->interactable());
  EXPECT_TRUE(entries[1]->references.Locked->activeSelf());
}

TEST_F(LoadoutTest, TheLevelCountNeverPassesTheWorldsLevels) {
  struct Case {
    int cleared;
    const char* text;
  };
  // The label shows the cleared levels plus one, capped at the world's count: 2 cleared give 3/5,
  // while 5 cleared would give 6 and stay at 5/5. The cases share one player and clears are never
  // taken back, so the counts must rise from case to case.
  for (const Case& c : {Case{2, "Level 3/5"}, Case{5, "Level 5/5"}}) {
    for (int i = 0; i < c.cleared; ++i) Played("W1_L" + std::to_string(i + 1), 1);
    // Shown again for each case, so that the text is written from the new clears.
    Popup().Show();
    EXPECT_EQ(Popup().references.LevelText->text(), c.text);
  }
}

}  // namespace
}  // namespace home_test
