#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace brelmoss {

// The popup that announces the stars earned while away.
class HomeUIOfflineReward : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::RectTransform> popupContainer;
    engine::Ref<engine::Text> offlineRewardText;
  };

  EditorReferences references;

  void SetReward(int stars);
  // Fades the shade in to 0.8 in 0.2 s and slides the panel up from -600 in 0.3 s (out-back).
  void Show();
  // Fades the shade out and slides the panel down in 0.3 s (in-back), then deactivates.
  void Hide();
  // The home counters and badges see the new stars, then the popup closes.
  void CALLBACK_BUTTON_OK();

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
