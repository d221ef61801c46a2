/*
 * Searches the scene's live objects on each call; nothing is cached.
 */
#include "game/match/MatchDriver.h"

#include "engine/core/Object.h"

namespace brelmoss {

MatchDriver* MatchDriver::Current() { return engine::Object::FindObjectOfType<MatchDriver>(); }

}  // namespace brelmoss
