/*
 * Passes the header's one text reference to the reference map.
 */
#include "game/shop/UIShopSeparator.h"

#include "engine/core/ReferenceMap.h"

namespace brelmoss {

void UIShopSeparator::RemapReferences(engine::ReferenceMap& map) { map.Remap(references.Categorie); }

}  // namespace brelmoss
