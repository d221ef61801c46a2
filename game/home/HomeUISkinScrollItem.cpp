/*
 * Shows one skin as its screen directs: the screen decides what is selected, unlocked or new, and
 * the item only switches its picture, tint and marks.
 */
#include "game/home/HomeUISkinScrollItem.h"

#include "engine/core/ReferenceMap.h"
#include "game/home/HomeUISubScreen.h"

namespace brelmoss {

void HomeUISkinScrollItem::SetParameters(std::shared_ptr<SkinParameters> parameters) {
  // A null skin is stored too, but leaves the previous picture in place.
  _parameters = std::move(parameters);
  if (_parameters) HomeUISubScreen::SetIcon(references.itemIconImage.get(), _parameters->Icon);
}

void HomeUISkinScrollItem::SetSelected(bool state) {
  if (engine::GameObject* selected = references.selectedObject.get()) selected->SetActive(state);
}

void HomeUISkinScrollItem::SetUnlocked(bool state) {
  if (engine::Image* icon = references.itemIconImage.get())
    icon->SetColor(state ? engine::Color::white : HomeUISubScreen::LockedTint);
}

void HomeUISkinScrollItem::SetNew(bool state) {
  if (engine::GameObject* mark = references.isNewObject.get()) mark->SetActive(state);
}

void HomeUISkinScrollItem::CALLBACK_BUTTON_OnClick() {
  // The index is read at the tap, so it stays right after the screen has sorted and renumbered its
  // items.
  if (OnClick) OnClick(Index());
}

void HomeUISkinScrollItem::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.itemIconImage);
  map.Remap(references.selectedObject);
  map.Remap(references.isNewObject);
}

}  // namespace brelmoss
