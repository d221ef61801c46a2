#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/app/SnapScrollViewElement.h"
#include "game/home/SkinParameters.h"

namespace brelmoss {

// One skin in a skin screen's carousel.
class HomeUISkinScrollItem : public SnapScrollViewElement {
 public:
  struct EditorReferences {
    engine::Ref<engine::Image> itemIconImage;
    // Marks the skin in use.
    engine::Ref<engine::GameObject> selectedObject;
    // Marks a skin unlocked and not seen yet.
    engine::Ref<engine::GameObject> isNewObject;
  };

  EditorReferences references;
  // Called with the item's index when it is tapped.
  std::function<void(int)> OnClick;

  const std::shared_ptr<SkinParameters>& Parameters() const { return _parameters; }
  // The skin shown; its Icon becomes the item's picture.
  void SetParameters(std::shared_ptr<SkinParameters> parameters);
  void SetSelected(bool state);
  // A white icon, or a dark one while the skin is locked.
  void SetUnlocked(bool state);
  void SetNew(bool state);
  void CALLBACK_BUTTON_OnClick();

  void RemapReferences(engine::ReferenceMap& map) override;

 private:
  std::shared_ptr<SkinParameters> _parameters;
};

}  // namespace brelmoss
