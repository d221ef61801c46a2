/*
 * Rounds the item's x, measured in its parent's space, to whole units.
 */
#include "game/app/SnapScrollViewElement.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace brelmoss {

int SnapScrollViewElement::XPosition() const { return engine::Mathf::RoundToInt(transform()->localPosition().x); }

}  // namespace brelmoss
