#pragma once

namespace brelmoss {

// A building's footprint: how many cells it reaches beyond its main cell on each side (+x Right,
// -x Left, +z Top, -z Down), 0 or more each.
struct BuildingSize {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Down = 0;
};

}  // namespace brelmoss
