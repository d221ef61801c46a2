/*
 * Drives the home scene from its first frame to the launch of a match. Start builds the map, then
 * places the character and camera on its tiles, and finally fills the panels from the save
 * records. Later refreshes read those records again through NakamaPlayerData, so a caller changes
 * the record first and then asks for the update. The two variants share these methods and branch
 * on OldVersion; panels that are not wired are skipped. StartGameLevel ends in LoadMatchScene,
 * either directly or by way of the waiting room.
 */
#include "game/home/HomeManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/app/App.h"
#include "game/app/TextTween.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/AchievementManager.h"
#include "game/home/HomeCamera.h"
#include "game/home/HomeUILootbox.h"
#include "game/home/HomeUILootboxCollectOLD.h"
#include "game/home/HomeUILootboxOLD.h"
#include "game/home/HomeUIMain.h"
#include "game/home/HomeUIOfflineReward.h"
#include "game/home/HomeUIPowers.h"
#include "game/home/HomeUISettings.h"
#include "game/home/HomeUISkins.h"
#include "game/home/HomeUIStart.h"
#include "game/home/HomeUITowers.h"
#include "game/home/HomeUIWorldProgression.h"
#include "game/home/HomeWorldMap.h"
#include "game/home/LoadingManager.h"
#include "game/home/OfflineManager.h"
#include "game/home/SkinManager.h"
#include "game/home/UIPopupNickname.h"
#include "game/home/UIPopupPowerSelection.h"
#include "game/home/WorldLookups.h"
#include "game/shop/HomeUIShop.h"
#include "game/rewards/ChestManager.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {
namespace {

// The home character stands this high over its tile, at this scale.
constexpr float CharacterHeight = 5.0f;
constexpr float CharacterScale = 10.0f;
// The new variant always has this many lootbox slots, all open.
constexpr int NewVariantLootboxSlots = 4;

// Without an A/B manager the answer is false, so the scene runs as the new variant.
bool OldVersion() {
  const ABTestManager* ab = ABTestManager::Instance();
  return ab && ab->OldVersion();
}

}  // namespace

// The locks are replaced here, ahead of Start, so the new lootbox bar is initialized with the
// opened slots already in the config.
void HomeManager::Awake() {
  if (OldVersion()) return;
  if (NakamaPlayerData* hub = NakamaPlayerData::Instance())
    hub->Config.LootboxLevelLock.assign(NewVariantLootboxSlots, 0);
}

