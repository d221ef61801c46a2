/*
 * The view is told of changes by the ChipManager between its start and its destruction, and asks
 * the manager for the current state at each redraw.
 */
#include "game/home/Chip.h"

#include "engine/core/ReferenceMap.h"
#include "game/home/ChipManager.h"

namespace brelmoss {

void Chip::Start() {
  // RegisterUIChip only adds the view to a list, so the view draws itself once here.
  ToggleChip();
  if (ChipManager* chips = SingletonMB<ChipManager>::Instance()) chips->RegisterUIChip(*this);
}

void Chip::OnDestroy() {
  if (ChipManager* chips = SingletonMB<ChipManager>::Instance()) chips->UnRegisterUIChip(*this);
}

void Chip::ToggleChip() {
  const ChipManager* chips = SingletonMB<ChipManager>::Instance();
  if (references.Container) references.Container->SetActive(chips && chips->HasChip(Id));
}

void Chip::RemapReferences(engine::ReferenceMap& map) { map.Remap(references.Container); }

}  // namespace brelmoss
