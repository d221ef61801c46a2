#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "game/home/HomeManager.h"

namespace brelmoss {

// The home menu: button columns that slide in and out, the nickname field, the buttons of the home
// sub-screens, and Start.
class HomeUIMain : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::RectTransform> nicknameRectTransform;
    engine::Ref<engine::InputField> nicknameField;
    engine::Ref<engine::RectTransform> buttonHeroesContainer;
    engine::Ref<engine::RectTransform> buttonSkinsContainer;
    engine::Ref<engine::RectTransform> buttonPowerContainer;
    engine::Ref<engine::RectTransform> buttonTowersContainer;
    engine::Ref<engine::RectTransform> buttonSettingsContainer;
    engine::Ref<engine::RectTransform> buttonNicknameContainer;
    engine::Ref<engine::RectTransform> buttonPlayerContainer;
    engine::Ref<engine::RectTransform> buttonShopContainer;
    // The badges of the heroes, skins and powers buttons: a marker, shown with its count above 0.
    engine::Ref<engine::GameObject> heroesBadge;
    engine::Ref<engine::Text> heroesBadgeCount;
    engine::Ref<engine::GameObject> skinsBadge;
    engine::Ref<engine::Text> skinsBadgeCount;
    engine::Ref<engine::GameObject> powersBadge;
    engine::Ref<engine::Text> powersBadgeCount;
  };

  EditorReferences references;

  // Old variant: the nickname field shows the nickname, without raising its change event.
  void Initialize();
  // Activates the menu and slides its columns in.
  void Show();
  // Slides the columns out; the menu object stays active.
  void Hide();
  // Old variant: the menu and the lootbox bar step aside for a sub-screen, and come back.
  void OnOpenSubMenu();
  void OnCloseSubMenu();
  // The badge counts of the home driver.
  void ShowNotifications(const HomeManager::SkinNotifications& counts);

  void CALLBACK_BUTTON_OnOpenHeroes();
  void CALLBACK_BUTTON_OnOpenBalls();
  void CALLBACK_BUTTON_OnOpenPowers();
  void CALLBACK_BUTTON_OnOpenTowers();
  void CALLBACK_BUTTON_OnOpenSettings();
  // Old variant: the shop panel.
  void CALLBACK_BUTTON_OnOpenShop();
  // New variant: the loadout popup; old variant: the level start panel of the current level.
  void CALLBACK_BUTTON_StartGame();
  void CALLBACK_BUTTON_OnOpenNickname();
  // End of the nickname field's edit: an empty text puts the nickname back; a new one is stored.
  void CALLBACK_EVENT_OnChangeNickname(std::string text);

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  void Slide(bool shown);
};

}  // namespace brelmoss
