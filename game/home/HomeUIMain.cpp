/*
 * Slides the home menu's button columns in and out and leads its buttons to the sub-screens, which
 * it finds through HomeManager. The Columns table drives both the slide and the remapping of the
 * containers. In the old variant a sub-screen button first calls OnOpenSubMenu, which moves the
 * menu and the lootbox bar away until OnCloseSubMenu brings them back; in the new variant both
 * calls do nothing. The nickname edit starts in one callback and ends in another, against the name
 * kept in NakamaPlayerData.
 */
#include "game/home/HomeUIMain.h"

#include "engine/core/ReferenceMap.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUILootboxOLD.h"
#include "game/home/HomeUIPowers.h"
#include "game/home/HomeUISettings.h"
#include "game/home/HomeUISkins.h"
#include "game/home/HomeUIStart.h"
#include "game/home/HomeUITowers.h"
#include "game/home/UIPopupPowerSelection.h"
#include "game/shop/HomeUIShop.h"

namespace brelmoss {
namespace {

constexpr float SlideDuration = 0.3f;
constexpr float NicknameOpenX = 130.0f;
// Equal to the shown x of the nickname column in Columns.
constexpr float NicknameClosedX = 290.0f;

// One sliding container and its two resting places. The container is a pointer to a member of
// EditorReferences, not an object, so the table can be constant and Slide applies it to its own
// references. horizontal chooses whether shown and hidden are x or y values.
struct Column {
  engine::Ref<engine::RectTransform> HomeUIMain::EditorReferences::*container;
  bool horizontal;
  float shown;
  float hidden;
  float delay;
};

// The delays stagger the columns, with the same order in both directions: heroes moves from 0 to
// 0.3 s, towers from 0.3 to 0.6 s, so a full slide takes 0.6 s.
constexpr Column Columns[] = {
    {&HomeUIMain::EditorReferences::buttonHeroesContainer, true, -108.0f, -170.0f, 0.0f},
    {&HomeUIMain::EditorReferences::buttonSkinsContainer, true, -108.0f, -170.0f, 0.1f},
    {&HomeUIMain::EditorReferences::buttonPowerContainer, true, -108.0f, -170.0f, 0.2f},
    {&HomeUIMain::EditorReferences::buttonTowersContainer, true, -108.0f, -170.0f, 0.3f},
    {&HomeUIMain::EditorReferences::buttonSettingsContainer, true, 97.0f, 170.0f, 0.1f},
    {&HomeUIMain::EditorReferences::buttonNicknameContainer, true, 290.0f, 360.0f, 0.2f},
    {&HomeUIMain::EditorReferences::buttonPlayerContainer, false, -103.0f, -360.0f, 0.3f},
    {&HomeUIMain::EditorReferences::buttonShopContainer, true, 97.0f, 170.0f, 0.3f},
};

// Without an ABTestManager this is false, and the menu behaves as in the new variant.
bool OldVersion() {
  const ABTestManager* ab = ABTestManager::Instance();
  return ab && ab->OldVersion();
}

HomeUILootboxOLD* OldLootboxBar() {
  const HomeManager* home = HomeManager::Instance();
  return home ? home->references.lootboxOld.get() : nullptr;
}

// The count decides only whether the marker is active; the text is written in each case. A count
// of 3 shows the marker with "3", a count of 0 hides it.
void ShowBadge(engine::GameObject* badge, engine::Text* text, int count) {
  if (badge) badge->SetActive(count > 0);
  if (text) text->SetText(std::to_string(count));
}

}  // namespace

void HomeUIMain::Initialize() {
  if (!OldVersion()) return;
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (engine::InputField* field = references.nicknameField.get(); field && hub) field->SetTextWithoutNotify(hub->Nickname);
}

void HomeUIMain::Show() {
  gameObject()->SetActive(true);
  Slide(true);
}

void HomeUIMain::Hide() { Slide(false); }

void HomeUIMain::Slide(bool shown) {
  for (const Column& column : Columns) {
    engine::RectTransform* container = (references.*column.container).get();
    if (!container) continue;
    // Drops a slide that is still running or waiting out its delay, so a Show soon after a Hide
    // leaves one tween per container, heading for the end asked for last.
    engine::Tweens::Kill(container);
    const float end = shown ? column.shown : column.hidden;
    (column.horizontal ? engine::DOAnchorPosX(container, end, SlideDuration)
                       : engine::DOAnchorPosY(container, end, SlideDuration))
        .SetDelay(column.delay);
  }
}

void HomeUIMain::OnOpenSubMenu() {
  if (!OldVersion()) return;
  Hide();
  if (HomeUILootboxOLD* lootboxes = OldLootboxBar()) lootboxes->Hide();
}

void HomeUIMain::OnCloseSubMenu() {
  if (!OldVersion()) return;
  Show();
  if (HomeUILootboxOLD* lootboxes = OldLootboxBar()) lootboxes->Show();
}

// The heroes button carries the count of character skins, the skins button that of ball skins.
void HomeUIMain::ShowNotifications(const HomeManager::SkinNotifications& counts) {
  ShowBadge(references.heroesBadge.get(), references.heroesBadgeCount.get(), counts.CharacterSkins);
  ShowBadge(references.skinsBadge.get(), references.skinsBadgeCount.get(), counts.BallSkins);
  ShowBadge(references.powersBadge.get(), references.powersBadgeCount.get(), counts.Powers);
}

void HomeUIMain::CALLBACK_BUTTON_OnOpenHeroes() {
  OnOpenSubMenu();
  const HomeManager* home = HomeManager::Instance();
  if (HomeUIHeroes* heroes = home ? home->references.heroes.get() : nullptr) heroes->Show();
}

void HomeUIMain::CALLBACK_BUTTON_OnOpenBalls() {
  OnOpenSubMenu();
  const HomeManager* home = HomeManager::Instance();
  if (HomeUIBalls* balls = home ? home->references.balls.get() : nullptr) balls->Show();
}

void HomeUIMain::CALLBACK_BUTTON_OnOpenPowers() {
  OnOpenSubMenu();
  const HomeManager* home = HomeManager::Instance();
  if (HomeUIPowers* powers = home ? home->references.powers.get() : nullptr) powers->Show();
}

void HomeUIMain::CALLBACK_BUTTON_OnOpenTowers() {
  OnOpenSubMenu();
  const HomeManager* home = HomeManager::Instance();
  if (HomeUITowers* towers = home ? home->references.towers.get() : nullptr) towers->Show();
}

void HomeUIMain::CALLBACK_BUTTON_OnOpenSettings() {
  OnOpenSubMenu();
  const HomeManager* home = HomeManager::Instance();
  if (HomeUISettings* settings = home ? home->references.settings.get() : nullptr) settings->Show();
}

void HomeUIMain::CALLBACK_BUTTON_OnOpenShop() {
  OnOpenSubMenu();
  const HomeManager* home = HomeManager::Instance();
  if (HomeUIShop* shop = home ? home->references.shop.get() : nullptr) shop->Show();
}

void HomeUIMain::CALLBACK_BUTTON_StartGame() {
  OnOpenSubMenu();
  const HomeManager* home = HomeManager::Instance();
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!home || !hub) return;
  // In the new variant OnOpenSubMenu did nothing, so the menu stays in place while the popup
  // opens.
  if (!OldVersion()) {
    if (UIPopupPowerSelection* loadout = home->references.PowerSelectionPopup.get()) loadout->Show();
    return;
  }
  if (HomeUIStart* panel = home->references.start.get()) {
    // Set before Show, so the panel already has the current level when it opens.
    panel->SetLevel(hub->ProgressionSaveState.State.CurrentLevel);
    panel->Show();
  }
}

