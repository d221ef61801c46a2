/*
 * Asks the test manager which variant runs; with no manager present, the new settings apply.
 */
#include "game/match/balls/KindSettings.h"

#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"

namespace brelmoss {

bool RunsOldVariant() {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  return abTests && abTests->OldVersion();
}

}  // namespace brelmoss
