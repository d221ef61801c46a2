#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/SingletonMB.h"
#include "game/app/UITransition.h"
#include "game/home/CharacterSkin.h"
#include "game/home/World.h"

namespace brelmoss {

class HomeCamera;
class HomeUIBalls;
class HomeUIHeroes;
class HomeUILootbox;
class HomeUILootboxCollectOLD;
class HomeUILootboxOLD;
class HomeUIMain;
class HomeUIOfflineReward;
class HomeUIPowers;
class HomeUIShop;
class HomeUISettings;
class HomeUIStart;
class HomeUITowers;
class HomeUIWorldProgression;
class HomeWorldMap;
class UIPopupNickname;
class UIPopupPowerSelection;

// The home scene's driver ("Home" in the old variant, "HomeNew" in the new one): builds the world
// map and the home screens at scene start, places the home character on the current level, draws
// the opponents of the next match into GameReferences, follows the world under the camera, and
// starts the current level. The home screens reach it through Instance().
class HomeManager : public SingletonMB<HomeManager> {
 public:
  struct EditorReferences {
    engine::Ref<HomeWorldMap> worldMap;
    engine::Ref<HomeCamera> camera;
    engine::Ref<engine::GameObject> MainCanvas;
    engine::Ref<HomeUIMain> mainUi;
    engine::Ref<HomeUIOfflineReward> offlineReward;
    engine::Ref<HomeUIWorldProgression> worldProgression;
    // New variant.
    engine::Ref<UIPopupPowerSelection> PowerSelectionPopup;
    // The new variant's scene bar.
    engine::Ref<engine::GameObject> Menu;
    engine::Ref<engine::Image> CoinImage;
    // The gem counter.
    engine::Ref<engine::Text> Coins;
    // The star counter.
    engine::Ref<engine::Text> Stars;
    engine::Ref<engine::GameObject> PlayButton;
    engine::Ref<engine::GameObject> CurrenciesSetting;
    // The lootbox bars of the new and of the old variant.
    engine::Ref<HomeUILootbox> lootbox;
    engine::Ref<HomeUILootboxOLD> lootboxOld;
    // The old variant's opening screen; the new one is the chest manager's.
    engine::Ref<HomeUILootboxCollectOLD> lootboxCollectOld;
    engine::Ref<HomeUISettings> settings;
    // Old variant: the skin screens and the powers screen.
    engine::Ref<HomeUIHeroes> heroes;
    engine::Ref<HomeUIBalls> balls;
    engine::Ref<HomeUIPowers> powers;
    engine::Ref<HomeUITowers> towers;
    // Old variant.
    engine::Ref<HomeUIStart> start;
    // Old variant: the shop panel.
    engine::Ref<HomeUIShop> shop;
    // New variant.
    engine::Ref<UIPopupNickname> NicknamePopup;
    engine::Ref<UITransition> transitionIn;
    engine::Ref<UITransition> transitionOut;
    engine::Ref<engine::GameObject> HomeButtonLocker;
  };

  // The badge counts of the home menu, as UpdateSkinNotifications last counted them.
  struct SkinNotifications {
    int Powers = 0;
    int BallSkins = 0;
    int CharacterSkins = 0;
  };

  EditorReferences references;

  CharacterSkin* LocalCharacterSkin() const { return _localCharacterSkin.get(); }
  // The world shown: the world under the camera. It starts as the saved CurrentWorld and is never
  // written back.
  const std::shared_ptr<World>& CurrentWorld() const { return _currentWorld; }
  const SkinNotifications& Notifications() const { return _notifications; }

  // (Re)creates the home character on the current level's tile.
  void InitializeCharacter();
  // Draws the opponent pools of the next match into GameReferences.
  void InitializeEnemies();
  // The camera to the centre of the current level's tile over `duration` seconds (0: at once).
  void UpdateCameraPosition(float duration);
  // The home character walks to the current level's tile.
  void UpdatePlayerPosition();
  // The lootboxes, the badges and the colours, in this order.
  void RefreshUI();
  // Hands the lootbox record to the running variant's bar.
  void UpdateLootboxes();
  // Recounts the badges of the powers and skin screens (the menu's, without those screens).
  void UpdateSkinNotifications();
  // Map colours, progression dots and the character's tint.
  void UpdatePlayerColor();
  // The camera glides to the layout of `world` in 0.5 s.
  void MoveToWorld(const std::shared_ptr<World>& world);
  // Starts the match of CurrentLevel: the bots (new variant), then the waiting room or the
  // transition, the connection test and the match scene. Taps while a start is under way are
  // ignored.
  void StartGameLevel();
  // New variant: one GameReferences::BotListDatas entry per extra player of the current level.
  void LoadBots();
  void ToggleMainCanvas(bool shown);
  // Counts the gem counter up to HardCurrency in 1 s; unless `debug`, MoneyToLoad is then spent.
  void AnimateCoins(bool debug);
  // Shows or hides the blocker over the home buttons.
  void Lock(bool locked);
  // The transition, the connection test and the load of the running variant's match scene; the
  // waiting room ends with it.
  void LoadMatchScene();

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  // Follows the world under the camera once every move of the frame is done.
  void LateUpdate() override;

 private:
  std::shared_ptr<World> StartWorld() const;
  void ShowWorld(const std::shared_ptr<World>& world);
  void UpdateStars();

  engine::Ref<CharacterSkin> _localCharacterSkin;
  std::shared_ptr<World> _currentWorld;
  SkinNotifications _notifications;
  bool _isStartingGame = false;
};

}  // namespace brelmoss
