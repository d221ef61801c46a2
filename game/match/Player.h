#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace brelmoss {

// One participant of a match: the local player (id 0), a bot (1 and up) or the neutral player
// (-1). It holds the participant's match coins, its score and whether it is out of the match.
class Player : public engine::MonoBehaviour {
 public:
  std::string Nickname = "Player";
  int PlayerId = -1;
  // Match coins.
  int Coins = 0;
  // Cells owned; each conversion moves one point from the old owner to the new one, so the
  // neutral player's score goes negative as its cells are taken.
  int Score = 0;

  // Out of the match: its last tower is gone.
  bool IsDead() const { return _isDead; }
  void Die() { _isDead = true; }

  // Negative amounts spend.
  void AddCoins(int coins) { Coins += coins; }

 private:
  bool _isDead = false;
};

}  // namespace brelmoss
