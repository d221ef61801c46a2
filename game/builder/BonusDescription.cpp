/*
 * Fills a building's description with its ball power's value, found in the app's parameters
 * through the ability the row unlocks.
 */
#include "game/builder/BonusDescription.h"

#include "game/app/App.h"
#include "game/config/RCM_BuildingsData.h"

namespace brelmoss {

std::string BonusDescription(const RCM_BuildingsData& row, int level) {
  const auto power = App::Parameters().GetBallParameters(row.Ability_unlocked());
  const std::string value = "<color=#FED000>" + std::to_string(power ? power->GetPowerValue(level) : 0) + "</color>";
  std::string text = row.Description();
  // Searching resumes past the inserted value, so replacements are not rescanned.
  for (std::size_t at = text.find("{X}"); at != std::string::npos; at = text.find("{X}", at + value.size()))
    text.replace(at, 3, value);
  return text;
}

}  // namespace brelmoss