void HomeManager::Start() {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) {
    engine::Debug::LogError("HomeManager: no player data; the home scene cannot start");
    return;
  }
  const bool oldVersion = OldVersion();
  // The map has to exist before the character and the camera are placed, since both look up the
  // current level's tile in it.
  if (HomeWorldMap* map = references.worldMap.get()) map->GenerateWorldMap();
  if (HomeUIMain* menu = references.mainUi.get()) menu->Initialize();
  if (HomeUIStart* panel = references.start.get()) panel->Initialize();
  if (HomeUIShop* shop = references.shop.get(); shop && oldVersion) shop->Initialize();
  if (HomeUIWorldProgression* bar = references.worldProgression.get()) bar->Initialize();

  // Follows the progression bar's Initialize, because ShowWorld hands the world straight to that
  // bar.
  ShowWorld(StartWorld());
  if (oldVersion) {
    if (HomeUILootboxOLD* bar = references.lootboxOld.get()) bar->Initialize();
    if (HomeUILootboxCollectOLD* screen = references.lootboxCollectOld.get()) screen->Initialize();
  } else if (HomeUILootbox* bar = references.lootbox.get()) {
    bar->Initialize();
  }

  if (oldVersion) {
    if (HomeUIHeroes* heroes = references.heroes.get()) heroes->Initialize();
    if (HomeUIBalls* balls = references.balls.get()) balls->Initialize();
    if (HomeUIPowers* powers = references.powers.get()) powers->Initialize();
  }

  // The figure is created before RefreshUI, whose colour pass tints it. The zero duration below
  // puts the camera in place without a glide.
  InitializeCharacter();
  InitializeEnemies();
  UpdateCameraPosition(0.0f);
  RefreshUI();

  const CurrencySaveData& currency = hub->CurrencySaveState.State;
  if (oldVersion) {
    if (UITransition* transition = references.transitionIn.get()) transition->Show(nullptr);
    if (engine::Text* coins = references.Coins.get()) coins->SetText(std::to_string(currency.HardCurrency));
  } else if (engine::Text* coins = references.Coins.get()) {
    // The counter starts short of the gems not yet shown: with HardCurrency 120 and MoneyToLoad 20
    // it reads 100, and AnimateCoins later counts it up to 120.
    coins->SetText(std::to_string(currency.HardCurrency - currency.MoneyToLoad));
  }
  // Both variants pay the stars earned while away on the way in.
  if (OfflineManager* offline = OfflineManager::Instance()) offline->LoadLastEventTime();

  platform::Ombrixkit::ShowBanner();

  if (!oldVersion && !hub->PlayerSaveData.State.NicknameChoosen) {
    if (UIPopupNickname* popup = references.NicknamePopup.get()) popup->Show();
  }

  if (oldVersion) return;
  // The chests bought in the shop open now, then the won lootboxes fly into their slots.
  if (ChestManager* chests = ChestManager::Instance()) {
    // The gem target and the play button are handed over before CheckOpeningRequests, so an
    // opening begun by that call already has them.
    if (engine::Image* gems = references.CoinImage.get()) chests->References.GemTarget = gems->gameObject();
    chests->References.PlayBuytton = references.PlayButton;
    chests->CheckOpeningRequests(false);
  } else {
    engine::Debug::LogError("HomeManager: no chest manager; shop chests and won lootboxes wait for the next visit");
  }
}

// Reads the player data without a null check and so relies on Start having made one. The saved
// world wins, then the world that holds the saved level, then the first world of the tuning asset.
// The result is null when none of these exists.
std::shared_ptr<World> HomeManager::StartWorld() const {
  const ProgressionSaveData& progression = NakamaPlayerData::Instance()->ProgressionSaveState.State;
  const auto& worlds = App::Parameters().Worlds;
  if (std::shared_ptr<World> world = WorldLookups::FindWorld(worlds, progression.CurrentWorld)) return world;
  // A record without a current world still knows its level; a record with neither starts at the
  // beginning.
  if (std::shared_ptr<World> world = WorldLookups::FindWorldFromMap(worlds, progression.CurrentLevel)) return world;
  if (!worlds.empty() && worlds.front()) return worlds.front().shared();
  engine::Debug::LogError("HomeManager: the tuning asset has no worlds to show");
  return nullptr;
}

// A null world is stored and passed on to the bar as well; LateUpdate replaces it once the camera
// stands over a layout.
void HomeManager::ShowWorld(const std::shared_ptr<World>& world) {
  _currentWorld = world;
  if (HomeUIWorldProgression* bar = references.worldProgression.get()) bar->SetWorld(world);
}

void HomeManager::LateUpdate() {
  const HomeCamera* camera = references.camera.get();
  const HomeWorldMap* map = references.worldMap.get();
  if (!camera || !map || !camera->references.cameraTransform) return;
  const HomeWorld* layout = map->GetWorldAtPosition(camera->references.cameraTransform->position().x);
  // Where no layout lies under the camera, the last world stays shown. The comparison also keeps
  // the bar from being set again on frames where the world has not changed.
  if (!layout || !layout->World || layout->World == _currentWorld) return;
  ShowWorld(layout->World);
}

