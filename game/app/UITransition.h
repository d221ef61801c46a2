#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace brelmoss {

// The panel that slides over the screen before a scene change; its callback loads the next scene.
class UITransition : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    // The sliding panel.
    engine::Ref<engine::RectTransform> container;
  };
  EditorReferences references;
  // Anchored positions (x and y) where the panel starts and ends.
  engine::Vector3 startPosition;
  engine::Vector3 endPosition;
  // Seconds of the slide.
  float duration = 0.3f;

  // Switches the panel on and slides it from startPosition to endPosition, then calls `callback`.
  // Without a panel the error is logged and `callback` runs at once, so the scene change happens.
  void Show(std::function<void()> callback);

  void RemapReferences(engine::ReferenceMap& map) override;
};

}  // namespace brelmoss
