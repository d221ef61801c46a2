#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/WorldShape.h"

namespace engine {

// How far shape `a` sits inside shape `b`: the shortest way to move `a` out, as a unit `normal`
// pointing from b towards a and a `depth`. False when they do not overlap or one of them is
// Nothing. Boxes are parted along one of the axes the separating axis test tries, faces before
// edges when the depths are about equal.
bool Penetration(const WorldShape& a, const WorldShape& b, Vector3& normal, float& depth);

}  // namespace engine