// The old figure is destroyed and its reference cleared before anything can fail, so an early
// return leaves the scene with no character rather than a reference to a destroyed one.
void HomeManager::InitializeCharacter() {
  if (CharacterSkin* old = _localCharacterSkin.get()) Destroy(old->gameObject());
  _localCharacterSkin = nullptr;
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const SkinManager* skins = SkinManager::Instance();
  if (!hub || !skins) {
    engine::Debug::LogError("HomeManager: no player data or skin manager for the home character");
    return;
  }
  // The new variant has no separate choice of character here: the id of the selected tower ability
  // doubles as the id of the skin.
  const std::string id = OldVersion() ? hub->PlayerSaveData.State.GetCurrentCharacterSkin()
                                      : hub->AbilitySaveState.State.TowerAbility;
  const std::shared_ptr<CharacterSkinParameters> skin = skins->GetCharacterSkinWithId(id);
  engine::GameObject* figure = skin && !skin->Prefab.empty() ? skin->Prefab.Instantiate() : nullptr;
  CharacterSkin* character = figure ? figure->GetComponent<CharacterSkin>() : nullptr;
  if (!character) {
    engine::Debug::LogError("HomeManager: character skin '" + id + "' has no figure; the home map goes without one");
    // A prefab without a CharacterSkin component has already been instantiated by now, so it is
    // removed again to leave no stray object on the map.
    if (figure) Destroy(figure);
    return;
  }
  figure->transform()->SetLocalScale({CharacterScale, CharacterScale, CharacterScale});
  _localCharacterSkin = character;
  character->SetColor(skins->GetLocalPlayerBallSkin()->Color.shadowColor);
  const HomeWorldMap* map = references.worldMap.get();
  // The current level may have no tile, as conquest can draw a map beyond the shown worlds. The
  // figure then stays where its prefab put it.
  if (const HomeMap* tile = map ? map->GetHomeMap(hub->ProgressionSaveState.State.CurrentLevel) : nullptr) {
    // The centre is a map point, so its y is depth and goes into the world's z.
    const engine::Vector2 center = tile->GetCenter();
    character->SetPosition({center.x, CharacterHeight, center.y});
  }
}

void HomeManager::UpdateCameraPosition(float duration) {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const HomeWorldMap* map = references.worldMap.get();
  HomeCamera* camera = references.camera.get();
  if (!hub || !map || !camera) return;
  // A level without a tile leaves the camera where it is.
  if (const HomeMap* tile = map->GetHomeMap(hub->ProgressionSaveState.State.CurrentLevel))
    camera->UpdateCameraPosition(tile->GetCenter(), duration);
}

void HomeManager::UpdatePlayerPosition() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const HomeWorldMap* map = references.worldMap.get();
  CharacterSkin* character = _localCharacterSkin.get();
  if (!hub || !map || !character) return;
  // Uses the same target point as InitializeCharacter but walks there, so CurrentLevel must be
  // updated before the call.
  if (const HomeMap* tile = map->GetHomeMap(hub->ProgressionSaveState.State.CurrentLevel)) {
    const engine::Vector2 center = tile->GetCenter();
    character->MoveTo({center.x, CharacterHeight, center.y});
  }
}

void HomeManager::RefreshUI() {
  UpdateLootboxes();
  UpdateSkinNotifications();
  UpdatePlayerColor();
  UpdateStars();
}

void HomeManager::UpdateLootboxes() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return;
  const auto& lootboxes = hub->LootboxSaveState.State.Lootboxes;
  // The two bar types meet only in their base LootboxBar, so the casts give both branches one
  // type. A null reference stays null and is skipped below.
  LootboxBar* bar = OldVersion() ? static_cast<LootboxBar*>(references.lootboxOld.get())
                                 : static_cast<LootboxBar*>(references.lootbox.get());
  if (bar) bar->SetLootbox(lootboxes);
}

void HomeManager::UpdateStars() {
  const NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (engine::Text* stars = references.Stars.get(); stars && hub)
    stars->SetText(std::to_string(hub->CurrencySaveState.State.Currency));
}

