#pragma once

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace brelmoss {

// The HUD canvas's plain readout while the match runs: the local player's match coins and the
// match time in minutes and seconds. The texts change only when their values do.
class UIMatchReadout : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> timerText;
  };
  EditorReferences references;

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Update() override;

 private:
  int _shownCoins = -1;
  std::int64_t _shownSeconds = -1;
};

}  // namespace brelmoss