void HomeUIMain::CALLBACK_BUTTON_OnOpenNickname() {
  if (engine::RectTransform* nickname = references.nicknameRectTransform.get()) {
    engine::Tweens::Kill(nickname);
    engine::DOAnchorPosX(nickname, NicknameOpenX, SlideDuration);
  }
  if (engine::InputField* field = references.nicknameField.get()) field->ActivateInputField();
}

void HomeUIMain::CALLBACK_EVENT_OnChangeNickname(std::string text) {
  // The field slides back before the text is looked at, so it closes alike for an empty, an
  // unchanged and a new name.
  if (engine::RectTransform* nickname = references.nicknameRectTransform.get()) {
    engine::Tweens::Kill(nickname);
    engine::DOAnchorPosX(nickname, NicknameClosedX, SlideDuration);
  }
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return;
  if (text.empty()) {
    // Puts the stored name back without raising the field's change event again.
    if (engine::InputField* field = references.nicknameField.get()) field->SetTextWithoutNotify(hub->Nickname);
    return;
  }
  // Ending an edit with the same name stores nothing.
  if (text != hub->Nickname) hub->SetNickname(text);
}

void HomeUIMain::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.nicknameRectTransform);
  map.Remap(references.nicknameField);
  // The column containers are remapped through the table, so a new container needs a row in
  // Columns, or a Remap line of its own here.
  for (const Column& column : Columns) map.Remap(references.*column.container);
  map.Remap(references.heroesBadge);
  map.Remap(references.heroesBadgeCount);
  map.Remap(references.skinsBadge);
  map.Remap(references.skinsBadgeCount);
  map.Remap(references.powersBadge);
  map.Remap(references.powersBadgeCount);
}

}  // namespace brelmoss
