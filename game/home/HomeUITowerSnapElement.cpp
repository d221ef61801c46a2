/*
 * Shows one tower's icon and name, and passes a tap on as the element's current index, so the
 * receiver must keep indices in step with its list.
 */
#include "game/home/HomeUITowerSnapElement.h"

#include "engine/core/ReferenceMap.h"
#include "game/home/HomeUISubScreen.h"

namespace brelmoss {

void HomeUITowerSnapElement::SetParameters(std::shared_ptr<TowerParameters> parameters) {
  _parameters = std::move(parameters);
  // Null parameters are stored, but the picture and name shown before stay.
  if (!_parameters) return;
  HomeUISubScreen::SetIcon(references.itemIconImage.get(), _parameters->Icon);
  if (engine::Text* name = references.nameText.get()) name->SetText(_parameters->Name);
}

void HomeUITowerSnapElement::SetSelected(bool state) {
  if (engine::GameObject* selected = references.selectedObject.get()) selected->SetActive(state);
}

void HomeUITowerSnapElement::SetUnlocked(bool state) {
  if (engine::Image* icon = references.itemIconImage.get())
    icon->SetColor(state ? engine::Color::white : HomeUISubScreen::LockedTint);
}

void HomeUITowerSnapElement::CALLBACK_BUTTON_OnClick() {
  // Index() is read at the moment of the tap, so a reindexed element reports its new place.
  if (OnClick) OnClick(Index());
}

void HomeUITowerSnapElement::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.itemIconImage);
  map.Remap(references.selectedObject);
  map.Remap(references.nameText);
}

}  // namespace brelmoss
