#pragma once

namespace brelmoss {

// Registers every item kind under ItemParameters (and the gem and lootbox packs under their own
// bases), so item assets name their kind in "type"; safe to call more than once.
void RegisterItemTypes();

}  // namespace brelmoss
