/*
 * Spends a bot's coins in one of two modes, chosen in Start. Mode 1 works in LateUpdate and gives
 * each power a random chance on a timer; mode 2 runs a coroutine that buys main balls, then the
 * other powers, and starts its own successor. Both buy through TryBuy and stop once the
 * participant is dead.
 */
#include "game/match/PlayerBot.h"

#include <algorithm>

#include "engine/core/ReferenceMap.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "game/app/AbilityParameters.h"
#include "game/app/App.h"
#include "game/app/GameParameters.h"
#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"
#include "game/match/Player.h"

namespace brelmoss {
namespace {

constexpr float kBuyChance = 0.3f;
constexpr float kMinDecisionWait = 2.0f;
constexpr float kMaxDecisionWait = 10.0f;
// The wait of a bot woken without a unit of coins.
constexpr float kMinPoorWait = 2.0f;
constexpr float kMaxPoorWait = 5.0f;

bool OldVersion() {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  return abTests && abTests->OldVersion();
}

float Draw(const engine::Vector2& range) { return engine::Random::Range(range.x, range.y); }

}  // namespace

void PlayerBot::Start() {
  _player = GetComponent<Player>();
  if (!_player) {
    engine::Debug::LogError("PlayerBot on " + gameObject()->name() + " has no Player: the bot does nothing");
    return;
  }
  _abilities.clear();
  if (OldVersion()) {
    _mode = 1;
    _abilities = {_player->mainBallParameters, _player->TowerParameters, _player->firstBallParameters,
                  _player->secondBallParameters};
  } else {
    _mode = 2;
    // The main ball is left out because each burst buys it separately, ahead of the shuffled
    // powers.
    _abilities = {_player->TowerParameters, _player->firstBallParameters, _player->secondBallParameters};
  }
  // A participant set up without one of its powers simply never buys it.
  std::erase(_abilities, nullptr);
  if (_mode == 2) StartCoroutine(CoroutineUpdate(this, Draw(App::Parameters().BotParameters().StartRD)));
}

void PlayerBot::LateUpdate() {
  if (_mode != 1 || !_player || _player->IsDead()) return;
  // _nextDecision starts at 0, so the first decision falls on the first LateUpdate in mode 1.
  if (_nextDecision - engine::Time::time() > 0.0f) return;
  // Each power gets its own draw: with four powers a decision tries 1.2 of them on average, and
  // none about 24 % of the time (0.7 to the fourth power).
  for (const auto& power : _abilities) {
    if (engine::Random::Range(0.0f, 1.0f) < kBuyChance) TryBuy(*power);
  }
  _nextDecision = engine::Time::time() + engine::Random::Range(kMinDecisionWait, kMaxDecisionWait);
}

bool PlayerBot::TryBuy(AbilityParameters& power) {
  if (!power.CanBuyAbility(*_player)) return false;
  power.OnBuyAbility(*_player);
  return true;
}

// The bot is held by Ref and not by this, because its object can be gone when a wait ends. After
// each co_await, playing() has to be asked before the bot is touched.
engine::Routine PlayerBot::CoroutineUpdate(engine::Ref<PlayerBot> bot, float waitingTime) {
  // Checked after every wait: the bot's object may be gone, or its participant out of the match.
  auto playing = [&bot] { return bot && bot->_player && !bot->_player->IsDead(); };
  co_await engine::WaitForSeconds(waitingTime);
  if (!playing()) co_return;
  const GameParameters::BotParam& tuning = App::Parameters().BotParameters();
  if (bot->_player->Coins < kCoinUnit) {
    bot->StartCoroutine(CoroutineUpdate(bot, engine::Random::Range(kMinPoorWait, kMaxPoorWait)));
    co_return;
  }
  // Only a successful purchase waits, so the cap on bursts also ends the loop when the bot has
  // more than 30 coins but can buy nothing.
  for (int bursts = 0; bot->_player->Coins > kCoinUnit && bursts < tuning.MaxBallPerFrame; ++bursts) {
    // The upper bound is exclusive: 95 coins make 3 whole units, so n is 1, 2 or 3 attempts.
    const int n = engine::Random::Range(1, bot->_player->Coins / kCoinUnit + 1);
    for (int i = 0; i < n; ++i) {
      const std::shared_ptr<BallParameters> mainBall = bot->_player->mainBallParameters;
      if (mainBall && bot->TryBuy(*mainBall)) {
        co_await engine::WaitForSeconds(Draw(tuning.BuyRD));
        if (!playing()) co_return;
      }
    }
    ShuffleList(bot->_abilities);
    // A copy: a purchase may end the match and the scene with it while this burst waits.
    const std::vector<std::shared_ptr<AbilityParameters>> order = bot->_abilities;
    for (const auto& power : order) {
      if (bot->TryBuy(*power)) {
        co_await engine::WaitForSeconds(Draw(tuning.BuyRD));
        if (!playing()) co_return;
      }
    }
  }
  bot->StartCoroutine(CoroutineUpdate(bot, Draw(tuning.RandomDelay)));
}

void PlayerBot::RemapReferences(engine::ReferenceMap& map) { map.Remap(_player); }

}  // namespace brelmoss
