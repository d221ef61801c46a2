/*
 * Runs a match from scene start to the end of sudden death. GameInit has the board built first,
 * because the participants are then placed on its spawn positions, and the neutral player comes
 * last, on the spawns left over. GameStart follows by name after the transition and a delay; it
 * starts the participants and launches a timer coroutine that ticks once a second. The coroutine
 * and the sudden death methods share _startTime, which first marks the start of the match and
 * later the start of sudden death.
 */
#include "game/match/GameManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/routines/Timing.h"
#include "engine/routines/Waits.h"
#include "game/app/App.h"
#include "game/app/FisherYatesRandom.h"
#include "game/app/GameParameters.h"
#include "game/app/GameReferences.h"
#include "game/app/SingletonMB.h"
#include "game/app/UITransition.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/AchievementCounters.h"
#include "game/home/OfflineManager.h"
#include "game/home/SkinManager.h"
#include "game/home/WorldLookups.h"
#include "game/match/BoardCell.h"
#include "game/match/BoardManager.h"
#include "game/match/BotNames.h"
#include "game/match/CameraManager.h"
#include "game/match/Player.h"
#include "game/match/PlayerBot.h"
#include "game/match/ui/UIManager.h"
#include "platform/device/DeviceClock.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {
namespace {

// The map id that selects a grown board instead of one read from a texture.
constexpr const char* kRandomMap = "RANDOM";
// The grown board of the random level, and how often it is grown again when it comes out without
// ground or without room for two players.
constexpr int kGrownStart = 8;
// Each zoom turns a side W into 2W - 1, so 8 grows to 15, 29, 57 and then 113 cells before the
// board is cut and shrunk.
constexpr int kGrownIterations = 4;
constexpr int kGrowAttempts = 5;
// The local survival test comes on the first tick after this many seconds of match time.
constexpr std::int64_t kSurvivalTestSeconds = 30;
// Seconds between the end of the set-up or transition callback and GameStart.
constexpr float kStartDelay = 1.0f;
// Negative coordinates lie outside the grid, so the neutral player's own position falls on no
// cell.
const engine::Vector3 kNeutralPlayerPosition(-100.0f, 0.0f, -100.0f);

// False without the A/B holder, so the new variant's rules then apply.
bool OldVersion() {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  return abTests && abTests->OldVersion();
}

NakamaPlayerData* Hub() { return NakamaPlayerData::Instance(); }

// The level of the local player's entry for that power; 1 when there is no entry.
int LocalLevel(const std::string& id) {
  NakamaPlayerData* hub = Hub();
  const AbilitySaveData::Data* entry = hub ? hub->AbilitySaveState.State.GetAbility(id) : nullptr;
  // A stored level of 0 or less also reads as 1, so callers get at least 1.
  return entry && entry->Level > 0 ? entry->Level : 1;
}

// Entry `index` of a pool, wrapping around a pool shorter than the map's player count; nullptr
// with an error line for an empty pool.
template <class T>
std::shared_ptr<T> PoolEntry(const std::vector<std::shared_ptr<T>>& pool, std::size_t index, const char* what) {
  if (pool.empty()) {
    engine::Debug::LogError(std::string("No ") + what + " for bot " + std::to_string(index) + ": the pool is empty");
    return nullptr;
  }
  // This only logs; the lookup goes on with the wrapped index, so index 5 in a pool of 3 gives
  // entry 2.
  if (index >= pool.size())
    engine::Debug::LogError(std::string("Only ") + std::to_string(pool.size()) + " " + what + " for bot " +
                            std::to_string(index) + ": the pool is used again from its start");
  return pool[index % pool.size()];
}

// The fallback takes the same index from the tuning asset's list. The result may be null, which
// the caller accepts as a bot without that power.
std::shared_ptr<BallParameters> PowerEntry(const std::vector<std::shared_ptr<BallParameters>>& powers, std::size_t index) {
  if (index < powers.size()) return powers[index];
  const auto& all = App::Parameters().BallParameters;
  engine::Debug::LogError("Bot power " + std::to_string(index) + " missing from the opponents' powers: " +
                          (index < all.size() ? "the tuning asset's power is used" : "the bot goes without it"));
  return index < all.size() ? all[index].shared() : nullptr;
}

// Keeps the order and length of the list, so a reference that yields null stays in it as a null
// entry.
std::vector<std::shared_ptr<BallParameters>> Shared(const std::vector<engine::AssetRef<BallParameters>>& refs) {
  std::vector<std::shared_ptr<BallParameters>> out;
  for (const auto& ref : refs) out.push_back(ref.shared());
  return out;
}

}  // namespace

