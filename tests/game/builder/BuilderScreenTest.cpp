// The builder's screen over the default island: the building list, the popups and the colour choice.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "game/builder/BuilderUIManager.h"
#include "game/builder/UIBuildingBuiltPopup.h"
#include "game/builder/UIBuildingList.h"
#include "game/builder/UIBuildingListElement.h"
#include "game/builder/UIBuildingPopup.h"
#include "game/builder/UIColorSelectionList.h"
#include "game/config/ModelProcessor.h"
#include "game/home/ColorManager2.h"
#include "game/home/UIPowerSelectionList.h"
#include "game/match/towers/Tower.h"
#include "tests/game/builder/BuilderFixture.h"
#include "tests/support/UiTaps.h"

namespace builder_test {
namespace {

using brelmoss::Building;
using brelmoss::UIBuildingListElement;
using State = UIBuildingListElement::State;

// Each test starts with the builder loaded and the default island standing. Many tests write
// straight into the saved records and then refresh the list or open a popup, since the screen is
// not told of such writes.
class BuilderScreenTest : public BuilderFixture {
 protected:
  void SetUp() override { StartBuilder(); }

  static brelmoss::BuilderUIManager& Screen() { return *brelmoss::BuilderUIManager::Instance(); }
  static brelmoss::UIBuildingPopup& Popup() { return *Screen().references.Popup; }
  int& Gems() const { return Hub().CurrencySaveState.State.HardCurrency; }
  brelmoss::AbilitySaveData& Abilities() const { return Hub().AbilitySaveState.State; }
  // The player holds the power with these fragments (a new entry at level 0 when needed).
  void Fragments(const std::string& power, int fragments) const {
    // An entry that exists keeps its level, and its count is replaced, not added to.
    if (auto* entry = Abilities().GetAbility(power)) {
      entry->FragmentCount = fragments;
    } else {
      Abilities().Abilities.push_back({power, 0, fragments});
    }
  }
  // Dereferenced without a check, so the classic tower must be standing, as it is on the default
  // island.
  static Building& Classic() { return *Builder().GetUniqueBuiltBuilding("TowerClassic"); }

