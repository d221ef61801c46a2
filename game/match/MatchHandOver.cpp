/*
 * Fills the shared opponent pools from the tuning asset when none of them has an entry yet. One
 * filled pool is enough to leave all of them untouched, so a call after a successful fill changes
 * nothing.
 */
#include "game/match/MatchHandOver.h"

#include "engine/core/Debug.h"
#include "game/app/App.h"
#include "game/app/GameParameters.h"
#include "game/app/GameReferences.h"

namespace brelmoss::MatchHandOver {

bool PrepareWhenMissing() {
  if (!GameReferences::enemyBalls.empty() || !GameReferences::enemyCharacters.empty() ||
      !GameReferences::enemyPowers.empty())
    return false;
  const GameParameters& parameters = App::Parameters();
  // Empty entries are skipped in all three loops, so no null is added to a pool. If the asset has
  // no usable entries the pools stay empty and the result is still true.
  for (const auto& skin : parameters.BallSkinParameters)
    if (skin) GameReferences::enemyBalls.push_back(skin.shared());
  for (const auto& character : parameters.CharacterSkinParameters)
    if (character) GameReferences::enemyCharacters.push_back(character.shared());
  // The main ball is every participant's own; the bots draw their two powers from the others.
  for (const auto& power : parameters.BallParameters)
    if (power && power.shared() != parameters.MainBallParameters.shared()) GameReferences::enemyPowers.push_back(power.shared());
  GameReferences::BotListDatas.clear();
  engine::Debug::Log("Match opponents prepared without the home scene: " + std::to_string(GameReferences::enemyBalls.size()) +
                     " ball skins, " + std::to_string(GameReferences::enemyCharacters.size()) + " characters, " +
                     std::to_string(GameReferences::enemyPowers.size()) + " powers");
  return true;
}

}  // namespace brelmoss::MatchHandOver
