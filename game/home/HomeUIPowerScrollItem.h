#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/SnapScrollViewElement.h"
#include "game/match/balls/BallParameters.h"

namespace brelmoss {

// One ball power in the powers screen's carousel.
class HomeUIPowerScrollItem : public SnapScrollViewElement {
 public:
  struct EditorReferences {
    engine::Ref<engine::Image> itemIconImage;
    // Marks an equipped power.
    engine::Ref<engine::GameObject> selectedObject;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> levelObject;
    // Marks a power that can rise now.
    engine::Ref<engine::GameObject> isActionAvailableObject;
    // The power's name under its icon.
    engine::Ref<engine::Text> nameText;
  };

  EditorReferences references;
  // Called with the element's index when it is tapped.
  std::function<void(int)> OnClick;

  const std::shared_ptr<BallParameters>& Parameters() const { return _parameters; }
  // The power shown: its IconNew and its name.
  void SetParameters(std::shared_ptr<BallParameters> parameters);
  // The level's number, or "MAX" at the last level.
  void SetLevel(int level, bool isMax);
  void SetSelected(bool state);
  // Unlocked: the level shows over a white icon; locked: no level, a dark icon.
  void SetUnlocked(bool state);
  void SetIsActionAvailable(bool state);
  void CALLBACK_BUTTON_OnClick();

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  std::shared_ptr<BallParameters> _parameters;
};

}  // namespace brelmoss
