#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brelmoss {

// The panel of a skin screen that tells how the skin in view is unlocked: its achievement's name
// and description and, for an achievement with lasting progress, a progress bar.
class HomeUIAchievementInformations : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // Scaled in and out.
    engine::Ref<engine::Transform> informationContainer;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    // Filled together.
    std::vector<engine::Ref<engine::Image>> progressBarImage;
    engine::Ref<engine::Text> progressBarText;
    engine::Ref<engine::GameObject> progressBarObject;
  };

  EditorReferences references;

  // The panel object shows and its container scales from 0 to 1 in 0.2 s.
  void Show();
  // The container scales to 0 in 0.2 s; then the panel object is switched off.
  void Hide();
  void SetName(const std::string& name);
  void SetDescription(const std::string& description);
  // Shows or hides the bar; the description moves up over it when it shows.
  void ShowProgression(bool state);
  // Fills the bar to progress / max and reads "progress / max". A maximum of 0 or below leaves
  // the bar empty.
  void SetProgress(int progress, int max);

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