  // The list's entries in their order, as row id and state.
  static std::vector<std::pair<std::string, State>> Listed() {
    std::vector<std::pair<std::string, State>> listed;
    for (const auto& entry : Screen().references.UIBuildingList->Elements())
      listed.emplace_back(entry->Datas()->Id(), entry->ElementState());
    return listed;
  }
  static UIBuildingListElement& Entry(const std::string& id) {
    // The reference points into the current list. Fetch it again after a refresh or a change of
    // tab, which may replace the entries.
    for (const auto& entry : Screen().references.UIBuildingList->Elements())
      if (entry->Datas()->Id() == id) return *entry;
    // Throwing makes a missing row fail the test with its id, where a null would crash at the
    // caller.
    throw std::runtime_error("no entry " + id);
  }
  static float IconAlpha(UIBuildingListElement& entry) { return entry.references.Icons.front()->color().a; }
  // Looks at the parents too: a part of a closed popup counts as hidden even if it is active
  // itself.
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeInHierarchy(); }
};

TEST_F(BuilderScreenTest, TheListOrdersTheTowersByWhatThePlayerCanDoWithThem) {
  EXPECT_EQ(Screen().CurrentTab(), "Tower") << "the sheet's first category opens first";
  // 200 gems pay for the speed tower at 150 but not for the laser at 220, and they cover the
  // classic tower's first upgrade at 60.
  Gems() = 200;
  Fragments("T_SPEED", 0);
  Fragments("T_LASER", 0);
  // Ten fragments are exactly what the step from level 1 to 2 takes, so the standing tower counts
  // as upgradable.
  Fragments("T_CLASSIC", 10);
  Screen().RefreshBuildingList();

  const auto listed = Listed();
  // Guards the indexing below; the list may be longer than the four rows named here.
  ASSERT_GE(listed.size(), 4u);
  // Buyable in sheet order (the laser's 220 gems are more than the player has), then the standing
  // tower that can be upgraded, then the towers whose power the player lacks.
  EXPECT_EQ(listed[0], std::make_pair(std::string("TowerSpeed"), State::BUYABLE));
  EXPECT_EQ(listed[1], std::make_pair(std::string("TowerLaser"), State::BUYABLE));
  EXPECT_EQ(listed[2], std::make_pair(std::string("TowerClassic"), State::UPGRADABLE));
  for (std::size_t i = 3; i < listed.size(); ++i) EXPECT_EQ(listed[i].second, State::LOCKED) << listed[i].first;

  struct Look {
    const char* id;
    bool draggable;
    float alpha;
  };
  // BUYABLE as a state and Buyable() differ. The laser is in state BUYABLE because its power is
  // held, yet it cannot be dragged and its icon is dimmed, because the gems are short. The classic
  // tower is not draggable either, but keeps full alpha since it already stands.
  for (const Look& look : {Look{"TowerSpeed", true, 1.0f}, Look{"TowerLaser", false, 0.5f},
                           Look{"TowerClassic", false, 1.0f}, Look{"TowerRocket", false, 0.5f}}) {
    UIBuildingListElement& entry = Entry(look.id);
    EXPECT_EQ(entry.Buyable(), look.draggable) << look.id;
    EXPECT_FLOAT_EQ(IconAlpha(entry), look.alpha) << look.id;
  }
  EXPECT_EQ(Entry("TowerSpeed").references.PriceDiamond->text(), "150");
  EXPECT_TRUE(Shown(Entry("TowerClassic").references.UpgradeButtonContainer));
  EXPECT_TRUE(Shown(Entry("TowerRocket").references.LockedContainer));
}

TEST_F(BuilderScreenTest, AStandingTowerShowsItsFragmentsUntilItsLastLevel) {
  struct Case {
    int level;
    int fragments;
    const char* gauge;
    float fill;
  };
  // The gauge divides the fragments by what the next level takes: 4/10 fills 0.4 and 19/20 fills
  // 0.95. Level 3 is the last, so the 100 fragments have nothing to count towards and the gauge
  // reads MAX and full. None of the three can be upgraded: two lack fragments, one has no next
  // level.
  for (const Case& c : {Case{1, 4, "4/10", 0.4f}, Case{2, 19, "19/20", 0.95f}, Case{3, 100, "MAX", 1.0f}}) {
    SCOPED_TRACE(c.level);
    // Sets the level directly, without spending fragments or gems.
    Classic().SetLevel(c.level);
    Fragments("T_CLASSIC", c.fragments);
    Screen().RefreshBuildingList();
    UIBuildingListElement& entry = Entry("TowerClassic");
    EXPECT_EQ(entry.ElementState(), State::UNUPGRADABLE);
    EXPECT_EQ(entry.references.UpgradeGaujeText->text(), c.gauge);
    // The filler's width is its right anchor, from 0 for empty to 1 for full.
    EXPECT_NEAR(entry.references.UpgradeGaujeFiller->anchorMax().x, c.fill, 1e-5f);
  }
}

TEST_F(BuilderScreenTest, LandPiecesShowWhatTheInventoryHolds) {
  // Written before the tab changes, so the list is built with the new count and needs no separate
  // refresh.
  Buildings().BuildingInventory["ground"] = 3;
  Screen().ChangeTab("Ground");
  const auto listed = Listed();
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0], std::make_pair(std::string("ground"), State::BUYABLE));
  // The other two land pieces have no entry in the inventory, which counts as zero: their state is
  // UNBUYABLE and the bridge reads x0.
  EXPECT_EQ(listed[1].second, State::UNBUYABLE);
  EXPECT_EQ(listed[2].second, State::UNBUYABLE);
  EXPECT_EQ(Entry("ground").references.Price->text(), "x3");
  EXPECT_TRUE(Entry("ground").Buyable());
  UIBuildingListElement& bridge = Entry("H_Bridge");
  EXPECT_EQ(bridge.references.Price->text(), "x0");
  EXPECT_FLOAT_EQ(bridge.references.Price->color().a, 0.5f);
  EXPECT_FLOAT_EQ(IconAlpha(bridge), 0.5f);
  EXPECT_FALSE(bridge.Buyable());
}

TEST_F(BuilderScreenTest, AFactoryWithoutPowerOrFragmentsToCollectShowsAFullGauge) {
  Gems() = 500;
  Screen().ChangeTab("Factory");
  // No Fragments call comes first: a factory has no power to hold, so gems alone decide here.
  EXPECT_EQ(Entry("FactoryMill").ElementState(), State::BUYABLE) << "a building without a power is never locked";
  ASSERT_TRUE(Builder().BuildOn({260.0f, 0.0f, 255.0f}, *Copy("FactoryMill"), false));
  // Fetched only after the build. The list has followed the placement by itself, as the test calls
  // no refresh.
  UIBuildingListElement& mill = Entry("FactoryMill");
  EXPECT_EQ(mill.ElementState(), State::UNUPGRADABLE);
  // Nothing to collect means zero out of zero. The fill must still be 1, not the result of
  // dividing zero by zero.
  EXPECT_EQ(mill.references.UpgradeGaujeText->text(), "0/0");
  EXPECT_FLOAT_EQ(mill.references.UpgradeGaujeFiller->anchorMax().x, 1.0f);
  Screen().OpenBuildingDetail(*Builder().GetUniqueBuiltBuilding("FactoryMill"));
  EXPECT_FALSE(Shown(Popup().references.UpgradeContainer));
  EXPECT_EQ(Popup().references.LevelText->text(), "");
}

