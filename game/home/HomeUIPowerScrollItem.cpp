/*
 * Draws one power of the powers carousel and reports taps on it; it decides nothing itself, as
 * HomeUIPowers pushes the level, lock and marker states in.
 */
#include "game/home/HomeUIPowerScrollItem.h"

#include <string>

#include "engine/core/ReferenceMap.h"
#include "game/home/HomeUISubScreen.h"

namespace brelmoss {

void HomeUIPowerScrollItem::SetParameters(std::shared_ptr<BallParameters> parameters) {
  // Null is stored too, and the old icon and name then stay on show, so readers of Parameters()
  // check it first.
  _parameters = std::move(parameters);
  if (!_parameters) return;
  HomeUISubScreen::SetIcon(references.itemIconImage.get(), _parameters->IconNew);
  if (engine::Text* name = references.nameText.get()) name->SetText(_parameters->Name);
}

void HomeUIPowerScrollItem::SetLevel(int level, bool isMax) {
  if (engine::Text* text = references.levelText.get()) text->SetText(isMax ? "MAX" : std::to_string(level));
}

void HomeUIPowerScrollItem::SetSelected(bool state) {
  if (engine::GameObject* selected = references.selectedObject.get()) selected->SetActive(state);
}

void HomeUIPowerScrollItem::SetUnlocked(bool state) {
  // Toggles only the level's object; its text comes from SetLevel, so an owned power needs both
  // calls.
  if (engine::GameObject* level = references.levelObject.get()) level->SetActive(state);
  if (engine::Image* icon = references.itemIconImage.get())
    icon->SetColor(state ? engine::Color::white : HomeUISubScreen::LockedTint);
}

void HomeUIPowerScrollItem::SetIsActionAvailable(bool state) {
  if (engine::GameObject* mark = references.isActionAvailableObject.get()) mark->SetActive(state);
}

void HomeUIPowerScrollItem::CALLBACK_BUTTON_OnClick() {
  // The index is read at the tap, so it follows a reordering of the carousel.
  if (OnClick) OnClick(Index());
}

void HomeUIPowerScrollItem::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.itemIconImage);
  map.Remap(references.selectedObject);
  map.Remap(references.levelText);
  map.Remap(references.levelObject);
  map.Remap(references.isActionAvailableObject);
  map.Remap(references.nameText);
}

}  // namespace brelmoss
