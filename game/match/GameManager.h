#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/io/PrefabRef.h"
#include "engine/routines/Routine.h"
#include "game/home/Map.h"
#include "game/match/MatchDriver.h"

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
};

}  // namespace brelmoss