void HomeManager::UpdateSkinNotifications() {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return;
  if (AchievementManager* achievements = AchievementManager::Instance()) {
    const int validated = static_cast<int>(hub->AchievementSaveState.State.ValidatedAchievements.size());
    // Writing only on a difference keeps repeated refreshes from marking the achievement record
    // dirty each time.
    if (achievements->GetData(AchievementKeys::UnlockedSkin) != validated) {
      achievements->SetPersistentData(AchievementKeys::UnlockedSkin, validated);
      achievements->SetDirty();
    }
  }

  const ConfigData& config = hub->Config;
  // A server object whose two cost lists differ in length prices only the levels both cover.
  const std::size_t levels = std::min(config.AbilityFragmentCost.size(), config.AbilityStarCost.size());
  const int stars = hub->CurrencySaveState.State.Currency;
  // Counting starts from zero on each call, otherwise every refresh would add to the previous
  // badges.
  _notifications = {};
  for (const auto& ability : hub->AbilitySaveState.State.Abilities) {
    // The ability's level is the index of its price, so with 8 priced levels an ability at level 8
    // has no price left and is not counted.
    if (ability.Level < 0 || static_cast<std::size_t>(ability.Level) >= levels) continue;
    const auto level = static_cast<std::size_t>(ability.Level);
    // Each ability is checked against the full star balance: with 100 stars, two abilities costing
    // 80 each give a badge of 2, though only one can be bought.
    if (ability.FragmentCount >= config.AbilityFragmentCost[level] && stars >= config.AbilityStarCost[level])
      ++_notifications.Powers;
  }
  const InventorySaveData& inventory = hub->InventorySaveState.State;
  // A Usage of -1 is what puts a skin on the badge; other values add nothing.
  for (const auto& skin : inventory.BallSkins) _notifications.BallSkins += skin.Usage == -1 ? 1 : 0;
  for (const auto& skin : inventory.CharacterSkins) _notifications.CharacterSkins += skin.Usage == -1 ? 1 : 0;
  if (_notifications.BallSkins > 0 || _notifications.CharacterSkins > 0) hub->InventorySaveState.SetDirty();
  HomeUIPowers* powers = references.powers.get();
  HomeUIBalls* balls = references.balls.get();
  HomeUIHeroes* heroes = references.heroes.get();
  // One wired screen is enough to send the badges to the screens; the menu receives them only when
  // none of the three is there.
  if (powers || balls || heroes) {
    if (powers) powers->SetNotificationCount(_notifications.Powers);
    if (balls) balls->SetNotificationCount(_notifications.BallSkins);
    if (heroes) heroes->SetNotificationCount(_notifications.CharacterSkins);
  } else if (HomeUIMain* menu = references.mainUi.get()) {
    menu->ShowNotifications(_notifications);
  }
}

void HomeManager::UpdatePlayerColor() {
  // The map and the bar are updated before the skin manager is looked up, so they follow the
  // record even when there is no skin to tint with.
  if (HomeWorldMap* map = references.worldMap.get()) map->UpdateColor();
  if (HomeUIWorldProgression* bar = references.worldProgression.get()) bar->UpdateState();
  const SkinManager* skins = SkinManager::Instance();
  if (!skins) return;
  const engine::Color shadow = skins->GetLocalPlayerBallSkin()->Color.shadowColor;
  engine::Debug::Log("Character skin " + shadow.ToString());
  if (CharacterSkin* character = _localCharacterSkin.get()) character->SetColor(shadow);
}

// Only the camera is moved. The shown world changes later, when LateUpdate finds the camera over
// another layout, so worlds passed on the way can be shown briefly.
void HomeManager::MoveToWorld(const std::shared_ptr<World>& world) {
  const HomeWorldMap* map = references.worldMap.get();
  HomeCamera* camera = references.camera.get();
  if (!map || !camera || !world) return;
  for (const auto& layout : map->Worlds()) {
    if (!layout || !layout->World || layout->World->id != world->id) continue;
    const engine::Vector3 position = layout->transform()->position();
    // Aims at the middle of the layout: a left edge at 100 and a width of 60 give x 130, at depth
    // 0.
    camera->UpdateCameraPosition({position.x + static_cast<float>(layout->Width()) / 2.0f, 0.0f}, 0.5f);
    return;
  }
}

