/*
 * Passes the coin's renderer reference through the map during a remap.
 */
#include "game/match/Coin.h"

#include "engine/core/ReferenceMap.h"

namespace brelmoss {

void Coin::RemapReferences(engine::ReferenceMap& map) { map.Remap(CoinRenderer); }

}  // namespace brelmoss
