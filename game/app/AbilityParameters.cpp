/*
 * Buying checks, charges and then activates; the forced route skips the price and any condition a
 * kind adds to CanBuyAbility, and refuses only dead players.
 */
#include "game/app/AbilityParameters.h"

#include "game/match/Player.h"

namespace brelmoss {

bool AbilityParameters::CanBuyAbility(const Player& p) const { return p.Coins >= Price && !p.IsDead(); }

std::string AbilityParameters::GetDescription(int /*level*/) const { return Description; }

void AbilityParameters::OnBuyAbility(Player& p) {
  // Virtual, so a kind's extra conditions also block the charge.
  if (!CanBuyAbility(p)) return;
  p.AddCoins(-Price);
  OnActivateAbility(p);
}

void AbilityParameters::ForceBuyAbility(Player& p) {
  if (p.IsDead()) return;
  OnActivateAbility(p);
}

}  // namespace brelmoss