TEST_F(BuilderScreenTest, TheDetailPopupUpgradesWhenFragmentsAndGemsAreThere) {
  // Two more than the ten needed and 40 gems more than the price of 60, so the upgrade must leave
  // 2 fragments and 40 gems.
  Fragments("T_CLASSIC", 12);
  Gems() = 100;
  Screen().OpenBuildingDetail(Classic());
  Step(6);
  // A reference, so the checks after the upgrade read the popup's new texts without fetching it
  // again.
  auto& refs = Popup().references;
  EXPECT_TRUE(Popup().gameObject()->activeSelf());
  EXPECT_EQ(refs.Name->text(), "Classic Tower");
  EXPECT_EQ(refs.LevelText->text(), "Level 1");
  // The count is written in #7AB726 when the fragments suffice and in #E68E8F when they fall
  // short, as 2 of 20 do after the upgrade.
  EXPECT_EQ(refs.LevelGaujeText->text(), "<color=\"#7AB726\">12</color>/10");
  EXPECT_EQ(refs.UpgradePrice->text(), "60");
  EXPECT_TRUE(refs.UpgradeButton->interactable());
  EXPECT_TRUE(Shown(refs.ColorSelectionButton)) << "the classic tower's colour can be changed";
  EXPECT_TRUE(Shown(refs.DescriptionTowerContainer));

  Popup().ON_CLICK_UPGRADE();
  EXPECT_EQ(refs.LevelText->text(), "Level 2");
  EXPECT_EQ(refs.LevelGaujeText->text(), "<color=\"#E68E8F\">2</color>/20");
  EXPECT_FALSE(refs.UpgradeButton->interactable());
  EXPECT_EQ(Gems(), 40);
  EXPECT_EQ(Screen().references.FeezText->text(), "40");
  // The level is kept twice, in the power's entry and in the saved building, and an upgrade must
  // move both together.
  EXPECT_EQ(Abilities().GetAbility("T_CLASSIC")->Level, 2);
  EXPECT_EQ(Buildings().Buildings.front().Level, 2);
  EXPECT_EQ(Entry("TowerClassic").ElementState(), State::UNUPGRADABLE) << "the list follows";
  // The stored record is read only after a frame, which gives the save loop its turn.
  Step();
  EXPECT_NE(StoredRecord(Storage().BuildingStorage).find(R"({"Id":"TowerClassic","X":249,"Y":244,"Level":2})"),
            std::string::npos);
}

TEST_F(BuilderScreenTest, TheUpgradeButtonWaitsForGemsAndStopsAtTheLastLevel) {
  Fragments("T_CLASSIC", 10);
  // One gem short of the price while the fragments are exactly enough, so gems are the only thing
  // that holds the upgrade back.
  Gems() = 59;
  Screen().OpenBuildingDetail(Classic());
  auto& refs = Popup().references;
  EXPECT_EQ(refs.LevelGaujeText->text(), "<color=\"#7AB726\">10</color>/10") << "the fragments are there";
  EXPECT_FALSE(refs.UpgradeButton->interactable());
  EXPECT_EQ(refs.UpgradeText->color(), engine::Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f));
  EXPECT_EQ(refs.GemImage->color(), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
  // Calling the handler skips the button's disabled state, so this proves the handler itself
  // refuses and takes nothing.
  Popup().ON_CLICK_UPGRADE();
  EXPECT_EQ(Classic().Level(), 1);
  EXPECT_EQ(Gems(), 59);

  Classic().SetLevel(3);
  // Opened again because the popup must read the new level; setting it on the building does not go
  // through the popup.
  Screen().OpenBuildingDetail(Classic());
  EXPECT_TRUE(Shown(refs.ButtonMaxContainer));
  EXPECT_FALSE(Shown(refs.ButtonUpgradableContainer));
  EXPECT_FALSE(Shown(refs.GaujeContainer));
  EXPECT_FALSE(refs.UpgradeButton->interactable());
}

