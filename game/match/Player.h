#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/home/CharacterSkin.h"
#include "game/home/ColorData.h"
#include "game/home/SkinParameters.h"
#include "game/match/balls/Ball.h"
#include "game/match/towers/Tower.h"

namespace brelmoss {

class BallParameters;
class TowerParameters;

// One participant of a match: the local player (id 0), a bot (1 and up) or the neutral player
// (-1), which owns every cell nobody has taken and the neutral towers and never acts. It holds
// its towers, its live balls, its match coins, its score in cells and the levels of its powers.
// Set-up fills in its fields; when it starts it places its first tower and takes the 3 × 3 cells
// around its position.
class Player : public engine::MonoBehaviour {
 public:
  Player();

  std::string Nickname = "Player";
  int PlayerId = -1;
  // Colours balls and converted cells.
  std::shared_ptr<brelmoss::BallSkinParameters> BallSkinParameters;
  std::shared_ptr<brelmoss::CharacterSkinParameters> CharacterSkinParameters;
  // Its TowerPrefab is the template of every tower the participant gets.
  std::shared_ptr<brelmoss::TowerParameters> TowerParameters;
  // Match coins.
  int Coins = 0;
  // Cells owned; each conversion moves one point from the old owner to the new one, so the
  // neutral player's score goes negative as its cells are taken.
  int Score = 0;
  // The board's cell count.
  int MaxScore = 0;
  // 0 for the leader; written by the live ranking.
  int RuntimeRank = -1;
  int SpeedBoostActivated = 0;
  int BallCreateCount = 0;
  std::shared_ptr<BallParameters> mainBallParameters;
  std::shared_ptr<BallParameters> firstBallParameters;
  std::shared_ptr<BallParameters> secondBallParameters;
  // Read by the balls' movement and by rotating towers.
  float SpeedMultiplier = 1.0f;
  // The speed power cannot be bought while a boost runs.
  bool IsSpeedBoostActivated = false;

  // A tower of the participant's tower power at `position`, added to its towers.
  Tower* AddTower(const engine::Vector3& position);
  // Nothing unless `tower` is one of the participant's towers. The character goes to it: at once
  // when there was no main tower, with a jump otherwise.
  void SetMainTower(Tower* tower);
  // Main ball at level 1, the tower and the two ball powers at the given levels. The four ids
  // must differ.
  void SetAbilityLevels(int towerLevel, int firstBallLevel, int secondBallLevel);
  // The level of a power; a power without entry (a ball given by an ability) is at level 1.
  int AbilityLevel(const std::string& id) const;
  const std::map<std::string, int>& AbilityLevels() const { return _abilityLevels; }
  // The free first main ball.
  void OnGameStart();
  // The tower and character colour: the ball skin's in the old variant and with the default
  // tower, else the tower power's. Nothing once set.
  void InitColor();
  // Loses `tower` to `killerId`; the last tower lost ends the participant's match.
  void DestroyTower(Tower& tower, int killerId);
  // The participant's ball-skin model replaces the ball's content.
  void AddSkinToBall(Ball& ball);
  // A ball bound to this owner: its level, its place on the main tower, the ball list.
  void OnInstantiateBall(Ball& b);
  // Takes the ball off the ball list that holds it and destroys it. The local player, still in
  // the match, who is left without balls has lost. A ball already dying is left alone.
  void DestroyBall(Ball& b);
  // Every ball of the ball list, then every other ball this participant owns.
  void DestroyAllBalls();
  // Out of the match: no character, no balls.
  void Die();
  // Negative amounts spend.
  void AddCoins(int coins);
  // Each boost schedules its own end; the first end that comes resets the multiplier.
  void ActivateSpeedBoost(float multiplier, float duration);
  void DeactivateSpeedBoost();
  // The tower with the lowest total life, the closest to `towerPosition` among equals.
  Tower* LowestAndClosestTower(const engine::Vector3& towerPosition) const;
  void SetAsNeutral() { _neutral = true; }

  bool Neutral() const { return _neutral; }
  bool IsDead() const { return _isDead; }
  Tower* MainTower() const { return _mainTower.get(); }
  const std::vector<engine::Ref<Tower>>& CurrentTowers() const { return _currentTowers; }
  const std::vector<engine::Ref<Ball>>& CurrentBalls() const { return _currentBalls; }
  // Set by InitColor.
  const std::optional<ColorData>& PlayerColor() const { return _playerColor; }
  CharacterSkin* LocalCharacterSkin() const { return _localCharacterSkin.get(); }
  // The ball skin's main colour (white without a skin): balls and converted cells.
  engine::Color MainColor() const;

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Start() override;

 private:
  // The figure of the character skin (old variant) or of the tower power (new variant).
  void CreateCharacter();
  // Off the ball list; false when the ball was not on it.
  bool RemoveBall(const Ball& b);
  // The local player, still in the match, has no ball left.
  void CheckOutOfBalls();

  std::map<std::string, int> _abilityLevels;
  engine::Ref<Tower> _mainTower;
  std::vector<engine::Ref<Tower>> _currentTowers;
  std::vector<engine::Ref<Ball>> _currentBalls;
  bool _isDead = false;
  bool _neutral = false;
  std::optional<ColorData> _playerColor;
  // The figure standing by the main tower.
  engine::Ref<CharacterSkin> _localCharacterSkin;
};

}  // namespace brelmoss
