#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace brelmoss {

// The push look of a button. In the old variant its face sinks onto its shadow
// while pressed; in the new variant it bumps when released.
class PushButton : public engine::MonoBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  struct EditorReferences {
    // The moving face.
    engine::Ref<engine::RectTransform> buttonTransform;
    engine::Ref<engine::Image> shadowImage;
    engine::Vector2 upPosition{0.0f, 16.0f};
    engine::Vector2 downPosition{0.0f, 9.0f};
  };

  EditorReferences references;

  void OnPointerDown(engine::PointerEventData &eventData) override;
  void OnPointerUp(engine::PointerEventData &eventData) override;
  void OnTouchPress();
  void OnTouchRelease();
  // As press and release, whether interactable or not, leaving the shadow as it
  // is.
  void ForcePress();
  void ForceRelease();

  void RemapReferences(engine::ReferenceMap &map) override;

 protected:
  void Awake() override;

 private:
  bool OldVersion() const;
  void MoveFace(const engine::Vector2 &position);
  void ShowShadow(bool shown);

  engine::Ref<engine::Button> _button;
};

}  // namespace brelmoss
