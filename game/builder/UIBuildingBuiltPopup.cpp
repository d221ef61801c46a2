/*
 * Presents a newly placed building in a popup and hides it again. Open makes sure the building has
 * a sheet row, refreshes it, fills the texts and icons through Populate, then switches the objects
 * on and starts the bounce. Close shrinks the container and switches the popup off only when the
 * shrink has ended. A reference left unset in the editor just skips its part.
 */
#include "game/builder/UIBuildingBuiltPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/ReferenceMap.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/app/App.h"
#include "game/app/PopIn.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/Building.h"
#include "game/builder/BuildingIcon.h"
#include "game/home/ColorManager2.h"

namespace brelmoss {
namespace {

constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 0.15f;
constexpr float kOpenOvershoot = 0.3f;

}  // namespace

void UIBuildingBuiltPopup::Open(Building& building) {
  // Datas returns an empty row for a building that has none, so an empty row id is the test for
  // it.
  if (building.Datas().Id().empty()) {
    engine::Debug::LogError("UIBuildingBuiltPopup: " + building.Id + " has no building row; it is not celebrated");
    return;
  }
  building.Refresh();
  Populate(building);
  gameObject()->SetActive(true);
  if (engine::GameObject* filter = references.BackgroundFilter.get()) filter->SetActive(true);
  engine::Transform* container = references.Container.get();
  // Without a container the popup is already visible by now; only the bounce is left out.
  if (!container) return;
  container->gameObject()->SetActive(true);
  PopIn(*container, kOpenSeconds).SetEase(engine::Ease::OutBounce, kOpenOvershoot);
}

void UIBuildingBuiltPopup::Populate(Building& building) {
  const RCM_BuildingsData& row = building.Datas();
  BuildingIcon::Show(references.Icon.get(), building.GetSprite(), row);
  // Both text fields get the same description; the category decides below which of their boxes is
  // visible.
  const std::string description = building.GetDescription();
  if (engine::Text* text = references.Description.get()) text->SetText(description);
  if (engine::Text* text = references.DescriptionTower.get()) text->SetText(description);
  if (engine::Text* name = references.Name.get()) name->SetText(row.Name());
  const bool tower = row.Buiding_type() == BuilderManager::CATEGORY_TOWER;
  if (engine::GameObject* box = references.DescriptionTowerContainer.get()) box->SetActive(tower);
  if (engine::GameObject* box = references.DescriptionBonusContainer.get()) box->SetActive(!tower);
  engine::Text* title = references.PopupTitle.get();
  // A row of any category but tower takes the bonus layout and ends here, as the power icon is
  // filled for towers only.
  if (!tower) {
    if (title) title->SetText("NEW BONUS UNLOCKED!");
    return;
  }
  if (title) title->SetText("NEW TOWER UNLOCKED!");
  engine::Image* powerIcon = references.TowerPowerIcon.get();
  // The classic tower only has its power icon tinted in the player's current colour, and the icon
  // stays as it was when no colour or skin is found. Other towers show their power's IconNew or,
  // without one, a tile in the row's colour.
  if (building.Id == "TowerClassic") {
    const ColorManager2* colors = ColorManager2::Instance();
    const TowerColor* current = colors ? colors->GetCurrentColor() : nullptr;
    if (powerIcon && current && current->SkinParameter) powerIcon->SetColor(current->SkinParameter->Color.mainColor);
  } else {
    const auto power = App::Parameters().GetTowerParameters(row.Ability_unlocked());
    BuildingIcon::Show(powerIcon, power ? power->IconNew : engine::TextureRef(), row);
  }
}

void UIBuildingBuiltPopup::Close() {
  // The shrink goes on after this call returns and the popup may be destroyed meanwhile, so the
  // callback holds a Ref and looks the popup up again.
  const engine::Ref<UIBuildingBuiltPopup> self = this;
  auto hide = [self] {
    UIBuildingBuiltPopup* popup = self.get();
    if (!popup) return;
    if (engine::GameObject* filter = popup->references.BackgroundFilter.get()) filter->SetActive(false);
    popup->gameObject()->SetActive(false);
  };
  engine::Transform* container = references.Container.get();
  if (!container) {
    hide();
    return;
  }
  // Stops tweens still running on the container, such as the opening bounce, so that they do not
  // compete with the shrink.
  engine::Tweens::Kill(container);
  engine::DOScale(container, 0.0f, kCloseSeconds).OnComplete(hide);
}

void UIBuildingBuiltPopup::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.Container);
  map.Remap(references.BackgroundFilter);
  map.Remap(references.Name);
  map.Remap(references.Icon);
  map.Remap(references.Description);
  map.Remap(references.DescriptionTower);
  map.Remap(references.DescriptionContainer);
  map.Remap(references.DescriptionTowerContainer);
  map.Remap(references.DescriptionBonusContainer);
  map.Remap(references.TowerPowerIcon);
  map.Remap(references.PopupTitle);
}

}  // namespace brelmoss
