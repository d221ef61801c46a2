/*
 * Decides what an icon image shows for a sheet row: the picture when there is one, or else a plain
 * tile whose colour Show gets from ColorOf, both keeping the alpha the image already had.
 */
#include "game/builder/BuildingIcon.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/app/App.h"
#include "game/builder/BuilderManager.h"
#include "game/config/RCM_BuildingsData.h"
#include "game/home/UIPowerSelectionList.h"

namespace brelmoss {
namespace {

// The neutral grey-blue, also that of the ball powers in the loadout.
constexpr engine::Color kNeutral{0.553f, 0.6f, 0.682f, 1.0f};
constexpr engine::Color kFactory{0.969f, 0.788f, 0.282f, 1.0f};
constexpr engine::Color kLand{0.482f, 0.788f, 0.435f, 1.0f};

}  // namespace

// The category decides first. A tower row also needs its power's parameters and stays neutral
// while they are missing; a category other than tower, bonus or coin falls through to the land
// colour.
engine::Color BuildingIcon::ColorOf(const RCM_BuildingsData& row) {
  const std::string& category = row.Buiding_type();
  if (category == BuilderManager::CATEGORY_TOWER) {
    if (auto tower = App::Parameters().GetTowerParameters(row.Ability_unlocked()))
      return UIPowerSelectionList::TowerColorOf(*tower);
    return kNeutral;
  }
  if (category == BuilderManager::CATEGORY_BONUS) return kNeutral;
  if (category == BuilderManager::CATEGORY_COIN) return kFactory;
  return kLand;
}

void BuildingIcon::Show(engine::Image* image, const engine::TextureRef& picture, const RCM_BuildingsData& row) {
  if (!image) return;
  if (picture) {
    const engine::Texture2D& texture = *picture;
    image->SetSprite(engine::Sprite::Create(
        picture.shared(), engine::Rect(0.0f, 0.0f, static_cast<float>(texture.width()), static_cast<float>(texture.height()))));
    // White leaves the picture's own colours as they are. The old alpha is carried over, so an
    // icon dimmed to 0.5 stays at 0.5.
    image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, image->color().a));
    return;
  }
  engine::Color tile = ColorOf(row);
  tile.a = image->color().a;
  image->SetColor(tile);
}

}  // namespace brelmoss
