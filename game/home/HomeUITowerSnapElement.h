#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/SnapScrollViewElement.h"
#include "game/match/towers/TowerParameters.h"

namespace brelmoss {

// One tower power in the towers screen's carousel.
class HomeUITowerSnapElement : public SnapScrollViewElement {
 public:
  struct EditorReferences {
    engine::Ref<engine::Image> itemIconImage;
    // Marks the equipped tower.
    engine::Ref<engine::GameObject> selectedObject;
    // The power's name under its icon.
    engine::Ref<engine::Text> nameText;
  };

  EditorReferences references;
  // Called with the element's index when it is tapped.
  std::function<void(int)> OnClick;

  const std::shared_ptr<TowerParameters>& Parameters() const { return _parameters; }
  // The power shown: its Icon and its name.
  void SetParameters(std::shared_ptr<TowerParameters> parameters);
  void SetSelected(bool state);
  // A white icon, or a dark one for a locked power.
  void SetUnlocked(bool state);
  void CALLBACK_BUTTON_OnClick();

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  std::shared_ptr<TowerParameters> _parameters;
};

}  // namespace brelmoss
