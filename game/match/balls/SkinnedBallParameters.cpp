/*
 * Launches the power's ball and adds the skin only if one came back.
 */
#include "game/match/balls/SkinnedBallParameters.h"

#include "game/match/Player.h"

namespace brelmoss {

void SkinnedBallParameters::OnActivateAbility(Player& p) {
  if (Ball* ball = Launch(p)) p.AddSkinToBall(*ball);
}

}  // namespace brelmoss
