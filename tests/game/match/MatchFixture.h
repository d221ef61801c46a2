#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/io/PrefabRef.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/app/GameReferences.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/AchievementManager.h"
#include "game/home/AchievementNakamaStorage.h"
#include "game/match/BoardCell.h"
#include "game/match/BoardManager.h"
#include "game/match/MatchDriver.h"
#include "game/match/Player.h"
#include "game/match/balls/BallManager.h"
#include "game/match/balls/BallParameters.h"
#include "game/match/towers/TowerParameters.h"
#include "tests/game/data/PlayerDataFixture.h"

namespace match_test {

// The match driver as the participants see it, recording what they tell it. A participant that
// lost its last tower is put out of the match, as the driver does.
class RecordingDriver : public engine::MonoBehaviour, public brelmoss::MatchDriver {
 public:
  struct Death {
    int ownerId;
    int killerId;
  };

  bool suddenDeath = false;
  std::vector<Death> deaths;
  std::vector<int> outOfBalls;

  bool IsSuddenDeathMode() const override { return suddenDeath; }
  void OnPlayerDie(int ownerId, int killerId) override;
  void OnPlayerOutOfBalls(int playerId) override { outOfBalls.push_back(playerId); }
};

// Tests of a match's participants on a small board: the tuning asset of the player-data tests with
// the game's ball and tower templates on its powers, the hub on a new account with the achievement
// manager on its record, the board with the game's cell templates, a ball manager with effect
// templates, a recording match driver, and players made on demand. New variant unless a test sets
// the A/B manager.
class MatchTest : public testing_support::PlayerDataFixture {
 protected:
  MatchTest();
  ~MatchTest() override;

  // A map drawn as text, top row first ('#' ground, '-' and '|' bridges, '.' water), read with
  // the board's margin of 10 empty cells.
  void Generate(const std::vector<std::string>& rows);
  brelmoss::BoardCell* Cell(int x, int y) const { return board->CellBoard()(x, y).get(); }
  // Every cell of the board to participant `id`, so balls roll on without converting.
  void OwnAll(int id);

  static std::shared_ptr<brelmoss::BallSkinParameters> Skin(const std::string& id, const engine::Color& main);

  // A participant at (x, 0, z) with the default tower and the main ball, entered under its id.
  // It starts (its first tower and start area) on the next frame.
  brelmoss::Player* AddPlayer(int id, float x, float z, const engine::Color& color = engine::Color(0.9f, 0.2f, 0.2f, 1));

  // A ball of `power` (the main ball by default) launched for `owner`, started, then set going
  // along `direction`.
  brelmoss::Ball* Launch(brelmoss::Player& owner, const engine::Vector3& direction,
                         const std::shared_ptr<brelmoss::BallParameters>& power = nullptr);

  // The achievement record's counter of that key, as the live record holds it.
  int Counter(brelmoss::AchievementKeys key) const;

  std::shared_ptr<brelmoss::BallParameters> mainBall;
  std::shared_ptr<brelmoss::TowerParameters> defaultTower;
  brelmoss::NakamaPlayerData* hub = nullptr;
  brelmoss::BoardManager* board = nullptr;
  brelmoss::BallManager* balls = nullptr;
  RecordingDriver* driver = nullptr;
};

}  // namespace match_test
