/*
 * Caps how many living balls of one power a player may have, by counting matches in the player's
 * ball list after the base purchase check passes.
 */
#include "game/match/Player.h"
#include "game/match/balls/Ball.h"
#include "game/match/balls/LimitedBallParameters.h"
#include "game/match/balls/TowerLimitedBallParameters.h"

namespace brelmoss {

bool LimitedBallParameters::CanBuyAbility(const Player& p) const {
  if (!BallParameters::CanBuyAbility(p)) return false;
  int alive = 0;
  for (Ball* ball : p.CurrentBalls()) {
    if (ball && ball->Parameters && ball->Parameters->Id == Id) ++alive;
  }
  // With a limit of 3, two alive allow another purchase and three refuse it.
  return alive < LimitPerPlayer;
}

bool TowerLimitedBallParameters::CanBuyAbility(const Player& p) const {
  if (!BallParameters::CanBuyAbility(p)) return false;
  const Tower* mainTower = p.MainTower();
  int alive = 0;
  for (Ball* ball : p.CurrentBalls()) {
    if (ball && ball->Parameters && ball->Parameters->Id == Id && ball->TowerSpawn() == mainTower) ++alive;
  }
  return alive < LimitPerTower;
}

}  // namespace brelmoss
