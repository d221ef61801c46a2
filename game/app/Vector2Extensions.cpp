#include "game/app/Vector2Extensions.h"

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

namespace brelmoss::Vector2Extensions {

float Random(const engine::Vector2& range) { return engine::Random::Range(range.x, range.y); }

int RandomInt(const engine::Vector2& range) {
  return engine::Random::Range(engine::Mathf::RoundToInt(range.x), engine::Mathf::RoundToInt(range.y));
}

}  // namespace brelmoss::Vector2Extensions