// The string must match the one given to Invoke in GameInit, which finds the method by this name.
GameManager::GameManager() { RegisterMethod("GameStart", &GameManager::GameStart); }

// The instance is taken without a test, so the object that awakes last holds it.
void GameManager::Awake() { _instance = this; }

void GameManager::OnDestroy() {
  // Cleared only while it is still this object, so an older manager going away does not unset a
  // newer one.
  if (_instance.get() == this) _instance = nullptr;
}

void GameManager::Start() {
  GameInit();
  engine::PlayerPrefs::SetInt("REFILL", 0);
}

// Whole seconds, from the server clock when there is player data and from the device otherwise.
// The timer works with differences between two results, so the clock's origin does not matter.
std::int64_t GameManager::Now() {
  NakamaPlayerData* hub = Hub();
  return hub ? hub->Server().ServerTime() : platform::DeviceClock::Now().unixSeconds;
}

void GameManager::GameInit() {
  // A second call must not build another board or another set of players over the first.
  if (HasGameInit) return;
  NakamaPlayerData* hub = Hub();
  if (!hub) engine::Debug::LogError("No player data in the match: the loadout and the records are the defaults");
  // The old variant plays this tower whatever was chosen. It is written into the save state
  // itself, and before InitializePlayers reads the loadout from there.
  if (hub && OldVersion()) hub->AbilitySaveState.State.TowerAbility = "T_CLASSIC";
  InitializeMap();
  InitializePlayers();
  if (OfflineManager* offline = OfflineManager::Instance()) offline->SaveLastEventTime();
  // Shown after InitializePlayers, which has handed the HUD its ranking.
  if (UIGame* hud = UIManager::Game()) hud->Show();
  // Emptied before the timer runs, since the survival test there writes one of these counters.
  AchievementCounters::ResetTemporaryData();
  HasGameEnded = false;
  HasGameInit = true;
  // GameStart returns at once while this is true, so it has to be down before the start is
  // scheduled.
  HasGameStarted = false;
  if (hub) {
    const AbilitySaveData& abilities = hub->AbilitySaveState.State;
    const ProgressionSaveData& progression = hub->ProgressionSaveState.State;
    platform::Ombrixkit::TrackCustomEvent("StartGameDetail", {{"Tower", abilities.TowerAbility},
                                                              {"Bonus1", abilities.FirstAbility},
                                                              {"Bonus2", abilities.SecondAbility},
                                                              {"World", progression.CurrentWorld},
                                                              {"Level", progression.CurrentLevel}});
  }
  platform::Ombrixkit::OnGameStarted();
  // The transition calls back later, when this object may be gone. The callback therefore holds a
  // Ref and tests it, where a captured raw pointer could dangle.
  engine::Ref<GameManager> self = this;
  auto start = [self] {
    if (self) self->Invoke("GameStart", kStartDelay);
  };
  // Without a transition the start is scheduled directly, so the match still begins.
  if (references.transitionIn)
    references.transitionIn->Show(start);
  else
    start();
}

void GameManager::InitializeMap() {
  NakamaPlayerData* hub = Hub();
  const std::string level = hub ? hub->ProgressionSaveState.State.CurrentLevel : std::string();
  _currentMap = WorldLookups::FindMapData(App::Parameters().Worlds, level);
  if (!_currentMap) engine::Debug::LogError("Level " + level + " is in no world: the match has no board");
  GenerateBoard();
  BoardManager* board = BoardManager::Instance();
  // The board's size is known only after GenerateBoard. A board of 60 by 40 cells gives the bound
  // (60, 0, 40).
  if (CameraManager* camera = CameraManager::Instance(); camera && board)
    camera->SetMaxCameraPosition(engine::Vector3(static_cast<float>(board->Width()), 0.0f, static_cast<float>(board->Height())));
  if (hub) {
    // The try is counted at set-up, so a match left midway counts as well.
    ++hub->ProgressionSaveState.State.GetOrAddLevel(level).TryTimes;
    hub->ProgressionSaveState.SetDirty();
  }
}

