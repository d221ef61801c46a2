#pragma once

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace brelmoss {

// The sudden-death banner with the seconds left.
class UISuddenDeath : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::Text> timerText;
  };

  EditorReferences references;

  // The banner shows and unfolds from a flat line in 0.2 s (out-back).
  void Show();
  void SetTimer(std::int64_t seconds);

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
