/*
 * Shows one PowerChoice as an entry of the choice list and reports a tap on it. Populate must run
 * first: it stores the slot type and power id that ON_CLICK later hands to UIPopupPowerSelection,
 * which saves the choice. The entry does not work out by itself whether it is usable or selected;
 * the list passes both in.
 */
#include "game/home/UIPowerSelectionSlot.h"

#include "engine/core/ReferenceMap.h"
#include "game/home/ChipManager.h"
#include "game/home/UIPopupPowerSelection.h"

namespace brelmoss {

void UIPowerSelectionSlot::Populate(const PowerChoice& choice, bool selected, SELECTOR_TYPE type) {
  _type = type;
  _id = choice.Id;
  if (engine::Image* frame = references.Frame.get())
    frame->SetColor(selected ? references.SelectedColor : references.UnselectedColor);
  if (engine::Image* icon = references.Icon.get()) icon->SetColor(choice.Color);
  if (engine::Text* label = references.Label.get()) label->SetText(choice.Name);
  if (engine::GameObject* tick = references.Tick.get()) tick->SetActive(selected);
  if (engine::Button* button = references.button.get()) button->SetInteractable(choice.Usable);
  if (engine::GameObject* unlocked = references.Unlocked.get()) unlocked->SetActive(choice.Usable);
  if (engine::GameObject* locked = references.Locked.get()) locked->SetActive(!choice.Usable);
  if (Chip* chip = references.ChipNewNotification.get()) {
    // Set before ToggleChip, so that the chip is toggled under this entry's id. Both ball slots
    // use "Bonus", so a ball power has one badge whichever slot's list shows it.
    chip->Id = std::string("world.") + (type == SELECTOR_TYPE::TOWER ? "Tower" : "Bonus") + "." + _id;
    chip->ToggleChip();
  }
}

void UIPowerSelectionSlot::ON_CLICK() {
  if (UIPopupPowerSelection* popup = UIPopupPowerSelection::Instance()) popup->ChooseFromList(_type, _id);
  const Chip* chip = references.ChipNewNotification.get();
  // Removes the badge under the id that Populate gave the chip.
  if (ChipManager* chips = ChipManager::Instance(); chips && chip) chips->RemoveChip(chip->Id);
}

void UIPowerSelectionSlot::RemapReferences(engine::ReferenceMap& map) {
  map.Remap(references.Tick);
  map.Remap(references.Icon);
  map.Remap(references.Label);
  map.Remap(references.Frame);
  map.Remap(references.Unlocked);
  map.Remap(references.Locked);
  map.Remap(references.ChipNewNotification);
  map.Remap(references.button);
}

}  // namespace brelmoss