void GameManager::GenerateBoard() {
  BoardManager* board = BoardManager::Instance();
  if (!board) {
    engine::Debug::LogError("No BoardManager in the match scene: the match has no board");
    return;
  }
  if (!_currentMap) return;
  // A designed board is read once and taken as it comes; only the grown one below is checked and
  // grown again.
  if (_currentMap->id != kRandomMap) {
    if (const engine::Texture2D* texture = _currentMap->mapTexture.get())
      board->Generate(*texture);
    else
      engine::Debug::LogError("Map " + _currentMap->id + " has no board texture");
    return;
  }
  // The loop leaves only through a return: with the first usable board, or after the fifth
  // failure, when the last board stays in place.
  for (int attempt = 1;; ++attempt) {
    board->GenerateGrown(kGrownStart, kGrownStart, kGrownIterations);
    if (board->CellCount > 0 && board->SpawnPositions().size() >= 2) return;
    engine::Debug::LogError("The grown board has " + std::to_string(board->CellCount) + " ground cells and " +
                            std::to_string(board->SpawnPositions().size()) + " spawns (attempt " + std::to_string(attempt) +
                            " of " + std::to_string(kGrowAttempts) + ")");
    if (attempt == kGrowAttempts) return;
    // The cells of the failed board go before the next one is grown.
    for (int x = 0; x < board->Width(); ++x) {
      for (int y = 0; y < board->Height(); ++y) {
        // Empty positions hold no cell object and are skipped.
        if (BoardCell* cell = board->CellBoard()(x, y).get()) Destroy(cell->gameObject());
      }
    }
    // Nothing of the failed board's count may reach the next one, as the count is tested above and
    // later becomes the players' MaxScore.
    board->CellCount = 0;
  }
}

void GameManager::InitializePlayers() {
  BoardManager* board = BoardManager::Instance();
  if (!board) return;
  const GameParameters& parameters = App::Parameters();
  // A copy, so that the shuffle leaves the board's own list in order.
  std::vector<engine::Vector2Int> spawns = board->SpawnPositions();
  // The shuffle decides who starts where: index 0 is the local player, the following ones below
  // the map's player count are bots and the rest turn neutral. With 6 spawns and a count of 4,
  // indices 1 to 3 are bots, 4 and 5 neutral.
  FisherYatesRandom::Fisher_Yates_CardDeck_Shuffle(spawns);

  SkinManager* skins = SkinManager::Instance();
  std::shared_ptr<BallSkinParameters> localSkin =
      skins ? skins->GetLocalPlayerBallSkin() : parameters.DefaultBallSkinParameters.shared();
  std::vector<std::shared_ptr<BallSkinParameters>> ballPool;
  for (const auto& skin : GameReferences::enemyBalls) {
    // The local player's ball skin stays out of the pool, so a bot drawing from it does not look
    // like the local player. Null entries are dropped too.
    if (skin && (!localSkin || skin->Id != localSkin->Id)) ballPool.push_back(skin);
  }
  FisherYatesRandom::Fisher_Yates_CardDeck_Shuffle(ballPool);

  // The map is shared through GameReferences and outlives this object, so entries of an earlier
  // match are removed first.
  GameReferences::PlayerById.clear();
  _allPlayers.clear();
  const int maxPlayers = _currentMap ? _currentMap->maxPlayerCount : 0;
  for (std::size_t i = 0; i < spawns.size(); ++i) {
    const engine::Vector2Int spawn = spawns[i];
    if (static_cast<int>(i) >= maxPlayers) {
      // Only recorded here; MakeNeutralPlayer builds the towers once the loop is done.
      board->AddNeutralPosition(spawn);
      continue;
    }
    const engine::Vector3 position(static_cast<float>(spawn.x), 0.0f, static_cast<float>(spawn.y));
    engine::GameObject* object = references.playerPrefab.Instantiate(position, engine::Quaternion::identity);
    Player* player = object ? object->GetComponent<Player>() : nullptr;
    if (!player) {
      engine::Debug::LogError("The player template makes no Player: participant " + std::to_string(i) + " is left out");
      continue;
    }
    // The id is the index in the shuffled spawns. A participant left out leaves a gap, so an id is
    // not a position in _allPlayers.
    player->PlayerId = static_cast<int>(i);
    if (i == 0) {
      if (CameraManager* camera = CameraManager::Instance()) camera->SetPosition(position);
      GameReferences::LocalPlayer = player;
    }
    player->AddCoins(parameters.StartingCoins);
    player->MaxScore = board->CellCount;
    if (i == 0)
      SetUpLocalPlayer(*player, localSkin);
    else
      SetUpBot(*player, static_cast<int>(i), ballPool);
    // The nickname exists only after the set-up above.
    object->SetName("Player " + player->Nickname);
    GameReferences::PlayerById[player->PlayerId] = player;
    _allPlayers.push_back(player);
  }
  // The neutral positions are complete only after the loop. The neutral player is not added to
  // _allPlayers, so the ranking receives participants alone.
  MakeNeutralPlayer();
  if (UIGame* hud = UIManager::Game()) hud->InitializeRanking(_allPlayers);
}

