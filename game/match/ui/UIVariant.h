#pragma once

#include "game/app/SingletonMB.h"
#include "game/config/ABTestManager.h"

namespace brelmoss {

// The match screens' one test of the A/B values: without an A/B manager the new variant holds.
inline bool UIOldVersion() {
  ABTestManager* abTests = SingletonMB<ABTestManager>::Instance();
  return abTests && abTests->OldVersion();
}

}  // namespace brelmoss
