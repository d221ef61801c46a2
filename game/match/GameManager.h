#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/io/PrefabRef.h"
#include "engine/routines/Routine.h"
#include "game/data/ProgressionSaveData.h"
#include "game/home/Map.h"
#include "game/match/MatchDriver.h"
#include "game/rewards/ItemQuantity.h"

namespace brelmoss {

class BallSkinParameters;
class Player;
class UITransition;

// The match driver, one per match scene ("Game" in the old variant, "GameNew" in the new one).
// When it starts it builds the board of the current level, makes the local player, the bots and
// the neutral player from the board's spawns and the opponents of GameReferences, counts a try of
// the level and, one second after the opening transition, starts the match. A one-second timer
// then runs sudden death: after SuddenDeathTimerInSeconds of match time every tower drops to one
// life, and SuddenDeathDurationInSeconds later the leader in cells wins. The end of the match
// (eliminations, defeat, victory) is in GameManagerEnd.cpp.
//
// Match time is whole Unix seconds of the backend's game clock (the device clock without a
// player-data hub).
class GameManager : public engine::MonoBehaviour, public MatchDriver {
 public:
  struct EditorReferences {
    // The Player template.
    engine::PrefabRef playerPrefab;
    // Played before the match starts and before the scene goes home.
    engine::Ref<UITransition> transitionIn;
    engine::Ref<UITransition> transitionOut;
  };

  // The driver of the running match scene; set when it wakes, cleared when it goes.
  static GameManager* Instance() { return _instance.get(); }

  EditorReferences references;
  bool HasGameInit = false;
  bool HasGameStarted = false;
  bool HasGameEnded = false;

  GameManager();

  // Local player and bots in id order; the neutral player is not among them.
  const std::vector<engine::Ref<Player>>& AllPlayers() const { return _allPlayers; }
  Player* NeutralPlayer() const { return _neutralPlayer.get(); }
  const std::shared_ptr<Map>& CurrentMap() const { return _currentMap; }
  // Game-clock second the match started, or sudden death began.
  std::int64_t StartTime() const { return _startTime; }

  // The set-up chain, each step once.
  void GameInit();
  void InitializeMap();
  void InitializePlayers();
  void GameStart();

  void OnStartSuddenDeath();
  void OnStopSuddenDeath();

  // MatchDriver.
  // Sudden death has begun: new towers get one life.
  bool IsSuddenDeathMode() const override { return _suddenDeathMode; }
  void OnPlayerDie(int ownerId, int killerId) override;
  void OnPlayerOutOfBalls(int playerId) override;

  // The ends of a match.
  void OnLocalPlayerDied(int killerId);
  void OnAllEnemiesDied();
  void GameEnd();

  // The end screens' buttons. Leaving is one-shot: a second tap, on either button, does nothing.
  // The plain way home grants the new variant's rewards once, then goes home through the
  // connection test and an interstitial.
  void GoBackHome();
  // The rewarded-video claim: the rewards twice (three times with the triple offer) when the
  // video completes, once otherwise. Without rewards to multiply, the plain way home.
  void ClaimEndGameRV();
  void EndGameRewardedComplete(bool complete);
  // What the victory screen shows: the old variant's rewards as granted, the new variant's as they
  // will be granted on leaving.
  const std::vector<ItemQuantity>& VictoryRewards() const { return _victoryRewards; }
  // Drawn when the victory screen shows: the rewarded video triples instead of doubling.
  bool Multiply3RV() const { return _multiply3RV; }

  // The game clock: Unix seconds.
  static std::int64_t Now();

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Routine TimerCoroutine(engine::Ref<GameManager> manager);
  // The victory wave over the board, then the victory screen.
  static engine::Routine GameWonCoroutine(engine::Ref<GameManager> manager);
  // The board of the current level; a grown board that came out unplayable is grown again.
  void GenerateBoard();
  // The bot at spawn index `i` (1 and up), from its prepared entry or the pools.
  void SetUpBot(Player& bot, int i, const std::vector<std::shared_ptr<BallSkinParameters>>& ballPool);
  void SetUpLocalPlayer(Player& player, const std::shared_ptr<BallSkinParameters>& ballSkin);
  void MakeNeutralPlayer();
  // The old variant's map rewards, granted at the victory.
  void GrantOldRewards(const std::string& level, bool firstClear);
  // The new variant's reward list: the currency, and the level's chest while it has not been given
  // and a slot is free.
  void PrepareNewRewards(const ProgressionSaveData& progression, bool chestEarned);
  // Each reward of the list `multiplier` times its quantity; a chest given marks the level's entry.
  void GrantLevelRewards(int multiplier);
  void LeaveWithRewards();
  void DrawVictoryOffer();
  // The defeat screen's notice and the SDK's game-finished notice of a lost match.
  void NotifyDefeat();

  static inline engine::Ref<GameManager> _instance;

  std::shared_ptr<Map> _currentMap;
  std::vector<engine::Ref<Player>> _allPlayers;
  engine::Ref<Player> _neutralPlayer;
  std::int64_t _startTime = 0;
  bool _suddenDeathMode = false;
  // Read by the victory.
  bool _isSuddenDeathActive = false;
  // Granted on leaving; set only by a new-variant victory.
  std::vector<ItemQuantity> _currentLevelRewards;
  std::vector<ItemQuantity> _victoryRewards;
  bool _multiply3RV = false;
  // The new variant's list holds the level's chest.
  bool _chestOffered = false;
  bool _isLeaving = false;
  // The level of the victory; progression may since have moved the current level on.
  std::string _wonLevel;
};

}  // namespace brelmoss
