#pragma once

namespace brelmoss {

class Player;
class TowerParameters;

// The speed boost a speed tower power gives: every ball of `owner` × `multiplier` for `duration`
// seconds. A duration of 0 or less is refused with an error (a boost that never ends, or ends
// before it starts, is a data mistake); false then.
bool StartSpeedBoost(Player& owner, float multiplier, float duration, const TowerParameters& parameters);

}  // namespace brelmoss