TEST_F(BuilderScreenTest, ABonusShowsItsValueAndNoColourChoice) {
  Building& bomb = *Builder().GetUniqueBuiltBuilding("BonusBomb");
  Screen().OpenBuildingDetail(bomb);
  auto& refs = Popup().references;
  EXPECT_TRUE(Shown(refs.DescriptionBonusContainer));
  EXPECT_FALSE(Shown(refs.DescriptionTowerContainer));
  EXPECT_FALSE(Shown(refs.ColorSelectionButton));
  // The tag marks the value that is put into the description, so finding it shows that a value was
  // filled in.
  EXPECT_NE(refs.Description->text().find("<color=#FED000>"), std::string::npos) << refs.Description->text();
  Popup().Close(true);
  // The popup is looked at a few frames after Close, not straight away.
  Step(3);
  EXPECT_FALSE(Popup().gameObject()->activeSelf());
}

TEST_F(BuilderScreenTest, PickingAColourStoresItTicksItAndRecoloursTheClassicTower) {
  Screen().OpenBuildingDetail(Classic());
  Popup().OpenColorList();
  brelmoss::UIColorSelectionList& list = *Popup().references.ColorList;
  const auto& colours = brelmoss::ColorManager2::Instance()->references.Colors;
  // Elements and colours match by index, which the rest of the test relies on when it pairs
  // element 1 with colours[1].
  ASSERT_EQ(list.Elements().size(), colours.size());
  ASSERT_GE(colours.size(), 2u);
  EXPECT_TRUE(list.references.Container->activeSelf());

  list.Elements()[1]->ON_CLICK();
  const std::string red = colours[1].SkinParameter->Id;
  EXPECT_EQ(Hub().PlayerSaveData.State.BallSkinId, red);
  // Walks all the elements, so a tick left on an earlier choice fails as well as a missing one.
  for (std::size_t i = 0; i < list.Elements().size(); ++i)
    EXPECT_EQ(list.Elements()[i]->references.Tick->activeSelf(), i == 1) << i;
  EXPECT_FALSE(list.references.Container->activeSelf()) << "the list closes";

  const brelmoss::Tower* tower = Classic().GetComponentInChildren<brelmoss::Tower>(true);
  ASSERT_NE(tower, nullptr);
  ASSERT_FALSE(tower->references.renderers.empty());
  // The colour is read from the renderer's property block, which is per renderer, and not from the
  // material, which others may share.
  engine::MaterialPropertyBlock block;
  tower->references.renderers.front()->GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor("_Color"), colours[1].SkinParameter->Color.mainColor);
  Step();
  EXPECT_NE(StoredRecord(Storage().PlayerStorage).find(R"("BallSkinId":")" + red + "\""), std::string::npos);
}

TEST_F(BuilderScreenTest, AUniqueBuildingJustPlacedIsCelebratedAndItsPowerReachesTheLoadout) {
  using brelmoss::SELECTOR_TYPE;
  auto usable = [](const std::string& id) {
    // The choices are computed anew on each call, so the same question can be asked before and
    // after the build. A power that is not offered at all counts as not usable.
    for (const brelmoss::PowerChoice& choice : brelmoss::UIPowerSelectionList::Choices(SELECTOR_TYPE::TOWER))
      if (choice.Id == id) return choice.Usable;
    return false;
  };
  // Enough for the laser's 220 gems and for the upgrade that follows.
  Gems() = 500;
  Fragments("T_LASER", 10);
  EXPECT_FALSE(usable("T_LASER")) << "fragments alone do not offer a power";

  Building* laser = Copy("TowerLaser");
  ASSERT_TRUE(Builder().BuildOn({260.0f, 0.0f, 255.0f}, *laser, false));
  brelmoss::UIBuildingBuiltPopup& built = *Screen().references.PopupBuilt;
  EXPECT_TRUE(built.gameObject()->activeSelf());
  EXPECT_EQ(built.references.PopupTitle->text(), "NEW TOWER UNLOCKED!");
  EXPECT_EQ(built.references.Name->text(), "Laser Tower");
  EXPECT_TRUE(usable("T_LASER")) << "the loadout offers the power once its building stands";
  EXPECT_EQ(Entry("TowerLaser").ElementState(), State::UPGRADABLE);

  // An upgrade in the builder is the level the match plays.
  ASSERT_TRUE(laser->Upgrade());
  // Fragments added the power at level 0, so reaching 2 after a single upgrade shows that it
  // follows the building's level and does not just count up from its own.
  EXPECT_EQ(Abilities().GetAbility("T_LASER")->Level, 2);
  built.Close();
  Step(3);
  EXPECT_FALSE(built.gameObject()->activeSelf());
}

