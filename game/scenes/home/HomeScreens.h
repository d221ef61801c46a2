#pragma once

namespace engine {
class RectTransform;
}

namespace brelmoss {

class HomeManager;
class HomeUISettings;
class LoadingManager;

// The home scene's screens, laid out on its canvases; each builder fills the driver's references
// (and the screens' own) with what it made. `oldVersion` picks the old variant's screens.
namespace HomeScreens {

// The currencies and settings block, the world bar, the menu columns and the Start button.
void Menu(HomeManager& home, engine::RectTransform* canvas, bool oldVersion);
// The running variant's lootbox bar, above the Play button.
void LootboxBar(HomeManager& home, engine::RectTransform* canvas, bool oldVersion);
// Old variant: the opening screen of the lootboxes opened on the home screen.
void OldOpeningScreen(HomeManager& home, engine::RectTransform* canvas);
// Old variant: the level start panel and its confirmation.
void StartPanel(HomeManager& home, engine::RectTransform* canvas);
// New variant: the loadout popup and its choice list.
void Loadout(HomeManager& home, engine::RectTransform* canvas);
// Old variant: the heroes, balls and powers screens, with the menu's badges as theirs; both
// variants: the towers screen. Needs the menu.
void Collection(HomeManager& home, engine::RectTransform* canvas, bool oldVersion);
// The persistent achievement banner, made once.
void AchievementBanner();
// The offline reward, settings and (new variant) nickname popups.
void Popups(HomeManager& home, engine::RectTransform* canvas, bool oldVersion);
// The settings popup, switched off; the home scene and the new shop hold one.
HomeUISettings* SettingsPopup(engine::RectTransform* canvas, bool oldVersion);
// The waiting room's loading line, the transition panels and the button blocker.
void Overlays(HomeManager& home, LoadingManager& waitingRoom, engine::RectTransform* canvas);

}  // namespace HomeScreens
}  // namespace brelmoss