void GameManager::SetUpBot(Player& bot, int i, const std::vector<std::shared_ptr<BallSkinParameters>>& ballPool) {
  const GameParameters& parameters = App::Parameters();
  // Bots and the local player come from the same template; this component is added to bots only.
  bot.gameObject()->AddComponent<PlayerBot>();
  const auto& prepared = GameReferences::BotListDatas;
  engine::Debug::Log(std::to_string(prepared.size()) + " > " + std::to_string(i - 1));
  // Bots count from 1, so bot i takes prepared entry i - 1: with 3 entries, bots 1 to 3 are
  // prepared and bot 4 is put together from the pools.
  if (static_cast<int>(prepared.size()) >= i) {
    const GameReferences::BotDatas& entry = prepared[static_cast<std::size_t>(i - 1)];
    bot.Nickname = entry.Nickname;
    bot.BallSkinParameters = entry.Ball;
    bot.CharacterSkinParameters = entry.Skin;
    bot.TowerParameters = entry.Tower;
    engine::Debug::Log("POPULATE " + entry.Nickname + " ID:  " + (entry.Skin ? entry.Skin->Id : std::string()));
  } else {
    bot.Nickname = BotNames::GetRandomName();
    // The pools are indexed by i, not i - 1: with 4 skins, bot 1 takes the second and bot 4 wraps
    // to the first. Bots get different entries until the pool wraps.
    bot.BallSkinParameters = PoolEntry(ballPool, static_cast<std::size_t>(i), "ball skins");
    bot.CharacterSkinParameters = PoolEntry(GameReferences::enemyCharacters, static_cast<std::size_t>(i), "characters");
    bot.TowerParameters = parameters.DefaultTowerParameters.shared();
  }
  // These cover both branches: a prepared entry with a part unset, or an empty pool. The tower
  // matters most, since its Id is read below without a test.
  if (!bot.BallSkinParameters) bot.BallSkinParameters = parameters.DefaultBallSkinParameters.shared();
  if (!bot.CharacterSkinParameters) bot.CharacterSkinParameters = parameters.DefaultCharacterSkinParameters.shared();
  if (!bot.TowerParameters) bot.TowerParameters = parameters.DefaultTowerParameters.shared();

  // A copy, so shuffling does not touch the shared list. The old variant keeps the list's order,
  // which gives all its bots the same two powers.
  std::vector<std::shared_ptr<BallParameters>> powers = GameReferences::enemyPowers;
  if (!OldVersion()) FisherYatesRandom::Fisher_Yates_CardDeck_Shuffle(powers);
  bot.mainBallParameters = parameters.MainBallParameters.shared();
  bot.firstBallParameters = PowerEntry(powers, 0);
  bot.secondBallParameters = PowerEntry(powers, 1);
  // A bot plays each power at the level the local player has reached in it, so opponents get
  // stronger along with the player; a power without an entry is played at level 1.
  bot.SetAbilityLevels(LocalLevel(bot.TowerParameters->Id),
                       bot.firstBallParameters ? LocalLevel(bot.firstBallParameters->Id) : 1,
                       bot.secondBallParameters ? LocalLevel(bot.secondBallParameters->Id) : 1);
}

