#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace brelmoss {

class AbilityParameters;
class Player;

// A bot: added to a participant's object at match set-up, it spends the participant's match coins
// on its powers through the same buying rule as the player's cards. Where the balls go and what
// the towers do is up to them. The old variant decides every 2 to 10 s with a chance of 30 % per
// power; the new variant buys in bursts paced by the bot tuning of the running variant.
class PlayerBot : public engine::MonoBehaviour {
 public:
  // The new variant counts money in units of this many coins.
  static constexpr int kCoinUnit = 30;

  // Shuffles `list` in place: for i from 1 to count - 1, the entry at i - 1 swaps with one drawn
  // uniformly from i - 1 to count - 1.
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 1; i < count; ++i) {
      int j = engine::Random::Range(i - 1, count);
      std::swap(list[static_cast<std::size_t>(i - 1)], list[static_cast<std::size_t>(j)]);
    }
  }

  // 1: old variant, 2: new variant; set when the bot starts.
  int Mode() const { return _mode; }
  const std::vector<std::shared_ptr<AbilityParameters>>& Abilities() const { return _abilities; }

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Start() override;
  // The old variant's decision, after every update.
  void LateUpdate() override;

 private:
  // The new variant's bursts: waits `waitingTime`, spends in bursts, then starts its own next run.
  static engine::Routine CoroutineUpdate(engine::Ref<PlayerBot> bot, float waitingTime);
  // A purchase of `power` when the participant can pay for it.
  bool TryBuy(AbilityParameters& power);

  engine::Ref<Player> _player;
  // Seconds of game time.
  float _nextDecision = 0.0f;
  int _mode = 1;
  std::vector<std::shared_ptr<AbilityParameters>> _abilities;
};

}  // namespace brelmoss
