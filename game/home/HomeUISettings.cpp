/*
 * Opens and closes the settings popup and writes the changes made in it to the player data. Show
 * fills the fields from stored values, while the vibration button changes the save first and then
 * redraws through UpdateVibrationText, so the label follows the data. The managers are looked up
 * in each call and tested, as are the references, so an absent part just leaves its step out.
 */
#include "game/home/HomeUISettings.h"

#include "engine/core/Application.h"
#include "engine/core/ReferenceMap.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/ButtonBump.h"
#include "game/app/PopIn.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUIMain.h"
#include "game/home/UIPopupNickname.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {

void HomeUISettings::Show() {
  gameObject()->SetActive(true);
  if (engine::Transform* body = references.container.get()) {
    PopIn(*body, 0.5f).SetEase(engine::Ease::OutBounce);
  }
  UpdateVibrationText();
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (engine::Text* userId = references.userIdText.get()) userId->SetText("User ID\n" + (hub ? hub->UserId : std::string()));
  const ABTestManager* ab = ABTestManager::Instance();
  // With no A/B test manager the popup counts as the new variant, so the background and the
  // nickname are shown.
  if (!(ab && ab->OldVersion())) {
    if (engine::GameObject* background = references.Background.get()) background->SetActive(true);
    // Filled without notifying, so that showing the stored nickname is not taken for an edit.
    if (engine::InputField* field = references.Nickname.get(); field && hub) field->SetTextWithoutNotify(hub->Nickname);
  }
  if (engine::Dropdown* selector = references.ABTestSelector.get()) {
    const bool developer = engine::Application::version() == DeveloperVersion;
    selector->gameObject()->SetActive(developer);
    // Setting the value must not force the test it already shows.
    if (developer) selector->SetValueWithoutNotify(engine::PlayerPrefs::GetInt(ABTestManager::ForceAbTestKey, 0));
  }
}

void HomeUISettings::Hide() {
  engine::Transform* body = references.container.get();
  if (body) {
    // An opening animation still running would compete with the shrink for the same scale.
    engine::Tweens::Kill(body);
    // The object stays active for the 0.15 seconds of the shrink. The captured reference is tested
    // when the tween ends, as the popup may be gone by then.
    engine::DOScale(body, 0.0f, 0.15f).OnComplete([self = engine::Ref<HomeUISettings>(this)] {
      if (HomeUISettings* settings = self.get()) settings->gameObject()->SetActive(false);
    });
  } else {
    gameObject()->SetActive(false);
  }
  const HomeManager* home = HomeManager::Instance();
  if (HomeUIMain* menu = home ? home->references.mainUi.get() : nullptr) menu->OnCloseSubMenu();
}

void HomeUISettings::UpdateVibrationText() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  // Without player data the label reads as on.
  const bool active = !hub || hub->PlayerSaveData.State.VibrationActive;
  if (engine::Text* text = references.vibrationText.get()) text->SetText(active ? "Vibration ON" : "Vibration OFF");
}

void HomeUISettings::CALLBACK_BUTTON_OnToggleVibrations() {
  if (engine::Transform* button = references.VibrationButton.get()) ButtonBump(button);
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return;
  // The flip comes before UpdateVibrationText, which reads this same field. SetDirty marks the
  // change for saving.
  hub->PlayerSaveData.State.VibrationActive = !hub->PlayerSaveData.State.VibrationActive;
  hub->PlayerSaveData.SetDirty();
  UpdateVibrationText();
}

void HomeUISettings::CALLBACK_BUTTON_OnOpenGDPR() { platform::Ombrixkit::ShowPrivacyConsentSettings(); }

void HomeUISettings::ON_CHANGE_NICKNAME(std::string text) {
  UIPopupNickname::ApplyNickname(references.Nickname.get(), text);
}

// The index is passed on unchanged, in the same numbering Show uses to preset the drop-down.
void HomeUISettings::ABTestChange(int index) {
  if (ABTestManager* ab = ABTestManager::Instance()) ab->ForceAbTest(index);
}

void HomeUISettings::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.container);
  map.Remap(references.vibrationText);
  map.Remap(references.userIdText);
  map.Remap(references.Background);
  map.Remap(references.VibrationButton);
  map.Remap(references.Nickname);
  map.Remap(references.ABTestSelector);
}

}  // namespace brelmoss