void GameManager::SetUpLocalPlayer(Player& player, const std::shared_ptr<BallSkinParameters>& ballSkin) {
  const GameParameters& parameters = App::Parameters();
  NakamaPlayerData* hub = Hub();
  SkinManager* skins = SkinManager::Instance();
  player.Nickname = hub ? hub->Nickname : parameters.DefaultNickname;
  player.BallSkinParameters = ballSkin ? ballSkin : parameters.DefaultBallSkinParameters.shared();
  engine::Debug::Log("COL " + (player.BallSkinParameters ? player.BallSkinParameters->Color.mainColor.ToString() : std::string()));
  // The ball skin was picked in InitializePlayers and the character is picked here, both before
  // the trial ids are cleared below, so the clearing cannot change this match's look.
  if (hub && skins) player.CharacterSkinParameters = skins->GetCharacterSkinWithId(hub->PlayerSaveData.State.GetCurrentCharacterSkin());
  if (!player.CharacterSkinParameters) player.CharacterSkinParameters = parameters.DefaultCharacterSkinParameters.shared();
  if (hub) {
    // A tried skin lasts one match.
    hub->PlayerSaveData.State.BallSkinIdTrial.clear();
    hub->PlayerSaveData.State.CharacterSkinIdTrial.clear();
  }
  // A named object because loadout is a reference: without player data it refers to this
  // default-built save until the method ends.
  const AbilitySaveData fallback;
  const AbilitySaveData& loadout = hub ? hub->AbilitySaveState.State : fallback;
  player.mainBallParameters = parameters.MainBallParameters.shared();
  player.TowerParameters = parameters.GetTowerParameters(loadout.TowerAbility);
  const std::string defaultTowerId = parameters.DefaultTowerParameters ? parameters.DefaultTowerParameters->Id : std::string();
  if (!player.TowerParameters) {
    engine::Debug::LogError("Unknown tower " + loadout.TowerAbility + ": the match plays the default tower");
    player.TowerParameters = parameters.DefaultTowerParameters.shared();
  }
  // From here on the tower is read without a test, so the default tower must be set in the
  // parameters.
  engine::Debug::Log("Player tower: " + player.TowerParameters->Id + "  " + defaultTowerId + "  " +
                     (player.TowerParameters->Id == defaultTowerId ? "True" : "False"));
  // Unlike the tower, an ability may come out null: the slot then stays empty and its level is
  // passed as 1.
  player.firstBallParameters = parameters.GetBallParameters(loadout.FirstAbility);
  player.secondBallParameters = parameters.GetBallParameters(loadout.SecondAbility);
  player.SetAbilityLevels(LocalLevel(player.TowerParameters->Id),
                          player.firstBallParameters ? LocalLevel(player.firstBallParameters->Id) : 1,
                          player.secondBallParameters ? LocalLevel(player.secondBallParameters->Id) : 1);
}

// The neutral player owns the towers on spawns nobody took. Its id is -1 and it stays out of
// _allPlayers, so GameStart does not start it and other code reaches it through PlayerById or
// _neutralPlayer.
void GameManager::MakeNeutralPlayer() {
  const GameParameters& parameters = App::Parameters();
  engine::GameObject* object = references.playerPrefab.Instantiate(kNeutralPlayerPosition, engine::Quaternion::identity);
  Player* neutral = object ? object->GetComponent<Player>() : nullptr;
  if (!neutral) return;
  neutral->Nickname.clear();
  neutral->PlayerId = -1;
  neutral->BallSkinParameters = parameters.NeutralBallSkinParameters.shared();
  object->SetName("Neutral Player");
  neutral->mainBallParameters = parameters.MainBallParameters.shared();
  neutral->TowerParameters = parameters.DefaultTowerParameters.shared();
  std::vector<std::shared_ptr<BallParameters>> powers = Shared(parameters.BallParameters);
  // Taking the first two entries after a shuffle gives two different positions of the list; a
  // shorter list leaves a slot null.
  FisherYatesRandom::Fisher_Yates_CardDeck_Shuffle(powers);
  neutral->firstBallParameters = powers.size() > 0 ? powers[0] : nullptr;
  neutral->secondBallParameters = powers.size() > 1 ? powers[1] : nullptr;
  GameReferences::PlayerById[-1] = neutral;
  neutral->SetAsNeutral();
  _neutralPlayer = neutral;
  // The towers come last, when the owner's id, skin, ball and tower parameters are all in place.
  if (BoardManager* board = BoardManager::Instance()) {
    for (const engine::Vector2Int& at : board->NeutralPositions())
      neutral->AddTower(engine::Vector3(static_cast<float>(at.x), 0.0f, static_cast<float>(at.y)));
  }
}

void GameManager::GameStart() {
  // A second call would restart the clock and run a second timer beside the first.
  if (HasGameStarted) return;
  HasGameStarted = true;
  for (const engine::Ref<Player>& player : _allPlayers) {
    if (player && player->PlayerId != -1) player->OnGameStart();
  }
  // Set before the coroutine is launched, because its passes measure from this value.
  _startTime = Now();
  engine::Timing::RunCoroutine(TimerCoroutine(this), gameObject());
}

