#pragma once

namespace engine {

// Whether a query reports trigger colliders: as Physics::queriesHitTriggers says (true unless
// changed), never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
