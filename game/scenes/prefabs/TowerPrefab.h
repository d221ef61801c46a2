#pragma once

#include "engine/core/Prefab.h"
#include "engine/math/Color.h"

namespace brelmoss::prefabs {

// A tower: a stepped round keep about three units tall (well above the balls, so it reads from
// the match camera), its collider tagged "Tower", three life markers and a row of extra-life
// markers above it, the owner's name on top, and the spot beside it where the owner's character
// stands. `roof` is the colour of the keep's roof, which tells tower powers apart: the rest of
// the model takes the owner colour.
engine::Prefab TowerPrefab(const engine::Color& roof);

}  // namespace brelmoss::prefabs
