#include "game/match/towers/TowerGold.h"

#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/Waits.h"
#include "game/match/Player.h"
#include "game/match/towers/TowerParameters.h"

namespace brelmoss {

void TowerGold::OnActivateAbility(Player& owner, const TowerParameters& parameters) {
  TowerAbility::OnActivateAbility(owner, parameters);
  if (!_coin && !references.CoinPrefab.empty())
    _coin = references.CoinPrefab.Instantiate(transform()->position(), engine::Quaternion::identity, transform());
  StartCoroutine(Pay(GetCoins(Level())));
}

float TowerGold::GetWaitTime(int coins) const {
  const float cooldown = _parameters ? _parameters->Cooldown : 0.0f;
  return coins > 0 ? cooldown / static_cast<float>(coins) : cooldown;
}

engine::Routine TowerGold::Pay(int coins) {
  ++_payouts;
  const float wait = GetWaitTime(coins);
  const double start = engine::Time::timeAsDouble();
  // A frame may be longer than the wait between two coins: each frame pays every coin that has
  // fallen due, so the last one is paid when the Cooldown is over.
  for (int paid = 0; paid < coins;) {
    co_await engine::WaitForSeconds(wait);
    const double due = (engine::Time::timeAsDouble() - start) / wait + 1e-4;
    for (; paid < coins && paid < static_cast<int>(due); ++paid) {
      if (Player* owner = _owner.get()) owner->AddCoins(1);
      if (engine::ParticleSystem* particles = references.CoinParticleSystem.get()) particles->Emit(1);
    }
  }
  if (--_payouts == 0) DestroyAbility();
}

void TowerGold::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.CoinParticleSystem);
  map.Remap(references.CoinStartPosition);
  map.Remap(_coin);
}

}  // namespace brelmoss
