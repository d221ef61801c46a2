#pragma once

namespace brelmoss {

// The match driver as the participants see it: whether sudden death has begun, and the two ends
// a participant brings about. The match scene's driver component implements it; outside a match
// there is none.
class MatchDriver {
 public:
  virtual ~MatchDriver() = default;

  // The driver of the running scene, or nullptr.
  static MatchDriver* Current();

  virtual bool IsSuddenDeathMode() const = 0;
  // Participant `ownerId` lost its last tower to `killerId`.
  virtual void OnPlayerDie(int ownerId, int killerId) = 0;
  // The local player, still in the match, has no ball left.
  virtual void OnPlayerOutOfBalls(int playerId) = 0;
};

}  // namespace brelmoss
