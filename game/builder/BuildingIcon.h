#pragma once

#include "engine/math/Color.h"
#include "engine/render/TextureRef.h"

namespace engine {
class Image;
}

namespace brelmoss {

class RCM_BuildingsData;

// The icon of a building or power on the builder's screens. The content carries no pictures for
// most of them yet, so an icon without one shows as a tile in the building's colour: the tower
// power's colour (the player's own for the classic tower), the ball powers' grey-blue, or the
// colour of its category.
namespace BuildingIcon {

engine::Color ColorOf(const RCM_BuildingsData& row);
// `picture` in white when there is one, else a tile in the row's colour.
void Show(engine::Image* image, const engine::TextureRef& picture, const RCM_BuildingsData& row);

}  // namespace BuildingIcon
}  // namespace brelmoss
