#pragma once

#include <string>

#include "engine/math/Color.h"

namespace brelmoss {

// The three loadout slots, each a field of AbilitySaveData: TowerAbility, FirstAbility and
// SecondAbility.
enum class SELECTOR_TYPE { TOWER = 0, BONUS1 = 1, BONUS2 = 2 };

// How the loadout shows one power: its id, name and colour, and whether the player may take it.
struct PowerChoice {
  std::string Id;
  std::string Name;
  engine::Color Color = engine::Color::white;
  bool Usable = false;
};

}  // namespace brelmoss