void HomeManager::StartGameLevel() {
  if (_isStartingGame) return;
  // Nothing in this class resets the flag, so one manager starts at most one match.
  _isStartingGame = true;
  const bool oldVersion = OldVersion();
  if (!oldVersion) {
    // The bots are drawn before the paths split, so the waiting room and the direct load both find
    // the list filled.
    LoadBots();
    if (UIPopupPowerSelection* loadout = references.PowerSelectionPopup.get()) loadout->Hide();
  }
  const ABTestManager* ab = ABTestManager::Instance();
  if (ab && ab->NewLoading()) {
    if (LoadingManager* waitingRoom = LoadingManager::Instance()) {
      if (!oldVersion) {
        if (engine::GameObject* menu = references.Menu.get()) menu->SetActive(false);
      }
      waitingRoom->ShowWaitingRoom();
      // The waiting room calls LoadMatchScene itself when it ends; going on from here would start
      // the load twice.
      return;
    }
    engine::Debug::LogError("HomeManager: no waiting room in this scene; the match starts at once");
  }
  LoadMatchScene();
}

void HomeManager::LoadMatchScene() {
  const std::string scene = OldVersion() ? "Game" : "GameNew";
  // Captures the scene name by value and not the manager, and looks the player data up again when
  // it runs, because that happens only after the transition.
  auto checkAndLoad = [scene] {
    NakamaPlayerData* hub = NakamaPlayerData::Instance();
    if (!hub) {
      // Without player data there is no connection test to run, so the scene loads directly.
      engine::SceneManager::LoadScene(scene);
      return;
    }
    hub->CheckConnection([scene] { engine::SceneManager::LoadScene(scene); });
  };
  if (UITransition* transition = references.transitionOut.get()) {
    transition->Show(checkAndLoad);
    return;
  }
  engine::Debug::LogError("HomeManager: no transition panel; the match scene loads without it");
  checkAndLoad();
}

void HomeManager::ToggleMainCanvas(bool shown) {
  if (engine::GameObject* canvas = references.MainCanvas.get()) canvas->SetActive(shown);
}

// HardCurrency already contains MoneyToLoad, which only marks the part the counter has yet to
// show. With 150 and 30 the text runs from 120 to 150, and clearing the mark changes no balance. A
// debug run keeps the mark, so it can be repeated.
void HomeManager::AnimateCoins(bool debug) {
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  if (!hub) return;
  CurrencySaveData& currency = hub->CurrencySaveState.State;
  if (currency.MoneyToLoad <= 0) return;
  if (engine::Text* coins = references.Coins.get())
    TextTween::DOTextInt(coins, currency.HardCurrency - currency.MoneyToLoad, currency.HardCurrency, 1.0f);
  if (debug) return;
  currency.MoneyToLoad = 0;
  hub->CurrencySaveState.SetDirty();
}

void HomeManager::Lock(bool locked) {
  if (engine::GameObject* locker = references.HomeButtonLocker.get()) locker->SetActive(locked);
}

// A reference added to EditorReferences needs its own line here. The character created at run time
// is included too, although it is not an editor reference.
void HomeManager::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.worldMap);
  map.Remap(references.camera);
  map.Remap(references.MainCanvas);
  map.Remap(references.mainUi);
  map.Remap(references.offlineReward);
  map.Remap(references.worldProgression);
  map.Remap(references.PowerSelectionPopup);
  map.Remap(references.Menu);
  map.Remap(references.CoinImage);
  map.Remap(references.Coins);
  map.Remap(references.Stars);
  map.Remap(references.PlayButton);
  map.Remap(references.CurrenciesSetting);
  map.Remap(references.lootbox);
  map.Remap(references.lootboxOld);
  map.Remap(references.lootboxCollectOld);
  map.Remap(references.settings);
  map.Remap(references.heroes);
  map.Remap(references.balls);
  map.Remap(references.powers);
  map.Remap(references.towers);
  map.Remap(references.start);
  map.Remap(references.shop);
  map.Remap(references.NicknamePopup);
  map.Remap(references.transitionIn);
  map.Remap(references.transitionOut);
  map.Remap(references.HomeButtonLocker);
  map.Remap(_localCharacterSkin);
}

}  // namespace brelmoss
