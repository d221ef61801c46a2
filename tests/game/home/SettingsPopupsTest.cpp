// The settings popup, the first-run nickname popup and the old variant's nickname field.

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUISettings.h"
#include "game/home/UIPopupNickname.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

class SettingsPopupsTest : public HomeFixture {
 protected:
  // Dereferences a reference held by the home, so a test must start the home before calling it.
  static brelmoss::HomeUISettings& Settings() { return *Home().references.settings; }
};

// The callback flips the saved flag, marks the save as dirty and rewrites the label within the
// call. The checks run straight after it, with no frame stepped in between.
TEST_F(SettingsPopupsTest, TheSettingsShowTheUserAndToggleVibration) {
  StartHome(false);
  Home().references.mainUi->CALLBACK_BUTTON_OnOpenSettings();
  EXPECT_TRUE(Settings().gameObject()->activeSelf());
  EXPECT_EQ(Settings().references.userIdText->text(), "User ID\nuser-1");
  EXPECT_EQ(Settings().references.vibrationText->text(), "Vibration ON");
  EXPECT_EQ(Settings().references.Nickname->text(), Hub().Nickname);

  Step(3);
  Settings().CALLBACK_BUTTON_OnToggleVibrations();
  EXPECT_FALSE(Hub().PlayerSaveData.State.VibrationActive);
  EXPECT_TRUE(Hub().PlayerSaveData.IsDirty());
  EXPECT_EQ(Settings().references.vibrationText->text(), "Vibration OFF");
  Step(3);
  Settings().CALLBACK_BUTTON_OnToggleVibrations();
  EXPECT_TRUE(Hub().PlayerSaveData.State.VibrationActive);
  EXPECT_TRUE(Hub().PlayerSaveData.IsDirty());

  Settings().CALLBACK_BUTTON_Close();
  // Closing is given five frames before the popup is expected to be inactive.
  Step(5);
  EXPECT_FALSE(Settings().gameObject()->activeSelf());
}

TEST_F(SettingsPopupsTest, OnlyADeveloperBuildOffersTheForcedTestAndShowingItForcesNothing) {
  StartHome(false);
  // Stored before the popup is shown, so that the selector has a forced test to display.
  engine::PlayerPrefs::SetInt(brelmoss::ABTestManager::ForceAbTestKey, 2);
  // The version is global to the application. It is kept here and put back at the end, so that
  // later tests see the usual one.
  const std::string version = engine::Application::version();
  // Version 0.1 counts as a developer build and 1.0 does not. Show decides this anew on each call,
  // which is why the second Show hides the selector without the home being reopened.
  engine::Application::SetVersion("0.1");
  Settings().Show();
  engine::Dropdown& selector = *Settings().references.ABTestSelector;
  EXPECT_TRUE(selector.gameObject()->activeSelf());
  EXPECT_EQ(selector.value(), 2);
  Step(2);
  // Showing the stored test did not start the game again.
  EXPECT_EQ(ActiveScene(), "HomeNew");

  engine::Application::SetVersion("1.0");
  Settings().Show();
  EXPECT_FALSE(selector.gameObject()->activeSelf());
  engine::Application::SetVersion(version);
}

TEST_F(SettingsPopupsTest, NicknameEditsStoreANewNameAndKeepTheOldForAnEmptyOne) {
  StartHome(false);
  const std::string name = Hub().Nickname;
  Settings().Show();
  // An empty name leaves the stored one alone and also writes it back into the text, so the player
  // does not face a blank field.
  Settings().ON_CHANGE_NICKNAME("");
  EXPECT_EQ(Hub().Nickname, name);
  EXPECT_EQ(Settings().references.Nickname->text(), name);
  Settings().ON_CHANGE_NICKNAME("Brelmo");
  EXPECT_EQ(Hub().Nickname, "Brelmo");

  // The first-run popup has its own handler and must keep the same rule for an empty name.
  brelmoss::UIPopupNickname& popup = *Home().references.NicknamePopup;
  popup.ON_CHANGE_NICKNAME("");
  EXPECT_EQ(Hub().Nickname, "Brelmo");
  popup.ON_CHANGE_NICKNAME("Mossy");
  EXPECT_EQ(Hub().Nickname, "Mossy");
  // Editing does not count as choosing; closing does.
  EXPECT_FALSE(Hub().PlayerSaveData.State.NicknameChoosen);
  // The choice is recorded within the call, before the frames that hide the popup have run.
  popup.CALLBACK_BUTTON_Close();
  EXPECT_TRUE(Hub().PlayerSaveData.State.NicknameChoosen);
  Step(5);
  EXPECT_FALSE(popup.gameObject()->activeSelf());
  // The new name is given a few frames to reach the backend. The last update is the one compared,
  // so earlier edits may or may not have been sent.
  Step(3);
  EXPECT_EQ(backend.displayNameUpdates.back(), "Mossy");
}

TEST_F(SettingsPopupsTest, TheOldMenusNicknameFieldPutsTheNameBackWhenEmptied) {
  StartHome(true);
  brelmoss::HomeUIMain& menu = *Home().references.mainUi;
  const std::string name = Hub().Nickname;
  EXPECT_EQ(menu.references.nicknameField->text(), name);
  // The baseline count, taken before any edit. Emptying the field and then entering the unchanged
  // name must send nothing, even after the three frames stepped below.
  const std::size_t updates = backend.displayNameUpdates.size();
  menu.CALLBACK_BUTTON_OnOpenNickname();
  menu.CALLBACK_EVENT_OnChangeNickname("");
  EXPECT_EQ(menu.references.nicknameField->text(), name);
  menu.CALLBACK_EVENT_OnChangeNickname(name);
  Step(3);
  EXPECT_EQ(backend.displayNameUpdates.size(), updates);
  menu.CALLBACK_EVENT_OnChangeNickname("Other");
  EXPECT_EQ(Hub().Nickname, "Other");
}

TEST_F(SettingsPopupsTest, TheOldMenuStepsAsideForASubScreenAndComesBack) {
  StartHome(true);
  brelmoss::HomeUIMain& menu = *Home().references.mainUi;
  menu.CALLBACK_BUTTON_OnOpenSettings();
  // Ten frames let the containers finish moving. The heroes container goes from -108 to -170,
  // which is 62 units to the left, and must return to exactly its old place after the close.
  Step(10);
  EXPECT_FLOAT_EQ(menu.references.buttonHeroesContainer->anchoredPosition().x, -170.0f);
  EXPECT_FLOAT_EQ(menu.references.buttonPlayerContainer->anchoredPosition().y, -360.0f);
  Settings().CALLBACK_BUTTON_Close();
  Step(10);
  EXPECT_FLOAT_EQ(menu.references.buttonHeroesContainer->anchoredPosition().x, -108.0f);
  EXPECT_FLOAT_EQ(menu.references.buttonShopContainer->anchoredPosition().x, 97.0f);
}

}  // namespace
}  // namespace home_test
