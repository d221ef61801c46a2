/*
 * Decides how a match ends and records the result. OnPlayerDie routes a death to the defeat, to
 * the victory once one participant is left, or to a notice on the HUD; running out of balls is the
 * second way to lose. All outcomes pass through GameEnd, whose HasGameEnded flag makes the first
 * one final. A victory settles the rewards, records the clear in the hub's save states, and leaves
 * the win screen to a coroutine that waits for the board's wave.
 */
#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/routines/Timing.h"
#include "engine/routines/Waits.h"
#include "game/app/App.h"
#include "game/app/GameParameters.h"
#include "game/app/GameReferences.h"
#include "game/app/SingletonMB.h"
#include "game/app/VibrationUtils.h"
#include "game/config/ABTestManager.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/AchievementCounters.h"
#include "game/home/OfflineManager.h"
#include "game/home/ProgressionRules.h"
#include "game/home/WorldLookups.h"
#include "game/match/BoardManager.h"
#include "game/match/GameManager.h"
#include "game/match/Player.h"
#include "game/match/ui/UIManager.h"
#include "platform/device/DeviceClock.h"
#include "platform/sdk/Ombrixkit.h"

namespace brelmoss {
namespace {

constexpr float kVictoryWaveSeconds = 1.5f;
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

NakamaPlayerData* Hub() { return NakamaPlayerData::Instance(); }

bool OldVersion() {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  return abTests && abTests->OldVersion();
}

PROGRESSION_TYPE ProgressionType() {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  return abTests ? abTests->ProgressionType() : PROGRESSION_TYPE::LEVEL;
}

// The analytics properties of a finished match, naming `level`.
platform::AnalyticsProperties MatchProperties(const std::string& level) {
  NakamaPlayerData* hub = Hub();
  if (!hub) return {{"Level", level}};
  const AbilitySaveData& abilities = hub->AbilitySaveState.State;
  return {{"Tower", abilities.TowerAbility},
          {"Bonus1", abilities.FirstAbility},
          {"Bonus2", abilities.SecondAbility},
          {"World", hub->ProgressionSaveState.State.CurrentWorld},
          {"Level", level}};
}

std::string CurrentLevel() {
  NakamaPlayerData* hub = Hub();
  return hub ? hub->ProgressionSaveState.State.CurrentLevel : std::string();
}

// The level's place in the flattened map order, counted from 1; 0 for a level in no world.
int LevelNumber(const std::string& level) {
  int number = 0;
  for (const auto& world : App::Parameters().Worlds) {
    if (!world) continue;
    for (const auto& map : world->maps) {
      // A null map still takes a number, while a null world adds none. With worlds of 3 and 4
      // maps, the second map of the second world is number 5.
      ++number;
      if (map && map->id == level) return number;
    }
  }
  return 0;
}

bool SameDate(std::int64_t a, std::int64_t b) {
  const platform::DeviceTime first = platform::DeviceTime::FromUnixSeconds(a, 0);
  const platform::DeviceTime second = platform::DeviceTime::FromUnixSeconds(b, 0);
  return first.year == second.year && first.month == second.month && first.day == second.day;
}

// The achievement counters of a victory.
void CountVictory(int clearTimes, bool suddenDeath) {
  NakamaPlayerData* hub = Hub();
  if (hub) {
    AchievementCounters::SetPersistentData(AchievementKeys::UnlockedWorld,
                                           static_cast<int>(hub->ProgressionSaveState.State.UnlockedWorlds.size()));
    AchievementSaveData& record = hub->AchievementSaveState.State;
    const std::int64_t now = GameManager::Now();
    // Moving the last recorded game on by a day asks whether it was yesterday: Monday 23:00
    // becomes Tuesday 23:00, which matches a win on Tuesday at 01:00. A second win that Tuesday
    // compares Wednesday with Tuesday and adds nothing, so a day counts once.
    if (SameDate(record.LastGamePlayedTime + kDaySeconds, now))
      AchievementCounters::IncrementPersistentData(AchievementKeys::ConsecutiveDayPlayed, 1);
    record.LastGamePlayedTime = now;
    hub->AchievementSaveState.SetDirty();
  }
  // A high-water mark over the levels: a 4th clear of one level raises a stored 3 to 4, while a
  // 2nd clear of another leaves it alone.
  if (clearTimes > AchievementCounters::GetData(AchievementKeys::MaxLevelClears))
    AchievementCounters::SetPersistentData(AchievementKeys::MaxLevelClears, clearTimes);
  AchievementCounters::IncrementPersistentData(AchievementKeys::WonGame, 1);
  if (suddenDeath) AchievementCounters::SetPersistentData(AchievementKeys::SuddenDeath, 1);
  Player* local = GameReferences::LocalPlayer.get();
  if (local && local->SpeedBoostActivated == 0) AchievementCounters::SetTemporaryData(AchievementKeys::NoHeroPower, 1);
  AchievementCounters::SetDirty();
}

}  // namespace

void GameManager::OnPlayerDie(int ownerId, int killerId) {
  if (Player* owner = GameReferences::FindPlayer(ownerId)) owner->Die();
  // Counted after Die(), so that the owner is no longer among the living. The neutral player is
  // not in _allPlayers and cannot hold off the victory.
  const auto alive = std::count_if(_allPlayers.begin(), _allPlayers.end(),
                                   [](const engine::Ref<Player>& player) { return player && !player->IsDead(); });
  // Id 0 is the local player, and its death is tested first: with two participants left it also
  // brings the count to 1 and would otherwise pass for a victory.
  if (ownerId == 0)
    OnLocalPlayerDied(killerId);
  else if (alive == 1)
    OnAllEnemiesDied();
  else if (UIGame* hud = UIManager::Game())
    hud->ShowDeath(ownerId);
}

void GameManager::OnLocalPlayerDied(int killerId) {
  if (HasGameEnded) return;
  Player* killer = GameReferences::FindPlayer(killerId);
  engine::Debug::Log("Defeat: killed by " + (killer ? killer->Nickname : std::to_string(killerId)));
  if (UIGameOver* screen = UIManager::GameOver()) {
    if (killer)
      screen->SetKiller(*killer);
    else
      engine::Debug::LogError("Defeat: no participant has the id " + std::to_string(killerId) + ", so the defeat screen names nobody");
    screen->Show();
  }
  GameEnd();
  NotifyDefeat();
}

void GameManager::OnPlayerOutOfBalls(int playerId) {
  if (playerId != 0 || HasGameEnded) return;
  engine::Debug::Log("Defeat: no more balls");
  if (UIGameOver* screen = UIManager::GameOver()) {
    screen->SetNoMoreBalls();
    screen->Show();
  }
  GameEnd();
  NotifyDefeat();
}

// A defeat leaves progression untouched, so the current level is still the one played; a victory
// has to pass its own copy of the name.
void GameManager::NotifyDefeat() {
  const std::string level = CurrentLevel();
  platform::Ombrixkit::OnGameFinished(false, 0, LevelNumber(level), MatchProperties(level));
}

// Takes effect once per match. The callers test HasGameEnded themselves as well, because they show
// screens or change progression before they get here.
void GameManager::GameEnd() {
  if (HasGameEnded) return;
  if (OfflineManager* offline = OfflineManager::Instance()) offline->SaveLastEventTime();
  HasGameEnded = true;
  if (UIGame* hud = UIManager::Game()) hud->Hide();
  NakamaPlayerData* hub = Hub();
  if (hub && hub->PlayerSaveData.State.VibrationActive) VibrationUtils::StrongVibrate();
  engine::Time::SetTimeScale(1.0f);
}

void GameManager::OnAllEnemiesDied() {
  if (HasGameEnded) return;
  NakamaPlayerData* hub = Hub();
  if (!hub) {
    engine::Debug::LogError("Victory without player data: nothing is recorded");
    GameEnd();
    return;
  }
  ProgressionSaveData& progression = hub->ProgressionSaveState.State;
  // Copied, because ApplyFirstClear may move CurrentLevel on while the SDK notice and the chest
  // mark must still name the level won.
  const std::string level = progression.CurrentLevel;
  _wonLevel = level;
  // A snapshot from before this victory: ClearTimes 0 here means a first clear, and the increment
  // below then makes it 1. Counting first would lose the first-clear rewards and the unlock.
  const ProgressionSaveData::Data entryBefore = progression.GetOrAddLevel(level);
  const bool firstClear = entryBefore.ClearTimes == 0;
  if (OldVersion())
    GrantOldRewards(level, firstClear);
  else
    PrepareNewRewards(progression, entryBefore.ChestEarned);
  if (UIGameWin* screen = UIManager::GameWin()) screen->SetReward(_victoryRewards);
  const int clearTimes = ++progression.GetOrAddLevel(level).ClearTimes;
  if (firstClear) {
    platform::Ombrixkit::TrackCustomEvent("UnlockLevel", {{"World", progression.CurrentWorld}, {"Level", level}});
    ProgressionRules::ApplyFirstClear(App::Parameters().Worlds, progression, ProgressionType(), level);
  }
  hub->ProgressionSaveState.SetDirty();
  GameEnd();
  engine::Timing::RunCoroutine(GameWonCoroutine(this), gameObject());
  // Runs after ApplyFirstClear, so the number of unlocked worlds it stores takes in any world this
  // clear has opened.
  CountVictory(clearTimes, _isSuddenDeathActive);
  platform::Ombrixkit::OnGameFinished(true, 1, LevelNumber(level), MatchProperties(level));
}

engine::Routine GameManager::GameWonCoroutine(engine::Ref<GameManager> manager) {
  if (BoardManager* board = BoardManager::Instance(); board && GameReferences::LocalPlayer)
    board->ColorAll(*GameReferences::LocalPlayer);
  co_await engine::WaitForSeconds(kVictoryWaveSeconds);
  // The scene may have gone during the wait; the Ref is then empty and the win screen is left
  // alone.
  if (!manager) co_return;
  manager->DrawVictoryOffer();
  if (UIGameWin* screen = UIManager::GameWin()) screen->Show(manager->_multiply3RV);
}

}  // namespace brelmoss
