#pragma once

#include <functional>

#include "engine/math/Vector3.h"

namespace brelmoss {

class Ball;

// What a blast does to one enemy ball inside its sphere.
using BlastBallRule = std::function<void(Ball& victim)>;

// The sphere part of a blast of `source`: every ball of another owner within `r` of the centre
// meets `rule` (by default it is destroyed by the effect, exploding), and every tower within `r`
// is hit by the source. A ball or tower met through several colliders, and a ball already on its
// way out, is met once at most.
void BlastSphere(Ball& source, const engine::Vector3& centre, float r, const BlastBallRule& rule = nullptr);
// The disc part: every cell of another owner at whole offsets (dx, dz) up to `half` each way with
// dx² + dz² ≤ limit² is converted by the source without reward, in a wave spreading from the
// centre (bump 2, delay 0.1 s per unit of distance).
void BlastDisc(Ball& source, const engine::Vector3& centre, int half, float limit);
// Both parts, the disc of radius q (q rounded, halves to even, each way).
void Blast(Ball& source, const engine::Vector3& centre, float r, float q, const BlastBallRule& rule = nullptr);

}  // namespace brelmoss