engine::Routine GameManager::TimerCoroutine(engine::Ref<GameManager> manager) {
  bool inSuddenDeath = false;
  bool survivalTested = false;
  const GameParameters& parameters = App::Parameters();
  // The Ref is tested again after each wait, as the manager may be destroyed meanwhile. The wait
  // is the loop's step, so the first pass runs without delay and a finished match ends the loop at
  // the next check.
  for (; manager && !manager->HasGameEnded; co_await engine::WaitForSeconds(1.0f)) {
    const std::int64_t now = Now();
    if (!inSuddenDeath) {
      const std::int64_t elapsed = now - manager->_startTime;
      // Strictly greater, in whole seconds: with a limit of 120, sudden death begins on the first
      // tick that reads 121 or more.
      if (elapsed > parameters.SuddenDeathTimerInSeconds) {
        // Moved before the call, since OnStartSuddenDeath works out the remaining time from it.
        manager->_startTime = now;
        manager->OnStartSuddenDeath();
        inSuddenDeath = true;
      } else if (!survivalTested && elapsed > kSurvivalTestSeconds) {
        // Set whatever the result, so the test runs once: a ball created after it no longer
        // changes the outcome.
        survivalTested = true;
        Player* local = GameReferences::LocalPlayer.get();
        if (local && local->BallCreateCount == 0) AchievementCounters::SetTemporaryData(AchievementKeys::SurviveWithoutBalls, 1);
      }
    }
    // Not an else branch: the tick that starts sudden death comes through here too, with now equal
    // to _startTime, and shows the full duration.
    if (inSuddenDeath) {
      // The strict comparison lets the countdown reach 0: with a duration of 60, 48 shows after 12
      // seconds, 0 after 60, and the stop comes at 61 or later.
      if (now - manager->_startTime > parameters.SuddenDeathDurationInSeconds)
        manager->OnStopSuddenDeath();
      else if (UIGame* hud = UIManager::Game())
        hud->SetSuddenDeathTimer(parameters.SuddenDeathDurationInSeconds + manager->_startTime - now);
    }
  }
}

void GameManager::OnStartSuddenDeath() {
  _suddenDeathMode = true;
  _isSuddenDeathActive = true;
  if (UIGame* hud = UIManager::Game()) {
    hud->StartSuddenDeath();
    hud->SetSuddenDeathTimer(App::Parameters().SuddenDeathDurationInSeconds + _startTime - Now());
  }
  // This reaches the towers standing at this moment, not ones added afterwards.
  for (const engine::Ref<Player>& player : _allPlayers) {
    if (!player) continue;
    for (const engine::Ref<Tower>& tower : player->CurrentTowers())
      if (tower) tower->ActivateSuddenDeath();
  }
  // The neutral player is not among _allPlayers, so its towers are switched on separately.
  if (Player* neutral = GameReferences::FindPlayer(-1)) {
    for (const engine::Ref<Tower>& tower : neutral->CurrentTowers())
      if (tower) tower->ActivateSuddenDeath();
  }
}

void GameManager::OnStopSuddenDeath() {
  Player* local = GameReferences::LocalPlayer.get();
  const Player* leader = nullptr;
  for (const engine::Ref<Player>& player : _allPlayers) {
    // Ranks count from 0, so this is the participant in first place.
    if (player && player->RuntimeRank == 0) {
      leader = player.get();
      break;
    }
  }
  if (!leader) {
    // No ranking ran (or none ranked anyone first): the highest score leads, the first in id order
    // among equals.
    engine::Debug::LogError("No participant ranked first at the end of sudden death: the highest score wins");
    for (const engine::Ref<Player>& player : _allPlayers) {
      if (player && (!leader || player->Score > leader->Score)) leader = player.get();
    }
  }
  // Without a local player or a leader there is no win or loss to report, so the match just ends.
  if (!local || !leader) {
    GameEnd();
    return;
  }
  // Time running out is settled with the outcomes of a fight to the finish: a leading local player
  // wins as if all enemies had died, otherwise the local player loses to the leader's id.
  if (leader == local)
    OnAllEnemiesDied();
  else
    OnLocalPlayerDied(leader->PlayerId);
  GameEnd();
}

void GameManager::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.transitionIn);
  map.Remap(references.transitionOut);
  // The players found at run time go through the map as well as the scene's own references.
  map.Remap(_allPlayers);
  map.Remap(_neutralPlayer);
}

}  // namespace brelmoss
