#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace brelmoss {

class Tower;

// The overlay over one of the local player's towers: a marker on the main tower, and on the others
// a button that makes the tower the main one. It follows its tower on the screen once a frame and
// shrinks as the camera zooms out.
class UITowerSettings : public engine::MonoBehaviour {
 public:
  struct EditorReferences {
    engine::Ref<engine::RectTransform> popupTransform;
    engine::Ref<engine::GameObject> mainTowerObject;
    engine::Ref<engine::GameObject> notMainTowerObject;
  };

  EditorReferences references;

  // The tower followed; the popup shows.
  void SetTarget(Tower* target);
  Tower* Target() const;
  // The button: the overlay's tower becomes the local player's main tower.
  void CALLBACK_BUTTON_SetAsMain();

  // The popup's scale at that field of view: 1 at 30 degrees or less, 0.5 at 80 or more.
  static float ScaleAt(float fieldOfView);

  void RemapReferences(engine::ReferenceMap& map) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Open();

  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::RectTransform> _canvasRect;
  engine::Ref<Tower> _target;
  bool _isOpen = false;
};

}  // namespace brelmoss