TEST_F(BuilderScreenTest, AnEmptyBuildingSheetLeavesAnEmptyListAndSaysSo) {
  // A sheet without rows is still valid input, so processing reports no error; the complaint comes
  // from the screen. The fixture's destructor resets the sheets afterwards.
  ASSERT_EQ(brelmoss::ModelProcessor::ProcessConfigModelData(R"([{"name":"BuildingsData","structure":{},"items":[]}])"), "");
  // The screen was set up with the full sheet during SetUp, so it has to run Init again to meet
  // the empty one.
  Screen().Init();
  EXPECT_TRUE(Screen().references.UIBuildingList->Elements().empty());
  EXPECT_TRUE(logs.ContainsError("BuilderUIManager: the building sheet has no rows; the building list stays empty"));
  EXPECT_TRUE(Screen().references.BuilderMenuContainer->activeSelf());
}

TEST_F(BuilderScreenTest, PopupsNeedTheirRowAndThePowerABuildingUnlocks) {
  auto* stray = engine::GameObject::Create("Nameless")->AddComponent<Building>();
  // An id that no row of the sheet has, on a building that was never placed. Each popup must log
  // its own error and stay closed.
  stray->Id = "Nameless";
  Screen().OpenBuildingDetail(*stray);
  Screen().OpenBuildingBuiltPopup(*stray);
  EXPECT_FALSE(Popup().gameObject()->activeSelf());
  EXPECT_FALSE(Screen().references.PopupBuilt->gameObject()->activeSelf());
  EXPECT_TRUE(logs.ContainsError("UIBuildingPopup: Nameless has no building row; its details cannot be shown"));
  EXPECT_TRUE(logs.ContainsError("UIBuildingBuiltPopup: Nameless has no building row; it is not celebrated"));

  // Here the lookup goes from power to building, so it fails one step earlier than for the stray
  // above.
  Popup().OpendFromSelector("T_NOWHERE", brelmoss::SELECTOR_TYPE::TOWER, true);
  EXPECT_FALSE(Popup().gameObject()->activeSelf());
  EXPECT_TRUE(logs.ContainsError("UIBuildingPopup: no building unlocks the power T_NOWHERE; its details cannot be shown"));
}

TEST_F(BuilderScreenTest, FromTheLoadoutThePopupShowsThePowerAtItsBuildingsSavedLevel) {
  using brelmoss::SELECTOR_TYPE;
  auto& refs = Popup().references;
  // The fire bonus stands at level 1; the ice bonus was never placed.
  Popup().OpendFromSelector("P_FIRE", SELECTOR_TYPE::BONUS1, true);
  EXPECT_TRUE(Popup().FromSelector());
  EXPECT_EQ(refs.LevelText->text(), "Level 1");
  EXPECT_TRUE(Shown(refs.SelectButtonContainer));
  // The upgrade part stays hidden for a building that stands, because the popup was opened from
  // the loadout.
  EXPECT_FALSE(Shown(refs.UpgradeContainer));
  EXPECT_FALSE(Shown(refs.ColorSelectionButton));
  Popup().OpendFromSelector("P_ICE", SELECTOR_TYPE::BONUS1, false);
  // A building that was never placed has no saved level and shows 0, while its name still comes
  // from the sheet.
  EXPECT_EQ(refs.LevelText->text(), "Level 0");
  EXPECT_EQ(refs.Name->text(), "Ice Cave");
  Popup().OpendFromSelector("T_CLASSIC", SELECTOR_TYPE::TOWER, false);
  EXPECT_TRUE(Shown(refs.ColorSelectionButton));
  EXPECT_TRUE(Shown(refs.DescriptionTowerContainer));

  // The select button closes at once.
  Popup().ON_CLICK_SELECT();
  EXPECT_FALSE(Popup().gameObject()->activeSelf());
}

// The top row's buttons, tapped: the settings popup opens over the island, and HOME leaves for the
// new home.
TEST_F(BuilderScreenTest, TheTopButtonsOpenTheSettingsAndLeaveForHome) {
  // HOME loads this scene by name. An empty one is enough, as only the active scene's name is
  // checked.
  engine::SceneManager::RegisterScene("HomeNew", 7, [] {});
  Step(5);
  ASSERT_TRUE(testing_support::TapCaption("Settings"));
  Step(5);
  // Checked before the dereference on the next line.
  ASSERT_TRUE(Screen().references.Settings);
  EXPECT_TRUE(Screen().references.Settings->gameObject()->activeInHierarchy());
  // Hidden again so that the open popup does not stand in the way of the tap on HOME.
  Screen().references.Settings->gameObject()->SetActive(false);
  ASSERT_TRUE(testing_support::TapCaption("HOME"));
  Step(3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "HomeNew");
}

}  // namespace
}  // namespace builder_test
